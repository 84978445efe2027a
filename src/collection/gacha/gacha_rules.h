#pragma once

#include <string>
#include <vector>

#include "core/random.h"

namespace cardfort {

class GM;

// One grade of the gacha: from `requiredSuu` stones ever drawn, these chances (percent by rarity).
struct GachaData {
  int level = 0;  // a label for the designers
  int requiredSuu = 0;
  std::vector<float> chanceBOX = std::vector<float>(10);
};

// Pull modes of a draw.
struct PullMode {
  enum : int { One = 0, Ten = 1, Thirty = 2, Hundred = 3 };
};

namespace gacha {

constexpr int kSinglePrice = 300;
constexpr int kTenPrice = 2700;
constexpr int kTenPriceEvent = 2500;  // while the Happy New Month event runs
// Free single pulls a day: the first at once, the next two through a bonus-reward grant.
constexpr int kFreePullsPerDay = 3;

int PullCount(int mode);
// The gem price of a mode, given the 10-pull price fixed when the tab was set up.
int PullPrice(int mode, int tenPrice);
// The mode a price label belongs to: with fewer than 8 labels label i is mode i, else two a mode.
int PriceLabelMode(int index, int length);

// The grade for a lifetime count: the first record from 2 whose threshold is not reached ends the
// search. Records 0 is never a grade.
int GradeOf(const std::vector<GachaData>& grades, int stoneGachaSuu);

// A chance as the draw counts it: hundredths of a percent, cut toward zero in single precision.
int ChanceUnits(float percent);

// A rarity roll r in 0..10000: God first, each rarity taking its chance units, Normal the rest.
struct RarityRoll {
  int rarity = 0;
  int cumulative = 0;  // the running total where the search stopped
};
RarityRoll RollRarity(const GachaData& grade, int r);
constexpr int kRollValues = 10001;

// The reveal tier of one pull, 0 to 14: tier / 5 monsters at the lake, tier % 5 the lake's colour.
struct TierRoll {
  int tier = 0;
  bool marked = false;  // a marked pull turns an earlier Epic tier 7 into 12
};
TierRoll RollTier(const GachaData& grade, int rarity, Random& random);
// Folds a pull's tier into the draw's.
int FoldTier(int drawTier, TierRoll pull);

// What the tier shows.
struct RevealPlan {
  int monsters = 0;   // g_suu
  int lakeColor = 0;  // g_Rare
  int bounces = 0;    // g_times: how many of the monsters' bullets hit
};
RevealPlan PlanOf(int tier);

// Which of the seven monster tints a monster takes, for a roll v in 0..100.
int MonsterTintIndex(bool hits, int v);
// A random order of 0 .. size-1.
std::vector<int> CreateRandomArray(int size, Random& random);
// A chance as the tab prints it: "12.5%", "3%".
std::string PercentText(float percent);

}  // namespace gacha

// The stones of the last draw, entry i for pull i. The arrays grow to the largest draw and never shrink,
// so entries beyond `count` belong to earlier draws.
struct GachaResults {
  std::vector<int> stone_IdBOX, stone_partsBOX, stone_RareBOX, stone_NumBOX;
  int count = 0;
  int g_RareInfo = 0;  // the draw's reveal tier

  void EnsureSize(int n);
};

// Draws `count` stones at the current grade, adds them to the inventory with their NEW marks, counts
// the draw and saves once. Returns the trace of the draw for the log.
std::string GachaCalculation(GM& gm, const std::vector<GachaData>& grades, int count, GachaResults& results);

}  // namespace cardfort
