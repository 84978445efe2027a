#pragma once

#include <string>
#include <vector>

#include "content/asset_refs.h"
#include "content/card_data.h"

namespace cardfort {

class GM;

// The designers' battle tables of the game manager: the flat power and hit points that an equipment
// part adds at each of its levels.
struct BattleSetupTables {
  std::vector<int> equipPrm_Attack;  // by the level of the Rod, the Hand and the Ring
  std::vector<int> equipPrm_HP;      // by the level of the Hood, the Mantle and the Boots
};

// Turns the saved levels, the equipment, the equipped stones and the chosen stage into the numbers
// that the battle's units use: every kind's stats in its content record, the enemies of the stage,
// the starting monsters and the card decks. Runs once per battle while the scene is built; the stat
// formulas run again whenever a monster is placed or strengthened.
void BattleStartInit(GM& gm, const BattleSetupTables& tables);

// Saved levels and rows into the records, with their ranks; also after every load.
void MonsterLevelInsert(GM& gm);
void MonsterRankCheck(GM& gm);
void MonsterRankCheck_one(GM& gm, int num, int level);
int ReturnMonRank(const GM& gm, int num, int level);
int ReturnSubMonRank(const GM& gm, int num, int level);
// The number of leading thresholds at or below the level.
int RankAt(const std::vector<int>& rankUpLevels, int level);

// A kind's level-band value of its own skill.
int ReturnMonStsLevelUnique(int monNum, int level, int num);
int ReturnMonStsLevelUnique_Sub(int monNum, int level, int num);

void UsableMonSet(GM& gm);
void EquipCalculation(GM& gm, const BattleSetupTables& tables);

// The stat formulas, from a record's current multipliers.
void BattleCalculation(GM& gm, int monNum);
void MonStatusCheck(GM& gm, int monNum);
void BattleCalculation_Sub(GM& gm, int subNum);
void SubMonStatusCheck(GM& gm, int subNum);
// Both party slots' sub-monsters, slot 0 first; empty slots are skipped.
void SubMonStatusCheck_Battle(GM& gm);

// The enemy template for one enemy of a wave, drawn by the wave's shares.
const ObjectTemplate& EnemyChoice(GM& gm, int wave);

// Decks.
void ListCardAddMonster(GM& gm, int mon);
void ListCardAdd(GM& gm, int mon, int card);
// The card record of an id, or null when the id names no card.
CardData* ReturnCardData(GM& gm, int id);
CardData* ReturnCardData_Sub(GM& gm, int id);

}  // namespace cardfort
