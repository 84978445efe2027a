/*
 * Carries an enemy from construction to leaving the field: the template gives its shape and
 * habits, Start loads health and power from the records, and Update decides what it does each
 * frame. Update is a chain of early returns, so a hold outranks an attack in progress, which
 * outranks searching and walking. DetectTarget sets the target fields that the attack steps read
 * later. attackWaitBool is the lock between walking and striking: Update sets it, and a timed call
 * scheduled by EnemyAttack clears it.
 */
#include "battle/units/enemy.h"

#include <cmath>

#include "battle/units/battle_physics.h"
#include "battle/units/boss_chest.h"
#include "battle/units/enemy_ballet.h"
#include "battle/units/long_math.h"
#include "battle/units/monster.h"
#include "battle/units/slot_gauges.h"
#include "battle/units/unit_board.h"
#include "battle/units/unit_figure.h"
#include "battle/units/unit_templates.h"
#include "engine/animator.h"

namespace cardfort {

namespace {

engine::Vec2 Normalised(engine::Vec2 v) {
  float length = std::hypot(v.x, v.y);
  return length > 0.00001f ? v / length : engine::Vec2{0, 0};
}

}  // namespace

namespace {
// Holds each Enemy from constructor to destructor, inactive ones too, so readers have to filter
// it.
std::vector<Enemy*>& AllEnemies() {
  static std::vector<Enemy*> all;
  return all;
}
}  // namespace

Enemy::Enemy(engine::Assets& assets, int kind, const EnemyTemplate& look)
    : Node("Enemy"),
      num(kind),
      speed(look.speed),
      eyeRadius(look.eyeRadius),
      attackRange(look.attackRange),
      attackBeforeWait(look.attackBeforeWait),
      attackWait(look.attackWait),
      attackAfterWait(look.attackAfterWait),
      enemySENumBOX(look.enemySENumBOX),
      monsterBool(look.monsterBool),
      doRun(look.doRun),
      attackType_Sword(look.attackType_Sword),
      attackType_Bow(look.attackType_Bow),
      attackType_Magic(look.attackType_Magic),
      attackChargeBool(look.attackChargeBool),
      chargeObjNoneBool(look.chargeObjNoneBool),
      chargeAnimBool(look.chargeAnimBool),
      balletPosition(look.balletPosition),
      elementBool(look.elementBool),
      attributeMag(look.attributeMag),
      resistanceFloatBOX(look.resistanceFloatBOX),
      hakiRcvMag(look.hakiRcvMag),
      balletPrefab(look.balletPrefab),
      chargePrefab(look.chargePrefab),
      direction(look.direction),
      enemySize(look.enemySize),
      playerLayer(BattleLayer::Mask(BattleLayer::Player)),
      monsterLayer(BattleLayer::Mask(BattleLayer::MonsterUp)),
      assets_(assets) {
  tag = "Enemy";
  layer = BattleLayer::Enemy;
  figure_ = &Add<EnemyFigure>(assets, look.picture, look.monsterBool, look.height);
  collider_ = std::make_unique<Collider>(*this, engine::Circle{look.bodyRadius, {0, look.height * 0.4f}});
  for (engine::Node* piece : figure_->Pieces()) colorBOX_.push_back(piece->tint);
  nowColorBOX_ = colorBOX_;
  AllEnemies().push_back(this);
}

Enemy::~Enemy() { std::erase(AllEnemies(), this); }

// Returns a copy, so enemies created or destroyed afterwards do not disturb a caller's loop; a
// pointer kept for longer can still outlive its enemy.
std::vector<Enemy*> Monster::EnemiesOnField() {
  std::vector<Enemy*> found;
  for (Enemy* enemy : AllEnemies()) {
    if (enemy->tag == "Enemy" && enemy->ActiveInHierarchy()) found.push_back(enemy);
  }
  return found;
}

void Enemy::SetVelocity(engine::Vec2 velocity) {
  velocity_ = velocity;
  collider_->SetVelocity(velocity);
}

void Enemy::FaceBy(float x) { scale = {x < 0 ? -enemySize : enemySize, enemySize}; }

void Enemy::Start() {
  // An introduction copy needs just its stance and a mirrored figure. It returns before the record
  // is read, and gets neither a shot nor a charge effect.
  if (battleAwakeEnemy) {
    EnemyAnimationSet();
    scale = {-enemySize, enemySize};
    return;
  }
  SetVelocity(Normalised(direction) * speed);
  FaceBy(position.x);
  const EnemyDB& record = GM::ins->db.ED[static_cast<std::size_t>(num)];
  hp = hpMax = record.enemyHP;
  power = record.enemyPower;
  colorBOX_.clear();
  for (engine::Node* piece : figure_->Pieces()) colorBOX_.push_back(piece->tint);
  nowColorBOX_ = colorBOX_;
  EnemyAnimationSet();
  if (bossEnemyBool) BossStatusSet();
  EnemyBalletInstantiate();
  if (Board().EnemyInstantiate()) SetActive(false);
}

void Enemy::OnEnable() { EnemyAnimationSet(); }

// The charge effect is a sibling of the enemy, not a child, so it has to be switched off
// separately.
void Enemy::OnDisable() {
  if (chargeOBJ != nullptr) chargeOBJ->SetActive(false);
}

// One attack flag wins, tested in the order bow, magic, sword. A monster figure is given two
// stances, so bow and magic both become "far".
void Enemy::EnemyAnimationSet() {
  if (!monsterBool) {
    if (doRun) figure_->SetBool("Run", true);
    if (attackType_Bow) {
      figure_->SetBool("bow", true);
    } else if (attackType_Magic) {
      figure_->SetBool("magic", true);
    } else if (attackType_Sword) {
      figure_->SetBool("sword", true);
    }
  } else if (attackType_Bow || attackType_Magic) {
    figure_->SetBool("far", true);
  } else if (attackType_Sword) {
    figure_->SetBool("near", true);
  }
}

// Makes the shot and the charge effect once; the null tests let a repeated call add nothing. As
// children of the enemy's parent they do not move or scale with it, and they wait inactive at y =
// 400.
void Enemy::EnemyBalletInstantiate() {
  if (Parent() == nullptr) return;
  if ((!attackType_Sword || num == kBeamKind) && !balletPrefab.empty() && balletScript == nullptr) {
    balletScript = &Parent()->Add<EnemyBallet>(assets_, EnemyShotTemplateFor(balletPrefab));
    balletScript->position = {0, 400};
    balletScript->SetActive(false);
  }
  if (attackChargeBool && !chargeObjNoneBool && chargeOBJ == nullptr) {
    auto& charge = Parent()->Add<Effect>(assets_, ChargePictureFor(chargePrefab), 0.7f);
    charge.position = {0, 400};
    charge.SetActive(false);
    chargeOBJ = &charge;
  }
}

bool Enemy::IsDownMonster(const engine::Node* node) const {
  return targetIsMonster && monster != nullptr && node == monster && monster->downState;
}

void Enemy::Update(float dt) {
  // An introduction copy has no body in the world, where searches and shots would find it: it walks
  // on by itself.
  if (battleAwakeEnemy) {
    position += velocity_ * dt;
    return;
  }
  if (isCounted) {
    SetVelocity({0, 0});
    return;
  }
  if (Board().BattleAwakeTime()) return;
  // A hold that runs out within this frame leaves the rest of the frame to act in.
  if (hakiTime > 0) {
    SetVelocity({0, 0});
    // With 0.01 left and a delta of 0.016, hakiTime ends at -0.006 and the enemy goes on to the
    // checks below.
    hakiTime -= Board().BMDelta();
    if (hakiTime > 0) return;
  }
  if (badTime > 0) {
    SetVelocity({0, 0});
    return;
  }
  if (attackWaitBool) {
    // A monster that goes down ends the attack early, but attackWaitBool stays set: the enemy
    // stands out the rest of its lock before it searches again.
    if (target != nullptr && IsDownMonster(target)) {
      coroutine.Stop();
      EndCharge();
      if (monsterBool) figure_->SetTrigger("finish");
      target = nullptr;
    }
    return;
  }
  if (GM::ins->playBool) {
    // Lower on the field means a higher order: y = 3 gives -300, y = -2.5 gives 250.
    order = static_cast<int>(-position.y * 100);
    if (bossEnemyBool) PlaceBossBar();
  }

  if (num == kBeamKind) {
    if (target == nullptr || targetIsMonster) DetectTarget(playerLayer, eyeRadius);
  } else {
    // Above -4.3 the monster search runs again each frame and clears the target when it fails, so
    // monsters come before the base. At y = -3 both searches may run; at y = -5 a target already
    // found is kept.
    if (target == nullptr || position.y > kHoldTargetBelow) DetectTarget(monsterLayer, eyeRadius);
    if (target == nullptr && position.y < kLordSearchBelow) DetectTarget(playerLayer, lastRadius);
  }

  if (target != nullptr) {
    engine::Vec2 d = target->position - position;
    if (attackRange >= std::hypot(d.x, d.y)) {
      SetVelocity({0, 0});
      attackWaitBool = true;
      EnemyAttack();
      if (doRun) figure_->SetBool("Run", false);
    } else {
      MoveTowardsTarget();
      if (doRun) figure_->SetBool("Run", true);
    }
  } else if (position.y >= kLordSearchBelow || (velocity_.x == 0 && velocity_.y == 0)) {
    // An enemy that was stopped low on the field (after an attack or a hold) walks on rather than
    // standing there for ever.
    SetVelocity(Normalised(direction) * speed);
    if (position.y >= kLordSearchBelow) return;
  }
  // Below the field's bottom it has left, target or not.
  if (position.y < kFieldBottom) EnemyDeath();
}

// Picks the owner nearest by squared distance: offsets (3, 4) and (0, 4.5) give 25 and 20.25, so
// the second wins. An empty search clears target alone, so targetIsMonster and monster are stale
// while target is null.
void Enemy::DetectTarget(std::uint32_t layerMask, float radius) {
  std::vector<Collider*> found = BattlePhysics::ins->OverlapCircle(position, radius, layerMask);
  if (found.empty()) {
    target = nullptr;
    return;
  }
  Collider* best = found.front();
  auto distance2 = [this](Collider* c) {
    engine::Vec2 d = c->Owner().position - position;
    return d.x * d.x + d.y * d.y;
  };
  float bestDistance = distance2(best);
  for (std::size_t i = 1; i < found.size(); ++i) {
    float d = distance2(found[i]);
    // The earlier collider wins a tie, so a replay picks the same target.
    if (d < bestDistance) best = found[i], bestDistance = d;
  }
  target = &best->Owner();
  if (layerMask == monsterLayer) {
    targetIsMonster = true;
    monster = dynamic_cast<Monster*>(target);
  } else {
    targetIsMonster = false;
    player = target;
  }
}

// Stretches the velocity so that a slanted approach still comes down at full speed: for direction
// (0.6, -0.8) k is 1.25 and the vertical part equals speed. The cap of 1.8 applies once n.y is
// within about 0.56 of zero, which limits the sideways speed.
void Enemy::MoveTowardsTarget() {
  SetVelocity({0, 0});
  engine::Vec2 n = Normalised(target->position - position);
  float k = n.y == 0 ? 1 : std::fmin(std::fabs(1 / n.y), 1.8f);
  SetVelocity({k * n.x * speed, k * n.y * speed});
}

}  // namespace cardfort
