#include "battle/units/unit_templates.h"

#include <fmt/format.h>
#include <algorithm>
#include <array>
#include <map>
#include <vector>

#include "battle/units/enemy.h"
#include "battle/units/monster.h"

namespace cardfort {

namespace {

// Enemy templates by name: the roster's figures with their walk, reach and attack.
std::vector<EnemyTemplate> MakeEnemies() {
  auto melee = [](std::string name, float speed, float range, float after, bool run = false) {
    EnemyTemplate t;
    t.name = t.picture = "enemy/" + name;
    t.name = name;
    t.speed = speed;
    t.attackRange = range;
    t.attackAfterWait = after;
    t.doRun = run;
    return t;
  };
  auto ranged = [](std::string name, bool bow, std::string shot, float range, bool charge) {
    EnemyTemplate t;
    t.name = name;
    t.picture = "enemy/" + name;
    t.speed = 0.5f;
    t.attackRange = range;
    t.eyeRadius = range + 0.6f;
    t.attackType_Sword = false;
    t.attackType_Bow = bow;
    t.attackType_Magic = !bow;
    t.attackWait = 0.8f;
    t.attackAfterWait = 1.8f;
    t.balletPrefab = std::move(shot);
    t.attackChargeBool = charge;
    t.chargePrefab = charge ? "charge" : "";
    t.balletPosition = {-0.3f, 0.8f};
    return t;
  };
  auto beast = [](std::string name, float speed, float range) {
    EnemyTemplate t;
    t.name = name;
    t.picture = "enemy/" + name;
    t.monsterBool = true;
    t.speed = speed;
    t.attackRange = range;
    return t;
  };
  std::vector<EnemyTemplate> all = {
      melee("swordsman", 0.6f, 0.8f, 1.2f),
      melee("spearman", 0.5f, 1.0f, 1.3f),
      melee("knight", 0.35f, 0.8f, 1.5f),
      melee("captain", 0.5f, 0.9f, 1.2f),
      melee("royal-guard", 0.45f, 1.2f, 1.3f),
      melee("axeman", 0.5f, 0.8f, 2.0f),
      melee("thief", 1.0f, 0.7f, 0.9f, true),
      melee("shieldbearer", 0.3f, 0.7f, 1.6f),
      melee("rider-horse", 1.0f, 0.9f, 1.2f, true),
      melee("rider-boar", 0.9f, 0.8f, 1.4f, true),
      melee("rider-wolf", 1.2f, 0.8f, 1.1f, true),
      melee("boss-general", 0.4f, 1.0f, 1.5f),
      melee("boss-hero", 0.5f, 1.0f, 1.3f),
      melee("boss-dragon-knight", 0.5f, 1.1f, 1.4f),
      melee("boss-giant", 0.3f, 1.1f, 2.0f),
      ranged("archer", true, "arrow", 3.0f, false),
      ranged("crossbowman", true, "bolt", 3.4f, false),
      ranged("mage-fire", false, "fireball", 2.8f, true),
      ranged("mage-ice", false, "iceball", 2.8f, true),
      ranged("mage-thunder", false, "spark", 2.8f, true),
      ranged("priest", false, "orb", 2.6f, false),
      ranged("bomber", true, "bomb", 2.6f, false),
      ranged("boss-archmage", false, "spark", 3.2f, true),
      beast("wolf", 1.0f, 0.7f),
      beast("boar", 0.8f, 0.7f),
      beast("bear", 0.35f, 0.8f),
      beast("bat", 1.1f, 0.6f),
      beast("hawk", 1.2f, 0.6f),
      beast("slime", 0.4f, 0.6f),
      beast("spirit-earth", 0.35f, 0.8f),
      beast("golem-iron", 0.25f, 0.8f),
  };
  for (auto name : {"spirit-fire", "spirit-ice", "spirit-thunder"}) {
    EnemyTemplate t =
        ranged(name, false, std::string(name).substr(7) == "fire" ? "fireball" : "spark", 2.6f, true);
    t.monsterBool = true;
    t.chargeObjNoneBool = true;
    all.push_back(t);
  }
  EnemyTemplate beam = ranged("beamcaster", false, "beam", 6.0f, true);
  beam.eyeRadius = 6.5f;
  beam.attackBeforeWait = 1.0f;
  beam.balletPosition = {0, 0.5f};
  all.push_back(beam);
  auto& ice = *std::find_if(all.begin(), all.end(), [](auto& t) { return t.name == "mage-ice"; });
  ice.resistanceFloatBOX[3] = 0.3f;
  auto& fire = *std::find_if(all.begin(), all.end(), [](auto& t) { return t.name == "mage-fire"; });
  fire.resistanceFloatBOX[1] = 0.3f;
  auto& golem = *std::find_if(all.begin(), all.end(), [](auto& t) { return t.name == "golem-iron"; });
  golem.resistanceFloatBOX = {0.5f, 1, 0.5f, 0.5f, 0.3f};
  return all;
}

template <typename T>
const T& ByName(const std::vector<T>& all, const std::string& name) {
  std::string plain = name.rfind("enemy/", 0) == 0 ? name.substr(6) : name;
  for (const T& t : all) {
    if (t.name == plain) return t;
  }
  return all.front();
}

std::vector<EnemyShotTemplate> MakeEnemyShots() {
  auto shot = [](std::string name, int num, float speed, engine::Color colour) {
    EnemyShotTemplate t;
    t.name = name;
    t.picture = "fx/" + name;
    t.num = num;
    t.speed = speed;
    t.colour = colour;
    return t;
  };
  std::vector<EnemyShotTemplate> all = {
      shot("arrow", 0, 5, {0.9f, 0.8f, 0.6f, 1}),     shot("bolt", 0, 6, {0.8f, 0.8f, 0.8f, 1}),
      shot("fireball", 99, 3.5f, {1, 0.5f, 0.1f, 1}), shot("iceball", 99, 3.5f, {0.5f, 1, 1, 1}),
      shot("spark", 99, 4.5f, {1, 0.95f, 0.3f, 1}),   shot("orb", 99, 3, {1, 1, 0.8f, 1}),
      shot("bomb", 99, 3, {0.3f, 0.3f, 0.3f, 1}),
  };
  EnemyShotTemplate beam = shot("beam", 106, 0, {1, 0.4f, 0.9f, 1});
  beam.boxSize = {0.5f, 18.4f};
  beam.drawnSize = {0.5f, 18.4f};
  all.push_back(beam);
  return all;
}

struct MonsterKindLook {
  float n, m, f;
  bool useN, useM, useF;
  float before, unique;
  const char* effectN;
  const char* effectM;
  const char* shot;
  const char* bomb;
};
// Per kind: slot radii and use, wind-up, the per-rank unique value at rank 0, effects, shots and blasts.
constexpr MonsterKindLook kMonsterKinds[Monster::kKinds] = {
    {1.6f, 0, 5.5f, true, false, true, 0.3f, 1, "slash", "", "m00-bullet", ""},              // Hokko
    {1.4f, 0, 0, true, false, false, 0.3f, 1, "bite", "", "", ""},                           // Hyena
    {0, 0, 6.0f, false, false, true, 0.5f, 1, "", "", "m02-fire", "fire-burst"},             // MiniDra
    {0, 1.8f, 0, false, true, false, 0.5f, 1, "", "", "m03-ring", ""},                       // Sockgon
    {1, 1, 0, true, true, false, 0.4f, 6, "heal", "power-aura", "", ""},                     // Servant
    {1.6f, 0, 5.0f, true, false, true, 0.6f, 1.2f, "stomp", "", "m05-rock", "earth-burst"},  // Golem
    {0, 4.5f, 0, false, true, false, 0.5f, 1.2f, "", "freeze", "m06-field", ""},             // Snowmon
    {1.5f, 4.5f, 0, true, true, false, 0.4f, 1.5f, "pulse", "", "m07-bolt", "burst"},        // EleCatFish
    {1.5f, 3.5f, 0, true, true, false, 0.3f, 1, "slash", "slash", "spark", "burst"},         // Ninja
    {1, 1, 0, true, true, false, 0.4f, 6, "heal", "speed-aura", "", ""},                     // Moth
    {1.5f, 4.5f, 0, true, true, false, 0.4f, 1, "slash", "", "m10-wave", ""},                // Knight
    {1.8f, 0, 5.0f, true, false, true, 0.6f, 1, "fire-burst", "", "m11-beam", ""},           // Dragon
};

std::map<std::pair<int, int>, MonsterTemplate> MakeMonsters() {
  std::map<std::pair<int, int>, MonsterTemplate> all;
  for (int kind = 0; kind < Monster::kKinds; ++kind) {
    const MonsterKindLook& k = kMonsterKinds[kind];
    for (int rank = 0; rank < 3; ++rank) {
      MonsterTemplate t;
      t.num = kind;
      t.eyeRadius_N = k.n, t.eyeRadius_M = k.m, t.eyeRadius_F = k.f;
      t.attackBool_N = k.useN, t.attackBool_M = k.useM, t.attackBool_F = k.useF;
      t.attackBeforeWait = k.before;
      t.uniqueValue = k.unique * (1 + 0.25f * rank);
      t.voiceNumBOX = {kind * 4, kind * 4 + 1, kind * 4 + 2, kind * 4 + 3};
      t.effect_N = k.effectN, t.effect_M = k.effectM;
      t.ballet = k.shot, t.bomb = k.bomb;
      t.height = 1.1f + 0.1f * rank;
      all[{kind, rank}] = t;
    }
  }
  return all;
}

std::vector<ShotTemplate> MakeShots() {
  auto shot = [](std::string name, int num, bool sub, engine::Vec2 box, float speed, engine::Color colour) {
    ShotTemplate t;
    t.name = name;
    t.picture = "fx/" + name;
    t.num = num;
    t.subMonBool = sub;
    t.boxSize = box;
    t.drawnSize = box * 1.3f;
    t.baseSpeed = speed;
    t.colour = colour;
    return t;
  };
  std::vector<ShotTemplate> all = {
      shot("m00-bullet", 0, false, {0.25f, 0.35f}, 7, {1, 0.85f, 0.4f, 1}),
      shot("m02-fire", 2, false, {0.35f, 0.45f}, 6, {1, 0.45f, 0.1f, 1}),
      shot("m03-ring", 3, false, {1, 1}, 6, {0.7f, 0.5f, 1, 0.7f}),
      shot("m05-rock", 5, false, {0.6f, 0.6f}, 6, {0.6f, 0.45f, 0.3f, 1}),
      shot("m06-field", 6, false, {2, 2}, 0, {0.5f, 1, 1, 0.45f}),
      shot("m07-bolt", 7, false, {0.25f, 0.5f}, 8, {1, 1, 0.3f, 1}),
      shot("m10-wave", 10, false, {1.2f, 0.4f}, 5, {0.8f, 0.9f, 1, 0.8f}),
      shot("m11-beam", 11, false, {0.4f, 18.4f}, 0, {1, 0.5f, 0.2f, 0.8f}),
      shot("spark", 8, false, {0.3f, 0.3f}, 0, {1, 1, 0.4f, 1}),
  };
  all[1].bombPrefab = "fire-burst";
  all[3].bombPrefab = "earth-burst";
  const engine::Color subColours[13] = {{0.8f, 0.4f, 1, 1},    {0.6f, 0.9f, 1, 1},    {1, 1, 0.3f, 1},
                                        {1, 0.55f, 0.2f, 1},   {1, 0.85f, 0.2f, 1},   {0.9f, 0.9f, 0.9f, 1},
                                        {0.9f, 0.8f, 0.6f, 1}, {0.5f, 0.9f, 1, 1},    {1, 1, 0.4f, 1},
                                        {1, 0.4f, 0.2f, 1},    {0.7f, 0.5f, 0.3f, 1}, {1, 0.3f, 0.3f, 0.8f},
                                        {1, 0.6f, 0.1f, 1}};
  for (int kind = 0; kind <= 12; ++kind) {
    ShotTemplate t =
        kind == 11 ? shot("s11-beam", 11, true, {0.4f, 18.4f}, 0, subColours[kind])
                   : shot(fmt::format("s{:02}-shot", kind), kind, true, {0.3f, 0.3f}, 6, subColours[kind]);
    if (kind == 12) t.bombPrefab = "burst";
    all.push_back(t);
  }
  ShotTemplate big = shot("s04-big", 4, true, {0.6f, 0.6f}, 5, {1, 0.85f, 0.2f, 1});
  all.push_back(big);
  return all;
}

std::vector<BlastTemplate> MakeBlasts() {
  auto blast = [](std::string name, float radius, int sound) {
    BlastTemplate t;
    t.name = name;
    t.picture = "fx/" + name;
    t.baseRadius = radius;
    t.soundNum = sound;
    return t;
  };
  return {blast("burst", 0.8f, 30), blast("fire-burst", 0.7f, 31), blast("earth-burst", 1.0f, 32),
          blast("big-burst", 1.2f, 33)};
}

}  // namespace

const EnemyTemplate& EnemyTemplateFor(const std::string& name) {
  static const std::vector<EnemyTemplate> all = MakeEnemies();
  return ByName(all, name);
}

const EnemyShotTemplate& EnemyShotTemplateFor(const std::string& name) {
  static const std::vector<EnemyShotTemplate> all = MakeEnemyShots();
  return ByName(all, name);
}

const MonsterTemplate& MonsterTemplateFor(int kind, int rank) {
  static const auto all = MakeMonsters();
  auto it = all.find({std::clamp(kind, 0, Monster::kKinds - 1), std::clamp(rank, 0, 2)});
  return it->second;
}

const SubMonTemplate& SubMonTemplateFor(int kind, int rank) {
  static const auto all = [] {
    std::map<std::pair<int, int>, SubMonTemplate> made;
    for (int kind = 0; kind <= 12; ++kind) {
      for (int rank = 0; rank < 3; ++rank) {
        SubMonTemplate t;
        t.num = kind;
        t.ballet = kind == 11 ? "s11-beam" : fmt::format("s{:02}-shot", kind);
        t.bigBallet = "s04-big";
        t.eyeRadius_F = kind == 11 ? 6.5f : 6;
        t.chargeBool = true;
        t.chargePicture = "charge";
        t.badType = kind == 1 || kind == 7   ? BadStatus::Freeze
                    : kind == 2 || kind == 8 ? BadStatus::Paralysis
                    : kind == 3 || kind == 9 ? BadStatus::Burn
                    : kind == 10             ? BadStatus::KnockBack
                                             : -1;
        t.height = 0.95f + 0.1f * rank;
        t.voiceNumBOX = {kind * 8,     kind * 8 + 1, kind * 8 + 2, kind * 8 + 3,
                         kind * 8 + 4, kind * 8 + 5, kind * 8 + 6, kind * 8 + 7};
        made[{kind, rank}] = t;
      }
    }
    return made;
  }();
  return all.at({std::clamp(kind, 0, 12), std::clamp(rank, 0, 2)});
}

const ShotTemplate& ShotTemplateFor(const std::string& name) {
  static const std::vector<ShotTemplate> all = MakeShots();
  return ByName(all, name);
}

const BlastTemplate& BlastTemplateFor(const std::string& name) {
  static const std::vector<BlastTemplate> all = MakeBlasts();
  return ByName(all, name);
}

const std::string& BlastNameByNumber(int number) {
  static const std::array<std::string, 4> names{"burst", "burst", "fire-burst", "big-burst"};
  return names[static_cast<std::size_t>(std::clamp(number, 0, 3))];
}

std::string MonsterPictureFor(int kind, int rank) { return fmt::format("monster/{:02}-{}", kind, rank); }
std::string SubMonPictureFor(int kind, int rank) { return fmt::format("submon/{:02}-{}", kind, rank); }
std::string EffectPictureFor(const std::string& effect) {
  return effect.empty() ? "fx/burst" : "fx/" + effect;
}
float EffectSizeFor(const std::string& effect) {
  return effect == "heal" || effect == "power-aura" || effect == "speed-aura" ? 1.2f : 0.9f;
}
std::string ChargePictureFor(const std::string& charge) {
  return "fx/" + (charge.empty() ? std::string("charge") : charge);
}
std::string ChestPictureFor(int rank, bool open) {
  return fmt::format("chest/chest-{}{}", rank, open ? "-open" : "");
}
std::string LordPictureFor(int rank) { return SubMonPictureFor(0, rank); }
std::string LordShotFor(int rank) { return rank >= 2 ? "spark" : "orb"; }
std::string LordChargeFor(int) { return "charge"; }

}  // namespace cardfort
