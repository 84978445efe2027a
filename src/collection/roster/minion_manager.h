#pragma once

#include <array>
#include <memory>
#include <vector>

#include "collection/collection_screen.h"
#include "collection/roster/minion_labels.h"
#include "collection/roster/roster_rules.h"
#include "content/asset_refs.h"
#include "engine/step.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"
#include "widgets/game_button.h"
#include "widgets/window.h"

namespace cardfort {

// The roster on the home's monsters tab: the twelve monster kinds and the owned sub-monsters, their
// level-ups with papers and coins, each monster's formation row and the two-slot sub-monster party.
// Every change goes straight into the save record and is saved at once. Topics: the lists, level-ups,
// formation and party (minion_manager.cpp), the detail window (minion_detail.cpp), the rank-up show
// (minion_rank_up.cpp) and the view (minion_view.cpp).
class MinionManager : public CollectionScreen {
 public:
  MinionManager(std::shared_ptr<CollectionContext> context, roster::MinionLabels labels);

  struct Mode {
    enum : int { Monsters = 0, SubMonsters = 1 };
  };

  // Home start: hides the lists and reports. Tab opening: closes the windows and shows the monsters.
  void HomeStartInit_Minion();
  void HomeInit_Minion();

  // Buttons.
  void Button_SubTitle(int num);
  void Button_MinionDetailOpen(int num) { MinionDetailOpen(num); }
  void Button_SubChange_Party(int slot) { Button_SubMonPartyOpen(slot); }
  void Button_UpgradeMinion();
  void Button_FormaitionOpen();
  void Button_FormaitionChange(int row) { FormaitionChange(row); }
  void Button_PartyWindowOpen();
  void Button_PartyEdit(int slot);
  void Button_PartyChangeOn();
  void Button_PartyChangeFinish();

  // The lists and the party.
  void MinionListEdit_Monster();
  void MinionListEdit_SubMon();
  void SubMonPartyEdit();
  void PartyChangeInit();
  void PartyBlockInit();
  void MinionDetailOpen(int num);
  void Button_SubMonPartyOpen(int slot);
  void UpgradeMonster();
  void UpgradeSubMon();
  void FormationOpenEdit();
  void FormaitionChange(int num);
  void PartyWindowEdit();

  // The detail window.
  void MinionDetailEdit();
  void DetailListEdit();
  void DetailStatusScrollToTop();
  void DetailListScrollToTarget(int row);

  void Update(float dt) override;

  // State.
  int mode = Mode::Monsters;
  int selectedNum = 0;
  bool partyChangeBool = false;
  int SelectedPartyIndex() const { return partyChange_.SelectedSlot(); }
  int SelectedListSubMonNum() const { return partyChange_.SelectedEntry(); }
  bool RankUpShowing() const;
  // The detail's level rows shown, for tests: (level, description).
  const roster::MinionLabels& Labels() const { return labels_; }

 private:
  // A list entry: its icon, level, papers, the lock cover of a kind not yet usable, the mark of a
  // sub-monster in the party, and the selection light and swap mark of party-change mode.
  struct Entry {
    widgets::GameButton* button;
    engine::Image* icon;
    engine::Label* level;
    engine::Label* text;
    engine::Node* paper;
    engine::Node* lock;
    engine::Label* lockText;
    engine::Node* partyMark;
    engine::Node* light;
    engine::Node* changeMark;
  };
  struct LevelRow {
    engine::Node* root;
    engine::Node* frameLight;
    engine::Label* levelText;
    engine::Image* image;
    engine::Label* description;
  };

  void BuildView();
  void BuildDetailWindow();
  void BuildSmallWindows();
  void BuildRankUp();
  void EnsureLevelRows(int count);
  void LayOutList();
  void PartyAssigned();
  void ShowPartyHighlight();
  void TapFeedback(roster::PartyChange::Tap tap);
  int EntryCount() const;
  const Sprite& IconOf(int kind) const;
  int LevelOf(int kind) const;
  void ShowRankUp(const Sprite& before, const Sprite& after);
  engine::Step RankUpShow();
  engine::Step ScrollLater(int row);

  roster::MinionLabels labels_;
  roster::PartyChange partyChange_;

  // The list.
  std::array<widgets::GameButton*, 2> titleButtons_{};
  engine::Label* subTitleText_ = nullptr;
  engine::ScrollView* minionList_Scroll = nullptr;
  std::vector<Entry> entries_;
  engine::Node* minionList_SubMonPartyObj = nullptr;
  std::array<widgets::GameButton*, 2> partyIcons_{};
  std::array<engine::Image*, 2> minionList_SubMonImageBOX{};
  std::array<engine::Node*, 2> partyBlockObjBOX{};
  widgets::GameButton* partyChangeButton_ = nullptr;
  widgets::GameButton* partyFinishButton_ = nullptr;
  engine::Label* partyHint_ = nullptr;
  std::array<engine::Node*, 2> partyFrameLight_Party{};
  std::array<engine::Node*, 2> partyChangeObjBOX{};

  // The detail window.
  widgets::Window* minionDetailWindow = nullptr;
  engine::Image* detailIcon_ = nullptr;
  engine::Label* detailNameText = nullptr;
  engine::Label* detailRaceText = nullptr;
  engine::Label* detailTypeText = nullptr;
  engine::Node* detailFormationObj = nullptr;
  engine::Label* detailFormationText = nullptr;
  engine::Node* detailPartyObj = nullptr;
  engine::ScrollView* detailStsText_Scroll = nullptr;
  engine::Label* detailStatusText = nullptr;
  engine::Node* upgradePaperImage = nullptr;
  engine::Label* upgradePaperText = nullptr;
  engine::Label* upgradeCoinText = nullptr;
  engine::Node* upgradeTicketObj = nullptr;
  engine::Label* upgradeTicketText = nullptr;
  engine::Image* upgradeTicketImage = nullptr;
  widgets::GameButton* upgradeButton_ = nullptr;
  engine::ScrollView* detailList_Scroll = nullptr;
  std::vector<LevelRow> levelRows_;
  engine::Node* comingSoonObj = nullptr;
  engine::StepRef listScroll_, statusScroll_;

  // Formation and party windows.
  widgets::Window* minionFormaitionWindow = nullptr;
  std::array<engine::Node*, 3> formationLightObjBOX{};
  std::array<engine::Node*, 3> formationChecks_{};
  widgets::Window* minionPartyWindow = nullptr;
  std::array<engine::Image*, 2> partyImageBOX{};
  std::array<engine::Label*, 2> partyTextBOX{};

  // The rank-up show.
  engine::Node* evWindow = nullptr;
  std::array<engine::Image*, 2> evImageBOX{};
  engine::Image* evLight_ = nullptr;
  engine::Image* evHalo_ = nullptr;
  engine::Image* evFlash_ = nullptr;
  engine::Node* evRibbon_ = nullptr;
  std::vector<engine::Image*> evSparks_;
  engine::StepRef evShow_;

  float time_ = 0;
};

}  // namespace cardfort
