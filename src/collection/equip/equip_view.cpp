/*
 * Builds the widgets of the equipment screen and keeps pointers to those that later redraws must
 * change. BuildView lays out the area from the preset bar down to the stone list, adds the
 * blockers, and then lets the four other builders make the popup windows. Labels with changing
 * text start blank and the list tiles start hidden, to be filled by the refresh methods. The click
 * handlers hold no logic of their own: they call a method of the manager, and a tile passes its
 * position, not a stone id.
 */
#include <fmt/format.h>

#include "collection/equip/equip_manager.h"
#include "collection/ui_kit.h"
#include "core/gm.h"
#include "engine/ui/image.h"

namespace cardfort {
namespace {

using engine::Vec2;
using widgets::ButtonKind;
namespace palette = widgets::palette;

// Anchors are fractions of the parent. With kTop, x counts from the middle and y downward from the
// upper edge.
constexpr Vec2 kTop{0.5f, 0};
constexpr Vec2 kTopLeft{0, 0};
constexpr int kColumns = 5;

// A blocker over part of the screen, with an optional note on it.
engine::Blocker& AddBlock(engine::Node& parent, Vec2 size, Vec2 position, const std::string& note) {
  // A block with a note hides what it covers, so that the note never stands over other words.
  auto& block = parent.Add<engine::Blocker>(engine::Color::Hex(0x1c1430, note.empty() ? 0.78f : 1.0f));
  block.size = size;
  block.anchor = kTop;
  block.position = position;
  // Puts the block over the ordinary widgets of the area. The copy label takes 21 to stay readable
  // above it.
  block.order = 20;
  if (!note.empty()) ui::AddLabel(block, note, widgets::TextOf(14), size - Vec2{6, 6}, {0, 0});
  // Starts hidden; PresetsCanvasSet and PageBlock switch the blocks on when they are needed.
  block.SetActive(false);
  return block;
}

}  // namespace

void EquipManager::BuildView() {
  engine::Node& area = Area();
  float width = area.size.x;

  // The preset bar.
  pageDown_ = &ui::AddButton(engine_, area, "Button_PresetsDown", "◀", ButtonKind::Violet, {44, 44}, {26, 26},
                             kTopLeft);
  // PresetsCanvasSet shows one of the two page buttons at a time: this one on page 1, the other on
  // page 0.
  pageDown_->onClick = [this] { Button_PresetsDown(); };
  pageUp_ = &ui::AddButton(engine_, area, "Button_PresetsUp", "▶", ButtonKind::Violet, {44, 44},
                           {width - 26, 26}, kTopLeft);
  pageUp_->onClick = [this] { Button_PresetsUp(); };
  constexpr const char* kStageNotes[] = {"5", "10", "20"};
  for (int b = 0; b < 4; ++b) {
    // The centres fall at -153, -51, 51 and 153, even about the middle, and buttons 96 wide leave
    // gaps of 6.
    Vec2 at{-153 + b * 102.0f, 26};
    auto& button = ui::AddButton(engine_, area, fmt::format("ChangePresets:{}", b + 1), "",
                                 ButtonKind::Violet, {96, 44}, at, kTop, 16);
    // b is captured by value because the loop variable is gone when the tap comes. The number
    // passed is a place on the page, from 1 to 4; ChangePresets adds the page.
    button.onClick = [this, b] { ChangePresets(b + 1); };
    presetButtons_[b] = &button;
    auto& mark = ui::AddPanel(engine_, button, palette::kGold, {40, 6}, {0, 20});
    presetMarks_[b] = &mark;
    // Preset 1 is open from the start and gets no lock. Button b uses blocker b - 1, so the second
    // button has blocker 0 with the note for stage 5.
    if (b >= 1) {
      // AddBlock adds the label as the first child, and does so just when the note is not empty.
      // The front() call below relies on both.
      engine::Blocker& block =
          AddBlock(area, {96, 44}, at, WithNumber(T(CollectionText::StageShort), kStageNotes[b - 1]));
      // The padlock over its note, so that a long note (in either language) keeps clear of it.
      engine::Node& note = *block.Children().front();
      note.size.y = 30;
      note.position = {0, 9};
      block.Add<widgets::Padlock>(engine_, 20).position = {0, -11};
      blockers_[b - 1] = &block;
    }
  }
  blockers_[3] = &AddBlock(area, {0, 0}, {0, 0}, "");  // unused; kept so every blocker index exists
  // Lies over the preset bar, from y 0 to 52, while PageBlock runs, so that a quick second tap
  // does not land on a button whose preset has just changed.
  blockers_[4] = &AddBlock(area, {width, 52}, {0, 26}, "");
  // Much fainter than the usual 0.78, so the names of the new page can be read through it.
  blockers_[4]->tint.a = 0.2f;
  presetLabel_ = &ui::AddLabel(area, "", widgets::TextOf(18, palette::kGold, engine::Align::Start), {110, 40},
                               {16, 78}, kTopLeft);
  // With the pivot on the left edge, x = 16 is where the text begins, whatever the width of the
  // label.
  presetLabel_->pivot = {0, 0.5f};
  auto& copy = ui::AddButton(engine_, area, "CopyPresets_Open", T(CollectionText::Copy), ButtonKind::Blue,
                             {100, 44}, {-60, 78}, kTop, 17);
  copy.onClick = [this] { CopyPresets_Open(); };
  auto& rename = ui::AddButton(engine_, area, "RenamePresets_Open", T(CollectionText::Rename),
                               ButtonKind::Blue, {110, 44}, {50, 78}, kTop, 17);
  rename.onClick = [this] { RenamePresets_Open(); };
  auto& stats = ui::AddButton(engine_, area, "StoneStatusOpen", T(CollectionText::Stats), ButtonKind::Green,
                              {110, 44}, {170, 78}, kTop, 17);
  stats.onClick = [this] { StoneStatusOpen(); };

  // The six parts, each with its level and five slots.
  constexpr Vec2 kCard{164, 120};
  for (int part = 0; part < Part::Count; ++part) {
    // Three cards to a row: part 4 is in column 1 of row 1, so x = 0 and y = 170 + 128 = 298.
    Vec2 at{(part % 3 - 1) * 172.0f, 170 + (part / 3) * 128.0f};
    // Shares the card's centre and is 12 units larger, which leaves a gold rim of 6 on each side.
    // The pointer is kept in the part's view so that the rim can be switched.
    auto& mark = ui::AddPanel(engine_, area, palette::kGold, kCard + Vec2{12, 12}, at, kTop, 18);
    auto& card = ui::AddButton(engine_, area, fmt::format("Equip_SelectEquipButton:{}", part), "",
                               ButtonKind::Violet, kCard, at, kTop);
    card.onClick = [this, part] { Obj_SelectEquipButton(part); };
    PartCard& view = parts_[part];
    view.button = &card;
    view.mark = &mark;
    // The frame rarity shows as a band in its colour under the part's name.
    view.frame = &ui::AddPanel(engine_, card, engine::Color{1, 1, 1, 1}, {120, 8}, {0, -26}, {0.5f, 0.5f}, 4);
    ui::AddLabel(card, gm_.ReturnPartsNameSTR(part), widgets::TextOf(18), {140, 26}, {0, -44});
    view.level = &ui::AddLabel(card, "", widgets::TextOf(22, palette::kGold), {140, 30}, {0, -4});
    for (int i = 0; i < equip::kSlotsPerPart; ++i) {
      auto& slot = card.Add<widgets::StoneTile>(engine_, "Slot", Vec2{28, 28});
      // The small tiles just display what is equipped; the tap belongs to the card.
      slot.interactable = false;
      // Five tiles of 28 at steps of 29 take 144 units, which fits the card's 164.
      slot.position = {(i - 2) * 29.0f, 28};
      view.slots[i] = &slot;
    }
  }

  // The selected part's stones and the merge buttons.
  partName_ = &ui::AddLabel(area, "", widgets::TextOf(22, palette::kCream, engine::Align::Start), {150, 40},
                            {18, 392}, kTopLeft);
  partName_->pivot = {0, 0.5f};
  auto& batch = ui::AddButton(engine_, area, "BatchMarge_Open", T(CollectionText::BatchUpgrade),
                              ButtonKind::Blue, {150, 44}, {10, 392}, kTop, 16);
  batch.onClick = [this] { BatchMarge_Open(); };
  auto& single = ui::AddButton(engine_, area, "Button_SingleMarge_Open", T(CollectionText::SingleMerge),
                               ButtonKind::Gold, {150, 44}, {172, 392}, kTop, 16);
  single.onClick = [this] { Button_SingleMarge_Open(); };
  float listTop = 420;
  // The list takes the height left under y 420, but at least 200. An area 900 high gives 900 - 420
  // - 6 = 474.
  float listHeight = std::max(200.0f, area.size.y - listTop - 6);
  // The panel is placed by its centre and the scroll area by its top edge. With a list height of
  // 474 the panel runs from y 416 to 898 and the list from 420 to 894, a margin of 4 at both ends.
  ui::AddPanel(engine_, area, engine::Color::Hex(0x2e2150), {484, listHeight + 8},
               {0, listTop - 4 + (listHeight + 8) / 2}, kTop, 16);
  stoneScroll_ = &ui::AddScroll(area, {476, listHeight}, {0, listTop}, kTop);
  stoneScroll_->pivot = {0.5f, 0};
  // The tiles are made up front and reused, so kListEntries limits how many stones can be shown.
  // Each keeps its index, and the handler finds out at the tap which stone stands there.
  for (int e = 0; e < kListEntries; ++e) {
    auto& tile = stoneScroll_->Content().Add<widgets::StoneTile>(
        engine_, fmt::format("StoneList_Select:{}", e), Vec2{84, 84});
    tile.anchor = kTopLeft;
    tile.onClick = [this, e] { Obj_SelectStoneButton_StoneList(e); };
    tile.SetActive(false);
    listTiles_.push_back(&tile);
  }
  emptyListText_ =
      &ui::AddLabel(area, T(CollectionText::Stones) + " 0", widgets::TextOf(18, engine::Color::Hex(0xb8b0c8)),
                    {300, 40}, {0, listTop + 60}, kTop);
  // Blockers 5 to 7 go up together in the copy mode. This one covers the part cards from y 104 to
  // 368, and number 7 covers 52 to 104 directly above it. The preset bar above y 52 stays free,
  // because the destination is tapped there.
  blockers_[5] = &AddBlock(area, {width, 264}, {0, 236}, "");
  blockers_[6] = &AddBlock(area, {width, listHeight + 60}, {0, listTop - 40 + (listHeight + 60) / 2}, "");
  blockers_[7] = &AddBlock(area, {width, 52}, {0, 78}, "");
  copyLabel_ = &ui::AddLabel(area, "", widgets::TextOf(18, palette::kIce), {340, 80}, {-70, 236}, kTop);
  // The label is a sibling of the blockers, not a child, so it needs the higher order to show over
  // blocker 5.
  copyLabel_->order = 21;
  // As a child of blocker 5 the button comes and goes with the copy mode and needs no switching of
  // its own.
  auto& cancel = ui::AddButton(engine_, *blockers_[5], "CopyPresetsCancelButton", T(CollectionText::Cancel),
                               ButtonKind::Red, {120, 44}, {180, 0});
  cancel.onClick = [this] { CopyPresetsCancelButton(); };

  // The windows are attached to the manager and not to the area, so their frames are placed
  // against the whole screen.
  BuildPartWindow();
  BuildStoneWindows();
  BuildMergeWindows();
  BuildPresetWindows();
}

void EquipManager::BuildPartWindow() {
  equipWindow_ = &ui::AddWindow(engine_, *this, "equipWindow", "", {500, 700});
  // Windows stack by these numbers: 110 for the part and merge windows, 120 and 130 for the stone
  // and check windows, and up to 170 for the breakdown. A new window needs a higher number than
  // the one it opens over.
  equipWindow_->order = 110;
  // Its title ribbon rises above the frame: on the screen's middle it would tuck under the header.
  equipWindow_->Frame().position.y = (top_ - bottom_) / 2;
  engine::Node& body = equipWindow_->Body();
  equipLevel_ = &ui::AddLabel(body, "", widgets::TextOf(30, palette::kGold), {200, 40}, {0, 22}, kTop);
  equipBonusLabel_ = &ui::AddLabel(body, "", widgets::TextOf(18, palette::kIce), {200, 30}, {-110, 70}, kTop);
  equipBonus_ = &ui::AddLabel(body, "", widgets::TextOf(20), {200, 96}, {-110, 136}, kTop);
  // The icon, 28 wide, ends at x = 54 and its label starts at 55. The coin row below repeats the
  // spacing 40 units lower.
  ui::AddIcon(engine_, body, ui::Icon::Paper, 28, {40, 92}, kTop);
  equipPapers_ = &ui::AddLabel(body, "", widgets::TextOf(20, palette::kCream, engine::Align::Start),
                               {130, 30}, {120, 92}, kTop);
  ui::AddIcon(engine_, body, ui::Icon::Coin, 28, {40, 132}, kTop);
  equipCoins_ = &ui::AddLabel(body, "", widgets::TextOf(20, palette::kCream, engine::Align::Start), {130, 30},
                              {120, 132}, kTop);
  auto& up = ui::AddButton(engine_, body, "Button_EquipUpgrade", T(CollectionText::LevelUp), ButtonKind::Gold,
                           {200, 54}, {100, 186}, kTop, 22);
  up.onClick = [this] { Button_EquipUpgrade(); };
  for (int i = 0; i < equip::kSlotsPerPart; ++i) {
    auto& tile =
        body.Add<widgets::StoneTile>(engine_, fmt::format("Equip_SelectStoneButton:{}", i), Vec2{80, 80});
    tile.anchor = kTop;
    // The centres run from -176 to 176, and tiles of 80 at steps of 88 leave gaps of 8. The slot
    // chooser and the merge result use the same spacing.
    tile.position = {(i - 2) * 88.0f, 270};
    tile.onClick = [this, i] { Obj_SelectStoneButton_Equip(i); };
    equipSlots_[i] = &tile;
  }
  equipWindowStone_ = &body.Add<widgets::StoneDetail>(engine_, "equipWindow_stone", Vec2{450, 262});
  equipWindowStone_->anchor = kTop;
  equipWindowStone_->position = {0, 454};
  // The id is read from the member when the lock is tapped. Capturing its value here would fix the
  // stone that was set while the window was being built.
  equipWindowStone_->onLock = [this] { ToggleLockOf(equipWindowShownId_); };
  // The button goes into the action row of the detail widget, which lets the same widget carry
  // Unequip here and Equip and Decompose in the stone window.
  auto& unequip = ui::AddButton(engine_, equipWindowStone_->Actions(), "Button_UnEquipStone",
                                T(CollectionText::Unequip), ButtonKind::Red, {160, 46}, {0, 0});
  unequip.onClick = [this] { Button_UnEquipStone(); };
}

void EquipManager::BuildStoneWindows() {
  stoneSelectWindow_ =
      &ui::AddWindow(engine_, *this, "stoneSelectWindow", T(CollectionText::Stones), {500, 380});
  stoneSelectWindow_->order = 120;
  listStoneDetail_ =
      &stoneSelectWindow_->Body().Add<widgets::StoneDetail>(engine_, "listStone", Vec2{460, 270});
  listStoneDetail_->anchor = kTop;
  listStoneDetail_->position = {0, 140};
  // Uses selectedEquipStoneId, the same id that the breakdown handlers read, so the lock and the
  // breakdown act on one stone.
  listStoneDetail_->onLock = [this] { ToggleLockOf(selectedEquipStoneId); };
  auto& equipButton = ui::AddButton(engine_, listStoneDetail_->Actions(), "Button_EquipStoneCheck",
                                    T(CollectionText::Equip), ButtonKind::Gold, {180, 48}, {90, 0});
  equipButton.onClick = [this] { Button_EquipStoneCheck(); };
  auto& breakDown =
      ui::AddButton(engine_, listStoneDetail_->Actions(), "Button_DecompositionOpen",
                    T(CollectionText::Decompose), ButtonKind::Red, {160, 48}, {-110, 0}, {0.5f, 0.5f}, 17);
  breakDown.onClick = [this] { Button_DecompositionOpen(); };

  // Asks before a stone is replaced. The second check window below is for the other case, a part
  // whose slots are all full.
  equipCheckWindow0_ =
      &ui::AddWindow(engine_, *this, "equipCheckWindow_0", T(CollectionText::ReplaceTitle), {460, 300});
  equipCheckWindow0_->order = 130;
  equipCheckNGText_ = &ui::AddLabel(equipCheckWindow0_->Body(), "", widgets::TextOf(26, palette::kGold),
                                    {400, 80}, {0, 60}, kTop);
  auto& replace = ui::AddButton(engine_, equipCheckWindow0_->Body(), "Button_EquipStone",
                                T(CollectionText::Replace), ButtonKind::Gold, {200, 54}, {0, 160}, kTop);
  replace.onClick = [this] { Button_EquipStone(); };

  equipCheckWindow1_ =
      &ui::AddWindow(engine_, *this, "equipCheckWindow_1", T(CollectionText::ChooseSlotTitle), {500, 560});
  equipCheckWindow1_->order = 130;
  engine::Node& chooser = equipCheckWindow1_->Body();
  ui::AddLabel(chooser, T(CollectionText::ChooseSlotHint), widgets::TextOf(17), {440, 30}, {0, 16}, kTop);
  for (int i = 0; i < equip::kSlotsPerPart; ++i) {
    auto& tile = chooser.Add<widgets::StoneTile>(
        engine_, fmt::format("StoneList_SelectEquipStoneButton:{}", i), Vec2{80, 80});
    tile.anchor = kTop;
    tile.position = {(i - 2) * 88.0f, 80};
    tile.onClick = [this, i] { Obj_SelectEquipStoneButton_StoneList(i); };
    chooserSlots_[i] = &tile;
  }
  equipCheckWindowStone_ =
      &chooser.Add<widgets::StoneDetail>(engine_, "equipCheckWindow_stone", Vec2{450, 220});
  equipCheckWindowStone_->anchor = kTop;
  equipCheckWindowStone_->position = {0, 240};
  equipCheckWindowStone_->onLock = [this] { ToggleLockOf(chooserShownId_); };
  auto& ok = ui::AddButton(engine_, chooser, "Button_EquipStone", T(CollectionText::Decide), ButtonKind::Gold,
                           {200, 50}, {0, 392}, kTop);
  // Both check windows confirm through this one method and pass it no slot, so the target slot has
  // to be settled before the tap.
  ok.onClick = [this] { Button_EquipStone(); };

  statusWindow_ = &ui::AddWindow(engine_, *this, "StatusWindow", T(CollectionText::StatsTitle), {500, 640});
  statusWindow_->order = 130;
  statusScroll_ = &ui::AddScroll(statusWindow_->Body(), {450, 510}, {0, 0}, kTop);
  statusScroll_->pivot = {0.5f, 0};
  statusText_ = &ui::AddLabel(statusScroll_->Content(), "", ui::BodyText(18), {430, 500}, {10, 10}, kTopLeft);
  // Held by its upper left corner, so a longer text grows downward from a fixed first line.
  statusText_->pivot = {0, 0};
  // A long summary keeps its letter size and is reached by scrolling; with shrinking on, it would
  // be squeezed into the label's 500 units.
  statusText_->EditStyle().shrinkToFit = false;
}

void EquipManager::BuildMergeWindows() {
  batchMargeWindow_ =
      &ui::AddWindow(engine_, *this, "batchMargeWindow", T(CollectionText::BatchUpgrade), {500, 520});
  batchMargeWindow_->order = 110;
  engine::Node& batch = batchMargeWindow_->Body();
  // AddLabel returns the label, so its pivot can be set on the spot. Held by its top edge, the
  // hint runs from y 10 to 80, clear of the panel that starts at 90.
  ui::AddLabel(batch, T(CollectionText::BatchUpgradeHint), ui::BodyText(17), {440, 70}, {0, 10}, kTop)
      .pivot = {0.5f, 0};
  ui::AddPanel(engine_, batch, engine::Color::Hex(0x2e2150), {440, 170}, {0, 175}, kTop);
  batchText_ = &ui::AddLabel(batch, "", widgets::TextOf(22, palette::kGold), {420, 160}, {0, 175}, kTop);
  auto& toggle = ui::AddButton(engine_, batch, "BatchMarge_ToggleLegendOwned", "", ButtonKind::Grey,
                               {440, 54}, {0, 300}, kTop);
  toggle.onClick = [this] { BatchMarge_ToggleLegendOwned(); };
  // The box ends at x = -175 and the caption starts at -165, so the two do not touch.
  auto& box = ui::AddPanel(engine_, toggle, palette::kCream, {30, 30}, {-190, -3});
  // The tick follows the option stored in gm_: RefreshBatchMarge shows or hides it, and the click
  // handler of the toggle does not touch it directly.
  batchLegendCheck_ = &ui::AddLabel(box, "✔", widgets::TextOf(24, palette::kGreen), {30, 30}, {0, 0});
  ui::AddLabel(toggle, T(CollectionText::IncludeLocked),
               widgets::TextOf(15, palette::kCream, engine::Align::Start), {370, 44}, {20, -3});
  // The pointer is kept because RefreshBatchMarge disables and dims the button when there is
  // nothing to merge.
  batchPlayButton_ = &ui::AddButton(engine_, batch, "BatchMarge_Play", T(CollectionText::Upgrade),
                                    ButtonKind::Gold, {220, 56}, {0, 380}, kTop, 22);
  batchPlayButton_->onClick = [this] { BatchMarge_Play(); };

  // It stands in the room between the header and the tab bar, 752 high on the squattest screen, instead
  // of on the screen's middle, where its title would tuck under the header.
  singleMargeWindow_ =
      &ui::AddWindow(engine_, *this, "singleMargeWindow", T(CollectionText::SingleMerge), {510, 670});
  singleMargeWindow_->order = 110;
  // The free room's middle lies half the difference of the two bars away from the screen's middle:
  // a header of 100 and a tab bar of 60 move the frame down by 20.
  singleMargeWindow_->Frame().position.y = (top_ - bottom_) / 2;
  engine::Node& single = singleMargeWindow_->Body();
  ui::AddLabel(single, T(CollectionText::SingleMergeHint), widgets::TextOf(16), {450, 28}, {0, 12}, kTop);
  ui::AddPanel(engine_, single, engine::Color::Hex(0x2e2150), {460, 470}, {0, 265}, kTop);
  // Runs from y 34 to 496 inside a panel from 30 to 500. Five cells of 88 and the left margin of
  // 6, as SingleMarge_Open places them, need 446 of the 452 units of width.
  singleScroll_ = &ui::AddScroll(single, {452, 462}, {0, 34}, kTop);
  singleScroll_->pivot = {0.5f, 0};
  for (int e = 0; e < kListEntries; ++e) {
    auto& tile = singleScroll_->Content().Add<widgets::StoneTile>(
        engine_, fmt::format("SingleList_Select:{}", e), Vec2{80, 80});
    tile.anchor = kTopLeft;
    // The index refers to gm_.craftableStoneList, which SingleMarge_Open rebuilds together with
    // these tiles, so the two stay in step.
    tile.onClick = [this, e] { Obj_SelectStoneButton_SingleList(e); };
    tile.SetActive(false);
    singleTiles_.push_back(&tile);
  }
  auto& merge = ui::AddButton(engine_, single, "SingleMarge_Play", T(CollectionText::MergeOne),
                              ButtonKind::Gold, {210, 56}, {110, 542}, kTop, 22);
  merge.onClick = [this] { SingleMarge_Play(); };
  // Has no caption yet, because SingleMarge_Open sets it by language each time it runs.
  singleMargeAllButton_ = &ui::AddButton(engine_, single, "SingleMarge_OpenAllConfirm", "", ButtonKind::Blue,
                                         {190, 56}, {-110, 542}, kTop, 17);
  singleMargeAllButton_->onClick = [this] { SingleMarge_OpenAllConfirm(); };

  singleBatchWindow_ =
      &ui::AddWindow(engine_, *this, "singleBatchWindow", T(CollectionText::MergeAllConfirm), {440, 300});
  // Above the single-merge window at 110, where the question is asked, and below the result window
  // at 150, which follows a yes.
  singleBatchWindow_->order = 140;
  singleBatchText_ = &ui::AddLabel(singleBatchWindow_->Body(), "", widgets::TextOf(24, palette::kGold),
                                   {380, 60}, {0, 50}, kTop);
  auto& yes = ui::AddButton(engine_, singleBatchWindow_->Body(), "SingleMarge_PlayAll",
                            T(CollectionText::Yes), ButtonKind::Gold, {150, 52}, {90, 150}, kTop);
  yes.onClick = [this] { SingleMarge_PlayAll(); };
  auto& no = ui::AddButton(engine_, singleBatchWindow_->Body(), "SingleMarge_CloseAllConfirm",
                           T(CollectionText::No), ButtonKind::Grey, {150, 52}, {-90, 150}, kTop);
  no.onClick = [this] { SingleMarge_CloseAllConfirm(); };

  margeResultWindow_ =
      &ui::AddWindow(engine_, *this, "margeResultWindow", T(CollectionText::MergeResult), {500, 480});
  margeResultWindow_->order = 150;
  // Closing the window by its own control takes the same path as the button at its foot, so the
  // return to the single-merge list does not depend on how the player leaves.
  margeResultWindow_->onClose = [this] { Button_MargeResult_Close(); };
  engine::Node& result = margeResultWindow_->Body();
  for (int e = 0; e < kResultEntries; ++e) {
    auto& tile = result.Add<widgets::StoneTile>(engine_, fmt::format("MargeList_Select:{}", e), Vec2{80, 80});
    tile.anchor = kTop;
    // Entry 7 is in column 2 of row 1: x = 0 and y = 54 + 90 = 144. The row comes from an integer
    // division, so the brackets must keep it apart from the float factor.
    tile.position = {(e % kColumns - 2) * 88.0f, 54 + (e / kColumns) * 90.0f};
    tile.onClick = [this, e] { Obj_SelectStoneButton_MargeList(e); };
    resultTiles_[e] = &tile;
  }
  // Shown after the merge of one chosen stone and hidden after a batch upgrade or a merge of all,
  // through MargeDummyOn and MargeDummyOff.
  resultSingleNote_ = &ui::AddLabel(result, T(CollectionText::SingleMergeHint), widgets::TextOf(16),
                                    {440, 30}, {0, 300}, kTop);
  auto& done = ui::AddButton(engine_, result, "Button_MargeResult_Close", T(CollectionText::Decide),
                             ButtonKind::Gold, {200, 52}, {0, 350}, kTop);
  done.onClick = [this] { Button_MargeResult_Close(); };

  margeDetailWindow_ =
      &ui::AddWindow(engine_, *this, "margeDetailWindow", T(CollectionText::Description), {500, 340});
  // ShowMergeDetail opens this window from the single-merge list and from the result, so it must
  // stand above 150, the higher of the two.
  margeDetailWindow_->order = 160;
  margeDetailWindow_->closeOnOutsideTap = true;
  margeDetail_ =
      &margeDetailWindow_->Body().Add<widgets::StoneDetail>(engine_, "margeDetail", Vec2{460, 230});
  margeDetail_->anchor = kTop;
  margeDetail_->position = {0, 118};
  margeDetail_->onLock = [this] { ToggleLockOf(margeShownId_); };

  decompositionWindow_ =
      &ui::AddWindow(engine_, *this, "decompositionWindow", T(CollectionText::DecomposeTitle), {440, 320});
  decompositionWindow_->order = 170;
  ui::AddLabel(decompositionWindow_->Body(), T(CollectionText::DecomposeHint), widgets::TextOf(17), {400, 30},
               {0, 20}, kTop);
  ui::AddIcon(engine_, decompositionWindow_->Body(), ui::Icon::Piece, 44, {-40, 84}, kTop);
  // Filled by Button_DecompositionOpen at each opening, since the number of pieces depends on the
  // rarity of the stone.
  decompositionValueText_ = &ui::AddLabel(decompositionWindow_->Body(), "",
                                          widgets::TextOf(30, palette::kGold), {120, 44}, {30, 84}, kTop);
  auto& play = ui::AddButton(engine_, decompositionWindow_->Body(), "Button_DecompositionPlay",
                             T(CollectionText::Decompose), ButtonKind::Red, {200, 54}, {0, 170}, kTop);
  play.onClick = [this] { Button_DecompositionPlay(); };
}

void EquipManager::BuildPresetWindows() {
  renameWindow_ =
      &ui::AddWindow(engine_, *this, "PresetsRenameWindow", T(CollectionText::RenameTitle), {460, 300});
  renameWindow_->order = 130;
  engine::TextStyle typed = widgets::InkTextOf(22);
  // The player may type characters that would otherwise be read as formatting; with markup off
  // they appear as typed.
  typed.markup = false;
  presetsInputField_ = &renameWindow_->Body().Add<engine::InputField>("presetsInputField", typed);
  presetsInputField_->size = {320, 50};
  presetsInputField_->anchor = kTop;
  presetsInputField_->position = {0, 50};
  auto& fieldBack = ui::AddPanel(engine_, renameWindow_->Body(), palette::kCream, {330, 56}, {0, 50}, kTop);
  // Added after the field but meant as its background, so the order of -1 puts it behind. It is
  // larger than the field by 5 units at the sides and 3 above and below.
  fieldBack.order = -1;
  // PresetsCanvasSet tests this pointer for null before it blanks the counter, so the bar can be
  // drawn before this label exists.
  renameCounter_ = &ui::AddLabel(renameWindow_->Body(), "", widgets::TextOf(16), {80, 30}, {190, 50}, kTop);
  auto& decide = ui::AddButton(engine_, renameWindow_->Body(), "RenamePresets_Play",
                               T(CollectionText::Decide), ButtonKind::Gold, {200, 54}, {0, 150}, kTop);
  decide.onClick = [this] { RenamePresets_Play(); };
}

}  // namespace cardfort
