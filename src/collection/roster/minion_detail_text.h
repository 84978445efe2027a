#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "collection/roster/minion_labels.h"
#include "engine/geometry.h"

namespace cardfort {

struct MonsterDB;
struct SubMonDB;
class CollectionTexts;

namespace roster {

// The texts of the roster's detail window, built from the content records at a level. Values and their
// change at the next level follow one of four rules; yellow marks a value that grows, red one that falls.

// Next equal to current: "  →  next"; otherwise the next value in yellow.
std::string RisingChange(const std::string& current, const std::string& next);
// Equal: "  →  next"; lower in red; higher in yellow. The numbers decide, the texts are what is shown.
std::string TwoWayChange(double current, double next, const std::string& nextText);
// Only a gain shows: " → next+suffix" in yellow.
std::string GainChange(int current, int next, const std::string& suffix);
// The range grows only with a rank: the next rank's range in yellow on the level just before it.
std::string RangeChange(const std::vector<float>& baseRange, const std::vector<int>& monRankUpLevel, int rank,
                        int level);

// "Lv 12  Name" (two spaces) for monsters, "Lv 12 Name" for sub-monsters.
std::string NameLine(int level, const std::string& name, bool subMonster);
// White, then yellow from the first rank-up level (11 / 21), red from the second (21 / 41).
engine::Color NameColour(int level, bool subMonster);
// The element names of the set types, in type order, joined; "" when none.
std::string TypeLine(const std::vector<bool>& typeBOX, const MinionLabels& labels, int language);

std::string MonsterStatusText(const MonsterDB& m, int level, const MinionLabels& labels, int language);
std::string SubMonsterStatusText(const SubMonDB& s, int level, const MinionLabels& labels, int language);

// "P / need", the papers in red when short.
std::string PaperCostText(int papers, int need);
// The coins, in red when the balance is below them.
std::string CoinCostText(int64_t cost, int64_t balance);

// What level v of the level list brings.
std::string MonsterLevelDescription(const MonsterDB& m, int v, const MinionLabels& labels, int language);
std::string SubMonsterLevelDescription(const SubMonDB& s, int v, const CollectionTexts& texts, int language);
// A level row's height: 48, and 24 more for each line break of its description.
float LevelRowHeight(const std::string& description);

}  // namespace roster
}  // namespace cardfort
