/*
 * Turns design tables, saved levels and equipment into the battle stats held in the monster and
 * sub-monster records. UnitStatusInit writes base values and neutral multipliers, other steps then
 * change the multipliers and the shared equipPower and equipHP, and the status checks rebuild the
 * final stats from all of these. Each rebuild starts again from the base table entry, so it can be
 * repeated after a multiplier changes without compounding. UnitStatusInit must come before
 * MonsterEVSkillValueSet, because it puts the same skill values back to 1.
 */
#include "core/unit_stats.h"

#include <cmath>
#include <limits>

#include "core/battle_numbers.h"
#include "core/gm.h"
#include "core/monster_levels.h"
#include "core/table_entry.h"

namespace cardfort {
namespace {

// Lower bound of the attack speed multiplier: with a base of 2, a multiplier of 0.05 gives 0.4,
// not 0.1.
constexpr float kMinAttackSpeedFactor = 0.2f;

// What monsters and sub-monsters share of a battle's start: the level's base values, and the
// multipliers that cards and stones raise from 1.
template <typename Record>
void ResetSharedStatus(Record& r) {
  // The record's own level picks the entries, so monLevel must be set before the reset.
  const int L = r.monLevel;
  r.battleLevel = 1;
  r.selectedNum = 0;
  r.sumDamage = 0;
  r.attackSpeed = EntryOr0(r.baseattackSpeed, L);
  r.cycleSuu = EntryOr0(r.baseCycleSuu, L);
  r.attackSuu = EntryOr0(r.baseAttackSuu, L);
  r.penetrateSuu = EntryOr0(r.basePenetrateSuu, L);
  r.monPower_F = EntryOr0(r.basePWF, L);
  r.magMonPower_F = r.magMonPower_Special = r.magMonCardPower = r.magAttackSpeed = 1;
  r.magUnique = r.magUnique2 = 1;
  // This one is added to the base value, not multiplied, so its neutral value is 0.
  r.addBadValue = 0;
}

// The far power with its card factor, and the special power and bad value that follow from it.
template <typename Record>
void FarPowerCalculation(Record& r, float cardPower, int equipPower) {
  const int L = r.monLevel;
  // Equipment is added after the record's own multiplier but before the card factor, so cards
  // scale it too: base 10, multiplier 1.5, equipment 3 and card factor 2 give (15 + 3) * 2 = 36.
  r.monPower_F = CeilToLong((static_cast<double>(EntryOr0(r.basePWF, L)) * r.magMonPower_F + equipPower) *
                            static_cast<double>(cardPower));
  // Uses the monPower_F stored just above, equipment and card factor included, so the two steps
  // cannot be swapped.
  r.monPower_Special = CeilToLong(static_cast<double>(EntryOr0(r.basePWSpecial, L)) * r.magMonPower_Special *
                                  static_cast<double>(r.monPower_F));
  r.monBadValue = EntryOr0(r.baseBadValue, L) + r.addBadValue;
}

// The floor is written back to the record, so a later addition starts from it: 0.1 becomes 0.2,
// and adding 0.1 then gives 0.3.
template <typename Record>
void AttackSpeedCalculation(Record& r) {
  if (r.magAttackSpeed < kMinAttackSpeedFactor) r.magAttackSpeed = kMinAttackSpeedFactor;
  r.attackSpeed = EntryOr0(r.baseattackSpeed, r.monLevel) * r.magAttackSpeed;
}

}  // namespace

// Covers every record, in the party or not. Equipment is not counted yet, and monPower_Special and
// monBadValue are left to FarPowerCalculation.
void UnitStatusInit(GM& gm) {
  for (MonsterDB& r : gm.db.MD) {
    ResetSharedStatus(r);
    const int L = r.monLevel;
    r.rebornSpeed = EntryOr0(r.baseRebornSpeed, L);
    r.monHP = EntryOr0(r.baseHP, L);
    r.monPower_N = EntryOr0(r.basePWN, L);
    r.magMonHP = r.magMonPower_N = r.magMonCardHP = r.magRebornSpeed = 1;
    r.addRange = 0;
  }
  for (SubMonDB& r : gm.db.subMD) ResetSharedStatus(r);
}

void MonsterEVSkillValueSet(GM& gm) {
  auto level = [&](int k) { return EntryOr0(gm.SD.monLevelBOX_SD, k); };
  auto record = [&](int k) -> MonsterDB* {
    // A null record means the table is too short for that kind, and its skill is skipped.
    return k < static_cast<int>(gm.db.MD.size()) ? &gm.db.MD[k] : nullptr;
  };
  if (auto* r = record(1)) r->magUnique = ReturnMonStsLevelUnique(1, level(1), 0) / 100.0f;
  if (auto* r = record(4)) {
    r->magUnique = ReturnMonStsLevelUnique(4, level(4), 0) / 100.0f;
    // Kept as a plain number, while the values divided by 100 are percentages: 150 becomes 1.5.
    r->magUnique2 = static_cast<float>(ReturnMonStsLevelUnique(4, level(4), 1));
  }
  if (auto* r = record(6)) r->magUnique2 = static_cast<float>(ReturnMonStsLevelUnique(6, level(6), 0));
  if (auto* r = record(7)) r->magUnique = ReturnMonStsLevelUnique(7, level(7), 0) / 100.0f;
  if (auto* r = record(9)) r->magUnique = ReturnMonStsLevelUnique(9, level(9), 0) / 100.0f;
  // Assigns the multiplier that FarPowerCalculation reads, so it replaces any earlier raise and
  // shows in the stats at the next calculation.
  if (auto* r = record(11)) r->magMonPower_Special = ReturnMonStsLevelUnique(11, level(11), 0) / 100.0f;
}

void SubMonUniqueSkillCalculation(GM& gm) {
  constexpr int kWaveSpeedSubMon = 6;
  const bool inParty = EntryOr0(gm.SD.subMonNumBOX_SD, 0) == kWaveSpeedSubMon ||
                       EntryOr0(gm.SD.subMonNumBOX_SD, 1) == kWaveSpeedSubMon;
  // Each call subtracts again, so it belongs once after waveTimePer is set: a value of 10 takes 1
  // down to 0.9.
  if (inParty)
    gm.waveTimePer -= ReturnMonStsLevelUnique_Sub(kWaveSpeedSubMon,
                                                  EntryOr0(gm.SD.subMonLevelBOX_SD, kWaveSpeedSubMon), 0) /
                      100.0f;
}

void EquipCalculation(GM& gm, const BattleSetupTables& tables) {
  const auto& levels = gm.SD.equipLevelBOX_SD;
  // Two lookups: the part gives its level, the level gives the amount. A missing part counts as
  // level 0 and still reads entry 0 of the table. BattleCalculation reads both sums, so they must
  // be ready first.
  gm.equipPower = EntryOr0(tables.equipPrm_Attack, EntryOr0(levels, Part::Rod)) +
                  EntryOr0(tables.equipPrm_Attack, EntryOr0(levels, Part::Hand)) +
                  EntryOr0(tables.equipPrm_Attack, EntryOr0(levels, Part::Ring));
  gm.equipHP = EntryOr0(tables.equipPrm_HP, EntryOr0(levels, Part::Hood)) +
               EntryOr0(tables.equipPrm_HP, EntryOr0(levels, Part::Mantle)) +
               EntryOr0(tables.equipPrm_HP, EntryOr0(levels, Part::Boots));
}

void BattleCalculation(GM& gm, int monNum) {
  if (monNum < 0 || monNum >= static_cast<int>(gm.db.MD.size())) return;
  MonsterDB& r = gm.db.MD[monNum];
  // The floors apply to local copies; the record keeps its real factors.
  const float cardHp = r.magMonCardHP < 0.1f ? 0.1f : r.magMonCardHP;
  const float cardPower = r.magMonCardPower <= 0.1f ? 0.1f : r.magMonCardPower;
  // Hit points are a 32-bit amount reckoned in single precision; an overflow stores the int minimum,
  // as a float beyond the range converts.
  const float hp = std::ceil(cardHp * (r.magMonHP * static_cast<float>(EntryOr0(r.baseHP, r.monLevel)) +
                                       static_cast<float>(gm.equipHP)));
  // The upper test is strict because 2147483648 is one past the largest int, and that largest int
  // has no exact float.
  r.monHP = std::isfinite(hp) && hp < 2147483648.0f && hp >= -2147483648.0f
                ? static_cast<int32_t>(hp)
                : std::numeric_limits<int32_t>::min();
  r.monPower_N =
      CeilToLong((static_cast<double>(EntryOr0(r.basePWN, r.monLevel)) * r.magMonPower_N + gm.equipPower) *
                 static_cast<double>(cardPower));
  FarPowerCalculation(r, cardPower, gm.equipPower);
}

void MonStatusCheck(GM& gm, int monNum) {
  if (monNum < 0 || monNum >= static_cast<int>(gm.db.MD.size())) return;
  BattleCalculation(gm, monNum);
  MonsterDB& r = gm.db.MD[monNum];
  AttackSpeedCalculation(r);
  // Unlike the attack speed, this multiplier has no floor.
  r.rebornSpeed = EntryOr0(r.baseRebornSpeed, r.monLevel) * r.magRebornSpeed;
}

void BattleCalculation_Sub(GM& gm, int subNum) {
  if (subNum < 0 || subNum >= static_cast<int>(gm.db.subMD.size())) return;
  SubMonDB& r = gm.db.subMD[subNum];
  // A sub-monster's card factor has no floor.
  FarPowerCalculation(r, r.magMonCardPower, gm.equipPower);
}

void SubMonStatusCheck(GM& gm, int subNum) {
  if (subNum < 0 || subNum >= static_cast<int>(gm.db.subMD.size())) return;
  BattleCalculation_Sub(gm, subNum);
  AttackSpeedCalculation(gm.db.subMD[subNum]);
}

void SubMonStatusCheck_Battle(GM& gm) {
  for (int slot = 0; slot < 2; ++slot) {
    const int kind = EntryOr0(gm.SD.subMonNumBOX_SD, slot);
    // The same kind in both slots is reckoned twice with the same result.
    if (kind != kNoSubMonster) SubMonStatusCheck(gm, kind);
  }
}

}  // namespace cardfort
