#pragma once

#include <array>
#include <vector>

#include "engine/engine.h"
#include "engine/node.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"
#include "home/journey_rules.h"
#include "widgets/game_button.h"
#include "widgets/window.h"

namespace cardfort {

class HomeManager;

// The event-stage tab: fifteen panels that come and go with the weekday, the week of the cycle, the
// player's progress and the date events, each with six difficulties; the paper stage first asks
// whose papers the player wants.
class JourneyManager : public engine::Node {
 public:
  JourneyManager(engine::Engine& engine, HomeManager& home);

  void HomeInit_Journey();
  void StagePanelEdit();
  void JourneyBattleStart(int level, int stage);
  void PaperBind_Open(int level);
  void PaperBind_SelectMonster(int kind);
  void PaperBind_BattleStart();
  void StageFeature_Open(int stage);
  void Update(float dt) override;

  int selectedLevel = 0;

 private:
  struct Panel {
    engine::Node* root = nullptr;
    engine::Label* name = nullptr;
    engine::Label* schedule = nullptr;
    engine::Label* ticket = nullptr;
    engine::Image* icon = nullptr;
    engine::Node* cover = nullptr;
  };
  std::string WeekText(int n) const;
  void PaperBind_Edit();

  engine::Engine& engine_;
  HomeManager& home_;
  engine::ScrollView* scroll_ = nullptr;
  std::array<Panel, kEventPanels> panels_{};
  widgets::Window* paperWindow_ = nullptr;
  widgets::Window* featureWindow_ = nullptr;
  engine::Label* featureText_ = nullptr;
  engine::Image* paperChosen_ = nullptr;
  engine::Label* paperLevel_ = nullptr;
  engine::Label* paperAmount_ = nullptr;
  std::vector<widgets::GameButton*> paperMonsters_;
  std::vector<engine::Image*> paperMonsterPictures_;
  engine::Label* emptyNote_ = nullptr;
};

}  // namespace cardfort
