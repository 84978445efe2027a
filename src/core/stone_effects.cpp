/*
 * Turns equipped stone ids into changes to the GM's battle modifiers and monster tables. The
 * calculation resets the modifiers, feeds each equipped id to StoneApplyDetail, and then has the
 * monster stats worked out again. An effect is looked up in the row tables first, then in the
 * damage-and-special and red ranges, and last in a switch; the first match ends the search.
 * Effects add up, so the order of the stones matters only for starting monsters, where the later
 * stone takes the place. The monster tables are added to without being reset here.
 */
#include "core/stone_effects.h"

#include <cmath>
#include <initializer_list>

#include "core/battle_setup.h"
#include "core/gm.h"
#include "engine/log.h"

namespace cardfort {
namespace {

// The monster kinds by name, as the effects name them.
enum Kind : int {
  // The values are indexes into gm.db.MD and follow the same order as the DmgAndSP types. Moving
  // an entry would send effects to another monster.
  Hokko,
  Hyena,
  MiniDra,
  Sockgon,
  Servant,
  Golem,
  Snowmon,
  EleCatFish,
  Ninja,
  Moth,
  Knight,
  Dragon
};

// The kinds whose power an attack-damage stone raises, and the sub-monsters it raises with them.
struct PowerRow {
  StatType type = StatType::Unique;
  // An initializer_list refers to its elements without owning them, so rows belong in static
  // tables initialised in place, as below.
  std::initializer_list<int> monsters;
  std::initializer_list<int> subMonsters;
};
// The first list indexes gm.db.MD and the second gm.db.subMD. The search stops at the first row of
// a type, so each type needs a single row. A Thunder stone of value 20 adds 0.2 to the near and
// far power of EleCatFish and 0.2 to the far power of sub-monster 2.
const PowerRow kPowerRows[] = {
    {StatType::AtkDmg_Normal, {Hokko, Hyena, Ninja, Knight}, {0, 4, 5, 6, 11, 12}},
    {StatType::AtkDmg_Fire, {MiniDra, Dragon}, {3}},
    {StatType::AtkDmg_Earth, {Sockgon, Golem}, {}},
    {StatType::AtkDmg_Ice, {Snowmon}, {1}},
    {StatType::AtkDmg_Thunder, {EleCatFish}, {2}},
    {StatType::AtkDmg_Sword, {Ninja, Knight}, {}},
    {StatType::AtkDmg_Hokko, {Hokko}, {}},
    {StatType::AtkDmg_MiniDra, {MiniDra}, {}},
    {StatType::AtkDmg_Heal, {Servant, Moth}, {}},
};

// The kinds whose hit points a stone raises by a.
struct HpRow {
  StatType type = StatType::Unique;
  std::initializer_list<int> monsters;
};
// These add the value as a fraction: 15 raises magMonHP by 0.15 for each listed kind.
const HpRow kHpRows[] = {
    {StatType::Hp_Hokko, {Hokko, Servant, Ninja}},
    {StatType::Hp_Warrior, {Hyena, EleCatFish, Knight}},
    {StatType::Hp_Dragon, {MiniDra, Sockgon, Dragon}},
    {StatType::Hp_Element, {Golem, Snowmon, Moth}},
};

// The starting-monster stones after Start02: which starting place each fills.
struct StartRow {
  StatType type;
  int monster;
  int place;  // 2 or 3
};
// Start01 and Start02 are left to the switch in StoneApplyDetail because they raise the monster's
// power, while these rows lower its card power.
const StartRow kStartRows[] = {
    {StatType::StartAdd03, Sockgon, 2},    {StatType::StartAdd04, Servant, 2},
    {StatType::StartAdd05, Golem, 2},      {StatType::StartAdd06, Snowmon, 3},
    {StatType::StartAdd07, EleCatFish, 3}, {StatType::StartAdd08, Ninja, 3},
    {StatType::StartAdd09, Moth, 3},       {StatType::StartAdd10, Knight, 3},
    {StatType::StartAdd11, Dragon, 3},
};

int Rnd(float x) { return static_cast<int>(std::nearbyint(static_cast<double>(x))); }

// The kind's own addition of a damage-and-special stone (after its power): the field it raises and by what.
void DamageAndSpecial(GM& gm, StatType type, float Q, float b) {
  auto& MD = gm.db.MD;
  // Skips a kind that the loaded table has no row for, instead of indexing past its end.
  auto has = [&](int k) { return k < static_cast<int>(MD.size()); };
  switch (type) {
    case StatType::DmgAndSP_Hokko:
      // The second value is used in three ways below: rounded for whole-number fields as here, as
      // the fraction b = Q / 100, or as it stands. A new case has to pick the form its field
      // expects.
      if (has(Hokko)) MD[Hokko].penetrateSuu += Rnd(Q);
      break;
    case StatType::DmgAndSP_Hyena:
      if (has(Hyena)) MD[Hyena].attackSuu += Rnd(Q);
      break;
    case StatType::DmgAndSP_MiniDra:
      if (has(MiniDra)) MD[MiniDra].magMonPower_Special += b;
      break;
    case StatType::DmgAndSP_Sockgon:
      if (has(Sockgon)) MD[Sockgon].magUnique += b;
      break;
    case StatType::DmgAndSP_Servant:
      if (has(Servant)) MD[Servant].magUnique2 += Q;
      break;
    case StatType::DmgAndSP_Golem:
      if (has(Golem)) MD[Golem].magMonPower_Special += b;
      break;
    case StatType::DmgAndSP_Snowmon:
      if (has(Snowmon)) MD[Snowmon].addBadValue += Q;
      break;
    case StatType::DmgAndSP_EleCatFish:
      if (has(EleCatFish)) MD[EleCatFish].addBadValue += Q;
      break;
    case StatType::DmgAndSP_Ninja:
      if (has(Ninja)) MD[Ninja].penetrateSuu += Rnd(Q);
      break;
    case StatType::DmgAndSP_Moth:
      if (has(Moth)) MD[Moth].magUnique2 += Q;
      break;
    case StatType::DmgAndSP_Knight:
      // Here the value is a factor, so only the part above 1 is added: 1.5 adds 0.5.
      if (has(Knight)) MD[Knight].magUnique += Q - 1;
      break;
    case StatType::DmgAndSP_Dragon:
      if (has(Dragon)) MD[Dragon].magUnique2 += Q;
      break;
    default:
      break;
  }
}

// The red stones' fixed additions, which ignore both values.
void RedStone(GM& gm, StatType type) {
  auto& MD = gm.db.MD;
  // The same guard as in DamageAndSpecial: a kind without a row is passed over.
  auto has = [&](int k) { return k < static_cast<int>(MD.size()); };
  switch (type) {
    case StatType::Red_1:
      if (has(Hokko)) MD[Hokko].attackSuu += 1;
      break;
    case StatType::Red_2:
      if (has(Hyena)) MD[Hyena].addRange += 1;
      break;
    case StatType::Red_3:
      if (has(Hyena)) MD[Hyena].magUnique += 0.1f;
      break;
    case StatType::Red_4:
      if (has(MiniDra)) MD[MiniDra].attackSuu += 1;
      break;
    case StatType::Red_5:
      if (has(Sockgon)) MD[Sockgon].addBadValue += 0.5f;
      break;
    case StatType::Red_6:
      if (has(Servant)) MD[Servant].magUnique += 0.2f;
      break;
    case StatType::Red_7:
      if (has(Golem)) MD[Golem].penetrateSuu += 1;
      break;
    case StatType::Red_8:
      if (has(Snowmon)) MD[Snowmon].magUnique2 += 3;
      break;
    case StatType::Red_9:
      if (has(EleCatFish)) MD[EleCatFish].magUnique2 += 0.2f;
      break;
    case StatType::Red_10:
      if (has(Ninja)) MD[Ninja].attackSuu += 1;
      break;
    case StatType::Red_11:
      if (has(Moth)) MD[Moth].penetrateSuu -= 1;
      break;
    case StatType::Red_12:
      if (has(Moth)) MD[Moth].magUnique += 0.05f;
      break;
    case StatType::Red_13:
      if (has(Knight)) MD[Knight].magUnique2 += 0.5f;
      break;
    case StatType::Red_14:
      if (has(Dragon)) MD[Dragon].addRange += 1;
      break;
    default:
      break;  // Red_15 has no effect
  }
}

// P goes in as it stands, not divided by 100. The two tables are checked separately, so a missing
// sub-monster does not stop the monster's own bonus.
void AddBadValue(GM& gm, int monster, int subMonster, float P) {
  if (monster < static_cast<int>(gm.db.MD.size())) gm.db.MD[monster].addBadValue += P;
  if (subMonster < static_cast<int>(gm.db.subMD.size())) gm.db.subMD[subMonster].addBadValue += P;
}

// The amount is already a fraction: a stone of value 10 arrives as 0.1 and takes that off
// magMonCardPower.
void LowerCardPower(GM& gm, int monster, float a) {
  if (monster < static_cast<int>(gm.db.MD.size())) gm.db.MD[monster].magMonCardPower -= a;
}

// Reads the entry for a rarity, or 0 when the list is too short, so a stone without a second value
// can still be read.
float ValueAt(const std::vector<float>& values, int rarity) {
  return rarity >= 0 && rarity < static_cast<int>(values.size()) ? values[rarity] : 0.0f;
}

}  // namespace

// Percentages from several stones add up instead of multiplying: 20 and 30 give +0.5 in total. A
// number outside the table is ignored, so callers can pass row numbers unchecked.
void MonPowerPlus(GM& gm, int monNum, float value) {
  if (monNum < 0 || monNum >= static_cast<int>(gm.db.MD.size())) return;
  gm.db.MD[monNum].magMonPower_N += value / 100.0f;
  gm.db.MD[monNum].magMonPower_F += value / 100.0f;
}

// Sub-monsters get the far bonus only, so their share of a row is smaller than the one
// MonPowerPlus gives.
void SubMonPowerPlus(GM& gm, int monNum, float value) {
  if (monNum < 0 || monNum >= static_cast<int>(gm.db.subMD.size())) return;
  gm.db.subMD[monNum].magMonPower_F += value / 100.0f;
}

void StoneApplyDetail(GM& gm, int stoneNum) {
  // ReturnStoneData requires a catalogue kind, so this test has to come before the lookup.
  if (!gm.StoneExists(stoneNum)) return;
  const StoneData& stone = gm.ReturnStoneData(stoneNum);
  const int rarity = stone_id::RarityOf(stoneNum);
  // One record serves every rarity of a kind, and the hundreds digit picks the value: id 2304
  // reads entry 3 of each list.
  const float P = ValueAt(stone.value, rarity), Q = ValueAt(stone.value2, rarity);
  const float a = P / 100.0f, b = Q / 100.0f;
  const StatType type = stone.statType;

  // Every table loop returns on a match, so a type listed in a table never reaches the switch
  // below.
  for (const PowerRow& row : kPowerRows) {
    if (row.type != type) continue;
    for (int k : row.monsters) MonPowerPlus(gm, k, P);
    for (int s : row.subMonsters) SubMonPowerPlus(gm, s, P);
    return;
  }
  for (const HpRow& row : kHpRows) {
    if (row.type != type) continue;
    for (int k : row.monsters)
      if (k < static_cast<int>(gm.db.MD.size())) gm.db.MD[k].magMonHP += a;
    return;
  }
  // Two stones for the same place leave the later one's monster there, yet both monsters have
  // their card power lowered.
  for (const StartRow& row : kStartRows) {
    if (row.type != type) continue;
    (row.place == 2 ? gm.startMonster2 : gm.startMonster3) = row.monster;
    LowerCardPower(gm, row.monster, a);
    return;
  }
  // The range test relies on these types being declared side by side in StatType, in the order of
  // Kind.
  if (type >= StatType::DmgAndSP_Hokko && type <= StatType::DmgAndSP_Dragon) {
    // The kinds stand in the monster order, so the row's monster is its distance from the first.
    const int monster = static_cast<int>(type) - static_cast<int>(StatType::DmgAndSP_Hokko);
    // The first value always raises power; the second then goes to the field that belongs to this
    // kind.
    MonPowerPlus(gm, monster, P);
    DamageAndSpecial(gm, type, Q, b);
    return;
  }
  if (type >= StatType::Red_1 && type <= StatType::Red_15) return RedStone(gm, type);

  switch (type) {
    case StatType::AtkDmg_SubMon:
      // Runs over every sub-monster in the table, unlike the fixed lists in kPowerRows.
      for (size_t s = 0; s < gm.db.subMD.size(); ++s) SubMonPowerPlus(gm, static_cast<int>(s), P);
      break;
    case StatType::AtkDmg_Near:
      for (MonsterDB& r : gm.db.MD) r.magMonPower_N += a;
      break;
    case StatType::AtkDmg_Far:
      for (MonsterDB& r : gm.db.MD) r.magMonPower_F += a;
      for (SubMonDB& r : gm.db.subMD) r.magMonPower_F += a;
      break;
    case StatType::CriPer:
      // Added in percentage points: the default 10 and a stone of 5 make 15.
      gm.criticalPer += P;
      break;
    case StatType::CriDmg:
      gm.criticalDamage += P;
      break;
    case StatType::CriPerMag:
      // The value is a factor and its excess over 1 is collected: two stones of 1.2 give 1.4, not
      // 1.44. The sum is multiplied in at the end of StoneAddCalculation.
      gm.criticalPerMag += P - 1;
      break;
    case StatType::CriDmgMag:
      gm.criticalDamageMag += P - 1;
      break;
    // Nothing in the battle reads these two times yet, so the stones change no reborn or attack time.
    case StatType::RebornSpeed:
      gm.stoneRebornSpeed -= a;
      break;
    case StatType::AttackSpeed:
      gm.stoneAttackSpeed -= a;
      break;
    case StatType::HPMaxEnemyDamage:
      // This and the similar fields start at 1, so a value of 20 makes a factor of 1.2 and a
      // second such stone 1.4.
      gm.hpMaxEnemyDamage += a;
      break;
    case StatType::StartDmg:
      gm.startDmg += a;
      break;
    case StatType::PinchDmg:
      gm.pinchDmg += a;
      break;
    case StatType::BadTimeUp_Fire:
      // The pairs match those in kPowerRows: MiniDra with sub-monster 3, EleCatFish with 2, and
      // Snowmon with 1.
      AddBadValue(gm, MiniDra, 3, P);
      break;
    case StatType::BadTimeUp_Paralysis:
      AddBadValue(gm, EleCatFish, 2, P);
      break;
    case StatType::BadTimeUp_Frozen:
      AddBadValue(gm, Snowmon, 1, P);
      break;
    case StatType::BossDamage:
      gm.bossDmg += a;
      break;
    case StatType::GetCoinMag:
      gm.getCoinMag += a;
      break;
    case StatType::GetCoinBoss:
      // A whole number added to a sum that starts at 0, not a factor like getCoinMag.
      gm.getCoinBoss += Rnd(P);
      break;
    // Each places a starting monster and raises that monster's power.
    case StatType::Start01:
      gm.startMonster = Hyena;
      MonPowerPlus(gm, Hyena, P);
      break;
    case StatType::Start02:
      gm.startMonster = MiniDra;
      MonPowerPlus(gm, MiniDra, P);
      break;
    case StatType::WaveSpeed:
      // Stones shorten the factor by subtraction: two of value 10 take it from 1 to 0.8.
      gm.waveTimePer -= a;
      break;
    default:
      break;  // Unique, AtkDmg_Middle: no effect
  }
}

void StoneApply(GM& gm) {
  // The pointer to the preset in use may not be set yet, so the first use sets it up. If it is
  // still null, no stone applies, but the stats below are worked out all the same.
  if (gm.equipStoneBOX == nullptr) gm.EquipStonePresetInit();
  if (gm.equipStoneBOX != nullptr)
    for (int id : *gm.equipStoneBOX)
      if (id != kNoStone) StoneApplyDetail(gm, id);
  // Runs after the last stone so that each kind's stats are worked out from the sum of all
  // bonuses, not from part of them.
  for (size_t m = 0; m < gm.db.MD.size(); ++m) MonStatusCheck(gm, static_cast<int>(m));
  for (size_t s = 0; s < gm.db.subMD.size(); ++s) SubMonStatusCheck(gm, static_cast<int>(s));
}

void StoneAddCalculation(GM& gm) {
  // These assignments drop the previous battle's stones; without them the bonuses would pile up
  // from battle to battle.
  gm.criticalPer = 10;
  gm.criticalDamage = 50;
  gm.criticalPerMag = gm.criticalDamageMag = 1;
  gm.hpMaxEnemyDamage = gm.startDmg = gm.pinchDmg = gm.bossDmg = 1;
  gm.getCoinMag = 1;
  // Collects whole additions, so it starts at 0 where the factors start at 1.
  gm.getCoinBoss = 0;
  gm.waveTimePer = 1;
  gm.stoneAttackSpeed = gm.stoneRebornSpeed = 1;
  StoneApply(gm);
  // Multiplying after all stones makes the result independent of slot order: 10 + 5 with a factor
  // of 1.2 gives 18, whichever stone comes first.
  gm.criticalPer *= gm.criticalPerMag;
  gm.criticalDamage *= gm.criticalDamageMag;
  engine::LogDebug(
      "石計算！ criticalPer={0}% "
      "criticalDamage={1}%\nhpMaxEnemyDamage={2}\nstartDmg={3}\npinchDmg={4}\nbossDmg={5}"
      "\ncriticalPerMag={6} criticalDamageMag={7}",
      gm.criticalPer, gm.criticalDamage, gm.hpMaxEnemyDamage, gm.startDmg, gm.pinchDmg, gm.bossDmg,
      gm.criticalPerMag, gm.criticalDamageMag);
}

}  // namespace cardfort
