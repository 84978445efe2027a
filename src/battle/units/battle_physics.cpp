#include "battle/units/battle_physics.h"

#include <algorithm>
#include <cmath>

#include "engine/node.h"

namespace cardfort {

BattlePhysics* BattlePhysics::ins = nullptr;

namespace {
constexpr float kRadiansPerDegree = 3.14159265358979f / 180.0f;
constexpr std::uint32_t kEveryLayer = ~0u;

// The layers of the only colliders with a contact handler: the monsters' and the enemies' shots.
bool IsShotLayer(int layer) { return layer == BattleLayer::Shot || layer == BattleLayer::EnemyShot; }

// A layer outside 0 to 31 (a collider not yet synced) belongs to no mask.
std::uint32_t Mask(int layer) { return layer >= 0 && layer < engine::kLayerCount ? 1u << layer : 0u; }
}  // namespace

BattlePhysics::BattlePhysics(float cellSize) : world_(cellSize) {
  if (ins == nullptr) ins = this;
  // Only shots listen for contacts, and only for the units they hit (tagged "Enemy", "Monster" or
  // "Player"; shots carry none of these tags), so only pairs of a shot and a unit are reported. Enemies
  // crowd each other by the hundred, idle shots share their parking place, and every enemy owns a shot
  // that hits only monsters and the lord: pairs of enemies, of shots, or of an enemy and an enemy's shot
  // would cost more than all the rest of the step, and grow with the square of the crowd.
  for (int a = 0; a < engine::kLayerCount; ++a) {
    for (int b = a; b < engine::kLayerCount; ++b) {
      const bool enemyOnEnemyShot = (a == BattleLayer::Enemy && b == BattleLayer::EnemyShot) ||
                                    (a == BattleLayer::EnemyShot && b == BattleLayer::Enemy);
      world_.SetLayerCollision(a, b, IsShotLayer(a) != IsShotLayer(b) && !enemyOnEnemyShot);
    }
  }
}

BattlePhysics::~BattlePhysics() {
  for (Collider* collider : colliders_) {
    if (collider != nullptr) collider->body_ = 0;
  }
  if (ins == this) ins = nullptr;
}

void BattlePhysics::Register(Collider& collider) {
  std::uint32_t slot;
  if (!freeSlots_.empty()) {
    slot = freeSlots_.back();
    freeSlots_.pop_back();
    colliders_[slot] = &collider;
  } else {
    slot = static_cast<std::uint32_t>(colliders_.size());
    colliders_.push_back(&collider);
  }
  collider.slot_ = slot;
  // The world hands the slot back with every body it finds. A new body waits, switched off, for its
  // node's first pose.
  collider.body_ = world_.Add({collider.shape_, collider.owner_.layer, collider.trigger_, slot});
  collider.syncedLayer_ = collider.owner_.layer;
  byLayer_[static_cast<std::size_t>(collider.syncedLayer_)].push_back(&collider);
  world_.SetEnabled(collider.body_, false);
  collider.syncedActive_ = false;
}

void BattlePhysics::Unregister(Collider& collider) {
  if (collider.body_ != 0) world_.Remove(collider.body_);
  std::erase(byLayer_[static_cast<std::size_t>(collider.syncedLayer_)], &collider);
  colliders_[collider.slot_] = nullptr;
  freeSlots_.push_back(collider.slot_);
  collider.body_ = 0;
}

Collider* BattlePhysics::ColliderOf(engine::BodyId body) const {
  // A body removed meanwhile has no collider; its user value would read as slot 0, someone else's.
  if (!world_.Contains(body)) return nullptr;
  std::uint64_t slot = world_.User(body);
  return slot < colliders_.size() ? colliders_[slot] : nullptr;
}

void BattlePhysics::SyncIn(std::uint32_t mask) {
  if (mask == kEveryLayer || engine::NodeLayer::Changes() != layerChangesSeen_) {
    for (Collider* c : colliders_) {
      if (c == nullptr) continue;
      if (c->owner_.layer != c->syncedLayer_) SyncLayer(*c);
      if (Mask(c->syncedLayer_) & mask) Sync(*c);
    }
    layerChangesSeen_ = engine::NodeLayer::Changes();
    return;
  }
  // No node changed layer since the last look, so the colliders by layer are the whole story.
  for (int layer = 0; layer < engine::kLayerCount; ++layer) {
    if (!(Mask(layer) & mask)) continue;
    for (Collider* c : byLayer_[static_cast<std::size_t>(layer)]) Sync(*c);
  }
}

void BattlePhysics::SyncLayer(Collider& c) {
  const int layer = c.owner_.layer;
  world_.SetLayer(c.body_, layer);  // throws for a layer outside 0 to 31
  std::erase(byLayer_[static_cast<std::size_t>(c.syncedLayer_)], &c);
  byLayer_[static_cast<std::size_t>(layer)].push_back(&c);
  c.syncedLayer_ = layer;
}

void BattlePhysics::Sync(Collider& c) {
  engine::Node& node = c.owner_;
  bool active = c.enabled_ && node.ActiveInHierarchy();
  if (active != c.syncedActive_) {
    world_.SetEnabled(c.body_, active);
    c.syncedActive_ = active;
  }
  Listen(c, active && c.onEnter);
  if (!active) return;
  if (c.shapeDirty_) {
    world_.SetShape(c.body_, c.shape_);
    c.shapeDirty_ = false;
  }
  if (node.position != c.syncedPosition_ || node.rotation != c.syncedRotation_ ||
      node.scale != c.syncedScale_) {
    world_.SetPose(c.body_, node.position, node.rotation * kRadiansPerDegree, node.scale);
    c.syncedPosition_ = node.position;
    c.syncedRotation_ = node.rotation;
    c.syncedScale_ = node.scale;
  }
  if (c.velocityDirty_) {
    world_.SetVelocity(c.body_, c.velocity_);
    c.velocityDirty_ = false;
  }
}

void BattlePhysics::Listen(Collider& c, bool listening) {
  if (listening == c.syncedListening_) return;
  world_.SetListening(c.body_, listening);
  c.syncedListening_ = listening;
}

void BattlePhysics::SyncOut() {
  for (Collider* c : colliders_) {
    if (c == nullptr || !c->syncedActive_ || (c->velocity_.x == 0 && c->velocity_.y == 0)) continue;
    engine::Vec2 at = world_.Position(c->body_);
    c->owner_.position = at;
    c->syncedPosition_ = at;
  }
}

void BattlePhysics::Step(double scaledDt) {
  SyncIn(kEveryLayer);
  if (!(scaledDt > 0)) return;
  world_.Advance(static_cast<float>(scaledDt));
  SyncOut();
  // A handler may move, switch off or re-aim either collider; the next contact still finds both by slot.
  // A collider whose node a handler has switched off hears no more of the step, and the world then
  // stops testing its pairs: a shot spent on its first enemies in a crowd would otherwise cost the rest of
  // its sweep through the crowd, for nothing.
  engine::Contact contact{};
  while (world_.NextContact(contact)) {
    Collider* a = ColliderOf(contact.a);
    Collider* b = ColliderOf(contact.b);
    if (a == nullptr || b == nullptr) continue;
    if (a->onEnter && a->Hears()) a->onEnter(*b);
    if (b->onEnter && ColliderOf(contact.b) == b && ColliderOf(contact.a) == a && b->Hears()) b->onEnter(*a);
    for (const engine::BodyId body : {contact.a, contact.b}) {
      Collider* c = ColliderOf(body);
      if (c != nullptr && !c->Hears()) Listen(*c, false);
    }
  }
}

std::vector<Collider*> BattlePhysics::OverlapCircle(engine::Vec2 centre, float radius, std::uint32_t mask) {
  SyncIn(mask);
  std::vector<Collider*> found;
  for (engine::BodyId body : world_.OverlapCircle(centre, std::max(radius, 0.0f), mask)) {
    if (Collider* c = ColliderOf(body)) found.push_back(c);
  }
  return found;
}

std::vector<Collider*> BattlePhysics::OverlapBox(engine::Vec2 centre, engine::Vec2 size, float degrees,
                                                 std::uint32_t mask) {
  SyncIn(mask);
  std::vector<Collider*> found;
  for (engine::BodyId body : world_.OverlapBox(centre, size, degrees * kRadiansPerDegree, mask)) {
    if (Collider* c = ColliderOf(body)) found.push_back(c);
  }
  return found;
}

std::vector<Collider*> BattlePhysics::CircleCast(engine::Vec2 origin, float radius, std::uint32_t mask) {
  SyncIn(mask);
  std::vector<Collider*> found;
  for (const auto& hit : world_.CircleCast(origin, std::max(radius, 0.0f), {0, 0}, 10, mask)) {
    if (Collider* c = ColliderOf(hit.body)) found.push_back(c);
  }
  return found;
}

Collider::Collider(engine::Node& owner, engine::BodyShape shape, bool trigger)
    : owner_(owner), shape_(shape), trigger_(trigger) {
  if (BattlePhysics::ins != nullptr) BattlePhysics::ins->Register(*this);
}

Collider::~Collider() {
  if (BattlePhysics::ins != nullptr && body_ != 0) BattlePhysics::ins->Unregister(*this);
}

bool Collider::Hears() const { return enabled_ && owner_.ActiveInHierarchy(); }

void Collider::SetVelocity(engine::Vec2 velocity) {
  velocity_ = velocity;
  velocityDirty_ = true;
}

void Collider::SetShape(engine::BodyShape shape) {
  shape_ = shape;
  shapeDirty_ = true;
}

void Collider::Retouch() {
  if (BattlePhysics::ins == nullptr || body_ == 0 || !syncedActive_) return;
  BattlePhysics::ins->world_.SetEnabled(body_, false);
  BattlePhysics::ins->world_.SetEnabled(body_, true);
}

engine::Vec2 Collider::WorldCentre() const {
  engine::Vec2 offset = std::visit([](const auto& s) { return s.offset; }, shape_);
  return engine::Affine::Compose(owner_.position, owner_.rotation, owner_.scale).Apply(offset);
}

}  // namespace cardfort
