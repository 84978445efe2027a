/*
 * Decides whether a sweep may run and computes and pays its reward. DecideSweep only reads the
 * record, while SweepCalculation tests neither the daily limit nor the energy, so the decision has
 * to come before it. The calculation draws and scales everything into a SweepResult first, then
 * adds those same amounts to the record, so what is returned matches what was paid.
 */
#include "home/sweep_rules.h"

#include "core/battle_rewards.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "core/battle_choice.h"
#include "core/counters.h"
#include "core/gm.h"

namespace cardfort {
namespace {

constexpr int kStoneChanceBase = 50, kStoneChanceCap = 80;  // percent

// Raises an upper bound below 1 to 1, so the range is never empty.
int RandomFrom1(GM& gm, int n) { return gm.random.Between(1, std::max(n, 1)); }

// One roll is compared with running totals from the rarest down. With chances of 10 for rarity 4
// and 40 for rarity 3, rolls 1 to 10 give 4 and 11 to 50 give 3; a roll past all four totals gives
// 0.
int StoneRarity(GM& gm, const StonePerData& chances) {
  int roll = RandomFrom1(gm, 1000);
  int bound = chances.chance_4;
  if (roll <= bound) return 4;
  if (roll <= (bound += chances.chance_3)) return 3;
  if (roll <= (bound += chances.chance_2)) return 2;
  if (roll <= (bound += chances.chance_1)) return 1;
  return 0;
}

// Never below 1, because the result is the bound of a random draw.
int UsableMonsters(const GM& gm) {
  return std::clamp(gm.SD.playerLevelSD, 1, std::max(1, static_cast<int>(gm.db.MD.size())));
}

}  // namespace

// No sweeps yet gives "3/3"; after three it changes to "2/2". The totals are written into the
// text, so they must change together with the constants.
std::string SweepCounterText(int sweepsToday) {
  if (sweepsToday < kPlainSweepsPerDay) return fmt::format("{}/3", kPlainSweepsPerDay - sweepsToday);
  return fmt::format("    {}/2", kSweepsPerDay - sweepsToday);
}

bool SweepShowsBonusMark(int sweepsToday) { return sweepsToday >= kPlainSweepsPerDay; }

// The first failing test names the reason, so a spent daily limit is reported even when energy is
// short too. A bonus sweep needs the same energy as a plain one.
SweepDecision DecideSweep(const SaveData& sd) {
  int today = sd.dailySuuBOX[DailyCount::Sweeps];
  if (sd.finishStage <= 0) return SweepDecision::NoStageCleared;
  if (today >= kSweepsPerDay) return SweepDecision::DailyLimit;
  if (sd.playerEnergy < kSweepEnergy) return SweepDecision::NotEnoughEnergy;
  return today < kPlainSweepsPerDay ? SweepDecision::Plain : SweepDecision::Bonus;
}

SweepResult SweepCalculation(GM& gm) {
  SaveData& sd = gm.SD;
  SweepResult result;
  const int best = sd.finishStage;
  result.stage = best;
  result.multiplier = BattleRewardMultiplier(gm);
  const float m = result.multiplier;
  // Without a stage record there are no bosses or stones, but the clear coins, experience and
  // papers are still worked out.
  const bool hasRecord = best >= 0 && best < static_cast<int>(gm.db.stageData.size());

  int64_t coins = 0;
  int bosses = 0;
  if (hasRecord) {
    const StageDB& stage = gm.db.stageData[best];
    bosses = static_cast<int>(stage.stageBoss.size());
    for (int b = 0; b < bosses; ++b) {
      coins += gm.getCoinBoss;
      // The chance grows with the stage up to the cap: 60 percent at stage 10, 80 from stage 30.
      // The boss's coins are already added, so a miss costs only the stone.
      if (RandomFrom1(gm, 100) > std::min(best + kStoneChanceBase, kStoneChanceCap)) continue;
      int rarity = StoneRarity(gm, stage.WSPerData);
      // Tested after the rarity roll, so a boss beyond the limit still uses up that random number.
      if (static_cast<int>(result.stones.size()) >= kSweepStonesAtMost) continue;
      const auto& list = gm.stoneListBOX[rarity];
      if (!list.empty()) result.stones.push_back(list[gm.random.Below(static_cast<int>(list.size()))]);
    }
  }
  result.coins = ScaleBattleReward(coins + GameClearGetCoin(best), m);
  result.exp = GameClearGetExp(best);

  // Two usable kinds (maybe the same) share twice the stage number in monster papers.
  int usable = UsableMonsters(gm);
  std::array<int, 2> papers{};
  result.paperKinds = {gm.random.Below(usable), gm.random.Below(usable)};
  // Three quarters and the remainder each go to a random kind: stage 7 gives 14 papers, dealt as
  // 3, 3, 3 and 5, so rounding loses none.
  int total = 2 * best, quarter = total / 4;
  for (int i = 0; i < 3; ++i) papers[gm.random.Below(2)] += quarter;
  papers[gm.random.Below(2)] += total - 3 * quarter;
  for (int k = 0; k < 2; ++k) result.monsterPapers[k] = static_cast<int>(ScaleBattleReward(papers[k], m));

  std::array<int, 6> parts{};
  // Stage 23 with two bosses gives 4 + 4 = 8 papers, each dealt to a random part before scaling.
  int equipPapers = best / 5 + 2 * bosses;
  for (int i = 0; i < equipPapers; ++i) ++parts[gm.random.Below(6)];
  for (int p = 0; p < 6; ++p) result.equipPapers[p] = static_cast<int>(ScaleBattleReward(parts[p], m));

  // Adding entry by entry also pays both shares when the two kinds are the same.
  for (int k = 0; k < 2; ++k) sd.monPaperBOX_SD[result.paperKinds[k]] += result.monsterPapers[k];
  gm.GetCoin(result.coins);
  sd.playerExpSD += result.exp;
  sd.playerTotalExpSD += result.exp;
  // Is given the number of stones before the loop passes each one's position to AddStone, so keep
  // this order.
  gm.ResetStoneNewBoolBOX(static_cast<int>(result.stones.size()));
  for (int k = 0; k < static_cast<int>(result.stones.size()); ++k) gm.AddStone(result.stones[k], k);
  for (int p = 0; p < 6; ++p) sd.equipPaperBOX_SD[p] += result.equipPapers[p];
  return result;
}

}  // namespace cardfort
