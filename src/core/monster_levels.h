#pragma once

#include <vector>

namespace cardfort {

class GM;

// A saved level, where 0 and 1 both mean level 1.
inline int LevelOf(int saved) { return saved < 1 ? 1 : saved; }

// The number of leading thresholds at or below the level.
int RankAt(const std::vector<int>& rankUpLevels, int level);

// Saved levels and formations into the records, with their ranks and icons; also after every load.
void MonsterLevelInsert(GM& gm);
void MonsterRankCheck(GM& gm);
void MonsterRankCheck_one(GM& gm, int num, int level);
int ReturnMonRank(const GM& gm, int num, int level);
int ReturnSubMonRank(const GM& gm, int num, int level);

// The number of usable monster kinds: the player level, at most the number of kinds.
void UsableMonSet(GM& gm);

// A kind's level-band value of its own skill (num: which of the kind's values).
int ReturnMonStsLevelUnique(int monNum, int level, int num);
int ReturnMonStsLevelUnique_Sub(int monNum, int level, int num);

}  // namespace cardfort
