#pragma once

#include <map>
#include <string>
#include <vector>

#include "content/stone_db.h"
#include "core/save_data.h"

namespace cardfort {

class GM;

// The designers' tables of the equipment screen: what takes a part from level L to L + 1.
struct EquipTables {
  std::vector<int> equip_requiredPaper;  // its length − 1 is the highest level
  std::vector<int> equip_requiredCoin;
  // The bonus of each level: attack for Rod, Hand and Ring; HP for Hood, Mantle and Boots.
  std::vector<int> equipPrm_Attack;
  std::vector<int> equipPrm_HP;

  int MaxLevel() const { return static_cast<int>(equip_requiredPaper.size()) - 1; }
  // The bonus of a part at a level (0 past the table).
  int Bonus(int part, int level) const;
};

namespace equip {

constexpr int kSlotsPerPart = 5;
constexpr int SlotIndex(int part, int slot) { return part * 10 + slot; }
// Parts 0 to 2 raise attack, 3 to 5 hit points.
constexpr bool IsAttackPart(int part) { return part < 3; }

// The frame rarity of a part from its five slots (stone ids or 9999).
int FrameRarity(const std::vector<int>& slots);

// Where a chosen stone goes in a part (the equip button's checks, in order).
struct EquipCheck {
  enum Outcome {
    AlreadyInPart,  // the stone already stands in one of the part's slots
    Replace,        // a slot holds the same kind, or a monster stone of the same range: confirm
    FreeSlot,       // the first empty slot takes it at once
    ChooseSlot,     // all five are full: the player chooses
  } outcome = AlreadyInPart;
  int slot = -1;
};
// `slots`: the part's five slot ids.
EquipCheck CheckEquip(int part, const std::vector<int>& slots, int stoneId);
// Whether a kind names a monster in its part (Hand 21-22, Hood 20-22, Mantle 19-24).
bool IsMonsterKind(int part, int kind);

// Level-up of a part: what refuses it.
enum class LevelUp { Ok, MaxLevel, NotEnough };
LevelUp CheckLevelUp(const EquipTables& tables, int level, int papers, int64_t coins);

// A summed value of the stat summary: an integer when it is one, else at most two decimals; 0 is empty
// except as the first value of the starting-monster kinds.
std::string StatusValueString(float value, bool isFirstOfStartKind);

// The summed effects of every stone in a preset's 60 slots, one line per stone number in ascending order;
// "-" when the preset holds no stone.
std::string StoneStatusText(const GM& gm, const std::vector<int>& preset);

// The distinct owned stones of a part (count above 0): God first down to Normal, inventory order within a
// rarity. They make the equipment screen's stone list.
std::vector<int> BuildMyStoneListByEquip_Bucket(const GM& gm, int part);

// Which presets may be used at a highest cleared stage.
bool IsPresetUnlocked(int preset, int finishStage);

}  // namespace equip
}  // namespace cardfort

namespace cardfort {
// Reads the equipment screen's tables: the level-up costs from `fileText` (data/EquipManager.json) and
// the bonus of each level from `bonusText` (data/equipPrm.json, the table the battle adds), so that the
// part window promises what the battle gives; without `bonusText` the bonuses come from `fileText` too.
// Problems are logged and leave a table short, which the level-up treats as the highest level.
EquipTables LoadEquipTables(const std::string& fileText, const std::string& bonusText = "");
}  // namespace cardfort
