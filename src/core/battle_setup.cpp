#include "core/battle_setup.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "core/battle_numbers.h"
#include "core/gm.h"
#include "core/stone_effects.h"
#include "engine/log.h"

namespace cardfort {
namespace {

constexpr int kEmptySlot = 999;

// Entry i of a design table, or the type's zero when the table is shorter: a short table must not
// crash a battle, and the content check reports it.
template <typename T>
T At(const std::vector<T>& table, int i) {
  return i >= 0 && i < static_cast<int>(table.size()) ? table[i] : T{};
}
int SavedAt(const std::vector<int>& table, int i) { return At(table, i); }

bool IsEventStage0(const GM& gm) { return gm.battleMode == 1 && gm.battleStage == 0; }

// One band of a unique-value table: the value up to each level bound, and beyond the last.
struct LevelBands {
  int upTo10, upTo20, above20;
  int At(int level) const { return level <= 10 ? upTo10 : level <= 20 ? upTo20 : above20; }
};

}  // namespace

int RankAt(const std::vector<int>& rankUpLevels, int level) {
  int rank = 0;
  while (rank < static_cast<int>(rankUpLevels.size()) && rankUpLevels[rank] <= level) ++rank;
  return rank;
}

int ReturnMonRank(const GM& gm, int num, int level) {
  return num >= 0 && num < static_cast<int>(gm.db.MD.size()) ? RankAt(gm.db.MD[num].monRankUpLevel, level)
                                                             : 0;
}

int ReturnSubMonRank(const GM& gm, int num, int level) {
  return num >= 0 && num < static_cast<int>(gm.db.subMD.size())
             ? RankAt(gm.db.subMD[num].monRankUpLevel, level)
             : 0;
}

void MonsterRankCheck_one(GM& gm, int num, int level) {
  if (num < 0 || num >= static_cast<int>(gm.db.MD.size())) return;
  MonsterDB& r = gm.db.MD[num];
  r.nowRank = RankAt(r.monRankUpLevel, level);
  r.nowSprite = At(r.iconSprite, r.nowRank);
}

void MonsterRankCheck(GM& gm) {
  std::string log = "<color=red>MonsterRankCheck</color>";
  for (size_t i = 0; i < gm.db.MD.size(); ++i) {
    MonsterDB& r = gm.db.MD[i];
    r.nowRank = RankAt(r.monRankUpLevel, r.monLevel);
    r.nowSprite = At(r.iconSprite, r.nowRank);
    log += fmt::format("\nMon {0} nowRank = {1} _rank = {2} ", i, r.nowRank, r.nowRank);
  }
  for (size_t i = 0; i < gm.db.subMD.size(); ++i) {
    SubMonDB& r = gm.db.subMD[i];
    r.nowRank = RankAt(r.monRankUpLevel, r.monLevel);
    r.nowSprite = At(r.iconSprite, r.nowRank);
    log += fmt::format("\nSubMon {0} nowRank = {1} _rank = {2} ", i, r.nowRank, r.nowRank);
  }
  engine::LogDebug("{}", log);
}

void MonsterLevelInsert(GM& gm) {
  for (size_t i = 0; i < gm.db.MD.size(); ++i)
    gm.db.MD[i].monLevel = std::max(1, SavedAt(gm.SD.monLevelBOX_SD, static_cast<int>(i)));
  for (size_t i = 0; i < gm.db.subMD.size(); ++i)
    gm.db.subMD[i].monLevel = std::max(1, SavedAt(gm.SD.subMonLevelBOX_SD, static_cast<int>(i)));
  MonsterRankCheck(gm);
  for (size_t i = 0; i < gm.db.MD.size(); ++i)
    gm.db.MD[i].formation = SavedAt(gm.SD.monFormationBOX_SD, static_cast<int>(i));
}

int ReturnMonStsLevelUnique(int monNum, int level, int num) {
  engine::LogDebug("ReturnMonStsLevelUnique _monNum={0} _level={1} _num={2}", monNum, level, num);
  switch (monNum) {
    case 1:
      return LevelBands{0, 15, 25}.At(level);
    case 2:
      if (num == 0) return LevelBands{0, 2, 2}.At(level);
      if (num == 1) return LevelBands{0, 50, 75}.At(level);
      return 0;
    case 4:
      if (num == 0) return LevelBands{50, 70, 100}.At(level);
      if (num == 1) return LevelBands{0, 5, 10}.At(level);
      return 0;
    case 6:
      if (level <= 10) return 0;
      if (level <= 13) return 6;
      if (level <= 20) return 8;
      if (level <= 26) return 10;
      return 12;
    case 7:
      return LevelBands{0, 30, 50}.At(level);
    case 9:
      return LevelBands{10, 15, 20}.At(level);
    case 11:
      return LevelBands{100, 130, 170}.At(level);
    default:
      return 0;
  }
}

int ReturnMonStsLevelUnique_Sub(int monNum, int level, int num) {
  engine::LogDebug("ReturnMonStsLevelUnique_Sub _monNum={0} _level={1} _num={2}", monNum, level, num);
  if (monNum != 6) return 0;
  if (level < 10) return 4;
  if (level < 20) return 8;
  if (level < 30) return 12;
  if (level < 40) return 16;
  return 20;
}

void UsableMonSet(GM& gm) {
  gm.usableMonsterSuu = std::min(gm.SD.playerLevelSD, static_cast<int>(gm.db.MD.size()));
}

void EquipCalculation(GM& gm, const BattleSetupTables& tables) {
  const auto& levels = gm.SD.equipLevelBOX_SD;
  gm.equipPower = At(tables.equipPrm_Attack, SavedAt(levels, Part::Rod)) +
                  At(tables.equipPrm_Attack, SavedAt(levels, Part::Hand)) +
                  At(tables.equipPrm_Attack, SavedAt(levels, Part::Ring));
  gm.equipHP = At(tables.equipPrm_HP, SavedAt(levels, Part::Hood)) +
               At(tables.equipPrm_HP, SavedAt(levels, Part::Mantle)) +
               At(tables.equipPrm_HP, SavedAt(levels, Part::Boots));
}

void BattleCalculation(GM& gm, int monNum) {
  if (monNum < 0 || monNum >= static_cast<int>(gm.db.MD.size())) return;
  MonsterDB& r = gm.db.MD[monNum];
  const int L = r.monLevel;
  const float cardHp = r.magMonCardHP < 0.1f ? 0.1f : r.magMonCardHP;
  const float cardPower = r.magMonCardPower <= 0.1f ? 0.1f : r.magMonCardPower;
  // Hit points are a 32-bit amount reckoned in single precision; an overflow stores the int minimum,
  // as a float beyond the range converts.
  const float hp =
      std::ceil(cardHp * (r.magMonHP * static_cast<float>(At(r.baseHP, L)) + static_cast<float>(gm.equipHP)));
  r.monHP = std::isfinite(hp) && hp < 2147483648.0f && hp >= -2147483648.0f
                ? static_cast<int32_t>(hp)
                : std::numeric_limits<int32_t>::min();
  r.monPower_N = CeilToLong((static_cast<double>(At(r.basePWN, L)) * r.magMonPower_N + gm.equipPower) *
                            static_cast<double>(cardPower));
  r.monPower_F = CeilToLong((static_cast<double>(At(r.basePWF, L)) * r.magMonPower_F + gm.equipPower) *
                            static_cast<double>(cardPower));
  r.monPower_Special = CeilToLong(static_cast<double>(At(r.basePWSpecial, L)) * r.magMonPower_Special *
                                  static_cast<double>(r.monPower_F));
  r.monBadValue = At(r.baseBadValue, L) + r.addBadValue;
}

void MonStatusCheck(GM& gm, int monNum) {
  if (monNum < 0 || monNum >= static_cast<int>(gm.db.MD.size())) return;
  BattleCalculation(gm, monNum);
  MonsterDB& r = gm.db.MD[monNum];
  if (r.magAttackSpeed < 0.2f) r.magAttackSpeed = 0.2f;
  r.attackSpeed = At(r.baseattackSpeed, r.monLevel) * r.magAttackSpeed;
  r.rebornSpeed = At(r.baseRebornSpeed, r.monLevel) * r.magRebornSpeed;
}

void BattleCalculation_Sub(GM& gm, int subNum) {
  if (subNum < 0 || subNum >= static_cast<int>(gm.db.subMD.size())) return;
  SubMonDB& r = gm.db.subMD[subNum];
  const int L = r.monLevel;
  r.monPower_F = CeilToLong((static_cast<double>(At(r.basePWF, L)) * r.magMonPower_F + gm.equipPower) *
                            static_cast<double>(r.magMonCardPower));
  r.monPower_Special = CeilToLong(static_cast<double>(At(r.basePWSpecial, L)) * r.magMonPower_Special *
                                  static_cast<double>(r.monPower_F));
  r.monBadValue = At(r.baseBadValue, L) + r.addBadValue;
}

void SubMonStatusCheck(GM& gm, int subNum) {
  if (subNum < 0 || subNum >= static_cast<int>(gm.db.subMD.size())) return;
  BattleCalculation_Sub(gm, subNum);
  SubMonDB& r = gm.db.subMD[subNum];
  if (r.magAttackSpeed < 0.2f) r.magAttackSpeed = 0.2f;
  r.attackSpeed = At(r.baseattackSpeed, r.monLevel) * r.magAttackSpeed;
}

void SubMonStatusCheck_Battle(GM& gm) {
  for (int slot = 0; slot < 2; ++slot) {
    const int kind = SavedAt(gm.SD.subMonNumBOX_SD, slot);
    if (kind != kEmptySlot) SubMonStatusCheck(gm, kind);
  }
}

namespace {

void ListCardInit(GM& gm) {
  for (auto& list : gm.listBOX) list.clear();
  for (auto& list : gm.subListBOX) list.clear();
  for (MonsterDB& r : gm.db.MD)
    for (CardData& card : r.CD) card.cardNowSuu = 0;
}

void MonsterStatusInit(GM& gm) {
  for (MonsterDB& r : gm.db.MD) {
    const int L = r.monLevel;
    r.battleLevel = 1;
    r.selectedNum = 0;
    r.sumDamage = 0;
    r.attackSpeed = At(r.baseattackSpeed, L);
    r.rebornSpeed = At(r.baseRebornSpeed, L);
    r.cycleSuu = At(r.baseCycleSuu, L);
    r.attackSuu = At(r.baseAttackSuu, L);
    r.penetrateSuu = At(r.basePenetrateSuu, L);
    r.monHP = At(r.baseHP, L);
    r.monPower_N = At(r.basePWN, L);
    r.monPower_F = At(r.basePWF, L);
    r.magMonHP = r.magMonPower_N = r.magMonPower_F = r.magMonPower_Special = 1;
    r.magMonCardHP = r.magMonCardPower = r.magAttackSpeed = r.magRebornSpeed = 1;
    r.magUnique = r.magUnique2 = 1;
    r.addBadValue = r.addRange = 0;
  }
}

void MonsterStatusInit_Sub(GM& gm) {
  for (SubMonDB& r : gm.db.subMD) {
    const int L = r.monLevel;
    r.battleLevel = 1;
    r.selectedNum = 0;
    r.sumDamage = 0;
    r.attackSpeed = At(r.baseattackSpeed, L);
    r.cycleSuu = At(r.baseCycleSuu, L);
    r.attackSuu = At(r.baseAttackSuu, L);
    r.penetrateSuu = At(r.basePenetrateSuu, L);
    r.monPower_F = At(r.basePWF, L);
    r.magMonPower_F = r.magMonPower_Special = r.magMonCardPower = r.magAttackSpeed = 1;
    r.magUnique = r.magUnique2 = 1;
    r.addBadValue = 0;
  }
}

// The kinds' own skill values from their saved levels.
void MonsterEVSkillValueSet(GM& gm) {
  auto level = [&](int k) { return SavedAt(gm.SD.monLevelBOX_SD, k); };
  auto record = [&](int k) -> MonsterDB* {
    return k < static_cast<int>(gm.db.MD.size()) ? &gm.db.MD[k] : nullptr;
  };
  if (auto* r = record(1)) r->magUnique = ReturnMonStsLevelUnique(1, level(1), 0) / 100.0f;
  if (auto* r = record(4)) {
    r->magUnique = ReturnMonStsLevelUnique(4, level(4), 0) / 100.0f;
    r->magUnique2 = static_cast<float>(ReturnMonStsLevelUnique(4, level(4), 1));
  }
  if (auto* r = record(6)) r->magUnique2 = static_cast<float>(ReturnMonStsLevelUnique(6, level(6), 0));
  if (auto* r = record(7)) r->magUnique = ReturnMonStsLevelUnique(7, level(7), 0) / 100.0f;
  if (auto* r = record(9)) r->magUnique = ReturnMonStsLevelUnique(9, level(9), 0) / 100.0f;
  if (auto* r = record(11)) r->magMonPower_Special = ReturnMonStsLevelUnique(11, level(11), 0) / 100.0f;
}

// The stage's enemy list and its wave shares, for a normal or an event stage.
struct StageSpawn {
  const std::vector<int>* stageEnemy = nullptr;
  const std::vector<WaveData>* WD = nullptr;
  const std::vector<StageBoss>* stageBoss = nullptr;
  int hpMag = 0, powerMag = 0;
};

StageSpawn SpawnOf(const GM& gm) {
  StageSpawn s;
  if (gm.battleMode != 0) {
    if (gm.battleStage < 0 || gm.battleStage >= static_cast<int>(gm.db.stageData_Event.size())) return s;
    const Stage_EventDB& e = gm.db.stageData_Event[gm.battleStage];
    s = {&e.stageEnemy, &e.WD, &e.stageBoss, At(e.hpMagBOX, gm.stageLevel), At(e.powerMagBOX, gm.stageLevel)};
  } else {
    if (gm.battleStage < 0 || gm.battleStage >= static_cast<int>(gm.db.stageData.size())) return s;
    const StageDB& n = gm.db.stageData[gm.battleStage];
    s = {&n.stageEnemy, &n.WD, &n.stageBoss, n.hpMag, n.powerMag};
  }
  return s;
}

void ScaleEnemy(GM& gm, int kind, float hpFactor, float powerFactor) {
  if (kind < 0 || kind >= static_cast<int>(gm.db.ED.size())) return;
  EnemyDB& e = gm.db.ED[kind];
  e.enemyHP = CeilToLong(static_cast<double>(hpFactor) * e.baseHP);
  e.enemyPower = CeilToLong(static_cast<double>(powerFactor) * e.basePW);
}

void EnemyCalculation(GM& gm) {
  const StageSpawn s = SpawnOf(gm);
  if (s.stageEnemy == nullptr) return;
  const float hpFactor = static_cast<float>(s.hpMag) / 100.0f + 1.0f;
  const float powerFactor = static_cast<float>(s.powerMag) / 100.0f + 1.0f;
  for (int kind : *s.stageEnemy) ScaleEnemy(gm, kind, hpFactor, powerFactor);
  for (const StageBoss& boss : *s.stageBoss) ScaleEnemy(gm, boss.bossEnemy, hpFactor, powerFactor);
}

void SubMonUniqueSkillCalculation(GM& gm) {
  constexpr int kWaveSpeedSubMon = 6;
  const bool inParty = SavedAt(gm.SD.subMonNumBOX_SD, 0) == kWaveSpeedSubMon ||
                       SavedAt(gm.SD.subMonNumBOX_SD, 1) == kWaveSpeedSubMon;
  if (inParty)
    gm.waveTimePer -=
        ReturnMonStsLevelUnique_Sub(kWaveSpeedSubMon, SavedAt(gm.SD.subMonLevelBOX_SD, kWaveSpeedSubMon), 0) /
        100.0f;
}

void ListCardAddDelete(GM& gm, int mon) {
  MonsterDB& r = gm.db.MD[mon];
  const int L = SavedAt(gm.SD.monLevelBOX_SD, mon);
  for (const CardAddDelete& e : r.addDel) {
    if (L < e.level || e.cardNum < 0 || e.cardNum >= static_cast<int>(r.CD.size())) continue;
    auto& list = gm.listBOX[std::clamp(r.CD[e.cardNum].cardRankNum, 0, CardLists::kRanks - 1)];
    const int id = mon * 100 + e.cardNum;
    if (e.deleteBool) {
      auto found = std::find(list.begin(), list.end(), id);
      if (found != list.end()) list.erase(found);
    } else {
      list.push_back(id);
    }
  }
}

void ListCardEdit_MaxSuu(GM& gm, int mon) {
  MonsterDB& r = gm.db.MD[mon];
  const int L = SavedAt(gm.SD.monLevelBOX_SD, mon);
  for (const CardEdit& e : r.edit_MaxSuu) {
    if (e.cardNum < 0 || e.cardNum >= static_cast<int>(r.CD.size())) continue;
    for (size_t j = 0; j < e.level.size() && L >= e.level[j]; ++j)
      r.CD[e.cardNum].cardMaxSuu = At(e.value, static_cast<int>(j));
  }
}

void ListCardAddSubMon(GM& gm) {
  for (int slot = 0; slot < 2; ++slot) {
    const int s = SavedAt(gm.SD.subMonNumBOX_SD, slot);
    if (s == kEmptySlot || s < 0 || s >= static_cast<int>(gm.db.subMD.size())) continue;
    if (s == 0 && IsEventStage0(gm)) continue;
    const SubMonDB& r = gm.db.subMD[s];
    for (int j = 2; j <= r.monLevel && j < static_cast<int>(r.entryListAdd.size()); ++j)
      gm.subListBOX[slot].push_back(s * 100 + r.entryListAdd[j]);
  }
}

void ListCardSet(GM& gm) {
  ListCardAddMonster(gm, gm.startMonster);
  if (gm.startMonster2 != 0) ListCardAddMonster(gm, gm.startMonster2);
  if (gm.startMonster3 != 0) ListCardAddMonster(gm, gm.startMonster3);
  // 0 names no second or third monster, so kind 0 waits here unless it is the first.
  auto starts = [&](int i) {
    return i == gm.startMonster || (gm.startMonster2 != 0 && i == gm.startMonster2) ||
           (gm.startMonster3 != 0 && i == gm.startMonster3);
  };
  for (int i = 0; i < gm.usableMonsterSuu; ++i)
    if (!starts(i)) gm.listBOX[0].push_back(i * 100);
  ListCardAddSubMon(gm);
}

}  // namespace

void ListCardAddMonster(GM& gm, int mon) {
  if (mon < 0 || mon >= static_cast<int>(gm.db.MD.size())) return;
  MonsterDB& r = gm.db.MD[mon];
  const int last = std::min(At(r.entryListMax, r.monLevel), static_cast<int>(r.CD.size()) - 1);
  for (int i = 1; i <= last; ++i)
    gm.listBOX[std::clamp(r.CD[i].cardRankNum, 0, CardLists::kRanks - 1)].push_back(mon * 100 + i);
  ListCardAddDelete(gm, mon);
  ListCardEdit_MaxSuu(gm, mon);
}

void ListCardAdd(GM& gm, int mon, int card) {
  CardData* data = ReturnCardData(gm, mon * 100 + card);
  if (data != nullptr && data->cardNowSuu < data->cardMaxSuu)
    gm.listBOX[std::clamp(data->cardRankNum, 0, CardLists::kRanks - 1)].push_back(mon * 100 + card);
}

CardData* ReturnCardData(GM& gm, int id) {
  const int kind = id / 100, index = id % 100;
  if (id < 0 || kind >= static_cast<int>(gm.db.MD.size())) return nullptr;
  auto& cards = gm.db.MD[kind].CD;
  return index < static_cast<int>(cards.size()) ? &cards[index] : nullptr;
}

CardData* ReturnCardData_Sub(GM& gm, int id) {
  const int kind = id / 100, index = id % 100;
  if (id < 0 || kind >= static_cast<int>(gm.db.subMD.size())) return nullptr;
  auto& cards = gm.db.subMD[kind].CD;
  return index < static_cast<int>(cards.size()) ? &cards[index] : nullptr;
}

const ObjectTemplate& EnemyChoice(GM& gm, int wave) {
  static const ObjectTemplate kNone;
  const int r = RandomFrom1(gm.random, 100);
  const StageSpawn s = SpawnOf(gm);
  if (s.stageEnemy == nullptr || s.stageEnemy->empty()) return kNone;
  auto templateOf = [&](int i) -> const ObjectTemplate& {
    const int kind = (*s.stageEnemy)[i];
    return kind >= 0 && kind < static_cast<int>(gm.db.ED.size()) ? gm.db.ED[kind].prefab : kNone;
  };
  if (wave >= 0 && wave < static_cast<int>(s.WD->size())) {
    const auto& per = (*s.WD)[wave].per;
    int sum = 0;
    for (size_t i = 0; i < per.size() && i < s.stageEnemy->size(); ++i) {
      sum += per[i];
      if (sum >= r) return templateOf(static_cast<int>(i));
    }
  }
  engine::LogDebug("例外処理 該当のプレハブがなかった場合1番目のエネミーを出すようにする");
  return templateOf(0);
}

void BattleStartInit(GM& gm, const BattleSetupTables& tables) {
  MonsterLevelInsert(gm);
  ListCardInit(gm);
  MonsterStatusInit(gm);
  MonsterStatusInit_Sub(gm);
  gm.startMonster = gm.startMonster2 = gm.startMonster3 = 0;
  gm.nowMonsterSuu = 0;
  gm.subMonSuu =
      (SavedAt(gm.SD.subMonNumBOX_SD, 0) != kEmptySlot) + (SavedAt(gm.SD.subMonNumBOX_SD, 1) != kEmptySlot);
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
