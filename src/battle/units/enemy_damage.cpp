/*
 * Takes in hits on an enemy and carries them through to its death. The public damage calls meet in
 * Intake, which applies the attribute factor and starts a bad status; ApplyDamage then adds the
 * player's bonuses and the critical, and AfterDamage subtracts hit points and either flashes the
 * figure or calls EnemyDeath. Holds and burning run as separate timed sequences, and burning feeds
 * its own damage back in through ApplyDamage_Fire. The sequences share the figure's tint, with
 * nowColorBOX_ holding the colours to return to after a flash.
 */
#include <fmt/format.h>

#include "battle/units/battle_physics.h"
#include "battle/units/boss_chest.h"
#include "battle/units/enemy.h"
#include "battle/units/long_math.h"
#include "battle/units/slot_gauges.h"
#include "battle/units/unit_board.h"
#include "battle/units/unit_figure.h"
#include "engine/engine.h"

namespace cardfort {

namespace {

// The tint of each hold, by status type.
engine::Color HoldTint(int badType) {
  switch (badType) {
    case BadStatus::Faint:
      return {0.5f, 0.5f, 0.5f, 1};
    case BadStatus::Paralysis:
      return {1, 235 / 255.0f, 4 / 255.0f, 1};
    // Freeze arrives here, since ApplyBadStatus passes just the three holds.
    default:
      return {0, 1, 1, 1};
  }
}

constexpr engine::Color kFlash{1, 0, 0, 1};

}  // namespace

std::int64_t Enemy::EnemyDamageRcv(std::int64_t damage, int badType, float badValue, int attributeType) {
  return Intake(damage, badType, badValue, attributeType, false, true);
}

std::int64_t Enemy::EnemyDamageRcv_Critical(std::int64_t damage, int badType, float badValue,
                                            int attributeType) {
  return Intake(damage, badType, badValue, attributeType, true, true);
}

std::int64_t Enemy::EnemyDamageRcv(std::int64_t damage, int badType, float badValue) {
  return Intake(damage, badType, badValue, Attribute::None, false, true);
}

std::int64_t Enemy::EnemyDamageRcv(std::int64_t damage) {
  return Intake(damage, BadStatus::Faint, 0, Attribute::None, false, false);
}

// The attribute factor counts twice for an element enemy: at 1.5, 100 damage becomes 225 where
// another enemy would take 150. A factor of 0 blocks the status along with the damage.
std::int64_t Enemy::EnemyDamageRcv_Element(std::int64_t damage, int badType, float badValue,
                                           int attributeType, bool critical) {
  float m = attributeMag[static_cast<std::size_t>(attributeType)];
  if (m == 0) {
    Board().DamageOnBM("Block", TextPosition());
    return 0;
  }
  std::int64_t d = CeilToLong(static_cast<double>(damage) * m * m);
  ApplyBadStatus(badType, badValue);
  return ApplyDamage(d, critical);
}

// Every member of the family: the attribute, the status, then the damage.
std::int64_t Enemy::Intake(std::int64_t damage, int badType, float badValue, int attributeType, bool critical,
                           bool applyStatus) {
  // An unknown attribute falls back to slot 0, which keeps the array lookups here and in
  // EnemyDamageRcv_Element in range.
  if (attributeType < 0 || attributeType >= static_cast<int>(attributeMag.size())) attributeType = 0;
  if (elementBool) return EnemyDamageRcv_Element(damage, badType, badValue, attributeType, critical);
  float m = attributeMag[static_cast<std::size_t>(attributeType)];
  if (m == 0) {
    Board().DamageOnBM("Block", TextPosition());
    return 0;
  }
  std::int64_t d = CeilToLong(static_cast<double>(damage) * static_cast<double>(m));
  // The status goes before the damage because a killing blow switches an ordinary enemy off, and
  // ApplyBadStatus ignores inactive ones.
  if (applyStatus) ApplyBadStatus(badType, badValue);
  return ApplyDamage(d, critical);
}

engine::Vec2 Enemy::TextPosition() {
  float x = RandomFloat(-0.3f, 0.3f);
  float y = RandomFloat(-0.3f, 0.3f);
  return position + engine::Vec2{x, y};
}

// The bonuses multiply together. With 100 damage on an unhurt boss, hpMaxEnemyDamage 1.5 and
// bossDmg 1.25 give 187.5, rounded up to 188; a critical with criticalDamage 50 makes it 282. The
// result is not capped at the hit points left.
std::int64_t Enemy::ApplyDamage(std::int64_t damageINT, bool critical) {
  GM& gm = *GM::ins;
  double a = static_cast<double>(damageINT);
  // Compared before AfterDamage subtracts, so the bonus applies to a hit on an enemy at full
  // health.
  if (hp == hpMax) a *= gm.hpMaxEnemyDamage;
  if (Board().ClearWave() <= 5) a *= gm.startDmg;
  if (Board().PlayerLife() == 1) a *= gm.pinchDmg;
  if (bossEnemyBool) a *= gm.bossDmg;
  std::int64_t r = CeilToLong(a);
  engine::Vec2 at = TextPosition();
  // criticalPer is a percentage with a resolution of a tenth: at 5, rolls up to 50 out of 1000
  // succeed. A hit already marked critical skips the roll.
  if (!critical) critical = gm.criticalPer * 10 >= static_cast<float>(RandomBetween(1, 1000));
  if (critical) {
    float f = gm.criticalDamage / 100 + 1;
    r = CeilToLong(static_cast<double>(r) * static_cast<double>(f));
    Board().DamageOnBM_Critical(fmt::format("{}", r), at);
  } else {
    Board().DamageOnBM(fmt::format("{}", r), at);
  }
  AfterDamage(r);
  return r;
}

// Burn damage gets the boss bonus alone, with no critical and none of the other multipliers.
std::int64_t Enemy::ApplyDamage_Fire(std::int64_t damageINT) {
  std::int64_t r = bossEnemyBool ? CeilToLong(static_cast<double>(damageINT) * GM::ins->bossDmg) : damageINT;
  Board().DamageOnBM(fmt::format("{}", r), TextPosition());
  AfterDamage(r);
  return r;
}

void Enemy::AfterDamage(std::int64_t dealt) {
  hp -= dealt;
  if (bossEnemyBool && hpSlider != nullptr) {
    hpSlider->SetValue(hpMax > 0 ? static_cast<float>(hp) / static_cast<float>(hpMax) : 0);
  }
  if (hp > 0) {
    // A flash on an enemy that is not in the scene (parked, or gone this frame) has nothing to show.
    if (ActiveInHierarchy() && GetEngine() != nullptr) Run(DamageOn());
  } else if (!isCounted) {
    // isCounted lets this run once, although a dying boss stays in the scene for several seconds
    // and can still be hit.
    EnemyDeath();
  }
}

void Enemy::ApplyBadStatus(int badType, float badValue) {
  if (badValue < 0 || badType < 0 || badType >= static_cast<int>(resistanceFloatBOX.size())) return;
  if (!ActiveInHierarchy() || GetEngine() == nullptr) return;
  float s = resistanceFloatBOX[static_cast<std::size_t>(badType)];
  if (s == 0) return;
  // For instance, a value of 4 against resistance 0.5 lasts 2, and 1 on a boss.
  float t = s * badValue;
  if (bossEnemyBool) t *= 0.5f;
  switch (badType) {
    case BadStatus::Faint:
    case BadStatus::Paralysis:
    case BadStatus::Freeze:
      // The three holds share badTime, the time still left, so a new one takes over only if it
      // would outlast the current one. With 1.5 left, a hold of 1 is ignored.
      if (t > badTime) {
        badCoroutine.Stop();
        badCoroutine = GetEngine()->Steps().Start(*this, BadOn(HoldTint(badType), t));
      }
      break;
    case BadStatus::Burn:
      // Burning has its own timer and can run alongside a hold.
      if (t > badTime_Fire) {
        badCoroutine_fire.Stop();
        badCoroutine_fire = GetEngine()->Steps().Start(*this, BadOn_Fire(t));
      }
      break;
    case BadStatus::KnockBack:
      // Bosses are not pushed and keep their attack; for others the attack is cancelled before the
      // push.
      if (!bossEnemyBool) {
        CancelAttack();
        KnockBack(t);
      }
      break;
  }
}

// Counts badTime down in board time, the same field ApplyBadStatus compares against. The flag is
// cleared before the last refresh, so the tint falls back to burning or to the figure's own
// colours.
engine::Step Enemy::BadOn(engine::Color color, float time) {
  isCoroutineRunning = true;
  badStatusColor = color;
  badTime = time;
  RefreshEnemyColor();
  while (badTime > 0) {
    float dt = Board().BMDelta();
    badTime -= dt;
    co_await engine::Seconds(dt);
  }
  isCoroutineRunning = false;
  RefreshEnemyColor();
}

engine::Step Enemy::BadOn_Fire(float time) {
  isCoroutineRunning_Fire = true;
  badTime_Fire = time;
  RefreshEnemyColor();
  while (badTime_Fire > 0) {
    float dt = Board().BMDelta();
    badTime_Fire -= dt;
    // fireTimeCount carries over between burns, so two burns of 2 still produce one damage tick
    // during the second.
    fireTimeCount += dt;
    if (fireTimeCount > 3) {
      fireTimeCount = 0;
      double share = bossEnemyBool ? static_cast<double>(0.02f) : static_cast<double>(0.05f);
      // With hpMax 1000 a tick takes 50 from an ordinary enemy, or 20 from a boss before its
      // damage bonus.
      ApplyDamage_Fire(RoundToLong(static_cast<double>(hpMax) * share));
    }
    co_await engine::Seconds(dt);
  }
  isCoroutineRunning_Fire = false;
  RefreshEnemyColor();
}

void Enemy::SetColours(engine::Color colour) {
  for (engine::Node* piece : figure_->Pieces()) piece->tint = colour;
}

void Enemy::RefreshEnemyColor() {
  const auto& pieces = figure_->Pieces();
  if (isCoroutineRunning || isCoroutineRunning_Fire) {
    // A hold's colour wins over the burn colour when both are running.
    engine::Color tint = isCoroutineRunning ? badStatusColor : fireColor;
    SetColours(tint);
    nowColorBOX_.assign(pieces.size(), tint);
    return;
  }
  nowColorBOX_ = colorBOX_;
  for (std::size_t i = 0; i < pieces.size() && i < nowColorBOX_.size(); ++i)
    pieces[i]->tint = nowColorBOX_[i];
}

engine::Step Enemy::DamageOn() {
  // A hold's tint stays on through the flash: a faint, paralysis or freeze shorter than the flash would
  // otherwise never be seen. The figure still squashes, and the number shows the hit.
  if (!isCoroutineRunning) SetColours(kFlash);
  figure_->SetTrigger("hit");
  co_await engine::Seconds(0.3);
  // The colours are read after the wait, so a status that began or ended during the flash shows
  // correctly.
  const auto& pieces = figure_->Pieces();
  for (std::size_t i = 0; i < pieces.size() && i < nowColorBOX_.size(); ++i)
    pieces[i]->tint = nowColorBOX_[i];
}

void Enemy::EnemyDeath() {
  // Set first, so that further damage cannot count the same death again.
  isCounted = true;
  coroutine.Stop();
  if (chargeOBJ != nullptr) chargeOBJ->SetActive(false);
  if (bossEnemyBool) {
    GM::ins->killBossCount += 1;
    // Off the enemy layer and without its tag, the dying boss is no longer picked up by searches
    // such as FieldUnits::TouchedByCircle.
    layer = BattleLayer::Down;
    tag = "Untagged";
    Board().BossDeathPendingAdd();
    bossEnhanceCoroutine.Stop();
    if (GetEngine() != nullptr) Run(BossDeath());
    // A boss leaves here without the coin and jem rolls and without adding to killEnemyCount.
    return;
  }
  if (RandomFrom1(20) == 1) Board().AddCoin(1);
  if (RandomFrom1(200) == 1) Board().AddJem(1);
  GM::ins->killEnemyCount += 1;
  SetActive(false);
}

}  // namespace cardfort
