/*
 * Drives the eight preset slots, shown four to a page: choosing, copying and renaming them.
 * PresetsCanvasSet draws the bar from the page number, the current preset and the copy mode, so
 * the handlers change that state first and call it afterwards. While the copy mode is on, a tap on
 * a preset button names the destination instead of switching to it. Switching and copying both end
 * in AfterPresetChange, which closes the windows and forgets the selected part and stone.
 */
#include <fmt/format.h>

#include "collection/equip/equip_manager.h"
#include "core/gm.h"
#include "engine/utf8.h"

namespace cardfort {
namespace {

constexpr int kPresetsPerPage = 4;
constexpr int kNameUnits = 8;  // UTF-16 units
constexpr double kPageBlockSeconds = 0.15;
constexpr engine::Color kCurrent{0, 1, 1, 1};

// Strips ASCII blanks at both ends; blanks alone give an empty string. In UTF-8 these bytes do not
// occur inside a longer character, so none is cut in half.
std::string Trimmed(const std::string& text) {
  const char* blanks = " \t\r\n\v\f";
  size_t first = text.find_first_not_of(blanks);
  if (first == std::string::npos) return "";
  size_t last = text.find_last_not_of(blanks);
  return text.substr(first, last - first + 1);
}

}  // namespace

bool EquipManager::IsPresetUnlocked(int preset) const {
  return equip::IsPresetUnlocked(preset, gm_.SD.finishStage);
}

void EquipManager::PresetsCanvasSet() {
  int current = gm_.SD.equipStonePresetNum_SD;
  for (int b = 0; b < kPresetsPerPage; ++b) {
    // Presets count from 1: on page 1 the third button (b = 2) is 1 * 4 + 2 + 1 = 7.
    int n = presetsPageNum * kPresetsPerPage + b + 1;
    presetButtons_[b]->SetText(gm_.GetEquipStonePresetName(n));
    presetButtons_[b]->TextLabel().EditStyle().color = n == current ? kCurrent : engine::Color{1, 1, 1, 1};
    presetButtons_[b]->SetKind(n == current ? widgets::ButtonKind::Blue : widgets::ButtonKind::Violet);
    presetMarks_[b]->SetActive(n == current);
  }
  pageDown_->SetActive(presetsPageNum == 1);
  pageUp_->SetActive(presetsPageNum == 0);
  int stage = gm_.SD.finishStage;
  // The stages repeat those in equip::IsPresetUnlocked and must change together with them. They
  // concern presets 2 to 4, hence the test for the first page.
  blockers_[0]->SetActive(presetsPageNum == 0 && stage < 5);
  blockers_[1]->SetActive(presetsPageNum == 0 && stage < 10);
  blockers_[2]->SetActive(presetsPageNum == 0 && stage < 20);
  blockers_[3]->SetActive(false);
  for (int i = 5; i <= 7; ++i) blockers_[i]->SetActive(copyPresetsSelectBool);
  presetLabel_->SetText(fmt::format("Slot {}", current));
  if (renameCounter_ != nullptr) renameCounter_->SetText("");
  copyLabel_->SetActive(copyPresetsSelectBool);
  copyLabel_->SetText(copyPresetsSelectBool ? fmt::format("slot {}  {}\n{}", copyPresetsSourceNum,
                                                          gm_.GetEquipStonePresetName(copyPresetsSourceNum),
                                                          T(CollectionText::CopyHint))
                                            : "");
}

void EquipManager::Button_PresetsUp() {
  Sound(UiSound::Open);
  presetsPageNum = 1;
  PresetsCanvasSet();
  // A block still running from the last page turn would otherwise lift the new one before its time
  // is up.
  pageBlock_.Stop();
  pageBlock_ = engine_.Steps().Start(*this, PageBlock());
}

void EquipManager::Button_PresetsDown() {
  Sound(UiSound::Open);
  presetsPageNum = 0;
  PresetsCanvasSet();
  pageBlock_.Stop();
  pageBlock_ = engine_.Steps().Start(*this, PageBlock());
}

engine::Step EquipManager::PageBlock() {
  presetsPageBlockBool = true;
  blockers_[4]->SetActive(true);
  co_await engine::Seconds(kPageBlockSeconds);
  presetsPageBlockBool = false;
  blockers_[4]->SetActive(false);
}

void EquipManager::AfterPresetChange() {
  HideAllWindows();
  selectedEquipNum = -1;
  selectedEquipStoneId = kNoStone;
  gm_.selectedStoneId = kNoStone;
  EquipCanvasSet();
}

void EquipManager::ChangePresets(int button) {
  int n = presetsPageNum * kPresetsPerPage + std::clamp(button - 1, 0, 3) + 1;
  // Tested before the lock and the current preset, because CopyPresets_Play makes its own checks
  // on the destination.
  if (copyPresetsSelectBool) {
    CopyPresets_Play(n);
    return;
  }
  if (!IsPresetUnlocked(n)) {
    Sound(UiSound::Bad);
    return;
  }
  if (n == gm_.SD.equipStonePresetNum_SD) {
    Sound(UiSound::Close);
    return;
  }
  Sound(UiSound::Open);
  gm_.ChangeEquipStonePreset(n);
  AfterPresetChange();
}

void EquipManager::CopyPresets_Open() {
  Sound(UiSound::Open);
  copyPresetsSelectBool = true;
  copyPresetsSourceNum = gm_.SD.equipStonePresetNum_SD;
  renameWindow_->SetActive(false);
  PresetsCanvasSet();
}

void EquipManager::CopyPresets_Play(int preset) {
  if (!copyPresetsSelectBool) {
    CopyPresets_Open();
    return;
  }
  int n = std::clamp(preset, 1, 8);
  // A locked slot, or the source itself, is refused with the copy mode still on, so the player can
  // tap another.
  if (!IsPresetUnlocked(n)) {
    Sound(UiSound::Bad);
    return;
  }
  if (n == copyPresetsSourceNum) {
    Sound(UiSound::Bad);
    links_.PopUp("Copy Error");
    return;
  }
  std::vector<int> source = gm_.GetEquipStoneBOXByPreset(copyPresetsSourceNum);
  // This copies the stones of the slots, not the preset's name.
  gm_.GetEquipStoneBOXByPreset(n) = source;
  copyPresetsSelectBool = false;
  copyPresetsSourceNum = 0;
  Sound(UiSound::Good);
  gm_.ChangeEquipStonePreset(n);
  AfterPresetChange();
}

void EquipManager::CopyPresetsCancelButton() {
  Sound(UiSound::Close);
  copyPresetsSelectBool = false;
  copyPresetsSourceNum = 0;
  PresetsCanvasSet();
}

void EquipManager::RenamePresets_Open() {
  Sound(UiSound::Open);
  copyPresetsSelectBool = false;
  copyPresetsSourceNum = 0;
  presetsInputField_->SetText(gm_.GetEquipStonePresetName(gm_.SD.equipStonePresetNum_SD));
  renameWindow_->Open();
  PresetsCanvasSet();
  // Has to follow PresetsCanvasSet, which blanks the counter.
  RenamePresets_InputChange();
}

void EquipManager::RenamePresets_InputChange() {
  // A character outside the basic plane takes two units, so four of them fill the name just as
  // eight Latin letters do. Ten letters are cut to eight and the counter reads 8/8.
  std::string cut = engine::TruncateUtf16(presetsInputField_->Text(), kNameUnits);
  if (cut != presetsInputField_->Text()) presetsInputField_->SetText(cut);
  renameCounter_->SetText(fmt::format("{}/{}", engine::Utf16Length(cut), kNameUnits));
}

void EquipManager::RenamePresets_Play() {
  // Applies the limit once more to the text as it stands now. The cut comes before the trim, so
  // blanks at the ends use up some of the eight units.
  RenamePresets_InputChange();
  std::string name = Trimmed(presetsInputField_->Text());
  if (name.empty()) {
    Sound(UiSound::Bad);
    return;
  }
  gm_.SetEquipStonePresetName(gm_.SD.equipStonePresetNum_SD, name);
  gm_.DataSave();
  Sound(UiSound::Good);
  renameWindow_->SetActive(false);
  PresetsCanvasSet();
}

}  // namespace cardfort
