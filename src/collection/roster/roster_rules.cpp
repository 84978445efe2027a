#include "collection/roster/roster_rules.h"

#include <fmt/format.h>
#include <algorithm>

#include "core/gm.h"

namespace cardfort::roster {
namespace {

// Per-kind skill values in the level bands up to 10, 11 to 20, and above 20.
struct UniqueBand {
  int kind, k;  // k = -1: any
  int upTo10, upTo20, above20;
};
constexpr UniqueBand kUniqueBands[] = {
    {1, -1, 0, 15, 25}, {2, 0, 0, 2, 2},    {2, 1, 0, 50, 75},   {4, 0, 50, 70, 100},
    {4, 1, 0, 5, 10},   {7, -1, 0, 30, 50}, {9, -1, 10, 15, 20}, {11, -1, 100, 130, 170},
};
// Kind 6's skill grows in finer steps.
struct LevelStep {
  int fromLevel, value;
};
constexpr LevelStep kSnowmonSteps[] = {{27, 12}, {21, 10}, {14, 8}, {11, 6}};
constexpr LevelStep kSubSnowmonSteps[] = {{40, 20}, {30, 16}, {20, 12}, {10, 8}, {0, 4}};
constexpr int kSnowmon = 6;

int RequiredPapers(const std::vector<int>& requiredExp, int level) {
  return level >= 0 && level < static_cast<int>(requiredExp.size()) ? requiredExp[level] : 0;
}

}  // namespace

int RankAt(const std::vector<int>& monRankUpLevel, int level) {
  for (int i = 0; i < static_cast<int>(monRankUpLevel.size()); ++i) {
    if (monRankUpLevel[i] > level) return i;
  }
  return static_cast<int>(monRankUpLevel.size());
}

void MonsterLevelInsert(GM& gm) {
  for (int i = 0; i < static_cast<int>(gm.db.MD.size()); ++i) {
    MonsterDB& m = gm.db.MD[i];
    m.monLevel = LevelOf(i < static_cast<int>(gm.SD.monLevelBOX_SD.size()) ? gm.SD.monLevelBOX_SD[i] : 1);
    m.nowRank = RankAt(m.monRankUpLevel, m.monLevel);
    if (m.nowRank < static_cast<int>(m.iconSprite.size())) m.nowSprite = m.iconSprite[m.nowRank];
    m.formation = i < static_cast<int>(gm.SD.monFormationBOX_SD.size()) ? gm.SD.monFormationBOX_SD[i] : 0;
  }
  for (int i = 0; i < static_cast<int>(gm.db.subMD.size()); ++i) {
    SubMonDB& s = gm.db.subMD[i];
    s.monLevel =
        LevelOf(i < static_cast<int>(gm.SD.subMonLevelBOX_SD.size()) ? gm.SD.subMonLevelBOX_SD[i] : 1);
    s.nowRank = RankAt(s.monRankUpLevel, s.monLevel);
    if (s.nowRank < static_cast<int>(s.iconSprite.size())) s.nowSprite = s.iconSprite[s.nowRank];
  }
  gm.usableMonsterSuu = std::min(gm.SD.playerLevelSD, static_cast<int>(gm.db.MD.size()));
}

int ReturnMonStsLevelUnique(int kind, int level, int k) {
  if (kind == kSnowmon) {
    for (const LevelStep& step : kSnowmonSteps) {
      if (level >= step.fromLevel) return step.value;
    }
    return 0;
  }
  for (const UniqueBand& band : kUniqueBands) {
    if (band.kind != kind || (band.k != -1 && band.k != k)) continue;
    return level <= 10 ? band.upTo10 : level <= 20 ? band.upTo20 : band.above20;
  }
  return 0;
}

int ReturnMonStsLevelUnique_Sub(int kind, int level, int /*k*/) {
  if (kind != kSnowmon) return 0;
  for (const LevelStep& step : kSubSnowmonSteps) {
    if (level >= step.fromLevel) return step.value;
  }
  return 0;
}

int64_t SubMonsterCost(int level, int baseCoin) { return 20LL * level + 100LL * (level / 10) + baseCoin; }

int64_t MonsterCost(const std::vector<int>& coinTable, int level, int baseLevel) {
  int index = level + baseLevel;
  return index >= 0 && index < static_cast<int>(coinTable.size()) ? coinTable[index] : 0;
}

int TicketNeeded(const GM& gm, int subMonster, int level) {
  if (subMonster < 0 || subMonster >= static_cast<int>(gm.db.stageData_Event.size())) return -1;
  const Stage_EventDB& stage = gm.db.stageData_Event[subMonster];
  if (!stage.evTicketBool || level % 20 != 0) return -1;
  int rank = RankAt(gm.db.subMD[subMonster].monRankUpLevel, level);
  return rank < static_cast<int>(stage.evTicketBOX.size()) ? stage.evTicketBOX[rank] : -1;
}

std::string PaperText(int papers, int level, const std::vector<int>& requiredExp) {
  if (level >= static_cast<int>(requiredExp.size())) return fmt::format("{} / -", papers);
  int need = requiredExp[level];
  if (papers < need) return fmt::format("{} / {}", papers, need);
  return fmt::format("<color=yellow>{}</color> / {}", papers, need);
}

Upgrade CheckMonsterUpgrade(const GM& gm, int kind) {
  const MonsterDB& m = gm.db.MD[kind];
  int level = m.monLevel;
  if (level >= static_cast<int>(m.requiredExp.size())) return Upgrade::MaxLevel;
  if (gm.SD.monPaperBOX_SD[kind] < m.requiredExp[level] ||
      gm.SD.myMoney_Long < MonsterCost(gm.db.mon_requiredCoin, level, m.baseLevel))
    return Upgrade::NotEnough;
  return Upgrade::Ok;
}

Upgrade CheckSubMonsterUpgrade(const GM& gm, int kind) {
  const SubMonDB& s = gm.db.subMD[kind];
  int level = s.monLevel;
  if (level >= static_cast<int>(s.requiredExp.size())) return Upgrade::MaxLevel;
  if (gm.SD.subMonPaperBOX_SD[kind] < s.requiredExp[level]) return Upgrade::NotEnough;
  if (gm.SD.myMoney_Long < SubMonsterCost(level, s.baseCoin)) return Upgrade::NotEnough;
  // The level shown (a saved 0 reads as level 1) decides, so a new sub-monster needs no ticket.
  int ticket = TicketNeeded(gm, kind, level);
  if (ticket >= 0 &&
      (ticket >= static_cast<int>(gm.SD.subMonEVBoolBOX_SD.size()) || !gm.SD.subMonEVBoolBOX_SD[ticket]))
    return Upgrade::NoTicket;
  return Upgrade::Ok;
}

std::array<int, 2> UpgradeMonster(GM& gm, int kind) {
  const MonsterDB& m = gm.db.MD[kind];
  int level = m.monLevel;
  gm.SD.monPaperBOX_SD[kind] -= RequiredPapers(m.requiredExp, level);
  gm.UseCoin(MonsterCost(gm.db.mon_requiredCoin, level, m.baseLevel));
  gm.SD.monLevelBOX_SD[kind] = LevelOf(gm.SD.monLevelBOX_SD[kind]) + 1;
  int now = gm.SD.monLevelBOX_SD[kind];
  if (now % 10 != 1) return {-1, -1};
  int rank = RankAt(m.monRankUpLevel, level);
  return {rank, rank + 1};
}

std::array<int, 2> UpgradeSubMonster(GM& gm, int kind) {
  const SubMonDB& s = gm.db.subMD[kind];
  int level = s.monLevel;
  int rank = RankAt(s.monRankUpLevel, level);
  gm.SD.subMonPaperBOX_SD[kind] -= RequiredPapers(s.requiredExp, level);
  gm.UseCoin(SubMonsterCost(level, s.baseCoin));
  gm.SD.subMonLevelBOX_SD[kind] = LevelOf(gm.SD.subMonLevelBOX_SD[kind]) + 1;
  if (gm.SD.subMonLevelBOX_SD[kind] % 20 != 1) return {-1, -1};
  return {rank, rank + 1};
}

PartyEdit EditParty(std::vector<int>& party, int slot, int subMonster) {
  int other = 1 - slot;
  if (party[slot] == subMonster) {
    party[slot] = kNoSubMonster;
    return {PartyEdit::TakeOut};
  }
  if (party[other] == subMonster) {
    std::swap(party[0], party[1]);
    return {PartyEdit::Swap};
  }
  party[slot] = subMonster;
  return {PartyEdit::PutIn};
}

void PartyChange::Assign(std::vector<int>& party, int slot, int subMonster) {
  if (party[1 - slot] == subMonster)
    std::swap(party[0], party[1]);
  else
    party[slot] = subMonster;
  Reset();
}

PartyChange::Tap PartyChange::TapSlot(std::vector<int>& party, int slot) {
  if (entry_ >= 0) {
    if (party[slot] == entry_) {
      entry_ = -1;
      slot_ = slot;
      return Tap::Selected;
    }
    Assign(party, slot, entry_);
    return Tap::Assigned;
  }
  if (slot_ == slot) {
    Reset();
    return Tap::Deselected;
  }
  slot_ = slot;
  return Tap::Selected;
}

PartyChange::Tap PartyChange::TapEntry(std::vector<int>& party, int subMonster) {
  if (slot_ >= 0) {
    if (party[slot_] == subMonster) {
      slot_ = -1;
      entry_ = subMonster;
      return Tap::Selected;
    }
    Assign(party, slot_, subMonster);
    return Tap::Assigned;
  }
  if (entry_ == subMonster) {
    Reset();
    return Tap::Deselected;
  }
  entry_ = subMonster;
  return Tap::Selected;
}

}  // namespace cardfort::roster
