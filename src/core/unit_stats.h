#pragma once

#include <vector>

namespace cardfort {

class GM;

// The designers' battle tables of the game manager: the flat power and hit points that an equipment
// part adds at each of its levels.
struct BattleSetupTables {
  std::vector<int> equipPrm_Attack;  // by the level of the Rod, the Hand and the Ring
  std::vector<int> equipPrm_HP;      // by the level of the Hood, the Mantle and the Boots
};

// Every kind's battle state back to its level's base values and its multipliers back to 1.
void UnitStatusInit(GM& gm);
// The kinds' own skill values from their saved levels.
void MonsterEVSkillValueSet(GM& gm);
// The wave-speed sub-monster's share off the wave time, once however many slots hold it.
void SubMonUniqueSkillCalculation(GM& gm);

void EquipCalculation(GM& gm, const BattleSetupTables& tables);

// The stat formulas, from a record's current multipliers.
void BattleCalculation(GM& gm, int monNum);
void MonStatusCheck(GM& gm, int monNum);
void BattleCalculation_Sub(GM& gm, int subNum);
void SubMonStatusCheck(GM& gm, int subNum);
// Both party slots' sub-monsters, slot 0 first; empty slots are skipped.
void SubMonStatusCheck_Battle(GM& gm);

}  // namespace cardfort
