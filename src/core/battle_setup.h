#pragma once

#include "core/card_decks.h"
#include "core/monster_levels.h"
#include "core/stage_enemies.h"
#include "core/unit_stats.h"

namespace cardfort {

class GM;

// Turns the saved levels, the equipment, the equipped stones and the chosen stage into the numbers
// that the battle's units use: every kind's stats in its content record, the enemies of the stage,
// the starting monsters and the card decks. Runs once per battle while the scene is built; the stat
// formulas run again whenever a monster is placed or strengthened.
void BattleStartInit(GM& gm, const BattleSetupTables& tables);

}  // namespace cardfort
