/*
 * Turns saved monster levels into ranks, icons and skill values. MonsterLevelInsert copies the
 * saved levels into the MD and subMD records, has MonsterRankCheck derive rank and sprite from
 * them, then copies the formations of MD. The Return functions change no record and answer for
 * whatever level they are given.
 */
#include "core/monster_levels.h"

#include <algorithm>
#include <string>

#include "core/gm.h"
#include "core/table_entry.h"
#include "engine/log.h"

namespace cardfort {
namespace {

// Per-kind skill values in the level bands up to 10, 11 to 20, and above 20.
struct UniqueBand {
  int kind, num;  // num = kAnyValue: every value of the kind
  int upTo10, upTo20, above20;
};
constexpr int kAnyValue = -1;
// The first row that fits kind and num decides. Kind 4 with num 0 at level 15 gives 70; kind 1 at
// level 10 still gives 0.
constexpr UniqueBand kUniqueBands[] = {
    {1, kAnyValue, 0, 15, 25},  {2, 0, 0, 2, 2},
    {2, 1, 0, 50, 75},          {4, 0, 50, 70, 100},
    {4, 1, 0, 5, 10},           {7, kAnyValue, 0, 30, 50},
    {9, kAnyValue, 10, 15, 20}, {11, kAnyValue, 100, 130, 170},
};

// The snow kinds' skills grow in finer steps: the value from each level on, highest first.
struct LevelStep {
  int fromLevel, value;
};
constexpr int kSnowmon = 6;
constexpr LevelStep kSnowmonSteps[] = {{27, 12}, {21, 10}, {14, 8}, {11, 6}};
constexpr LevelStep kSubSnowmonSteps[] = {{40, 20}, {30, 16}, {20, 12}, {10, 8}};
constexpr int kSubSnowmonFirstValue = 4;

template <size_t N>
int StepAt(const LevelStep (&steps)[N], int level, int below) {
  // The first step reached wins, so the tables must stay sorted from the highest level down. In
  // kSnowmonSteps level 22 misses 27, meets 21 and gives 10; level 9 meets none and gives below.
  for (const LevelStep& step : steps)
    if (level >= step.fromLevel) return step.value;
  return below;
}

template <typename Record>
void SetRank(Record& r, int level) {
  // The rank is set first because the sprite is looked up by it.
  r.nowRank = RankAt(r.monRankUpLevel, level);
  r.nowSprite = EntryOr0(r.iconSprite, r.nowRank);
}

}  // namespace

// Counting stops at the first threshold above the level, so the thresholds must ascend. With {10,
// 20, 30}, level 9 gives 0, level 20 gives 2 and level 50 gives 3.
int RankAt(const std::vector<int>& rankUpLevels, int level) {
  int rank = 0;
  while (rank < static_cast<int>(rankUpLevels.size()) && rankUpLevels[rank] <= level) ++rank;
  return rank;
}

// A num outside the list gives 0, the same answer as for a level below the first threshold.
int ReturnMonRank(const GM& gm, int num, int level) {
  return num >= 0 && num < static_cast<int>(gm.db.MD.size()) ? RankAt(gm.db.MD[num].monRankUpLevel, level)
                                                             : 0;
}

int ReturnSubMonRank(const GM& gm, int num, int level) {
  return num >= 0 && num < static_cast<int>(gm.db.subMD.size())
             ? RankAt(gm.db.subMD[num].monRankUpLevel, level)
             : 0;
}

// Ranks the record by the level passed in and leaves monLevel as it is, so the next
// MonsterRankCheck goes back to the rank of monLevel.
void MonsterRankCheck_one(GM& gm, int num, int level) {
  if (num < 0 || num >= static_cast<int>(gm.db.MD.size())) return;
  SetRank(gm.db.MD[num], level);
}

void MonsterRankCheck(GM& gm) {
  std::string log = "<color=red>MonsterRankCheck</color>";
  for (size_t i = 0; i < gm.db.MD.size(); ++i) {
    MonsterDB& r = gm.db.MD[i];
    SetRank(r, r.monLevel);
    log += fmt::format("\nMon {0} nowRank = {1} _rank = {2} ", i, r.nowRank, r.nowRank);
  }
  for (size_t i = 0; i < gm.db.subMD.size(); ++i) {
    SubMonDB& r = gm.db.subMD[i];
    SetRank(r, r.monLevel);
    log += fmt::format("\nSubMon {0} nowRank = {1} _rank = {2} ", i, r.nowRank, r.nowRank);
  }
  engine::LogDebug("{}", log);
}

void MonsterLevelInsert(GM& gm) {
  for (size_t i = 0; i < gm.db.MD.size(); ++i)
    gm.db.MD[i].monLevel = LevelOf(EntryOr0(gm.SD.monLevelBOX_SD, static_cast<int>(i)));
  for (size_t i = 0; i < gm.db.subMD.size(); ++i)
    gm.db.subMD[i].monLevel = LevelOf(EntryOr0(gm.SD.subMonLevelBOX_SD, static_cast<int>(i)));
  // The ranks are read from monLevel, so both loops above must have run first.
  MonsterRankCheck(gm);
  for (size_t i = 0; i < gm.db.MD.size(); ++i)
    gm.db.MD[i].formation = EntryOr0(gm.SD.monFormationBOX_SD, static_cast<int>(i));
}

void UsableMonSet(GM& gm) {
  // With 12 kinds, player level 5 gives 5 and player level 40 gives 12.
  gm.usableMonsterSuu = std::min(gm.SD.playerLevelSD, static_cast<int>(gm.db.MD.size()));
}

int ReturnMonStsLevelUnique(int monNum, int level, int num) {
  engine::LogDebug("ReturnMonStsLevelUnique _monNum={0} _level={1} _num={2}", monNum, level, num);
  // The snow kind is answered before the band table is searched, and num plays no part in it.
  if (monNum == kSnowmon) return StepAt(kSnowmonSteps, level, 0);
  for (const UniqueBand& band : kUniqueBands) {
    if (band.kind != monNum || (band.num != kAnyValue && band.num != num)) continue;
    return level <= 10 ? band.upTo10 : level <= 20 ? band.upTo20 : band.above20;
  }
  return 0;
}

int ReturnMonStsLevelUnique_Sub(int monNum, int level, int num) {
  engine::LogDebug("ReturnMonStsLevelUnique_Sub _monNum={0} _level={1} _num={2}", monNum, level, num);
  // Level 35 gives 16 and level 9 gives the first value, 4; other kinds give 0.
  return monNum == kSnowmon ? StepAt(kSubSnowmonSteps, level, kSubSnowmonFirstValue) : 0;
}

}  // namespace cardfort
