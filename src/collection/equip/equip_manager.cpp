/*
 * Runs the equipping side of the tab: choosing a part, levelling it, and putting stones into its
 * slots or taking them out. The slots live in the game manager's preset vector, which is written
 * in place, saved with DataSave and then redrawn through EquipCanvasSet. A stone travels from the
 * list (selectedEquipStoneId) through Button_EquipStoneCheck, which finds a slot or asks for one
 * (selectedEquipNum), to Button_EquipStone, which writes it. gm_.selectedStoneId only follows the
 * stone looked at last, so equipping does not rely on it.
 */
#include "collection/equip/equip_manager.h"

#include <fmt/format.h>

#include "collection/stone_looks.h"
#include "core/gm.h"
#include "engine/log.h"

namespace cardfort {
namespace {

// Colours a cost that the player cannot pay yet.
constexpr engine::Color kShort{1, 0, 0, 1};
constexpr engine::Color kWhite{1, 1, 1, 1};
// The tutorials that these actions complete.
constexpr int kEquipTutorial = 11;
constexpr int kLevelUpTutorial = 12;

}  // namespace

// The view is built in the body, when the base class has set up the area and tables_ is filled.
EquipManager::EquipManager(std::shared_ptr<CollectionContext> context, EquipTables tables)
    : CollectionScreen("EquipManager", std::move(context)), tables_(std::move(tables)) {
  BuildView();
}

// Sets up the preset pointer on first use. The vector belongs to the game manager, so a write
// through the result changes the preset itself.
std::vector<int>* EquipManager::equipStoneBOX() const {
  if (gm_.equipStoneBOX == nullptr) gm_.EquipStonePresetInit();
  return gm_.equipStoneBOX;
}

// Returns a copy: a later write to the preset does not show in it, and changing it equips nothing.
std::vector<int> EquipManager::PartSlots(int part) const {
  const std::vector<int>& preset = *equipStoneBOX();
  std::vector<int> slots;
  slots.reserve(equip::kSlotsPerPart);
  for (int i = 0; i < equip::kSlotsPerPart; ++i) slots.push_back(preset[equip::SlotIndex(part, i)]);
  return slots;
}

// Does the same reset as a tab opening, then reports to the home that this screen is set up.
void EquipManager::HomeStartInit_Equip() {
  HomeInit_Equip();
  links_.InitFinish("EquipManager");
}

// Brings the tab back to a known state: windows closed, no stone chosen, no preset copy under way.
// The selected part is kept.
void EquipManager::HomeInit_Equip() {
  HideAllWindows();
  selectedEquipStoneId = kNoStone;
  copyPresetsSelectBool = false;
  copyPresetsSourceNum = 0;
  presetsPageBlockBool = false;
  // The step, its flag and the blocker are reset together, so that the tab does not open still
  // blocked.
  pageBlock_.Stop();
  if (blockers_[4] != nullptr) blockers_[4]->SetActive(false);
  // Shows the page that holds the current preset: preset 4 is on page 0, preset 5 on page 1.
  presetsPageNum = gm_.SD.equipStonePresetNum_SD > 4 ? 1 : 0;
  EquipCanvasSet();
}

void EquipManager::HideAllWindows() {
  for (widgets::Window* w : {equipWindow_, stoneSelectWindow_, equipCheckWindow0_, equipCheckWindow1_,
                             statusWindow_, batchMargeWindow_, singleMargeWindow_, singleBatchWindow_,
                             margeResultWindow_, margeDetailWindow_, decompositionWindow_, renameWindow_}) {
    if (w != nullptr) w->SetActive(false);
  }
  if (equipWindowStone_ != nullptr) equipWindowStone_->SetActive(false);
  if (equipCheckWindowStone_ != nullptr) equipCheckWindowStone_->SetActive(false);
}

// The parts come first because their redraw cleans up the presets, and the stone list then
// subtracts the cleaned slots from the owned counts. The list also jumps back to its top.
void EquipManager::EquipCanvasSet() {
  EquipCanvasSet_Equip();
  EquipCanvasSet_StoneList();
  PresetsCanvasSet();
  stoneScroll_->SetOffset(0);
}

// Keeps the frame rarity in equipRareBOX, where SelectEquipOpen later reads it to colour the level
// text.
int EquipManager::EquipRareCheck(int part) {
  equipRareBOX[part] = equip::FrameRarity(PartSlots(part));
  return equipRareBOX[part];
}

void EquipManager::EquipCanvasSet_Equip() {
  // Must run before the slots are read below, so that the cards show the presets after the
  // cleanup. The save is made only when the cleanup returns true.
  if (gm_.CleanupAllEquipStonePresets()) gm_.DataSave();
  for (int part = 0; part < Part::Count; ++part) {
    PartCard& card = parts_[part];
    int frame = EquipRareCheck(part);
    card.frame->tint = widgets::RarityColor(frame);
    card.level->SetText(fmt::format("Lv {}", gm_.SD.equipLevelBOX_SD[part]));
    card.mark->SetActive(part == selectEquip);
    std::vector<int> slots = PartSlots(part);
    for (int i = 0; i < equip::kSlotsPerPart; ++i) card.slots[i]->Show(StoneLookOf(gm_, slots[i], false));
  }
}

// Copies left for the selected part: with 3 owned and 2 in its slots, 1 is shown. Slots of other
// parts do not lower the count.
int EquipManager::StoneCountShown(int id) const {
  int count = gm_.GetStoneCount(id);
  for (int slot : PartSlots(selectEquip)) count -= slot == id;
  return count;
}

void EquipManager::EquipCanvasSet_StoneList() {
  partName_->SetText(gm_.ReturnPartsNameSTR(selectEquip));
  myStoneList = equip::BuildMyStoneListByEquip_Bucket(gm_, selectEquip);
  int length = static_cast<int>(myStoneList.size());
  int k = std::min(std::max(nowListCount, length), kListEntries);
  nowListCount = length;
  int shown = 0;
  // Tile e always stands for myStoneList[e], since a tap looks the id up by that index. Stones
  // without a spare copy therefore leave a hidden tile, and stones past kListEntries get none.
  for (int e = 0; e < kListEntries; ++e) {
    widgets::StoneTile& tile = *listTiles_[e];
    tile.SetSelected(false);
    if (e >= k || e >= length) {
      tile.SetActive(false);
      continue;
    }
    int id = myStoneList[e];
    int count = StoneCountShown(id);
    // Every copy already sits in this part's slots.
    tile.SetActive(count > 0);
    if (count <= 0) continue;
    tile.Show(StoneLookWithCount(gm_, id, count, false));
    ++shown;
  }
  emptyListText_->SetActive(shown == 0);
  // Lay the shown entries out in list order.
  constexpr int kColumns = 5;
  // Placing by a running count closes the gaps of hidden tiles. The seventh shown tile (place 6)
  // lands in column 1, row 1, centred at x 146, y 144.
  constexpr float kCell = 92;
  int place = 0;
  for (int e = 0; e < kListEntries; ++e) {
    widgets::StoneTile& tile = *listTiles_[e];
    if (!tile.ActiveSelf()) continue;
    tile.position = {kCell / 2 + 8 + (place % kColumns) * kCell, kCell / 2 + 6 + (place / kColumns) * kCell};
    ++place;
  }
  // Rows are rounded up: 7 shown tiles need (7 + 4) / 5 = 2 rows, a height of 196.
  stoneScroll_->SetContentHeight(12 + ((place + kColumns - 1) / kColumns) * kCell);
}

void EquipManager::Obj_SelectEquipButton(int part) {
  Sound(UiSound::Open);
  SelectEquipOpen(part);
}

// The first tap on another part only selects it and redraws the tab; a tap on the part already
// selected opens its window. Calling it with the selected part also refreshes a window that is
// open, which levelling up and taking a stone out make use of.
void EquipManager::SelectEquipOpen(int part) {
  if (part != selectEquip) {
    selectEquip = part;
    EquipCanvasSet();
    return;
  }
  int level = gm_.SD.equipLevelBOX_SD[part];
  int n = static_cast<int>(tables_.equip_requiredPaper.size());
  equipWindow_->SetTitle(gm_.ReturnPartsNameSTR(part));
  equipLevel_->SetText(fmt::format("Lv {}", level));
  equipLevel_->EditStyle().color = widgets::RarityColor(equipRareBOX[part]);
  bool attack = equip::IsAttackPart(part);
  equipBonusLabel_->SetText(T(attack ? CollectionText::AttackBonus : CollectionText::HpBonus));
  // The costs are indexed by the current level, and a level has a successor only while level + 1
  // is inside the table. With 10 rows, level 8 still shows costs and level 9 shows Max.
  if (level + 1 < n) {
    equipBonus_->SetText(fmt::format("Lv {}  +{}\n     ↓↓\nLv {}  +{}", level, tables_.Bonus(part, level),
                                     level + 1, tables_.Bonus(part, level + 1)));
    int papers = gm_.SD.equipPaperBOX_SD[part];
    equipPapers_->SetText(fmt::format("{} / {}", papers, tables_.equip_requiredPaper[level]));
    equipCoins_->SetText(fmt::format("{}", tables_.equip_requiredCoin[level]));
    equipPapers_->EditStyle().color = papers >= tables_.equip_requiredPaper[level] ? kWhite : kShort;
    equipCoins_->EditStyle().color =
        gm_.SD.myMoney_Long >= tables_.equip_requiredCoin[level] ? kWhite : kShort;
  } else {
    equipBonus_->SetText(attack ? fmt::format("Lv {}(Max)\n     +{}", level, tables_.Bonus(part, level))
                                : fmt::format("Lv {}(Max)\n+{}", level, tables_.Bonus(part, level)));
    equipPapers_->SetText("-");
    equipCoins_->SetText("-");
    // Clears the red that a part short of papers or coins may have left on these labels.
    equipPapers_->EditStyle().color = equipCoins_->EditStyle().color = kWhite;
  }
  ShowPartWindowSlots(equipSlots_, part);
  // The slot tiles were just drawn unselected, so the chosen slot and its detail are dropped to
  // match.
  selectedEquipNum = -1;
  equipWindowStone_->SetActive(false);
  if (!equipWindow_->ActiveSelf()) equipWindow_->Open();
}

// Fills the slots of the part window and of the slot chooser alike. Empty slots cannot be tapped,
// and any selection mark is removed.
void EquipManager::ShowPartWindowSlots(std::array<widgets::StoneTile*, 5>& tiles, int part) {
  std::vector<int> slots = PartSlots(part);
  for (int i = 0; i < equip::kSlotsPerPart; ++i) {
    tiles[i]->Show(StoneLookOf(gm_, slots[i]));
    tiles[i]->interactable = slots[i] != kNoStone;
    tiles[i]->SetSelected(false);
  }
}

void EquipManager::Button_EquipUpgrade() {
  int part = selectEquip;
  int level = gm_.SD.equipLevelBOX_SD[part];
  // The check comes before any cost is read below, and a refusal returns with nothing spent.
  switch (equip::CheckLevelUp(tables_, level, gm_.SD.equipPaperBOX_SD[part], gm_.SD.myMoney_Long)) {
    case equip::LevelUp::MaxLevel:
      Sound(UiSound::Bad);
      links_.PopUp(T(CollectionText::MaxLevel));
      return;
    case equip::LevelUp::NotEnough:
      Sound(UiSound::Bad);
      links_.PopUp(T(CollectionText::NotEnough));
      return;
    case equip::LevelUp::Ok:
      break;
  }
  Sound(UiSound::Good);
  // Both costs belong to the level being left, so the local copy is used and the saved level is
  // raised only after them.
  gm_.SD.equipPaperBOX_SD[part] -= tables_.equip_requiredPaper[level];
  gm_.UseCoin(tables_.equip_requiredCoin[level]);
  gm_.SD.equipLevelBOX_SD[part] = level + 1;
  gm_.DataSave();
  SelectEquipOpen(part);
  links_.MoneyUpdate();
  EquipCanvasSet_Equip();
  // Starts a pop that Update shrinks by 1.5 a second, so it lasts about 0.27 seconds.
  parts_[part].level->scale = {1.4f, 1.4f};
  if (gm_.nowChapter == kLevelUpTutorial) links_.Tutorial(true);
}

// Tapping the chosen slot again closes its detail; an empty slot is ignored.
void EquipManager::Obj_SelectStoneButton_Equip(int slot) {
  if (slot == selectedEquipNum) {
    Sound(UiSound::Close);
    selectedEquipNum = -1;
    equipSlots_[slot]->SetSelected(false);
    equipWindowStone_->SetActive(false);
    return;
  }
  int id = PartSlots(selectEquip)[slot];
  if (id == kNoStone) return;
  Sound(UiSound::Normal);
  gm_.selectedStoneId = id;
  // Remembered so that ToggleLockOf can tell whether this detail needs a new lock mark.
  equipWindowShownId_ = id;
  equipWindowStone_->Show(StoneDetailOf(gm_, id));
  for (int i = 0; i < equip::kSlotsPerPart; ++i) equipSlots_[i]->SetSelected(i == slot);
  selectedEquipNum = slot;
  equipWindowStone_->SetActive(true);
}

void EquipManager::Button_UnEquipStone() {
  // Without a chosen slot there is nothing to take out.
  if (selectedEquipNum < 0 || selectedEquipNum >= equip::kSlotsPerPart) return;
  Sound(UiSound::Close);
  // Taken before SelectEquipOpen, which sets selectedEquipNum back to -1.
  int index = equip::SlotIndex(selectEquip, selectedEquipNum);
  (*equipStoneBOX())[index] = kNoStone;
  engine::LogInfo("Stoneはずす完了！  equipStoneBOX_SD[{}] = [{}]", index, kNoStone);
  // Refreshes the part window, while EquipCanvasSet below redraws the tab, where the freed copy
  // counts as available again.
  SelectEquipOpen(selectEquip);
  gm_.DataSave();
  EquipCanvasSet();
}

void EquipManager::Obj_SelectStoneButton_StoneList(int entry) {
  if (entry < 0 || entry >= static_cast<int>(myStoneList.size())) return;
  Sound(UiSound::Normal);
  for (auto* tile : listTiles_) tile->SetSelected(false);
  listTiles_[entry]->SetSelected(true);
  int id = myStoneList[entry];
  gm_.selectedStoneId = id;
  // Kept apart from gm_.selectedStoneId, which looking at another stone's detail overwrites.
  selectedEquipStoneId = id;
  listStoneDetail_->Show(StoneDetailOf(gm_, id));
  if (!stoneSelectWindow_->ActiveSelf()) stoneSelectWindow_->Open();
}

// Decides how the chosen stone gets into the selected part: refused, put straight into a free
// slot, confirmed as a replacement, or placed in a slot that the player picks.
void EquipManager::Button_EquipStoneCheck() {
  int part = selectEquip;
  // The window equips the stone it shows, whatever other detail was looked at since.
  int stone = selectedEquipStoneId;
  gm_.selectedStoneId = stone;
  // Forgets a slot chosen earlier in the part window; otherwise the chooser could equip into it
  // without a new choice.
  selectedEquipNum = -1;
  std::vector<int> slots = PartSlots(part);
  equip::EquipCheck check = equip::CheckEquip(part, slots, stone);
  switch (check.outcome) {
    case equip::EquipCheck::AlreadyInPart:
      engine::LogInfo("Check_StoneID NG  selectedStoneId = [{}] equipStoneBOX_SD[{}] = [{}]", stone,
                      equip::SlotIndex(part, check.slot), stone);
      Sound(UiSound::Bad);
      links_.PopUp(T(CollectionText::AlreadyEquipped));
      return;
    case equip::EquipCheck::Replace: {
      // Nothing is written yet: the slot is only noted for Button_EquipStone, and the window asks
      // first.
      selectedEquipNum = check.slot;
      int old = slots[check.slot];
      // The text names what differs: the monsters when the kinds are not the same, otherwise the
      // two rarities.
      bool monster = stone_id::KindOf(old) != stone_id::KindOf(stone);
      equipCheckNGText_->SetText(
          monster ? gm_.ReturnMonNameSTR_fromID(old) + " → " + gm_.ReturnMonNameSTR_fromID(stone)
                  : gm_.ReturnRareNameSTR_fromID(old) + " → " + gm_.ReturnRareNameSTR_fromID(stone));
      engine::LogInfo(
          "Check_StoneType NG  selectedEquipNum = [{}] selectedStoneId = [{}] equipStoneBOX_SD[{}] = [{}]",
          check.slot, stone, equip::SlotIndex(part, check.slot), old);
      Sound(UiSound::Open);
      equipCheckWindow0_->Open();
      return;
    }
    case equip::EquipCheck::FreeSlot:
      selectedEquipNum = check.slot;
      engine::LogInfo("Check_StoneSpace 空きあり selectedEquipNum = [{}]", check.slot);
      Button_EquipStone();
      return;
    case equip::EquipCheck::ChooseSlot:
      Sound(UiSound::Open);
      // The chooser opens with no slot marked, and Button_EquipStone refuses until one is tapped.
      ShowPartWindowSlots(chooserSlots_, part);
      equipCheckWindowStone_->SetActive(false);
      equipCheckWindow1_->Open();
      return;
  }
}

// Marks the slot to be overwritten and shows the stone now in it; a second tap on the same slot
// takes the choice back.
void EquipManager::Obj_SelectEquipStoneButton_StoneList(int slot) {
  if (slot == selectedEquipNum) {
    Sound(UiSound::Close);
    selectedEquipNum = -1;
    chooserSlots_[slot]->SetSelected(false);
    equipCheckWindowStone_->SetActive(false);
    return;
  }
  Sound(UiSound::Normal);
  int id = PartSlots(selectEquip)[slot];
  // From here gm_.selectedStoneId names the stone to be replaced, while selectedEquipStoneId still
  // holds the new one.
  gm_.selectedStoneId = id;
  chooserShownId_ = id;
  equipCheckWindowStone_->Show(StoneDetailOf(gm_, id));
  for (int i = 0; i < equip::kSlotsPerPart; ++i) chooserSlots_[i]->SetSelected(i == slot);
  selectedEquipNum = slot;
  equipCheckWindowStone_->SetActive(true);
}

// The final step of equipping. It needs selectedEquipNum and selectedEquipStoneId to be set, and
// overwrites whatever the slot held.
void EquipManager::Button_EquipStone() {
  if (selectedEquipNum < 0) {
    links_.PopUp(T(CollectionText::ChooseFirst));
    return;
  }
  Sound(UiSound::Good);
  int index = equip::SlotIndex(selectEquip, selectedEquipNum);
  (*equipStoneBOX())[index] = selectedEquipStoneId;
  engine::LogInfo("Stone装着完了！  equipStoneBOX_SD[{}] = [{}] selectedStoneId = [{}]", index,
                  selectedEquipStoneId, gm_.selectedStoneId);
  links_.PopUp(T(CollectionText::StoneEquipped));
  // Either path may have led here, so the confirm window and the chooser are both closed, along
  // with the stone's own window.
  equipCheckWindow0_->SetActive(false);
  equipCheckWindow1_->SetActive(false);
  equipCheckWindowStone_->SetActive(false);
  stoneSelectWindow_->SetActive(false);
  gm_.DataSave();
  EquipCanvasSet();
  // Flashes after the redraw, when the tile already shows the new stone.
  parts_[selectEquip].slots[selectedEquipNum]->Flash();
  if (gm_.nowChapter == kEquipTutorial) links_.Tutorial(true);
}

// Refreshes only the lock marks in the owned list, the single-merge list and the merge results,
// without rebuilding them. Each loop stops at the shorter of tiles and ids, as the two can differ
// in length.
void EquipManager::Button_LockStatusCheck() {
  for (int e = 0; e < kListEntries && e < static_cast<int>(myStoneList.size()); ++e) {
    if (listTiles_[e]->ActiveSelf()) listTiles_[e]->SetLocked(gm_.IsStoneLocked(myStoneList[e]));
  }
  const std::vector<int>& craftable = gm_.craftableStoneList;
  for (int e = 0; e < static_cast<int>(singleTiles_.size()) && e < static_cast<int>(craftable.size()); ++e) {
    if (singleTiles_[e]->ActiveSelf()) singleTiles_[e]->SetLocked(gm_.IsStoneLocked(craftable[e]));
  }
  for (int e = 0; e < kResultEntries && e < static_cast<int>(margeList.size()); ++e) {
    if (resultTiles_[e]->ActiveSelf()) resultTiles_[e]->SetLocked(gm_.IsStoneLocked(margeList[e]));
  }
}

void EquipManager::Button_StoneLockToggle() { ToggleLockOf(gm_.selectedStoneId); }

void EquipManager::ToggleLockOf(int stoneId) {
  if (stoneId == kNoStone || stoneId < 0) return;
  Sound(UiSound::Open);
  gm_.selectedStoneId = stoneId;
  // The toggle takes no id, so the stone is handed over in gm_.selectedStoneId above. The callback
  // does nothing because the marks are redrawn below.
  gm_.StoneToggleLock_ByImage([](const Sprite&) {});
  bool locked = gm_.IsStoneLocked(stoneId);
  // One lock covers every rarity of the kind: each detail that shows one of them follows.
  const std::pair<widgets::StoneDetail*, int> shown[] = {{listStoneDetail_, selectedEquipStoneId},
                                                         {equipWindowStone_, equipWindowShownId_},
                                                         {equipCheckWindowStone_, chooserShownId_},
                                                         {margeDetail_, margeShownId_}};
  for (const auto& [detail, id] : shown) {
    // The id is tested first, so that no key is taken from an empty detail.
    if (id != kNoStone && id >= 0 && stone_id::LockKey(id) == stone_id::LockKey(stoneId))
      detail->SetLocked(locked);
  }
  // The part window and the chooser both show the selected part, so one set of slots serves both.
  std::vector<int> slots = PartSlots(selectEquip);
  for (int i = 0; i < equip::kSlotsPerPart; ++i) {
    if (slots[i] == kNoStone) continue;
    equipSlots_[i]->SetLocked(gm_.IsStoneLocked(slots[i]));
    chooserSlots_[i]->SetLocked(gm_.IsStoneLocked(slots[i]));
  }
  Button_LockStatusCheck();
}

void EquipManager::StoneStatusOpen() {
  Sound(UiSound::Open);
  statusText_->SetText(equip::StoneStatusText(gm_, *equipStoneBOX()));
  // The text is set first, as its size decides the height. In a view 400 high, a text of 300 gives
  // 400 and one of 500 gives 524, so the content is never shorter than the view.
  float height = std::max(statusScroll_->size.y, statusText_->TextSize().y + 24);
  statusText_->size.y = height;
  statusScroll_->SetContentHeight(height);
  statusScroll_->SetOffset(0);
  statusWindow_->Open();
}

void EquipManager::Update(float dt) {
  CollectionScreen::Update(dt);
  // The rename input is polled each frame while its window is open.
  if (renameWindow_ != nullptr && renameWindow_->ActiveSelf()) RenamePresets_InputChange();
  // A part's level text settles back after its level-up pop.
  for (PartCard& card : parts_) {
    // Shrinks in even steps and stops at 1: from 1.4, a frame of 0.1 seconds gives 1.25.
    if (card.level != nullptr && card.level->scale.x > 1)
      card.level->scale = engine::Vec2{1, 1} * std::max(1.0f, card.level->scale.x - dt * 1.5f);
  }
}

}  // namespace cardfort
