#pragma once

#include <array>
#include <string>
#include <vector>

#include "collection/collection_screen.h"
#include "collection/equip/equip_rules.h"
#include "core/save_data.h"
#include "engine/step.h"
#include "engine/ui/input_field.h"
#include "engine/ui/scroll_view.h"
#include "widgets/game_button.h"
#include "widgets/stone_detail.h"
#include "widgets/stone_tile.h"
#include "widgets/window.h"

namespace cardfort {

// Which merge filled the result window.
enum class MargeResultSource { None = 0, Batch = 1, Single = 2 };

// The equipment tab: six parts with levels and five stone slots each in the current preset, the owned
// stones of the selected part, and the merge, decomposition and preset windows. Its topics live in their
// own files: equipping (equip_manager.cpp), merging and breaking down (equip_merge.cpp), presets
// (equip_presets.cpp) and the view (equip_view.cpp).
class EquipManager : public CollectionScreen {
 public:
  EquipManager(std::shared_ptr<CollectionContext> context, EquipTables tables);

  static constexpr int kListEntries = 100;
  static constexpr int kResultEntries = 15;

  // Home start and tab opening.
  void HomeStartInit_Equip();
  void HomeInit_Equip();

  // Redraws.
  void EquipCanvasSet();
  void EquipCanvasSet_Equip();
  void EquipCanvasSet_StoneList();
  int EquipRareCheck(int part);

  // Equipping.
  void Obj_SelectEquipButton(int part);
  void SelectEquipOpen(int part);
  void Button_EquipUpgrade();
  void Obj_SelectStoneButton_Equip(int slot);
  void Button_UnEquipStone();
  void Obj_SelectStoneButton_StoneList(int entry);
  void Button_EquipStoneCheck();
  void Obj_SelectEquipStoneButton_StoneList(int slot);
  void Button_EquipStone();
  void Button_LockStatusCheck();
  void StoneStatusOpen();
  void Button_StoneLockToggle();
  // Toggles the lock of the stone a detail shows.
  void ToggleLockOf(int stoneId);

  // Merging and breaking down.
  void BatchMarge_Open();
  void RefreshBatchMarge();
  void BatchMarge_ToggleLegendOwned();
  void BatchMarge_Play();
  void Button_SingleMarge_Open();
  void SingleMarge_Open();
  void Obj_SelectStoneButton_SingleList(int entry);
  void SelectSingleMargeStone(int entry, bool sound);
  void SingleMarge_Play();
  void SingleMarge_OpenAllConfirm();
  void SingleMarge_CloseAllConfirm();
  void SingleMarge_PlayAll();
  void Obj_SelectStoneButton_MargeList(int entry);
  void Button_MargeResult_Close();
  void Button_DecompositionOpen();
  void Button_DecompositionPlay();
  void MargeListEdit();

  // Presets.
  void Button_PresetsUp();
  void Button_PresetsDown();
  void ChangePresets(int button);
  void CopyPresets_Open();
  void CopyPresets_Play(int preset);
  void CopyPresetsCancelButton();
  void RenamePresets_Open();
  void RenamePresets_InputChange();
  void RenamePresets_Play();
  void PresetsCanvasSet();
  bool IsPresetUnlocked(int preset) const;

  void Update(float dt) override;

  // State (read by tests and the home).
  int selectEquip = 0;
  int selectedEquipNum = -1;
  int selectedEquipStoneId = kNoStone;
  std::array<int, 6> equipRareBOX{};
  int nowListCount = 0;
  int singleListCount = 0;
  bool copyPresetsSelectBool = false;
  int copyPresetsSourceNum = 0;
  int presetsPageNum = 0;
  bool presetsPageBlockBool = false;
  MargeResultSource margeResultSource = MargeResultSource::None;
  std::vector<int> margeList;
  std::vector<int> myStoneList;  // the ids behind the stone list's entries

  const EquipTables& Tables() const { return tables_; }

 private:
  void BuildView();
  void BuildPartWindow();
  void BuildStoneWindows();
  void BuildMergeWindows();
  void BuildPresetWindows();

  std::vector<int> PartSlots(int part) const;
  void ShowPartWindowSlots(std::array<widgets::StoneTile*, 5>& tiles, int part);
  void HideAllWindows();
  void AfterPresetChange();
  void ShowMergeDetail(int stoneId);
  void MargeDummyOn();
  void MargeDummyOff();
  engine::Step PageBlock();
  int StoneCountShown(int id) const;

  EquipTables tables_;
  std::vector<int>* equipStoneBOX() const;

  // Main view.
  struct PartCard {
    widgets::GameButton* button;
    engine::Panel* frame;
    engine::Label* level;
    engine::Node* mark;
    std::array<widgets::StoneTile*, 5> slots;
  };
  std::array<PartCard, 6> parts_{};
  engine::Label* partName_ = nullptr;
  engine::ScrollView* stoneScroll_ = nullptr;
  std::vector<widgets::StoneTile*> listTiles_;
  engine::Label* emptyListText_ = nullptr;
  std::array<widgets::GameButton*, 4> presetButtons_{};
  std::array<engine::Node*, 4> presetMarks_{};
  widgets::GameButton* pageUp_ = nullptr;
  widgets::GameButton* pageDown_ = nullptr;
  engine::Label* presetLabel_ = nullptr;
  engine::Label* copyLabel_ = nullptr;
  std::array<engine::Node*, 8> blockers_{};

  // Part window and the stone windows.
  widgets::Window* equipWindow_ = nullptr;
  engine::Label* equipLevel_ = nullptr;
  engine::Label* equipBonusLabel_ = nullptr;
  engine::Label* equipBonus_ = nullptr;
  engine::Label* equipPapers_ = nullptr;
  engine::Label* equipCoins_ = nullptr;
  std::array<widgets::StoneTile*, 5> equipSlots_{};
  widgets::StoneDetail* equipWindowStone_ = nullptr;
  widgets::Window* stoneSelectWindow_ = nullptr;
  widgets::StoneDetail* listStoneDetail_ = nullptr;
  widgets::Window* equipCheckWindow0_ = nullptr;
  engine::Label* equipCheckNGText_ = nullptr;
  widgets::Window* equipCheckWindow1_ = nullptr;
  std::array<widgets::StoneTile*, 5> chooserSlots_{};
  widgets::StoneDetail* equipCheckWindowStone_ = nullptr;
  widgets::Window* statusWindow_ = nullptr;
  engine::Label* statusText_ = nullptr;
  engine::ScrollView* statusScroll_ = nullptr;

  // Merge windows.
  widgets::Window* batchMargeWindow_ = nullptr;
  engine::Label* batchText_ = nullptr;
  widgets::GameButton* batchPlayButton_ = nullptr;
  engine::Node* batchLegendCheck_ = nullptr;
  widgets::Window* singleMargeWindow_ = nullptr;
  engine::ScrollView* singleScroll_ = nullptr;
  std::vector<widgets::StoneTile*> singleTiles_;
  widgets::GameButton* singleMargeAllButton_ = nullptr;
  widgets::Window* singleBatchWindow_ = nullptr;
  engine::Label* singleBatchText_ = nullptr;
  widgets::Window* margeResultWindow_ = nullptr;
  std::array<widgets::StoneTile*, kResultEntries> resultTiles_{};
  engine::Label* resultSingleNote_ = nullptr;
  widgets::Window* margeDetailWindow_ = nullptr;
  widgets::StoneDetail* margeDetail_ = nullptr;
  widgets::Window* decompositionWindow_ = nullptr;
  engine::Label* decompositionValueText_ = nullptr;

  // Preset windows.
  widgets::Window* renameWindow_ = nullptr;
  engine::InputField* presetsInputField_ = nullptr;
  engine::Label* renameCounter_ = nullptr;

  engine::StepRef pageBlock_;
  // The single-merge list entry shown in the merge detail, -1 none.
  int singleSelected_ = -1;
  // The stones that the slot details and the merge detail show.
  int equipWindowShownId_ = kNoStone;
  int chooserShownId_ = kNoStone;
  int margeShownId_ = kNoStone;
  int resultSelected_ = -1;
};

}  // namespace cardfort
