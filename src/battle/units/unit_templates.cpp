/*
 * Reads unit templates from a JSON file and hands them out by name. LoadUnitTemplates fills a
 * fresh set of tables: for each record ReadSort copies the fields present, then Finish adds what
 * the record does not carry, such as a shot's picture, box and turn. The finished set replaces the
 * installed one in a single move, so references handed out earlier are no longer good afterwards.
 * Lookups do not fail: an unknown name is logged and gets a template of default values. The last
 * functions turn kinds, ranks and effect names into picture names.
 */
#include "battle/units/unit_templates.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <fstream>
#include <map>
#include <set>

#include <nlohmann/json.hpp>

#include "battle/units/monster.h"
#include "engine/log.h"

namespace cardfort {

namespace {

using nlohmann::json;

// --- Pictures ------------------------------------------------------------------------------------

struct PictureOf {
  const char* name;
  const char* picture;
  float size;  // drawn size of an effect, in world units
};
// Effects, shots and blasts by template name. Shot pictures fly to the right. Each close skill has a
// picture of its own, so that a player can tell whose blow landed: bite, heal, stomp, pulse, slash, strike.
constexpr PictureOf kPictures[] = {
    {"fx/monster-00-n", "fx/hit-spark", 0.9f},
    {"fx/monster-01-n", "fx/skill-bite", 0.9f},
    {"fx/monster-02-n", "fx/hit-spark", 0.9f},
    {"fx/monster-04-n", "fx/skill-heal", 1.0f},
    {"fx/monster-04-m", "fx/levelup-glow", 1.2f},
    {"fx/monster-05-n", "fx/skill-stomp", 1.4f},
    {"fx/monster-06-m", "fx/blast-ice", 1.2f},
    {"fx/monster-07-n", "fx/skill-pulse", 1.6f},
    {"fx/monster-08-n", "fx/skill-slash", 0.8f},
    {"fx/monster-08-m", "fx/hit-spark-big", 0.8f},
    {"fx/monster-09-n", "fx/sparkle", 1.2f},
    {"fx/monster-09-m", "fx/levelup-glow", 1.2f},
    {"fx/monster-10-n", "fx/skill-strike", 1.0f},
    {"fx/monster-11-n", "fx/blast-2", 1.2f},
    {"fx/charge", "fx/charge", 0.8f},  // its own picture, a little smaller than an effect's usual size
    {"monsterShot/00", "fx/shot-orb", 0},
    {"monsterShot/02", "fx/shot-fire", 0},
    {"monsterShot/03", "fx/blast-ring", 0},
    {"monsterShot/05", "fx/shot-rock", 0},
    {"monsterShot/06", "fx/cold-field", 0},
    {"monsterShot/07", "fx/shot-thunder", 0},
    {"monsterShot/08", "fx/hit-spark", 0.6f},
    {"monsterShot/10", "fx/shot-wind", 0},
    {"monsterShot/11", "fx/beam", 0},
    {"subShot/11", "fx/beam", 0},
    {"subShot/04-big", "fx/shot-orb", 0},
    {"enemyShot/arrow", "fx/shot-arrow", 0},
    {"enemyShot/bomb", "fx/shot-rock", 0},
    {"enemyShot/fire", "fx/shot-fire", 0},
    {"enemyShot/ice", "fx/shot-ice", 0},
    {"enemyShot/thunder", "fx/shot-thunder", 0},
    {"enemyShot/dark", "fx/shot-poison", 0},
    {"enemyShot/orb", "fx/shot-orb", 0},
    {"enemyShot/beam", "fx/beam", 0},
    {"blast/small", "fx/blast-1", 0},
    {"blast/large", "fx/blast-2", 0},
    {"blast/fire", "fx/blast-2", 0},
    {"blast/rock", "fx/blast-3", 0},
    {"blast/ninja", "fx/hit-spark-big", 0},
    {"blast/pumpkin", "fx/blast-2", 0},
};
// A sub-monster's plain shot by its attack attribute: none, fire, thunder, ice, earth.
constexpr const char* kShotByAttribute[] = {"fx/shot-orb", "fx/shot-fire", "fx/shot-thunder", "fx/shot-ice",
                                            "fx/shot-rock"};
// Glow colours drawn while a picture is missing, by attack attribute.
constexpr engine::Color kGlowByAttribute[] = {
    {1, 0.85f, 0.4f, 1}, {1, 0.45f, 0.1f, 1}, {1, 1, 0.3f, 1}, {0.5f, 1, 1, 1}, {0.7f, 0.5f, 0.3f, 1}};

// Matches the whole name. The result points into the constant table, so it stays valid, and is
// null for a name not listed.
const PictureOf* FindPicture(const std::string& name) {
  for (const PictureOf& p : kPictures)
    if (name == p.name) return &p;
  return nullptr;
}

// --- Shapes a template does not carry: the trigger box and the drawn size -----------------------

struct ShotShape {
  int num;
  // Measured in the shot's own axes, while drawn is in the picture's axes before its turn: the
  // beam's box is 18.4 tall and its picture 18.4 wide, and a quarter turn lines them up.
  engine::Vec2 box;
  engine::Vec2 drawn;
};
// Monster shots by owner kind: bullet, fire, ring, rock, cold field, bolt, chain spark, wave, beam. The
// ring is one unit across each way from its centre at scale 1, so the scale it grows to is its reach.
constexpr ShotShape kMonsterShotShapes[] = {
    {0, {0.25f, 0.25f}, {0.5f, 0.3f}}, {2, {0.35f, 0.35f}, {0.6f, 0.4f}}, {3, {2, 2}, {2, 2}},
    {5, {0.6f, 0.6f}, {0.7f, 0.7f}},   {6, {2, 2}, {2.2f, 2.2f}},         {7, {0.25f, 0.5f}, {0.7f, 0.35f}},
    {8, {0.3f, 0.3f}, {0.4f, 0.4f}},   {10, {1.2f, 0.4f}, {1.3f, 0.6f}},  {11, {0.4f, 18.4f}, {18.4f, 0.5f}},
};
constexpr ShotShape kPlainShot{-1, {0.3f, 0.3f}, {0.45f, 0.35f}};
constexpr ShotShape kBeamShot{-1, {0.4f, 18.4f}, {18.4f, 0.5f}};
constexpr ShotShape kBigCoin{-1, {0.6f, 0.6f}, {0.8f, 0.6f}};

// --- Reading ---------------------------------------------------------------------------------------

class Fields {
 public:
  // Keeps references to the record and the problem list, so it must not outlive them. The entry,
  // such as "monsterShot.monsterShot/07", tells the reader of a message which record is meant.
  Fields(const json& object, std::string entry, std::vector<std::string>& problems)
      : object_(object), entry_(std::move(entry)), problems_(problems) {}

  // The type of the field picks the Read overload and with it the check. A missing key is no
  // problem and leaves the field at its default.
  template <typename T>
  void operator()(const char* key, T& field) {
    auto found = object_.find(key);
    if (found == object_.end()) return;
    Read(*found, field, key);
  }

 private:
  // Reading goes on after a problem and the refused value is not stored, so one load can report
  // many mistakes.
  void Problem(const char* key, const char* message) {
    problems_.push_back(fmt::format("templates.json: {}.{}: {}", entry_, key, message));
  }
  void Read(const json& v, float& field, const char* key) {
    if (v.is_number())
      field = v.get<float>();
    else
      Problem(key, "expected a number");
  }
  void Read(const json& v, int& field, const char* key) {
    // Stricter than the float case, which takes whole numbers too: here 2.0 is refused even though
    // its value is whole.
    if (v.is_number_integer())
      field = v.get<int>();
    else
      Problem(key, "expected an integer");
  }
  void Read(const json& v, bool& field, const char* key) {
    if (v.is_boolean())
      field = v.get<bool>();
    else
      Problem(key, "expected true or false");
  }
  void Read(const json& v, std::string& field, const char* key) {
    if (v.is_string())
      field = v.get<std::string>();
    else
      Problem(key, "expected a text");
  }
  // A position or scale: the first two of its numbers (the third, depth, is not used).
  void Read(const json& v, engine::Vec2& field, const char* key) {
    // The size is tested before the entries are looked at, because indexing a constant JSON array
    // past its end is undefined.
    if (!v.is_array() || v.size() < 2 || !v[0].is_number() || !v[1].is_number()) {
      Problem(key, "expected [x, y]");
      return;
    }
    field = {v[0].get<float>(), v[1].get<float>()};
  }
  // A fixed-size list; a shorter list repeats its last entry.
  template <typename T, std::size_t N>
  void Read(const json& v, std::array<T, N>& field, const char* key) {
    // An empty list must stop here: it has no last entry to repeat, and size() - 1 below would
    // wrap round to a huge index.
    if (!v.is_array() || v.empty()) {
      Problem(key, "expected a list");
      return;
    }
    // For four fields, [1, 2] gives 1, 2, 2, 2; entries beyond N are ignored. A wrong last entry
    // is reported once for each field it is repeated into.
    for (std::size_t i = 0; i < N; ++i) Read(v[std::min(i, v.size() - 1)], field[i], key);
  }

  const json& object_;
  std::string entry_;
  std::vector<std::string>& problems_;
};

// The keys must match the JSON exactly, odd spellings included. A key that does not match is not
// reported; its field just keeps the default.
void ReadEnemy(Fields& f, EnemyTemplate& t) {
  f("num", t.num), f("picture", t.picture), f("speed", t.speed), f("eyeRadius", t.eyeRadius);
  f("attackRange", t.attackRange), f("attackBeforeWait", t.attackBeforeWait);
  f("attackWait", t.attackWait), f("attackAfterWait", t.attackAfterWait);
  f("enemySENumBOX", t.enemySENumBOX), f("monsterBool", t.monsterBool), f("doRun", t.doRun);
  f("attackType_Sword", t.attackType_Sword), f("attackType_Bow", t.attackType_Bow);
  f("attackType_Magic", t.attackType_Magic), f("attackChargeBool", t.attackChargeBool);
  f("chargeObjNoneBool", t.chargeObjNoneBool), f("chargeAnimBool", t.chargeAnimBool);
  f("balletPosition", t.balletPosition), f("elementBool", t.elementBool);
  f("attributeMag", t.attributeMag), f("resistanceFloatBOX", t.resistanceFloatBOX);
  f("hakiRcvMag", t.hakiRcvMag), f("balletPrefab", t.balletPrefab), f("chargePrefab", t.chargePrefab);
  f("direction", t.direction), f("enemySize", t.enemySize);
}

void ReadMonster(Fields& f, MonsterTemplate& t) {
  f("num", t.num), f("picture", t.picture);
  f("eyeRadius_N", t.eyeRadius_N), f("eyeRadius_M", t.eyeRadius_M), f("eyeRadius_F", t.eyeRadius_F);
  f("attackBool_N", t.attackBool_N), f("attackBool_M", t.attackBool_M), f("attackBool_F", t.attackBool_F);
  f("attackBeforeWait", t.attackBeforeWait), f("attackAfterWait", t.attackAfterWait);
  f("uniqueValue", t.uniqueValue), f("voiceNumBOX", t.voiceNumBOX), f("hakiRcvMag", t.hakiRcvMag);
  f("effectPrefab_N", t.effectPrefab_N), f("effectPrefab_M", t.effectPrefab_M);
  f("balletPrefab", t.balletPrefab), f("bombPrefab", t.bombPrefab);
}

void ReadSubMon(Fields& f, SubMonTemplate& t) {
  f("num", t.num), f("picture", t.picture), f("start_x", t.start_x), f("start_y", t.start_y);
  f("badType", t.badType), f("eyeRadius_F", t.eyeRadius_F), f("attackBeforeWait", t.attackBeforeWait);
  f("attackWait", t.attackWait), f("attackAfterWait", t.attackAfterWait), f("chargeBool", t.chargeBool);
  f("chargePositionBool", t.chargePositionBool), f("chargePosition", t.chargePosition);
  f("chargeObjNoneBool", t.chargeObjNoneBool), f("chargeAnimBool", t.chargeAnimBool);
  f("attackAnimBool", t.attackAnimBool), f("voiceNumBOX", t.voiceNumBOX), f("buffBoolBOX", t.buffBoolBOX);
  f("attackChargePrefab", t.attackChargePrefab), f("balletPrefab", t.balletPrefab);
  f("effectPrefab_M", t.effectPrefab_M);
}

// Serves monster and sub-monster shots alike. Finish picks the box and the turn from num and
// subMonBool, so these two decide more than the record shows.
void ReadShot(Fields& f, ShotTemplate& t) {
  f("num", t.num), f("subMonBool", t.subMonBool), f("baseScale", t.baseScale), f("baseSpeed", t.baseSpeed);
  f("bombPrefab", t.bombPrefab), f("badType", t.badType), f("attributeType", t.attributeType);
}

void ReadBlast(Fields& f, BlastTemplate& t) {
  f("baseRadius", t.baseRadius), f("baseScaleXY", t.baseScaleXY), f("soundNum", t.soundNum);
  f("SEBool", t.SEBool), f("codeAnimBool", t.codeAnimBool);
}

void ReadEnemyShot(Fields& f, EnemyShotTemplate& t) {
  f("num", t.num), f("speed", t.speed), f("directionRight", t.directionRight);
}

// What a template gets beyond its record: its picture and its shape.
void Finish(EnemyTemplate& t) {
  if (t.picture.empty()) t.picture = t.name;
}
// A higher rank stands a little taller; the rank is the last digit of the template's name. Even the
// tallest stays narrower than the closest spacing of a row of five, so neighbours do not run into each other.
void Finish(MonsterTemplate& t) {
  // "monster/03-2" gives 2 and so a height of 1.05. The empty test guards back(), and the clamp
  // keeps a last character that is no digit within the three ranks.
  const int rank = t.name.empty() ? 0 : std::clamp(t.name.back() - '0', 0, 2);
  t.height = 0.95f + 0.05f * static_cast<float>(rank);
  if (t.picture.empty()) t.picture = t.name;
}
// ReadSort calls Finish for each sort, so this one has to exist though it adds nothing; unlike
// above, an empty picture stays empty.
void Finish(SubMonTemplate&) {}
void Finish(ShotTemplate& t) {
  const PictureOf* picture = FindPicture(t.name);
  // Both tables indexed by it have five entries; 9 becomes 4 and -1 becomes 0.
  const int attribute = std::clamp(t.attributeType, 0, 4);
  // A picture listed by name wins over the attribute's, but the glow colour below follows the
  // attribute either way.
  t.picture = picture != nullptr ? picture->picture : kShotByAttribute[attribute];
  t.colour = kGlowByAttribute[attribute];
  ShotShape shape = kPlainShot;
  // Tested before subMonBool, so a big shot gets this shape whatever its number.
  if (t.name.ends_with("-big")) {
    shape = kBigCoin;
  } else if (t.subMonBool) {
    if (t.num == 11) shape = kBeamShot;
  } else {
    // A number without an entry, such as 1, keeps the plain shape.
    for (const ShotShape& s : kMonsterShotShapes)
      if (s.num == t.num) shape = s;
  }
  t.boxSize = shape.box;
  t.drawnSize = shape.drawn;
  // These shots turn their own y to their flight, while their pictures fly to the right: the picture turns
  // inside the shot to point where it flies. A sub-monster's kind-4 orb keeps its rotation.
  const bool turnsUp = t.subMonBool ? t.num != 4 : (t.num == 0 || t.num == 2 || t.num == 7 || t.num == 11);
  // So a monster's bolt (7) is turned, while its ring (3) or wave (10) keeps the default turn.
  if (turnsUp) t.pictureTurn = 90;
}
void Finish(BlastTemplate& t) {
  const PictureOf* picture = FindPicture(t.name);
  t.picture = picture != nullptr ? picture->picture : "fx/blast-1";
}
void Finish(EnemyShotTemplate& t) {
  const PictureOf* picture = FindPicture(t.name);
  t.picture = picture != nullptr ? picture->picture : "fx/shot-orb";
  // Comparing with a fresh template tells whether num was left at its default, so a different
  // number given in the record is kept.
  if (t.num == EnemyShotTemplate{}.num && t.name.ends_with("beam")) t.num = 106;
  if (t.num == 106) {
    t.boxSize = {0.5f, 18.4f}, t.drawnSize = {18.4f, 0.6f}, t.pictureTurn = 90;
  } else {
    t.drawnSize = {0.55f, 0.3f};
    // The picture flies to the right, while the shot turns its own y (or, facing right, its −x) to
    // its flight: turned inside the shot, the picture points where the shot flies.
    if (t.num != 99) t.pictureTurn = t.directionRight ? 180.0f : 90.0f;
  }
}

template <typename T>
struct Table {
  std::map<std::string, T> byName;
  // Never passes through Finish, so it holds only the defaults of its type.
  T plain;
  const T& Find(const std::string& name) const {
    auto it = byName.find(name);
    if (it != byName.end()) return it->second;
    // One set for each template type, kept across reloads, so a name asked for many times is
    // logged once.
    static std::set<std::string> reported;
    if (reported.insert(name).second) engine::LogWarning("unknown unit template '{}'", name);
    return plain;
  }
};

struct Tables {
  Table<EnemyTemplate> enemies;
  Table<MonsterTemplate> monsters;
  Table<SubMonTemplate> subMons;
  Table<ShotTemplate> shots;  // monster and sub-monster shots
  Table<BlastTemplate> blasts;
  Table<EnemyShotTemplate> enemyShots;
  // Kept when the file has no such list. A blast number is an index into it, so the order matters.
  std::vector<std::string> battleBlasts{"blast/small", "blast/small", "blast/large", "blast/large"};
};

Tables& Installed() {
  // Created on first use and empty until a load succeeds; lookups before that get default
  // templates.
  static Tables tables;
  return tables;
}

template <typename T, typename ReadFn>
void ReadSort(const json& root, const char* sort, Table<T>& table, ReadFn read,
              std::vector<std::string>& problems) {
  auto found = root.find(sort);
  if (found == root.end() || !found->is_object()) {
    problems.push_back(fmt::format("templates.json: {}: missing", sort));
    return;
  }
  for (const auto& [name, record] : found->items()) {
    if (!record.is_object()) {
      problems.push_back(fmt::format("templates.json: {}.{}: expected an object", sort, name));
      continue;
    }
    T t;
    t.name = name;
    Fields fields(record, fmt::format("{}.{}", sort, name), problems);
    read(fields, t);
    // Has to follow read, because it works from fields such as num and attributeType, which would
    // still be defaults before.
    Finish(t);
    // A later record of the same name replaces the earlier one, which matters for the two sorts of
    // shots that share a table.
    table.byName[name] = std::move(t);
  }
}

}  // namespace

// Adds to problems without clearing it. A file that cannot be read or parsed leaves the installed
// templates as they were, while faulty fields or missing sorts are reported and the rest is
// installed.
void LoadUnitTemplates(const std::filesystem::path& file, std::vector<std::string>& problems) {
  std::ifstream in(file);
  if (!in) {
    problems.push_back(fmt::format("{}: cannot be read", file.filename().string()));
    return;
  }
  // With false as the last argument, bad JSON gives a discarded value, tested below, instead of an
  // exception.
  json root = json::parse(in, nullptr, false);
  if (root.is_discarded() || !root.is_object()) {
    problems.push_back(fmt::format("{}: not a JSON object", file.filename().string()));
    return;
  }
  Tables tables;
  ReadSort(root, "enemy", tables.enemies, ReadEnemy, problems);
  ReadSort(root, "monster", tables.monsters, ReadMonster, problems);
  ReadSort(root, "submon", tables.subMons, ReadSubMon, problems);
  ReadSort(root, "monsterShot", tables.shots, ReadShot, problems);
  ReadSort(root, "subShot", tables.shots, ReadShot, problems);
  ReadSort(root, "blast", tables.blasts, ReadBlast, problems);
  ReadSort(root, "enemyShot", tables.enemyShots, ReadEnemyShot, problems);
  auto blasts = root.find("battleBlasts");
  // The contains test comes first because operator[] on this non-constant object would insert a
  // missing key.
  if (blasts != root.end() && blasts->contains("effectOBJBOX") && (*blasts)["effectOBJBOX"].is_array()) {
    tables.battleBlasts.clear();
    for (const json& name : (*blasts)["effectOBJBOX"])
      if (name.is_string()) tables.battleBlasts.push_back(name.get<std::string>());
  }
  // BlastNameByNumber relies on at least one name: with none, its upper bound would be -1, below
  // its lower bound of 0.
  if (tables.battleBlasts.empty()) tables.battleBlasts.push_back("blast/small");
  Installed() = std::move(tables);
}

// Asks without the warning that a failed lookup logs, and does not say which sort holds the name.
bool HasUnitTemplate(const std::string& name) {
  const Tables& t = Installed();
  return t.enemies.byName.contains(name) || t.monsters.byName.contains(name) ||
         t.subMons.byName.contains(name) || t.shots.byName.contains(name) || t.blasts.byName.contains(name) ||
         t.enemyShots.byName.contains(name);
}

const EnemyTemplate& EnemyTemplateFor(const std::string& name) { return Installed().enemies.Find(name); }
const EnemyShotTemplate& EnemyShotTemplateFor(const std::string& name) {
  return Installed().enemyShots.Find(name);
}
const MonsterTemplate& MonsterTemplateFor(const std::string& name) { return Installed().monsters.Find(name); }
const MonsterTemplate& MonsterTemplateFor(int kind, int rank) {
  return MonsterTemplateFor(MonsterPictureFor(kind, rank));
}
const SubMonTemplate& SubMonTemplateFor(const std::string& name) { return Installed().subMons.Find(name); }
const SubMonTemplate& SubMonTemplateFor(int kind, int rank) {
  return SubMonTemplateFor(SubMonPictureFor(kind, rank));
}
const ShotTemplate& ShotTemplateFor(const std::string& name) { return Installed().shots.Find(name); }
const BlastTemplate& BlastTemplateFor(const std::string& name) { return Installed().blasts.Find(name); }

const std::string& BlastNameByNumber(int number) {
  const std::vector<std::string>& names = Installed().battleBlasts;
  // With four names, 7 gives the last and -2 the first.
  return names[static_cast<std::size_t>(std::clamp(number, 0, static_cast<int>(names.size()) - 1))];
}

// Kind 3 and rank 1 give "monster/03-1". The rank must stay the last character, since Finish for
// monsters works out the height from it.
std::string MonsterPictureFor(int kind, int rank) { return fmt::format("monster/{:02}-{}", kind, rank); }
std::string SubMonPictureFor(int kind, int rank) { return fmt::format("submon/{:02}-{}", kind, rank); }

std::string EffectPictureFor(const std::string& effect) {
  if (const PictureOf* p = FindPicture(effect)) return p->picture;
  // A name that is itself a picture passes through, as "fx/blast-ice" does; an unlisted
  // "fx/monster-" name is a template's, not a picture's, and gets the hit spark.
  if (effect.rfind("fx/", 0) == 0 && effect.rfind("fx/monster-", 0) != 0) return effect;
  return "fx/hit-spark";
}
float EffectSizeFor(const std::string& effect) {
  const PictureOf* p = FindPicture(effect);
  // "fx/charge" gives 0.8, "blast/small" 0.9 because its entry is zero, and an unlisted name 0.9
  // as well.
  return p != nullptr && p->size > 0 ? p->size : 0.9f;
}
std::string ChargePictureFor(const std::string& charge) {
  return EffectPictureFor(charge.empty() ? std::string("fx/charge") : charge);
}
std::string ChestPictureFor(int rank, bool open) {
  return fmt::format("chest/boss-{}-{}", rank, open ? "open" : "closed");
}
// The Lord is drawn with the pictures of sub-monster kind 0.
std::string LordPictureFor(int rank) { return SubMonPictureFor(0, rank); }
std::string LordShotFor(int rank) { return rank >= 2 ? "enemyShot/thunder" : "enemyShot/orb"; }
std::string LordChargeFor(int) { return "fx/charge"; }

}  // namespace cardfort
