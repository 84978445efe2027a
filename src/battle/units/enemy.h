#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "battle/units/attack_cycle.h"
#include "battle/units/enemy_template.h"
#include "engine/geometry.h"
#include "engine/node.h"
#include "engine/step.h"

namespace cardfort::engine {
class Animator;
class Assets;
class HumanoidRig;
class Image;
}  // namespace cardfort::engine

namespace cardfort {

class BossChest;
class Collider;
class EnemyBallet;
class EnemyFigure;
class Monster;
class UnitGauge;

// Attack attributes (the index of Enemy::attributeMag) and status types (of Enemy::resistanceFloatBOX).
struct Attribute {
  enum : int { None = 0, Fire = 1, Thunder = 2, Ice = 3, Earth = 4 };
};
struct BadStatus {
  enum : int { None = -1, Faint = 0, Burn = 1, Paralysis = 2, Freeze = 3, KnockBack = 4 };
};

// One enemy of a battle: a wave enemy, a boss or a boss's copy in the introduction. It walks down the
// field, looks for monsters (and, low on the field, the lord's base), walks up to the nearest and attacks
// it in melee, with a shot or (kind 106) with a beam. Every hit on it comes through its damage intake.
// Its node is a child of the battle's world view: positions are world units with y up.
class Enemy : public engine::Node {
 public:
  static constexpr int kBeamKind = 106;
  static constexpr int kLordKind = 10;
  static constexpr float kFieldBottom = -6.5f;
  static constexpr float kLordSearchBelow = -2.0f;
  static constexpr float kHoldTargetBelow = -4.3f;
  // A boss's bar shows only at or below this height: above it the bar would sit under the header and
  // its wave countdown, in every shape of screen, while the boss itself is still off the field.
  static constexpr float kBossBarHighest = 5.0f;
  // A shooter that has stood and shot at the monsters this many times steps closer with each further shot,
  // down to about a melee reach. One that stood beyond every monster's reach, its target healed or rising
  // again each time, would otherwise stand there for good, the lord untouched, and the battle never end.
  static constexpr int kShotsBeforeClosingIn = 5;
  static constexpr float kCloseInStep = 0.25f, kClosestReach = 1.5f;

  // `num` is the enemy kind (index of the enemy records).
  Enemy(engine::Assets& assets, int kind, const EnemyTemplate& look);
  ~Enemy() override;

  // Template values.
  int num;
  float speed, eyeRadius, attackRange;
  int shotsAtMonsters = 0;  // run time: shots fired at monsters so far
  float attackBeforeWait, attackWait, attackAfterWait;
  std::array<int, 2> enemySENumBOX;
  bool monsterBool, doRun, attackType_Sword, attackType_Bow, attackType_Magic;
  bool attackChargeBool, chargeObjNoneBool, chargeAnimBool;
  engine::Vec2 balletPosition;
  bool elementBool;
  std::array<float, 5> attributeMag;
  std::array<float, 5> resistanceFloatBOX;
  float hakiRcvMag;
  std::string balletPrefab, chargePrefab;
  engine::Vec2 direction;
  float enemySize;
  std::uint32_t playerLayer, monsterLayer;
  float lastRadius = 5;
  engine::Color fireColor{1, 150 / 255.0f, 0, 1};

  // Run-time state.
  std::int64_t hp = 0, hpMax = 0, power = 0;
  bool attackWaitBool = false;
  engine::StepRef coroutine;
  engine::Node* target = nullptr;
  bool targetIsMonster = false;
  Monster* monster = nullptr;
  engine::Node* player = nullptr;  // the lord's base
  EnemyBallet* balletScript = nullptr;
  engine::Node* chargeOBJ = nullptr;
  float hakiTime = 0;
  float badTime = 0, badTime_Fire = 0, fireTimeCount = 0;
  engine::Color badStatusColor{};
  engine::StepRef badCoroutine, badCoroutine_fire;
  bool isCoroutineRunning = false, isCoroutineRunning_Fire = false;
  bool isCounted = false;
  bool battleAwakeEnemy = false;

  // Boss state.
  bool bossEnemyBool = false;
  int bossType = -1;
  int bossNum = 0;
  bool bossEnhanceBool = false;
  engine::StepRef bossEnhanceCoroutine;
  BossChest* bossChestObj = nullptr;
  int bossChestRank = 0;
  UnitGauge* hpSlider = nullptr;
  float slider_y_position = 0;
  float baseAttackAfterWait = 0, baseAttackBeforeWait = 0;

  // The body that searches, shots and monsters find.
  Collider& Body() { return *collider_; }
  // The drawn figure (sprite or rig), for the introduction and tests.
  EnemyFigure& Figure() { return *figure_; }

  // Engine steps.
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update(float dt) override;

  // Movement, targeting and attacks.
  void EnemyAnimationSet();
  void EnemyBalletInstantiate();
  void DetectTarget(std::uint32_t layerMask, float radius);
  void MoveTowardsTarget();
  void EnemyAttack();
  void AttackWaitFinish() { attackWaitBool = false; }
  // The lord's aura wave: cancels the attack, holds the enemy for `time` and knocks it back.
  void MaouHakiRcv(float time, float nockBack);
  void KnockBack(float value);

  // Damage intake; each returns the damage dealt, 0 for a blocked hit.
  std::int64_t EnemyDamageRcv(std::int64_t damage, int badType, float badValue, int attributeType);
  std::int64_t EnemyDamageRcv_Critical(std::int64_t damage, int badType, float badValue, int attributeType);
  std::int64_t EnemyDamageRcv(std::int64_t damage, int badType, float badValue);
  std::int64_t EnemyDamageRcv(std::int64_t damage);
  std::int64_t EnemyDamageRcv_Element(std::int64_t damage, int badType, float badValue, int attributeType,
                                      bool critical);
  void EnemyDeath();

  // Bosses.
  void BossNumSet(int bossIndex);
  void BossStatusSet();
  void BossEnhanceStart();
  // Keeps the boss's bar below it, shown once the bar has come down clear of the top of the field.
  void PlaceBossBar();
  void BossEnhance();
  // The introduction copy's slide.
  void EnemyBattleAwake();

  // The hold and burn tints and the flash, on every drawn piece.
  void RefreshEnemyColor();

 private:
  std::int64_t Intake(std::int64_t damage, int badType, float badValue, int attributeType, bool critical,
                      bool applyStatus);
  std::int64_t ApplyDamage(std::int64_t damageINT, bool critical);
  std::int64_t ApplyDamage_Fire(std::int64_t damageINT);
  void ApplyBadStatus(int badType, float badValue);
  void AfterDamage(std::int64_t dealt);
  void SetColours(engine::Color colour);
  engine::Vec2 TextPosition();
  void EndCharge();
  void ShowCharge();
  void ReadyShot();
  engine::Vec2 AimPoint() const;
  void CancelAttack();
  void SetVelocity(engine::Vec2 velocity);
  void FaceBy(float x);
  bool IsDownMonster(const engine::Node* node) const;
  void BossChestSet();
  void LordSet();

  // The attack sequences count their waits from the attack's start, so that rounding each wait up to a
  // whole frame cannot carry the hit past the end of the lock.
  engine::Step EnemyAttack_Near(double start);
  engine::Step EnemyAttack_Far(double start);
  engine::Step EnemyAttack_Beam_106(double start);
  double SecondsUntil(double time) const;
  engine::Step KnockBackSteps(float step);
  engine::Step BadOn(engine::Color color, float time);
  engine::Step BadOn_Fire(float time);
  engine::Step DamageOn();
  engine::Step BossEnhanceCoroutine();
  engine::Step BossDeath();
  engine::Step EnemyBattleAwakeCoroutine();
  engine::Step ShotFrom(engine::Vec2 start, engine::Vec2 aim);

  std::unique_ptr<Collider> collider_;
  EnemyFigure* figure_ = nullptr;
  engine::Assets& assets_;
  std::vector<engine::Color> colorBOX_, nowColorBOX_;
  engine::Vec2 velocity_{0, 0};
  AttackCycle cycle_;
};

}  // namespace cardfort
