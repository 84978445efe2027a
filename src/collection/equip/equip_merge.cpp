/*
 * Runs the two ways of merging stones, the batch upgrade and the single merge, and the breaking
 * down of a stone into pieces. GM works on the inventory; the code here picks the stone, turns
 * result codes into messages and redraws the windows. The merges end alike: the new ids go into
 * margeList, MargeListEdit counts them and fills the result tiles, the stone list is redrawn and
 * the result window opens. margeResultSource remembers which kind of merge opened that window, so
 * that closing it can return to the single-merge list.
 */
#include <fmt/format.h>

#include "collection/equip/equip_manager.h"
#include "collection/stone_looks.h"
#include "core/counters.h"
#include "core/gm.h"

namespace cardfort {
namespace {

constexpr int kMergeTutorial = 13;
// Compared as text with the preview string: a preview of "99999" means that nothing can be merged.
constexpr int kNoMergeCandidates = 99999;

// Legend pieces that one copy of a stone breaks into, as the window shows them.
const char* PiecesShown(int stoneId) {
  int r = stone_id::RarityOf(stoneId);
  return r == Rarity::Legend ? "× 1" : r >= Rarity::Oparts ? "× 3" : "× 0";
}

}  // namespace

void EquipManager::BatchMarge_Open() {
  RefreshBatchMarge();
  Sound(UiSound::Open);
  batchMargeWindow_->Open();
}

void EquipManager::RefreshBatchMarge() {
  std::string preview = gm_.Stone_UpGradeStoneCheck();
  bool nothing = preview == std::to_string(kNoMergeCandidates);
  batchText_->SetText(nothing ? T(CollectionText::NothingToMerge) : preview);
  batchPlayButton_->interactable = !nothing;
  batchPlayButton_->SetDimmed(nothing);
  batchLegendCheck_->SetActive(gm_.op_includeLegendOwnedStonesInBatchUpgrade);
}

// The refresh redraws the check mark and asks GM for the preview again under the new option.
void EquipManager::BatchMarge_ToggleLegendOwned() {
  gm_.op_includeLegendOwnedStonesInBatchUpgrade = !gm_.op_includeLegendOwnedStonesInBatchUpgrade;
  gm_.SaveOptionData();
  Sound(UiSound::Normal);
  RefreshBatchMarge();
}

void EquipManager::BatchMarge_Play() {
  margeList.clear();
  margeList = gm_.Stone_UpgradeStone();
  // The batch window stays open in this case. margeList is empty too, so the range check of the
  // result tiles refuses a tap.
  if (margeList.empty()) {
    links_.PopUp("Error E1\nno marge stone");
    Sound(UiSound::Bad);
    return;
  }
  Sound(UiSound::Good);
  MargeDummyOff();
  // Needs margeList filled already, because the counters and the result tiles are both taken from
  // it.
  MargeListEdit();
  EquipCanvasSet_StoneList();
  batchMargeWindow_->SetActive(false);
  margeDetailWindow_->SetActive(false);
  margeResultSource = MargeResultSource::Batch;
  margeResultWindow_->Open();
}

void EquipManager::Button_SingleMarge_Open() {
  SingleMarge_Open();
  // The list was rebuilt just now. When it is empty the window is open all the same, and the
  // message says why it shows nothing.
  if (gm_.craftableStoneList.empty()) {
    links_.PopUp(T(CollectionText::NothingToMerge));
    Sound(UiSound::Bad);
  } else {
    Sound(UiSound::Open);
  }
}

// Rebuilds the craftable list and drops the selection, so an index from before the call must not
// be used afterwards. It serves to open the window, to refresh it after a merge and to come back
// from the result.
void EquipManager::SingleMarge_Open() {
  gm_.BuildCraftableStoneList();
  singleMargeAllButton_->interactable = true;
  singleMargeAllButton_->SetText(Language() == 0 ? "一括個別合成" : T(CollectionText::SingleMerge));
  gm_.selectedStoneId = kNoStone;
  singleSelected_ = -1;
  margeShownId_ = kNoStone;
  margeDetailWindow_->SetActive(false);
  singleScroll_->SetOffset(0);
  const std::vector<int>& list = gm_.craftableStoneList;
  int length = static_cast<int>(list.size());
  int k = std::min(std::max(singleListCount, length), kListEntries);
  singleListCount = length;
  constexpr int kColumns = 5;
  constexpr float kCell = 88;
  for (int e = 0; e < kListEntries; ++e) {
    widgets::StoneTile& tile = *singleTiles_[e];
    tile.SetSelected(false);
    bool shown = e < k && e < length;
    tile.SetActive(shown);
    if (!shown) continue;
    tile.Show(StoneLookWithCount(gm_, list[e], gm_.GetStoneCount(list[e]), false));
    // Entry 7 falls in column 2 of row 1: x = 44 + 6 + 176 = 226 and y = 50 + 88 = 138.
    tile.position = {kCell / 2 + 6 + (e % kColumns) * kCell, kCell / 2 + 6 + (e / kColumns) * kCell};
  }
  // Rounds up to whole rows: 12 stones need (12 + 4) / 5 = 3 rows, so the height is 12 + 264 =
  // 276.
  singleScroll_->SetContentHeight(12 + ((std::min(length, kListEntries) + kColumns - 1) / kColumns) * kCell);
  if (!singleMargeWindow_->ActiveSelf()) singleMargeWindow_->Open();
}

// margeShownId_ keeps the displayed stone apart from gm_.selectedStoneId, which other handlers
// reset. SingleMarge_Play and the lock button of the detail read it.
void EquipManager::ShowMergeDetail(int stoneId) {
  gm_.selectedStoneId = stoneId;
  margeShownId_ = stoneId;
  margeDetail_->Show(StoneDetailOf(gm_, stoneId));
  if (!margeDetailWindow_->ActiveSelf()) margeDetailWindow_->Open();
}

void EquipManager::Obj_SelectStoneButton_SingleList(int entry) { SelectSingleMargeStone(entry, true); }

void EquipManager::SelectSingleMargeStone(int entry, bool sound) {
  const std::vector<int>& list = gm_.craftableStoneList;
  if (entry < 0 || entry >= static_cast<int>(list.size())) return;
  if (sound) Sound(UiSound::Normal);
  for (auto* tile : singleTiles_) tile->SetSelected(false);
  singleTiles_[entry]->SetSelected(true);
  singleSelected_ = entry;
  resultSelected_ = -1;
  ShowMergeDetail(list[entry]);
}

void EquipManager::SingleMarge_Play() {
  // The merge acts on the stone the detail shows.
  int stone = singleSelected_ >= 0 ? margeShownId_ : kNoStone;
  // A stone tapped in the result window sets singleSelected_ to -1, so it is refused here although
  // margeShownId_ holds it.
  if (stone == kNoStone) {
    links_.PopUp(T(CollectionText::ChooseFirst));
    Sound(UiSound::Bad);
    return;
  }
  gm_.selectedStoneId = stone;
  margeList.clear();
  gm_.ResetStoneNewBoolBOX(1);
  int made = gm_.CraftStone(stone, 0, true);
  // The two negative codes are refusals; another value is taken as the id of the new stone and
  // shown as the result.
  if (made == -2 || made == -1) {
    links_.PopUp(made == -2 ? "Error E3\nHigh rare stone" : "Error E2\nno marge stone");
    Sound(UiSound::Bad);
    return;
  }
  Sound(UiSound::Good);
  margeList = {made};
  MargeDummyOn();
  MargeListEdit();
  // The merge has changed the stone counts, so the craftable list has to be built again before the
  // player returns to it.
  SingleMarge_Open();
  EquipCanvasSet_StoneList();
  if (gm_.nowChapter == kMergeTutorial) links_.Tutorial(true);
  margeDetailWindow_->SetActive(false);
  margeResultSource = MargeResultSource::Single;
  margeResultWindow_->Open();
}

void EquipManager::SingleMarge_OpenAllConfirm() {
  gm_.selectedStoneId = kNoStone;
  singleSelected_ = -1;
  for (auto* tile : singleTiles_) tile->SetSelected(false);
  int n = gm_.GetCraftAllStoneCount();
  singleBatchText_->SetText(Language() == 0 ? fmt::format("合成対象数：{}", n)
                                            : fmt::format("Total merges: {}", n));
  margeDetailWindow_->SetActive(false);
  singleBatchWindow_->Open();
  Sound(UiSound::Open);
}

void EquipManager::SingleMarge_CloseAllConfirm() {
  singleBatchWindow_->SetActive(false);
  Sound(UiSound::Open);
}

void EquipManager::SingleMarge_PlayAll() {
  // The window is hidden before the merge runs, so a second tap that arrives late ends here and
  // merges nothing.
  if (!singleBatchWindow_->ActiveSelf()) return;
  if (gm_.GetCraftAllStoneCount() == 0) {
    singleBatchText_->SetText(Language() == 0 ? "合成対象数：0" : "Total merges: 0");
    Sound(UiSound::Bad);
    return;
  }
  singleBatchWindow_->SetActive(false);
  margeList = gm_.CraftAllStones();
  Sound(UiSound::Good);
  MargeDummyOff();
  MargeListEdit();
  SingleMarge_Open();
  EquipCanvasSet_StoneList();
  if (gm_.nowChapter == kMergeTutorial) links_.Tutorial(true);
  gm_.DataSave();
  margeDetailWindow_->SetActive(false);
  margeResultSource = MargeResultSource::Single;
  margeResultWindow_->Open();
}

// Call it once per merge, since each call adds the size of margeList to the weekly, monthly and
// total counters. The counters take the full size even when there are more ids than result tiles.
void EquipManager::MargeListEdit() {
  int n = static_cast<int>(margeList.size());
  gm_.QuestDailyClear(DailyQuest::Merge);
  gm_.SD.quest_W_IntBOX[WeeklyCounter::Merges] += n;
  gm_.SD.quest_M_IntBOX[MonthlyCounter::Merges] += n;
  gm_.SD.batchCount += n;
  for (int e = 0; e < kResultEntries; ++e) {
    widgets::StoneTile& tile = *resultTiles_[e];
    tile.SetSelected(false);
    tile.SetActive(e < n);
    if (e >= n) continue;
    int id = margeList[e];
    // The new mark is looked up by position in the result, not by stone id, so margeList must keep
    // the order in which GM filled it.
    tile.Show(StoneLookWithCount(gm_, id, gm_.GetStoneCount(id), gm_.IsStoneNewBool(e)));
    tile.Flash();
  }
  resultSelected_ = -1;
}

void EquipManager::MargeDummyOn() { resultSingleNote_->SetActive(true); }
void EquipManager::MargeDummyOff() { resultSingleNote_->SetActive(false); }

void EquipManager::Obj_SelectStoneButton_MargeList(int entry) {
  if (entry < 0 || entry >= static_cast<int>(margeList.size()) || entry >= kResultEntries) return;
  Sound(UiSound::Normal);
  for (auto* tile : resultTiles_) tile->SetSelected(false);
  resultTiles_[entry]->SetSelected(true);
  resultSelected_ = entry;
  singleSelected_ = -1;
  ShowMergeDetail(margeList[entry]);
}

void EquipManager::Button_MargeResult_Close() {
  Sound(UiSound::Open);
  margeResultWindow_->SetActive(false);
  margeDetailWindow_->SetActive(false);
  // A single merge leads back to its list, with the first stone chosen silently for the next
  // merge. After a batch upgrade nothing is reopened.
  if (margeResultSource == MargeResultSource::Single) {
    SingleMarge_Open();
    if (gm_.craftableStoneList.empty()) {
      gm_.selectedStoneId = kNoStone;
    } else {
      SelectSingleMargeStone(0, false);
    }
  }
  // With the source cleared, closing again does not bring the single-merge window back.
  margeResultSource = MargeResultSource::None;
}

void EquipManager::Button_DecompositionOpen() {
  // The window breaks down the stone of the detail it was opened from.
  gm_.selectedStoneId = selectedEquipStoneId;
  decompositionValueText_->SetText(PiecesShown(selectedEquipStoneId));
  Sound(UiSound::Open);
  decompositionWindow_->Open();
}

void EquipManager::Button_DecompositionPlay() {
  int stone = selectedEquipStoneId;
  gm_.selectedStoneId = stone;
  if (stone == kNoStone || stone_id::RarityOf(stone) < Rarity::Legend) {
    links_.PopUp(T(CollectionText::BelowLegend));
    Sound(UiSound::Bad);
    return;
  }
  // The call is given no stone id; the choice is handed over in gm_.selectedStoneId, set above.
  int code = gm_.Decomposition(true);
  if (code != 0) {
    links_.PopUp(fmt::format("Error\nDecomposition E{}", code));
    Sound(UiSound::Bad);
    return;
  }
  Sound(UiSound::Good);
  links_.PopUp(T(CollectionText::Decomposed));
  EquipCanvasSet_StoneList();
  decompositionWindow_->SetActive(false);
  // If that was the last copy, the detail has nothing left to describe and closes; otherwise it is
  // redrawn from the new state.
  if (gm_.GetStoneCount(stone) <= 0) {
    stoneSelectWindow_->SetActive(false);
  } else {
    listStoneDetail_->Show(StoneDetailOf(gm_, stone));
  }
}

}  // namespace cardfort
