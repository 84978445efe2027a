/*
 * Builds the card decks of a battle as lists of ids, each id combining a kind and a card index.
 * ListCardInit must come first, since the other functions append without looking for duplicates.
 * ListCardSet then adds the starting monsters' cards, one entry card for each other usable kind,
 * and the sub-monsters' cards by party slot.
 */
#include "core/card_decks.h"

#include <algorithm>

#include "core/gm.h"
#include "core/table_entry.h"

namespace cardfort {
namespace {

// A card id is its kind times this, plus the card's index in the kind's list.
constexpr int kCardsPerKind = 100;

bool IsEventStage0(const GM& gm) { return gm.battleMode == 1 && gm.battleStage == 0; }

std::vector<int>& RankList(GM& gm, int rank) {
  // A rank outside the table lands in the nearest deck instead of indexing past the array.
  return gm.listBOX[std::clamp(rank, 0, CardLists::kRanks - 1)];
}

// Applies the list in its stored order, skipping entries above the monster's saved level. A
// deletion removes one copy from the deck of the card's rank and does nothing if none is there.
void ListCardAddDelete(GM& gm, int mon) {
  MonsterDB& r = gm.db.MD[mon];
  const int L = EntryOr0(gm.SD.monLevelBOX_SD, mon);
  for (const CardAddDelete& e : r.addDel) {
    if (L < e.level || e.cardNum < 0 || e.cardNum >= static_cast<int>(r.CD.size())) continue;
    auto& list = RankList(gm, r.CD[e.cardNum].cardRankNum);
    const int id = mon * kCardsPerKind + e.cardNum;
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
  const int L = EntryOr0(gm.SD.monLevelBOX_SD, mon);
  for (const CardEdit& e : r.edit_MaxSuu) {
    if (e.cardNum < 0 || e.cardNum >= static_cast<int>(r.CD.size())) continue;
    // Later thresholds overwrite earlier ones: with levels 3, 6, 9 and L 7, the value at index 1
    // stays. The walk stops at the first unreached level, so levels have to ascend.
    for (size_t j = 0; j < e.level.size() && L >= e.level[j]; ++j)
      r.CD[e.cardNum].cardMaxSuu = EntryOr0(e.value, static_cast<int>(j));
  }
}

void ListCardAddSubMon(GM& gm) {
  // Entries 0 and 1 of a sub-monster's list stand for no level: cards join from level 2.
  constexpr int kFirstCardLevel = 2;
  for (int slot = 0; slot < 2; ++slot) {
    const int s = EntryOr0(gm.SD.subMonNumBOX_SD, slot);
    if (s == kNoSubMonster || s < 0 || s >= static_cast<int>(gm.db.subMD.size())) continue;
    // Sub-monster kind 0 brings no cards in stage 0 of the event mode.
    if (s == 0 && IsEventStage0(gm)) continue;
    const SubMonDB& r = gm.db.subMD[s];
    for (int j = kFirstCardLevel; j <= r.monLevel && j < static_cast<int>(r.entryListAdd.size()); ++j)
      gm.subListBOX[slot].push_back(s * kCardsPerKind + r.entryListAdd[j]);
  }
}

template <typename Record>
CardData* CardOf(std::vector<Record>& records, int id) {
  // Id 305 is card 5 of kind 3. The sign of id needs its own test, because −1 would divide to kind
  // 0 with index −1.
  const int kind = id / kCardsPerKind, index = id % kCardsPerKind;
  if (id < 0 || kind >= static_cast<int>(records.size())) return nullptr;
  auto& cards = records[kind].CD;
  return index < static_cast<int>(cards.size()) ? &cards[index] : nullptr;
}

}  // namespace

void ListCardInit(GM& gm) {
  for (auto& list : gm.listBOX) list.clear();
  for (auto& list : gm.subListBOX) list.clear();
  for (MonsterDB& r : gm.db.MD)
    for (CardData& card : r.CD) card.cardNowSuu = 0;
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
    if (!starts(i)) gm.listBOX[CardLists::kRankA].push_back(i * kCardsPerKind);
  ListCardAddSubMon(gm);
}

// Card 0 is left out: it is the entry card that ListCardSet deals for a waiting kind. The
// additions and deletions follow the base cards, so that a deletion can find the card it removes.
void ListCardAddMonster(GM& gm, int mon) {
  if (mon < 0 || mon >= static_cast<int>(gm.db.MD.size())) return;
  MonsterDB& r = gm.db.MD[mon];
  const int last = std::min(EntryOr0(r.entryListMax, r.monLevel), static_cast<int>(r.CD.size()) - 1);
  for (int i = 1; i <= last; ++i) RankList(gm, r.CD[i].cardRankNum).push_back(mon * kCardsPerKind + i);
  ListCardAddDelete(gm, mon);
  ListCardEdit_MaxSuu(gm, mon);
}

void ListCardAdd(GM& gm, int mon, int card) {
  const int id = mon * kCardsPerKind + card;
  CardData* data = ReturnCardData(gm, id);
  // Another copy joins only while the drawn count is below the card's maximum.
  if (data != nullptr && data->cardNowSuu < data->cardMaxSuu) RankList(gm, data->cardRankNum).push_back(id);
}

CardData* ReturnCardData(GM& gm, int id) { return CardOf(gm.db.MD, id); }
CardData* ReturnCardData_Sub(GM& gm, int id) { return CardOf(gm.db.subMD, id); }

}  // namespace cardfort
