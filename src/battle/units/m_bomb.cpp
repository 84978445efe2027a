/*
 * Runs an area blast from launch to parking. BombInit must come first, because its kind number
 * picks the record that BombStart or BombStart_Sub reads for power and status strength. Either
 * start places the blast, gathers the enemies in its circle at once and launches a timed sequence,
 * which later deals the damage and moves the node back to kParked. The two paths differ in the
 * table they read and credit: MD for the plain one, subMD for the _Sub one.
 */
#include "battle/units/m_bomb.h"

#include <cmath>

#include "battle/units/battle_physics.h"
#include "battle/units/enemy.h"
#include "battle/units/unit_board.h"
#include "battle/units/unit_figure.h"
#include "core/gm.h"
#include "engine/engine.h"

namespace cardfort {

namespace {
constexpr int kFireKind = 2, kEarthKind = 5;
}

M_Bomb::M_Bomb(engine::Assets& assets, const BlastTemplate& look)
    : Node("M_Bomb"),
      radius(look.baseRadius),
      baseRadius(look.baseRadius),
      baseScaleXY(look.baseScaleXY),
      soundNum(look.soundNum),
      SEBool(look.SEBool),
      codeAnimBool(look.codeAnimBool),
      enemyLayer(BattleLayer::Mask(BattleLayer::Enemy)) {
  order = 450;
  scale = baseScaleXY;
  auto& burst = Add<Effect>(assets, look.picture, 2 * look.baseRadius);
  picture_ = &burst;
}

void M_Bomb::BombInit(int kind) {
  monNum = kind;
  if (kind == kFireKind) {
    attributeType = Attribute::Fire, badType = BadStatus::Burn;
  } else if (kind == kEarthKind) {
    attributeType = Attribute::Earth, badType = BadStatus::Faint;
  } else {
    attributeType = Attribute::None, badType = BadStatus::None;
  }
}

// Scales from the stored base values, not the current ones, so repeated calls don't compound: with
// a base radius of 0.8, size 1.5 gives 1.2 however often it is applied.
void M_Bomb::BombObjSizeSet(float size) {
  radius = baseRadius * size;
  scale = {baseScaleXY.x * size, baseScaleXY.y * size};
}

void M_Bomb::FindCircleAll(engine::Vec2 centre, float r) {
  targets_collider.clear();
  for (Collider* c : BattlePhysics::ins->OverlapCircle(centre, r, enemyLayer)) {
    if (auto* enemy = dynamic_cast<Enemy*>(&c->Owner())) targets_collider.push_back(enemy);
  }
}

void M_Bomb::BombStart(engine::Vec2 at) {
  const MonsterDB& record = GM::ins->db.MD[static_cast<std::size_t>(monNum)];
  power = record.monPower_Special;
  badValue = record.monBadValue;
  // This kind takes its size from the record at every start, replacing whatever BombObjSizeSet
  // left.
  if (monNum == kEarthKind) {
    radius = record.magUnique * baseRadius;
    scale = {record.magUnique * baseScaleXY.x, record.magUnique * baseScaleXY.y};
  }
  position = at;
  SetActive(true);
  static_cast<Effect*>(picture_)->FireAt({0, 0});
  // Targets are fixed here, before the delay: an enemy that walks in afterwards is not hit, and
  // one that walks out still is.
  FindCircleAll(at, radius);
  // A pooled blast can be started again while its last sequence is pending; stopping that one
  // keeps it from striking the new targets and parking the node early.
  sequence_.Stop();
  if (GetEngine() != nullptr) sequence_ = GetEngine()->Steps().Start(*this, BombAttack());
}

void M_Bomb::HitGathered(bool subMon) {
  for (Enemy* enemy : targets_collider) {
    std::int64_t dealt = enemy->EnemyDamageRcv(power, badType, badValue, attributeType);
    if (subMon) {
      GM::ins->db.subMD[static_cast<std::size_t>(monNum)].sumDamage += dealt;
    } else {
      GM::ins->db.MD[static_cast<std::size_t>(monNum)].sumDamage += dealt;
    }
  }
}

engine::Step M_Bomb::BombAttack() {
  co_await engine::Seconds(0.2);
  if (SEBool) AttackSoundPlayCheck(soundNum);
  HitGathered(false);
  position = kParked;
}

void M_Bomb::BombStart_Sub(engine::Vec2 at) {
  const SubMonDB& record = GM::ins->db.subMD[static_cast<std::size_t>(monNum)];
  power = record.monPower_Special;
  badValue = record.monBadValue;
  position = at;
  SetActive(true);
  if (!codeAnimBool) static_cast<Effect*>(picture_)->FireAt({0, 0});
  FindCircleAll(at, radius);
  sequence_.Stop();
  if (GetEngine() != nullptr) sequence_ = GetEngine()->Steps().Start(*this, BombAttack_Sub());
}

engine::Step M_Bomb::BombAttack_Sub() {
  if (SEBool) AttackSoundPlayCheck_Sub(soundNum);
  if (codeAnimBool) {
    static_cast<Effect*>(picture_)->Hold({0, 0});
    float elapsed = 0;
    while (elapsed < 0.2f) {
      // Grows linearly from 0 to the full diameter over 0.2 s of battle time: radius 0.8 at 0.1 s
      // gives 0.5 * 2 * 0.8 = 0.8, and the end value is 1.6.
      float k = std::clamp(elapsed / 0.2f, 0.0f, 1.0f) * 2 * radius;
      scale = {k, k};
      co_await engine::NextFrame();
      elapsed += Board().BMDelta();
    }
    scale = {2 * radius, 2 * radius};
    HitGathered(true);
    co_await engine::Seconds(0.8);
    scale = {0, 0};
    co_await engine::NextFrame();
    static_cast<Effect*>(picture_)->SetActive(false);
  } else {
    co_await engine::Seconds(0.2);
    HitGathered(true);
  }
  position = kParked;
}

void M_Bomb::AttackSoundPlayCheck(int number) {
  int& count = GM::ins->db.MD[static_cast<std::size_t>(monNum)].soundSuu;
  // The count sits in the kind's record, so all blasts of one kind share the cap: it plays at
  // counts 0, 1 and 2, then stays silent.
  if (count > 2) return;
  Board().PlaySE2_MonsterAction(number);
  count += 1;
}

void M_Bomb::AttackSoundPlayCheck_Sub(int number) {
  int& count = GM::ins->db.subMD[static_cast<std::size_t>(monNum)].soundSuu;
  if (count > 2) return;
  Board().PlaySE2_MonsterAction(number);
  count += 1;
}

}  // namespace cardfort
