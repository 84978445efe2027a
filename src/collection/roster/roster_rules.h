#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/monster_levels.h"

namespace cardfort {

class GM;
struct MonsterDB;
struct SubMonDB;

namespace roster {

// The saved levels into the records, with their ranks and icons, and the number of usable kinds.
void ApplySavedLevels(GM& gm);

// The coins of a sub-monster's level-up from level L.
int64_t SubMonsterCost(int level, int baseCoin);
// The coins of a monster's level-up from level L; 0 when the coin table lacks the entry.
int64_t MonsterCost(const std::vector<int>& coinTable, int level, int baseLevel);
// The evolution ticket a sub-monster needs to level up from L, or -1 when it needs none.
int TicketNeeded(const GM& gm, int subMonster, int level);

// The papers part of a list entry: "P / need", yellow when enough, "P / -" at the highest level.
std::string PaperText(int papers, int level, const std::vector<int>& requiredExp);

// Why a level-up is refused, or Ok.
enum class Upgrade { Ok, MaxLevel, NotEnough, NoTicket };
Upgrade CheckMonsterUpgrade(const GM& gm, int kind);
Upgrade CheckSubMonsterUpgrade(const GM& gm, int kind);
// Spends and levels up after a successful check; returns the rank-up icons' ranks (from, to), or
// from = -1 when the level-up opens no rank-up show.
std::array<int, 2> UpgradeMonster(GM& gm, int kind);
std::array<int, 2> UpgradeSubMonster(GM& gm, int kind);

// The party's two slots (999 empty) after pressing slot k with sub-monster m open.
struct PartyEdit {
  enum Kind { PutIn, TakeOut, Swap } kind;
};
PartyEdit EditParty(std::vector<int>& party, int slot, int subMonster);

// The party-change mode of the sub-monster list: taps select a slot or an entry, and a slot with an entry
// assigns. Returns what the tap did, for its sound.
class PartyChange {
 public:
  enum class Tap { Selected, Deselected, Assigned };
  void Reset() { slot_ = -1, entry_ = -1; }
  Tap TapSlot(std::vector<int>& party, int slot);
  Tap TapEntry(std::vector<int>& party, int subMonster);
  int SelectedSlot() const { return slot_; }
  int SelectedEntry() const { return entry_; }

 private:
  void Assign(std::vector<int>& party, int slot, int subMonster);
  int slot_ = -1;
  int entry_ = -1;
};

}  // namespace roster
}  // namespace cardfort
