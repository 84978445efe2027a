#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "battle/units/ballet.h"
#include "battle/units/enemy_template.h"
#include "battle/units/m_bomb.h"
#include "battle/units/monster_template.h"
#include "battle/units/sub_mon.h"

namespace cardfort {

// The object templates of the battle's units, read from the content's templates file: one object per
// sort ("monster", "submon", "enemy", "monsterShot", "subShot", "blast", "enemyShot"), each keyed by the
// template name that the records give ("monster/00-1", "enemy/archer", "blast/small"), and the blast
// list "battleBlasts.effectOBJBOX" that card specials arm shots from.
//
// Loading replaces the tables in force; every problem (a missing file, a wrong type) is added to
// `problems` and what could be read is kept. Until a file is loaded, and for a name that is not in it,
// a lookup answers the plain template of its sort (logged once per name), so a content slip shows a
// plain unit rather than none.
void LoadUnitTemplates(const std::filesystem::path& file, std::vector<std::string>& problems);
// Whether a name is in the loaded tables (content checks and tests).
bool HasUnitTemplate(const std::string& name);

const EnemyTemplate& EnemyTemplateFor(const std::string& name);
const EnemyShotTemplate& EnemyShotTemplateFor(const std::string& name);
const MonsterTemplate& MonsterTemplateFor(const std::string& name);
const MonsterTemplate& MonsterTemplateFor(int kind, int rank);
const SubMonTemplate& SubMonTemplateFor(const std::string& name);
const SubMonTemplate& SubMonTemplateFor(int kind, int rank);
const ShotTemplate& ShotTemplateFor(const std::string& name);
const BlastTemplate& BlastTemplateFor(const std::string& name);
// The blast templates that card specials arm shots with, by number.
const std::string& BlastNameByNumber(int number);

// Pictures, in one table so that they are easy to match with the art.
std::string MonsterPictureFor(int kind, int rank);
std::string SubMonPictureFor(int kind, int rank);
// The picture of an effect, shot or blast template (a name under fx/ passes as it is).
std::string EffectPictureFor(const std::string& effect);
float EffectSizeFor(const std::string& effect);
std::string ChargePictureFor(const std::string& charge);
std::string ChestPictureFor(int rank, bool open);
// The Lord's look, shot and charge by the lord's rank (event stage 0).
std::string LordPictureFor(int rank);
std::string LordShotFor(int rank);
std::string LordChargeFor(int rank);

}  // namespace cardfort
