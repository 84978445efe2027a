#pragma once

#include <string>

#include "battle/units/ballet.h"
#include "battle/units/enemy_template.h"
#include "battle/units/m_bomb.h"
#include "battle/units/monster_template.h"
#include "battle/units/sub_mon.h"

namespace cardfort {

// The object templates of the battle's units, by name or by kind and rank. An unknown name gives the
// plainest template of its sort, so a content slip shows a plain unit rather than none.
const EnemyTemplate& EnemyTemplateFor(const std::string& name);
const EnemyShotTemplate& EnemyShotTemplateFor(const std::string& name);
const MonsterTemplate& MonsterTemplateFor(int kind, int rank);
const SubMonTemplate& SubMonTemplateFor(int kind, int rank);
const ShotTemplate& ShotTemplateFor(const std::string& name);
const BlastTemplate& BlastTemplateFor(const std::string& name);
// The blast templates that card specials arm shots with, by number.
const std::string& BlastNameByNumber(int number);

// Pictures, in one table so that they are easy to match with the art.
std::string MonsterPictureFor(int kind, int rank);
std::string SubMonPictureFor(int kind, int rank);
std::string EffectPictureFor(const std::string& effect);
float EffectSizeFor(const std::string& effect);
std::string ChargePictureFor(const std::string& charge);
std::string ChestPictureFor(int rank, bool open);
// The Lord's look, shot and charge by the lord's rank (event stage 0).
std::string LordPictureFor(int rank);
std::string LordShotFor(int rank);
std::string LordChargeFor(int rank);

}  // namespace cardfort
