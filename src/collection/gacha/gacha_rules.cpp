/*
 * Works out the odds, prices and show plan of a pull and draws its stones. For each stone
 * GachaCalculation finds the grade, rolls a rarity, rolls a show tier from it and picks a stone,
 * folding the tiers into one g_RareInfo for the whole batch. PlanOf later splits that number into
 * what the lake show plays.
 */
#include "collection/gacha/gacha_rules.h"

#include <fmt/format.h>
#include <algorithm>
#include <climits>
#include <cmath>

#include "core/gm.h"
#include "core/progress.h"

namespace cardfort::gacha {
namespace {

// Bounces of tiers 7 to 14; the tiers below have none.
constexpr int kBounces[] = {1, 0, 0, 0, 0, 1, 2, 2};

// Cumulative limits of the tint rolls, lowest index first.
constexpr int kHitTints[] = {9, 24, 49, 69, 87, 96};
constexpr int kMissTints[] = {33, 62, 87, 97, 100};

// A grade whose list is too short counts as having no chance for that rarity.
int Chance(const GachaData& grade, int rarity) {
  return rarity < static_cast<int>(grade.chanceBOX.size()) ? ChanceUnits(grade.chanceBOX[rarity]) : 0;
}

}  // namespace

int PullCount(int mode) {
  switch (mode) {
    case PullMode::Ten:
      return 10;
    case PullMode::Thirty:
      return 30;
    case PullMode::Hundred:
      return 100;
    default:
      return 1;
  }
}

int PullPrice(int mode, int tenPrice) {
  switch (mode) {
    case PullMode::Ten:
      return tenPrice;
    case PullMode::Thirty:
      return 3 * tenPrice;
    case PullMode::Hundred:
      return 10 * tenPrice;
    default:
      return kSinglePrice;
  }
}

// With eight or more labels two neighbours share a mode, so index 5 of 8 gives mode 2.
int PriceLabelMode(int index, int length) { return std::clamp(length < 8 ? index : index / 2, 0, 3); }

// Expects requiredSuu to rise with the index. If entries 2 and 3 require 100 and 300, a count of
// 150 gives grade 2. Entry 0 is never chosen, and the result is 1 even for a shorter list, so the
// caller must limit the index.
int GradeOf(const std::vector<GachaData>& grades, int stoneGachaSuu) {
  int n = static_cast<int>(grades.size());
  for (int g = 2; g < n; ++g) {
    if (stoneGachaSuu < grades[g].requiredSuu) return g - 1;
  }
  return std::max(1, n - 1);
}

// Turns percent into hundredths, 1.5 becoming 150, and drops any fraction. The limits are tested
// before the cast because casting a float that does not fit an int is undefined.
int ChanceUnits(float percent) {
  float units = percent * 100.0f;
  if (std::isinf(units) || std::isnan(units)) return INT_MIN;
  if (units >= static_cast<float>(INT_MAX)) return INT_MAX;
  if (units <= static_cast<float>(INT_MIN)) return INT_MIN;
  return static_cast<int>(units);
}

// Adds chances from the rarest down and stops at the first sum that reaches r. With 10 units for
// rarity 6 and 40 for rarity 5, r = 30 passes 10, stops at 50 and returns rarity 5.
RarityRoll RollRarity(const GachaData& grade, int r) {
  int64_t cumulative = 0;
  for (int k = 6; k >= 1; --k) {
    cumulative += Chance(grade, k);
    if (r <= cumulative) return {k, static_cast<int>(cumulative)};
  }
  return {0, static_cast<int>(cumulative)};
}

// The rarity fixes the lake's colour (tier % 5) and the roll only varies the monsters: rarity 4
// gives tier 3 or 13, both colour 3. For rarity 3 with E = 200 and L = 50, h = 100 gives tier 7,
// 170 gives 12 and 195 gives 2.
TierRoll RollTier(const GachaData& grade, int rarity, Random& random) {
  int N = Chance(grade, 0), G = Chance(grade, 1), R = Chance(grade, 2), E = Chance(grade, 3),
      L = Chance(grade, 4);
  if (rarity >= 5) return {random.Between(1, 10) == 1 ? 4 : 14, false};
  if (rarity == 4) return {random.Between(1, 10) == 1 ? 3 : 13, false};
  if (rarity == 3) {
    int h = random.Between(1, std::max(1, E));
    if (0.7f * static_cast<float>(E) >= static_cast<float>(h)) return {7, false};
    if (h <= static_cast<int>(0.7f * static_cast<float>(E) + static_cast<float>(L))) return {12, false};
    return {2, false};
  }
  if (rarity == 2) {
    int h = random.Between(1, std::max(1, R));
    if (h <= E) return {6, false};
    if (h <= E + 2 * L) return {11, true};
    return {1, false};
  }
  int h = N + G > 0 ? random.Between(1, N + G) : 1;
  if (h <= E) return {5, false};
  if (h <= E + L) return {10, true};
  return {0, false};
}

int FoldTier(int drawTier, TierRoll pull) {
  // The plain maximum of 7 and a marked 11 would be 11, which lowers the lake from colour 2 to
  // colour 1. Tier 12 keeps colour 2 and still brings the second monster.
  if (pull.marked && drawTier == 7) return 12;
  return std::max(drawTier, pull.tier);
}

RevealPlan PlanOf(int tier) {
  tier = std::clamp(tier, 0, 14);
  // Tier 13 gives 13 / 5 = 2 monsters, colour 13 % 5 = 3 and kBounces[6] = 2 bounces.
  return {tier / 5, tier % 5, tier >= 7 ? kBounces[tier - 7] : 0};
}

int MonsterTintIndex(bool hits, int v) {
  if (hits) {
    for (int i = 0; i < static_cast<int>(std::size(kHitTints)); ++i) {
      if (v < kHitTints[i]) return i;
    }
    return 6;
  }
  for (int i = 0; i < static_cast<int>(std::size(kMissTints)); ++i) {
    if (v < kMissTints[i]) return i;
  }
  return 5;
}

std::vector<int> CreateRandomArray(int size, Random& random) {
  std::vector<int> order(std::max(0, size));
  for (int i = 0; i < size; ++i) order[i] = i;
  // A Fisher–Yates shuffle: each place, from the last down, swaps with itself or an earlier one,
  // so every number stays in the list exactly once.
  for (int i = size - 1; i >= 1; --i) std::swap(order[i], order[random.Between(0, i)]);
  return order;
}

std::string PercentText(float percent) { return fmt::format("{}%", percent); }

}  // namespace cardfort::gacha

namespace cardfort {

void GachaResults::EnsureSize(int n) {
  // The lists only grow and keep their old entries, so results.count, not their size, tells how
  // many are valid.
  if (n <= 0 || static_cast<int>(stone_IdBOX.size()) >= n) return;
  stone_IdBOX.resize(n);
  stone_partsBOX.resize(n);
  stone_RareBOX.resize(n);
  stone_NumBOX.resize(n);
}

namespace {

// The rarity whose list a pull takes its stone from: the drawn one, or, should the catalogue hold no
// stone of it, the nearest rarity below (then above) that has one.
int RarityWithStones(const GM& gm, int rarity) {
  for (int r = rarity; r >= 0; --r) {
    if (!gm.stoneListBOX[r].empty()) return r;
  }
  for (int r = rarity + 1; r < Rarity::Count; ++r) {
    if (!gm.stoneListBOX[r].empty()) return r;
  }
  return -1;
}

}  // namespace

std::string GachaCalculation(GM& gm, const std::vector<GachaData>& grades, int count, GachaResults& results) {
  results.EnsureSize(count);
  results.count = count;
  results.g_RareInfo = 0;
  gm.ResetStoneNewBoolBOX(count);
  std::string trace = "ガチャ抽選開始\n";
  for (int i = 0; i < count; ++i) {
    results.stone_RareBOX[i] = results.stone_partsBOX[i] = results.stone_NumBOX[i] = 0;
    int r = gm.random.Between(0, gacha::kRollValues - 1);
    int g = gacha::GradeOf(grades, gm.SD.stoneGachaSuu);
    const GachaData& grade = grades[std::min<size_t>(g, grades.size() - 1)];
    gacha::RarityRoll roll = gacha::RollRarity(grade, r);
    gacha::TierRoll tier = gacha::RollTier(grade, roll.rarity, gm.random);
    // The tier above comes from the rolled rarity, while the stored rarity is read from the
    // stone's id, since this fallback may pick from another list.
    int listRarity = RarityWithStones(gm, roll.rarity);
    if (listRarity < 0) {
      gm.LogError("[Gacha] The stone catalogue is empty.");
      // Only the stones drawn so far count, both for the show and for the total added below.
      results.count = i;
      break;
    }
    const std::vector<int>& list = gm.stoneListBOX[listRarity];
    int id = list[gm.random.Below(static_cast<int>(list.size()))];
    results.stone_IdBOX[i] = id;
    results.stone_partsBOX[i] = stone_id::PartOf(id);
    results.stone_RareBOX[i] = stone_id::RarityOf(id);
    results.stone_NumBOX[i] = stone_id::KindOf(id);
    results.g_RareInfo = gacha::FoldTier(results.g_RareInfo, tier);
    gm.AddStone(id, i);
    trace += fmt::format(
        "ガチャレベル=[{}]\n石ランク抽選決定 Rank=[{}] _rareRandom=[{}] _chanceNow=[{}]泉ランク抽選決定 "
        "Rank=[{}]\n",
        g, roll.rarity, r, roll.cumulative, tier.tier);
  }
  trace += "\nガチャ終了";
  gm.QuestDailyClear(DailyQuest::Gacha);
  // Added after the loop, so the pulls of a batch do not raise the grade for one another, and
  // before DataSave, so the new total is saved with the stones.
  gm.SD.stoneGachaSuu += results.count;
  gm.DataSave();
  return trace;
}

}  // namespace cardfort
