/*
 * Turns an ordinary enemy into a boss and drives what sets it apart: strengthened values, growth
 * over time, a treasure chest and a drawn-out death. BossNumSet stores the stage index and rolls
 * the chest; BossStatusSet later uses that index to find the boss type and scale the enemy.
 * BossEnhanceStart begins the growth loop, which runs until EnemyDeath stops it and starts
 * BossDeath. The battle introduction's walk-on sequence is here as well and does not depend on the
 * boss state.
 */
#include <cmath>

#include "battle/units/boss_chest.h"
#include "battle/units/enemy.h"
#include "battle/units/enemy_ballet.h"
#include "battle/units/long_math.h"
#include "battle/units/slot_gauges.h"
#include "battle/units/unit_board.h"
#include "battle/units/unit_figure.h"
#include "battle/units/unit_templates.h"
#include "engine/animator.h"
#include "engine/engine.h"
#include "engine/log.h"

namespace cardfort {

namespace {

// What each boss type does to the enemy it makes a boss.
struct BossTypeRule {
  std::int64_t hpMag, powerMag;
  float reachMag;
  float afterWaitDivisor;
  float size;
  bool randomX;
  float barOffsetMonster, barOffsetHumanoid;
  bool grows;
  bool earlyThird;  // hit points ÷ 3 while the player is early in the story
};
// Indexed by the stage data's bossType, so the row order matters; BossStatusSet also tests for row
// 1 by number to widen its bar.
constexpr BossTypeRule kBossTypes[] = {
    {15, 5, 1.5f, 1.5f, 2, true, 1.2f, 0.2f, false, true},    // strong enemy
    {50, 15, 2.0f, 2.0f, 3, false, 1.8f, 0.3f, true, false},  // boss
    {20, 8, 1.5f, 1.5f, 2, true, 1.2f, 0.2f, true, true},     // slightly strong enemy
    {7, 5, 1.5f, 1.5f, 2, true, 1.2f, 0.2f, false, true},     // half-strong enemy
    {10, 5, 1.5f, 1.5f, 2, true, 1.2f, 0.2f, false, true},    // two-thirds-strong enemy
};
constexpr int kEarlyChapters = 8;
constexpr float kBossY = 8;
constexpr double kFirstGrowth = 120, kLaterGrowth = 60;

}  // namespace

// Maps a roll to a chest rank: up to 9 gives 4, 10 to 34 gives 3, 35 to 64 gives 2 and the rest 0.
// Rank 1 is never given.
int ChestRankFor(int k) {
  if (k <= 9) return 4;
  if (k <= 34) return 3;
  if (k <= 64) return 2;
  return 0;
}

// Has to come before BossStatusSet, which looks up the boss type with bossNum.
void Enemy::BossNumSet(int bossIndex) {
  bossNum = bossIndex;
  bossEnemyBool = true;
  BossChestSet();
  GM& gm = *GM::ins;
  if (gm.battleMode == 1 && gm.battleStage == 0 && num == kLordKind) LordSet();
}

// The rank is settled when the boss is made. The chest stays hidden until BossDeath shows it, and
// the same rank goes to KilledBoss at the end.
void Enemy::BossChestSet() {
  auto& chest = Add<BossChest>(assets_, 0);
  chest.SetActive(false);
  bossChestObj = &chest;
  int k = RandomBetween(0, 99);
  bossChestRank = ChestRankFor(k);
  chest.SetRank(assets_, bossChestRank);
  engine::LogWarning("ボス宝箱ランク = {0} _random = {1}", bossChestRank, k);
}

void Enemy::LordSet() {
  const auto& lords = GM::ins->db.subMD;
  // With no sub-monster records the lord takes the look, shot and charge effect of rank 0.
  int r = lords.empty() ? 0 : lords[0].nowRank;
  figure_->SetPicture(assets_, LordPictureFor(r));
  balletPrefab = LordShotFor(r);
  chargePrefab = LordChargeFor(r);
  engine::LogInfo("LordSet完了 monsterAnim = lord-{0} balletPrefab = {1} chargePrefab = {2}", r, balletPrefab,
                  chargePrefab);
}

// Multiplies the current values in place, so a second call would scale them again. For type 2, 300
// hit points become 6000, and 2000 while finishChapter is 8 or less.
void Enemy::BossStatusSet() {
  bossEnemyBool = true;
  GM& gm = *GM::ins;
  const std::vector<StageBoss>* bosses = nullptr;
  if (gm.battleMode == 1) {
    if (gm.battleStage >= 0 && gm.battleStage < static_cast<int>(gm.db.stageData_Event.size()))
      bosses = &gm.db.stageData_Event[static_cast<std::size_t>(gm.battleStage)].stageBoss;
  } else if (gm.battleStage >= 0 && gm.battleStage < static_cast<int>(gm.db.stageData.size())) {
    bosses = &gm.db.stageData[static_cast<std::size_t>(gm.battleStage)].stageBoss;
  }
  // A missing stage or an index past its boss list gives -1, which skips the table: the enemy
  // keeps its own values but is still placed and has its base waits recorded.
  bossType = bosses != nullptr && bossNum < static_cast<int>(bosses->size())
                 ? (*bosses)[static_cast<std::size_t>(bossNum)].bossType
                 : -1;
  float x = 0;
  if (bossType >= 0 && bossType < static_cast<int>(std::size(kBossTypes))) {
    const BossTypeRule& rule = kBossTypes[bossType];
    bossEnhanceBool = rule.grows;
    hp *= rule.hpMag;
    hpMax *= rule.hpMag;
    if (rule.earlyThird && gm.SD.finishChapter <= kEarlyChapters) {
      hp /= 3;
      hpMax /= 3;
    }
    power *= rule.powerMag;
    eyeRadius *= rule.reachMag;
    attackRange *= rule.reachMag;
    attackAfterWait /= rule.afterWaitDivisor;
    enemySize = rule.size;
    // Tenths of a unit around the middle: a draw of 0 gives -2.1, a draw of 30 gives 0.9.
    if (rule.randomX) x = static_cast<float>(RandomBetween(0, 41) - 21) / 10;
    slider_y_position = monsterBool ? rule.barOffsetMonster : rule.barOffsetHumanoid;
    if (hpSlider != nullptr && bossType == 1) hpSlider->scale.x *= 1.5f;
  }
  position = {x, kBossY};
  FaceBy(x);
  // Recorded after the division above, so BossEnhance shortens the waits in steps of a tenth of
  // the boss's own values.
  baseAttackAfterWait = attackAfterWait;
  baseAttackBeforeWait = attackBeforeWait;
}

// The bar is a separate node in the world and has to be moved along by hand. It hides while its
// place is above kBossBarHighest, and once the death is counted it is no longer moved or shown
// again from here.
void Enemy::PlaceBossBar() {
  if (hpSlider == nullptr || isCounted) return;
  const engine::Vec2 at{position.x, position.y - slider_y_position};
  hpSlider->position = at;
  hpSlider->SetActive(at.y <= kBossBarHighest);
}

void Enemy::BossEnhanceStart() {
  if (bossEnhanceBool && GetEngine() != nullptr) {
    // Stopping the old loop first keeps two from running side by side and doubling the growth.
    bossEnhanceCoroutine.Stop();
    bossEnhanceCoroutine = GetEngine()->Steps().Start(*this, BossEnhanceCoroutine());
  }
}

// Growth follows the board's clock, so it halts whenever that clock does. The first step comes at
// 120, later ones after more than 60 each; s restarts from the current time, so an overshoot is
// not carried over.
engine::Step Enemy::BossEnhanceCoroutine() {
  double s = Board().GameTime();
  while (Board().GameTime() - s < kFirstGrowth) co_await engine::NextFrame();
  BossEnhance();
  s = Board().GameTime();
  while (true) {
    co_await engine::NextFrame();
    if (Board().GameTime() - s > kLaterGrowth) {
      s = Board().GameTime();
      BossEnhance();
    }
  }
}

// One growth step: power 50 becomes 52.5 and rounds up to 53. An after-wait with base 3 goes 2.7,
// 2.4 and so on, stopping at 1.
void Enemy::BossEnhance() {
  power = CeilToLong(static_cast<double>(power) * 1.05);
  for (float& r : resistanceFloatBOX) {
    // Lower values shorten bad statuses. Stepping only from above 0.1 keeps a value from being
    // worn down to 0, which ApplyBadStatus treats as full immunity.
    if (r > 0.1f) r -= 0.05f;
  }
  if (attackAfterWait > 1) attackAfterWait = std::fmax(1.0f, attackAfterWait - 0.1f * baseAttackAfterWait);
  if (attackBeforeWait > 1)
    attackBeforeWait = std::fmax(1.0f, attackBeforeWait - 0.1f * baseAttackBeforeWait);
  engine::LogInfo(
      "BossEnhance発動 power = {0} attackAfterWait = {1} attackBeforeWait = {2} attackRange = {3}", power,
      attackAfterWait, attackBeforeWait, attackRange);
}

// The chest appears at once, opens after one second, and four seconds later chest, bar and boss
// are hidden. KilledBoss comes last, so the board hears of the kill about five seconds after the
// fatal hit.
engine::Step Enemy::BossDeath() {
  if (bossChestObj != nullptr) bossChestObj->SetActive(true);
  std::string pop = "pop_" + std::to_string(RandomBetween(0, 2));
  engine::LogInfo("BossChestSet _boolName = {}", pop);
  if (monsterBool) {
    figure_->SetTrigger("death");
    Board().PlaySE2_MonsterAction_Super(enemySENumBOX[1]);
  } else {
    figure_->SetTrigger("Die");
    Board().PlaySE2_HumanAction_Super(enemySENumBOX[1]);
  }
  co_await engine::Seconds(1);
  if (bossChestObj != nullptr) bossChestObj->Anim().SetBool(pop, true);
  co_await engine::Seconds(4);
  if (bossChestObj != nullptr) bossChestObj->SetActive(false);
  if (hpSlider != nullptr) hpSlider->SetActive(false);
  SetActive(false);
  Board().KilledBoss(bossChestRank);
}

void Enemy::EnemyBattleAwake() {
  if (GetEngine() != nullptr) Run(EnemyBattleAwakeCoroutine());
}

// Walks on for 1.65 seconds at speed 2, about 3.3 units, pauses, shows its attack or skill, then
// drifts slowly while being squashed flat.
engine::Step Enemy::EnemyBattleAwakeCoroutine() {
  SetVelocity({2, 0});
  co_await engine::Seconds(1.65);
  SetVelocity({0, 0});
  co_await engine::Seconds(0.85);
  if (monsterBool) {
    figure_->SetTrigger("attack");
  } else {
    figure_->SetTrigger("skill");
    Board().PlaySE2_HumanAction_Super(enemySENumBOX[0]);
  }
  co_await engine::Seconds(1);
  SetVelocity({0.4f, 0});
  // It squashes from this frame on; the count starts with the next one, and at 30 it is gone instead.
  int counter = 0;
  for (bool first = true;; first = false) {
    const double timeScale = GetEngine()->TimeScale();
    // Counting by time scale keeps the total squash equal at different speeds: 30 frames of 0.015
    // at scale 1 or 15 frames of 0.03 at scale 2, both 0.45.
    if (!first) counter += static_cast<int>(std::nearbyint(timeScale));
    if (counter >= 30) {
      SetActive(false);
      co_return;
    }
    // A mirrored figure has a negative scale.x, so the sign makes it widen rather than shrink.
    scale.x += static_cast<float>(0.015 * timeScale) * (scale.x < 0 ? -1 : 1);
    scale.y -= static_cast<float>(0.015 * timeScale);
    co_await engine::NextFrame();
  }
}

}  // namespace cardfort
