/*
 * Holds the records for monster and sub-monster kinds. Each joins design fields, which the two
 * VisitFields overloads fill by JSON key, with run-time fields that those overloads leave out. A
 * freshly loaded record therefore has the run-time defaults written here, and a content file that
 * names a run-time field gets an "unknown key" report.
 */
#pragma once

#include <cstdint>
#include <vector>

#include "content/asset_refs.h"
#include "content/card_data.h"
#include "content/language_text.h"

namespace cardfort {

// Indices of MonsterDB::typeBOX and SubMonDB::typeBOX.
struct Element {
  // Unscoped inside a struct, so Element::Fire works directly as an int index. Count must stay
  // last: it is 7, one more than Slash.
  enum : int { None, Fire, Earth, Ice, Thunder, Healing, Slash, Count };
};

// One monster kind (0 to 11). The design fields come from the content files; the run-time fields
// are recomputed from the save record and the battle and never stored.
struct MonsterDB {
  // Read from the file like the other fields; the record's index in DB::MD comes from the file
  // name instead.
  int monNum = 0;
  bool comingSoon = false;
  int baseLevel = 0;  // offset into DB::mon_requiredCoin
  LanguageText monName;
  std::vector<LanguageText> monNameBOX;  // by rank
  int race = 0;                          // 0 hokko, 1 warrior, 2 dragon, 3 nature
  // Takes the length of the JSON array, so check the size before indexing by Element.
  std::vector<bool> typeBOX;             // by Element
  std::vector<int> entryListMax;         // by level
  std::vector<CardAddDelete> addDel;
  std::vector<CardEdit> edit_MaxSuu;
  std::vector<CardData> CD;
  std::vector<int> requiredExp;  // its length is the maximum level
  std::vector<int> monRankUpLevel;
  int baseFormation = 0;  // 0 front, 1 middle, 2 back
  std::vector<LanguageTextArea> levelUpDescription;
  // Each table gets the length of its own array in the file, so the level tables may differ in
  // length and an index must be checked against the table it is used on.
  std::vector<int> baseHP, basePWN, basePWF;  // by level
  std::vector<float> baseattackSpeed, baseRebornSpeed;
  std::vector<int> baseCycleSuu, baseAttackSuu, basePenetrateSuu;
  std::vector<float> basePWSpecial;
  // Indexed by rank like iconSprite and prefab, unlike the level tables above; the two kinds of
  // index must not be mixed.
  std::vector<float> baseRange;  // by rank
  std::vector<float> baseBadValue;
  bool baseATKBool_N = false, baseATKBool_M = false, baseATKBool_F = false;
  std::vector<bool> monATKBoolBOX;
  std::vector<Sprite> iconSprite;      // by rank
  std::vector<ObjectTemplate> prefab;  // by rank

  // Run-time state.
  int monLevel = 1;
  int nowRank = 0;
  Sprite nowSprite;
  int formation = 0;
  int battleLevel = 0;
  int selectedNum = 0;
  int64_t sumDamage = 0;
  // Only 32 bits wide, while the damage sum and the powers have 64; mixed arithmetic needs a range
  // check before its result is stored here.
  int32_t monHP = 0;
  int64_t monPower_N = 0, monPower_F = 0, monPower_Special = 0;
  float monBadValue = 0;
  float attackSpeed = 0, rebornSpeed = 0;
  int cycleSuu = 0, attackSuu = 0, penetrateSuu = 0;
  int soundSuu = 0;
  // These factors start at 1, so multiplying by an untouched one changes nothing.
  float magMonHP = 1, magMonPower_N = 1, magMonPower_F = 1, magMonPower_Special = 1;
  float magMonCardHP = 1, magMonCardPower = 1;
  float magAttackSpeed = 1, magRebornSpeed = 1;
  // Start at 0, unlike the factors above: a product with an untouched one is zero.
  float magUnique = 0, magUnique2 = 0;
  float addBadValue = 0, addRange = 0;
};

// One sub-monster kind; kind 0 is the lord himself.
struct SubMonDB {
  int subMonNum = 0;
  bool comingSoon = false;
  int baseCoin = 0;
  LanguageText subMonName;
  std::vector<LanguageText> monNameBOX;
  std::vector<LanguageTextArea> subFeatureBOX;
  int race = 0;  // as MonsterDB, plus 5 demon lord
  std::vector<bool> typeBOX;
  // The level is the index itself: the card added at level 2 is entry 2, so the array in the file
  // still needs two filler entries in front.
  std::vector<int> entryListAdd;  // card index added at each level from 2; entries 0 and 1 unused
  std::vector<CardData> CD;
  std::vector<int> requiredExp;
  std::vector<int> monRankUpLevel;
  std::vector<int> descriptionSPNum;
  std::vector<LanguageTextArea> levelUpDescription;
  // The battle tables start here; baseHP, basePWN and baseRebornSpeed of MonsterDB have no
  // counterpart in this record.
  std::vector<int> basePWF;
  std::vector<float> baseattackSpeed;
  std::vector<int> baseCycleSuu, baseAttackSuu, basePenetrateSuu;
  std::vector<float> basePWSpecial;
  std::vector<float> baseRange;
  std::vector<float> baseBadValue;
  std::vector<Sprite> iconSprite;
  std::vector<ObjectTemplate> prefab;

  // Run-time state.
  int monLevel = 1;
  int battleLevel = 0;
  int selectedNum = 0;
  int64_t sumDamage = 0;
  float attackSpeed = 0;
  int cycleSuu = 0, attackSuu = 0, penetrateSuu = 0;
  int64_t monPower_F = 0, monPower_Special = 0;
  float monBadValue = 0;
  int soundSuu = 0;
  // As in MonsterDB, factors start at 1, while magUnique, magUnique2 and addBadValue start at 0.
  float magMonPower_F = 1, magMonPower_Special = 1, magMonCardPower = 1;
  float magAttackSpeed = 1;
  float magUnique = 0, magUnique2 = 0;
  float addBadValue = 0;
  Sprite nowSprite;
  int nowRank = 0;
};

// Each string must match the JSON key exactly. FieldReader looks fields up by key, so the order
// here affects only the order of reports. A new design field must be added here too, or its key is
// reported as unknown and its value is not read.
template <typename V>
void VisitFields(V& v, MonsterDB& r) {
  v("monNum", r.monNum);
  v("comingSoon", r.comingSoon);
  v("baseLevel", r.baseLevel);
  v("monName", r.monName);
  v("monNameBOX", r.monNameBOX);
  v("race", r.race);
  v("typeBOX", r.typeBOX);
  v("entryListMax", r.entryListMax);
  v("addDel", r.addDel);
  v("edit_MaxSuu", r.edit_MaxSuu);
  // Each element is read as a record of its own, with its index in the path, as in "CD[3]".
  v("CD", r.CD);
  v("requiredExp", r.requiredExp);
  v("monRankUpLevel", r.monRankUpLevel);
  v("baseFormation", r.baseFormation);
  v("levelUpDescription", r.levelUpDescription);
  v("baseHP", r.baseHP);
  v("basePWN", r.basePWN);
  v("basePWF", r.basePWF);
  v("baseattackSpeed", r.baseattackSpeed);
  v("baseRebornSpeed", r.baseRebornSpeed);
  v("baseCycleSuu", r.baseCycleSuu);
  v("baseAttackSuu", r.baseAttackSuu);
  v("basePenetrateSuu", r.basePenetrateSuu);
  v("basePWSpecial", r.basePWSpecial);
  v("baseRange", r.baseRange);
  v("baseBadValue", r.baseBadValue);
  v("baseATKBool_N", r.baseATKBool_N);
  v("baseATKBool_M", r.baseATKBool_M);
  v("baseATKBool_F", r.baseATKBool_F);
  v("monATKBoolBOX", r.monATKBoolBOX);
  // Reading this also adds each non-empty name to the report's sprites; the prefab names below are
  // not listed.
  v("iconSprite", r.iconSprite);
  v("prefab", r.prefab);
}

// A key known only to MonsterDB, such as "baseHP", is reported as unknown in a sub-monster file.
template <typename V>
void VisitFields(V& v, SubMonDB& r) {
  v("subMonNum", r.subMonNum);
  v("comingSoon", r.comingSoon);
  v("baseCoin", r.baseCoin);
  v("subMonName", r.subMonName);
  v("monNameBOX", r.monNameBOX);
  v("subFeatureBOX", r.subFeatureBOX);
  v("race", r.race);
  v("typeBOX", r.typeBOX);
  v("entryListAdd", r.entryListAdd);
  v("CD", r.CD);
  v("requiredExp", r.requiredExp);
  v("monRankUpLevel", r.monRankUpLevel);
  v("descriptionSPNum", r.descriptionSPNum);
  v("levelUpDescription", r.levelUpDescription);
  v("basePWF", r.basePWF);
  v("baseattackSpeed", r.baseattackSpeed);
  v("baseCycleSuu", r.baseCycleSuu);
  v("baseAttackSuu", r.baseAttackSuu);
  v("basePenetrateSuu", r.basePenetrateSuu);
  v("basePWSpecial", r.basePWSpecial);
  v("baseRange", r.baseRange);
  v("baseBadValue", r.baseBadValue);
  v("iconSprite", r.iconSprite);
  v("prefab", r.prefab);
}

}  // namespace cardfort
