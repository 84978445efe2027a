/*
 * Runs an enemy's projectile or beam from firing to parking. A flying shot gets its velocity in
 * EnemyBalletStart and then waits for its collider to report a contact; OnContact deals the damage
 * and parks it. The beam never moves: EnemyBeamStart_106 places it, and a timed sequence asks the
 * physics which colliders lie inside its box. Both paths start by stopping any earlier beam
 * sequence and calling BalletInit, share collidedEnemies as the record of what was already struck,
 * and end at frameOutPosition, switched off but kept for the next attack.
 */
#include "battle/units/enemy_ballet.h"

#include <algorithm>
#include <cmath>

#include "battle/units/battle_physics.h"
#include "battle/units/monster.h"
#include "battle/units/unit_board.h"
#include "battle/units/unit_figure.h"
#include "engine/engine.h"
#include "engine/ui/image.h"

namespace cardfort {

namespace {
constexpr float kDegreesPerRadian = 180.0f / 3.14159265358979f;
}

EnemyBallet::EnemyBallet(engine::Assets& assets, const EnemyShotTemplate& look)
    : Node("EnemyBallet"), num(look.num), speed(look.speed), directionRight(look.directionRight) {
  layer = BattleLayer::EnemyShot;
  picture_ = &Add<ShotPicture>(assets, look.picture, look.drawnSize, look.colour);
  // The picture is a child node, so this fixed turn adds to the flight rotation that
  // AdjustDirection writes on the shot itself.
  picture_->rotation = look.pictureTurn;
  collider_ = std::make_unique<Collider>(*this, engine::Box{look.boxSize});
  collider_->onEnter = [this](Collider& other) { OnContact(other); };
}

// Defined here because the header only forward-declares Collider, and destroying the unique_ptr
// needs the complete type.
EnemyBallet::~EnemyBallet() = default;

void EnemyBallet::BalletInit() {
  collidedEnemies.clear();
  position = frameOutPosition;
  collider_->SetVelocity({0, 0});
}

// Gives a unit vector, or straight down when start and target practically coincide, so a shot
// still gets a direction and is not left hanging with no velocity. From {0, 3} to {0, 0} the
// difference {0, -3} has length 3 and becomes {0, -1}.
engine::Vec2 EnemyBallet::GetAttackDirection(engine::Vec2 start, engine::Vec2 target) {
  engine::Vec2 d = target - start;
  float length = std::hypot(d.x, d.y);
  d = length > 0.00001f ? d / length : engine::Vec2{0, 0};
  if (d.x == 0 && d.y == 0) return {0, -1};
  return d;
}

// Flying down, atan2 gives -90 degrees, so the rotation becomes -180, or -270 when directionRight
// is set.
void EnemyBallet::AdjustDirection(engine::Vec2 direction) {
  rotation = std::atan2(direction.y, direction.x) * kDegreesPerRadian - (directionRight ? 180.0f : 90.0f);
}

void EnemyBallet::EnemyBalletStart(engine::Vec2 start, engine::Vec2 target) {
  // A beam sequence still waiting would otherwise park and hide this shot in mid-flight.
  beam_.Stop();
  BalletInit();
  position = start;
  SetActive(true);
  engine::Vec2 d = GetAttackDirection(start, target);
  if (num != kKeepsOrientation) AdjustDirection(d);
  collider_->SetVelocity(d * speed);
}

void EnemyBallet::OnContact(Collider& other) {
  // The beam does its damage through box queries, so contacts are ignored for it. The activity
  // check drops a contact reported after the shot has parked: if two monsters are touched
  // together, the first one takes the hit.
  if (num == kBeam || !ActiveInHierarchy()) return;
  engine::Node& node = other.Owner();
  if (node.tag == "Monster") {
    auto* hit = dynamic_cast<Monster*>(&node);
    if (hit == nullptr ||
        std::find(collidedEnemies.begin(), collidedEnemies.end(), &node) != collidedEnemies.end())
      return;
    collidedEnemies.push_back(&node);
    // A downed monster is remembered but does not stop the shot, which flies on to whatever is
    // behind it.
    if (hit->downState) return;
    // The hit position is passed on before the shot is moved to its parking place below.
    hit->MonsterDamageRcv(power, position);
  } else if (node.tag == "Player") {
    if (std::find(collidedEnemies.begin(), collidedEnemies.end(), &node) != collidedEnemies.end()) return;
    collidedEnemies.push_back(&node);
    if (Board().PlayerDown(node)) return;
    Board().PlayerDamageRcv(node);
  } else {
    return;
  }
  collider_->SetVelocity({0, 0});
  position = frameOutPosition;
  SetActive(false);
}

void EnemyBallet::EnemyBeamStart_106(engine::Vec2 start, engine::Vec2 target, std::uint32_t monsterLayer,
                                     std::uint32_t playerLayer) {
  // A new beam ends the last one's sequence, so it cannot park this one early.
  beam_.Stop();
  BalletInit();
  SetActive(true);
  engine::Vec2 d = GetAttackDirection(start, target);
  AdjustDirection(d);
  collider_->SetVelocity({0, 0});
  // The node sits at the beam's middle, not its muzzle: fired straight down from {0, 5}, the
  // centre lands at {0, -4.2}.
  position = start + d * kBeamReach;
  if (GetEngine() != nullptr)
    beam_ = GetEngine()->Steps().Start(*this, EnemyBeamCoroutine_106(monsterLayer, playerLayer));
}

// Monsters are struck one frame after the start, the player 0.1 seconds later, and the beam stays
// visible for 2.9 seconds more without dealing further damage.
engine::Step EnemyBallet::EnemyBeamCoroutine_106(std::uint32_t monsterLayer, std::uint32_t playerLayer) {
  co_await engine::NextFrame();
  DamageMonstersInBeam_106(monsterLayer);
  co_await engine::Seconds(0.1);
  DamagePlayerInBeam_106(playerLayer);
  co_await engine::Seconds(2.9);
  position = frameOutPosition;
  SetActive(false);
}

std::vector<Collider*> EnemyBallet::OverlapBeam(std::uint32_t layerMask) {
  const auto* box = std::get_if<engine::Box>(&collider_->Shape());
  if (box == nullptr) return {};
  // The query takes a plain size, so the node's scale is applied by hand; fabs keeps a mirrored,
  // negative scale from giving a negative extent.
  engine::Vec2 size{box->size.x * std::fabs(scale.x), box->size.y * std::fabs(scale.y)};
  return BattlePhysics::ins->OverlapBox(collider_->WorldCentre(), size, rotation, layerMask);
}

void EnemyBallet::DamageMonstersInBeam_106(std::uint32_t monsterLayer) {
  for (Collider* c : OverlapBeam(monsterLayer)) {
    auto* hit = dynamic_cast<Monster*>(&c->Owner());
    if (hit == nullptr || hit->downState) continue;
    // One monster may answer with more than one collider; the list limits it to a single hit per
    // beam.
    if (std::find(collidedEnemies.begin(), collidedEnemies.end(), hit) != collidedEnemies.end()) continue;
    collidedEnemies.push_back(hit);
    hit->MonsterDamageRcv(power, position);
  }
}

void EnemyBallet::DamagePlayerInBeam_106(std::uint32_t playerLayer) {
  for (Collider* c : OverlapBeam(playerLayer)) {
    if (c->Owner().tag != "Player" || Board().PlayerDown(c->Owner())) continue;
    Board().PlayerDamageRcv(c->Owner());
    // Stops at the first base still standing, so one beam costs the player at most one hit.
    return;
  }
}

}  // namespace cardfort
