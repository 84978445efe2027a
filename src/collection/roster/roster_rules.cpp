/*
 * Prices, checks and carries out level-ups for monsters and sub-monsters, and edits the two-slot
 * party. A check reads the level in the database record and compares the saved papers and coins
 * with the price; the matching upgrade spends them without checking again, so the check must come
 * first. Upgrades write the new level into the saved data, and ApplySavedLevels carries saved
 * levels over to the records that the next check reads.
 */
#include "collection/roster/roster_rules.h"

#include <fmt/format.h>
#include <algorithm>

#include "core/gm.h"

namespace cardfort::roster {
namespace {

// A level outside the table costs 0 papers, so the subtraction in the upgrades leaves the paper
// count unchanged there.
int RequiredPapers(const std::vector<int>& requiredExp, int level) {
  return level >= 0 && level < static_cast<int>(requiredExp.size()) ? requiredExp[level] : 0;
}

}  // namespace

void ApplySavedLevels(GM& gm) {
  MonsterLevelInsert(gm);
  UsableMonSet(gm);
}

// The division drops the remainder, so the price jumps by an extra 100 every ten levels: level 25
// with baseCoin 50 costs 500 + 200 + 50 = 750.
int64_t SubMonsterCost(int level, int baseCoin) { return 20LL * level + 100LL * (level / 10) + baseCoin; }

int64_t MonsterCost(const std::vector<int>& coinTable, int level, int baseLevel) {
  // baseLevel shifts a monster along the shared coin table: level 5 with baseLevel 10 reads entry
  // 15.
  int index = level + baseLevel;
  return index >= 0 && index < static_cast<int>(coinTable.size()) ? coinTable[index] : 0;
}

int TicketNeeded(const GM& gm, int subMonster, int level) {
  if (subMonster < 0 || subMonster >= static_cast<int>(gm.db.stageData_Event.size())) return -1;
  const Stage_EventDB& stage = gm.db.stageData_Event[subMonster];
  // Tickets matter only when leaving a multiple of 20, such as 20 to 21; the rank at that level
  // then picks the ticket.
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
  // The table's length is the level cap, and testing it first keeps the lookup below in range: 50
  // entries allow level-ups from level 49 but not from 50.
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
  // A ticket number beyond the saved flags counts as not owned. UpgradeSubMonster does not clear
  // the flag.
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
  // Only a new level such as 11 or 21 opens the show; the rank comes from the level before the
  // raise.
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

// The slot must be 0 or 1. With party {5, 7} and slot 0, pressing 5 gives {999, 7}, 7 gives {7, 5}
// and 9 gives {9, 7}, so no sub-monster fills both slots.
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

// At most one of slot_ and entry_ is set between taps. Tapping the slot that already holds the
// selected entry moves the selection to the slot instead of assigning.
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

// Mirrors TapSlot. With {5, 7} and slot 0 selected, tapping entry 5 selects the entry, and tapping
// slot 1 then swaps to {7, 5}.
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
