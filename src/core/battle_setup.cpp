#include "core/battle_setup.h"

#include "core/gm.h"
#include "core/stone_effects.h"
#include "core/table_entry.h"

namespace cardfort {

void BattleStartInit(GM& gm, const BattleSetupTables& tables) {
  MonsterLevelInsert(gm);
  ListCardInit(gm);
  UnitStatusInit(gm);
  gm.startMonster = gm.startMonster2 = gm.startMonster3 = 0;
  gm.nowMonsterSuu = 0;
  gm.subMonSuu = (EntryOr0(gm.SD.subMonNumBOX_SD, 0) != kNoSubMonster) +
                 (EntryOr0(gm.SD.subMonNumBOX_SD, 1) != kNoSubMonster);
  UsableMonSet(gm);
  MonsterEVSkillValueSet(gm);
  EnemyCalculation(gm);
  // The stones use the equipment bonuses of the last computation; every unit is computed again when
  // it is placed.
  StoneAddCalculation(gm);
  EquipCalculation(gm, tables);
  SubMonUniqueSkillCalculation(gm);
  SubMonStatusCheck_Battle(gm);
  if (gm.debug_startMonBool) gm.startMonster = gm.debug_startMon;
  MonStatusCheck(gm, gm.startMonster);
  ListCardSet(gm);
  gm.battleInitGMBool = false;
}

}  // namespace cardfort
