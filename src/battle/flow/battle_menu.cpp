// The menu over a paused battle.
#include "battle/flow/battle_manager.h"
#include "battle/flow/battle_view.h"
#include "battle/flow/battle_view_parts.h"
#include "core/gm.h"
#include "core/help_window.h"
#include "engine/assets.h"
#include "engine/engine.h"
#include "engine/ui/label.h"
#include "widgets/game_button.h"
#include "widgets/palette.h"
#include "widgets/window.h"

namespace cardfort {

using engine::Color;
using engine::Vec2;
using widgets::ButtonKind;
using widgets::GameButton;
using widgets::TextOf;

// Builds the window's parts once, with empty captions, and leaves the menu hidden. Bind must give
// it a battle before a button can be pressed, because the handlers go through battle_; Show writes
// the captions and picks the buttons.
BattleMenu::BattleMenu(engine::Engine& engine, BattleView& view)
    : Node("Menu"), engine_(engine), view_(view) {
  order = 50;
  window_ = &Add<widgets::Window>(engine, "MenuWindow", "", Vec2{470, 560});
  engine::Node& body = window_->Body();
  lootTitle_ = &body.Add<engine::Label>("", TextOf(20, widgets::palette::kGold), "LootTitle");
  lootTitle_->anchor = {0.5f, 0};
  lootTitle_->position = {0, 16};
  lootTitle_->size = {400, 28};
  loot_ = &body.Add<engine::Node>("Loot");
  loot_->anchor = {0.5f, 0};
  loot_->pivot = {0.5f, 0};
  loot_->position = {0, 34};
  loot_->size = {420, 200};
  resume_ = &body.Add<GameButton>(engine, "Menu_CloseButton", "", ButtonKind::Gold, Vec2{300, 62}, 24);
  options_ = &body.Add<GameButton>(engine, "Button_OptionOpen", "", ButtonKind::Blue, Vec2{300, 56}, 20);
  retreat_ = &body.Add<GameButton>(engine, "Scene_ToHomeScene", "", ButtonKind::Red, Vec2{300, 56}, 20);
  skip_ = &body.Add<GameButton>(engine, "Menu_SkipButton", "", ButtonKind::Violet, Vec2{300, 56}, 20);
  resume_->position = {0, -160};
  options_->position = {0, -90};
  retreat_->position = {0, -24};
  // The two buttons can share one place because Show activates exactly one of them: skip in the
  // tutorial, retreat otherwise.
  skip_->position = retreat_->position;
  // Anchor y 1 is the bottom edge, so the negative offsets above lift the buttons from it: retreat
  // or skip lowest at 24, options at 90, resume at 160.
  for (GameButton* b : {resume_, options_, retreat_, skip_}) b->anchor = {0.5f, 1};
  help_ = &Add<HelpManager>(engine);
  SetActive(false);
}

// Keeps a plain pointer to the battle, which must outlive the presses. Call it once per menu: each
// call adds another help button to the window's frame.
void BattleMenu::Bind(BattleManager& battle) {
  battle_ = &battle;
  window_->onClose = [this] {
    // The window has closed itself; the battle resumes through its own handler.
    battle_->Menu_CloseButton();
  };
  resume_->onClick = [this] { battle_->Menu_CloseButton(); };
  options_->onClick = [this] { battle_->gm().Button_OptionOpen(); };
  // Every battle goes back to the home, event stages too: the event scene plays the story, and there the
  // chapter after the last one would be recorded as done.
  retreat_->onClick = [this] { battle_->Scene_ToHomeScene(); };
  skip_->onClick = [this] { battle_->Menu_SkipButton(); };
  // The help button is made here and not in the constructor because it needs the battle's gm.
  auto& help = window_->Frame().Add<HelpButtonObj>(engine_, *help_, HelpManager::Medium, battle.gm(),
                                                   HelpTopic::Battle);
  help.anchor = {0, 0};
  help.position = {46, 46};
}

void BattleMenu::Show(bool shown, bool tutorial, const ResultView& loot) {
  if (!shown) {
    SetActive(false);
    window_->SetActive(false);
    // Switched off on its own as well as under this node, so that it does not come back with the
    // next opening.
    help_->backReturnObj->SetActive(false);
    return;
  }
  SetActive(true);
  window_->SetTitle(view_.Text(BattleViewText::MenuTitle));
  lootTitle_->SetText(tutorial ? std::string() : view_.Text(BattleViewText::LootSoFar));
  // In the tutorial the grid is given no rows, matching the empty title. Three cells of 136 side
  // by side take 408 of the 420 that loot_ is wide.
  FillRewardGrid(engine_, *loot_, tutorial ? std::vector<ResultRow>{} : loot.rewards, 3, Vec2{136, 56}, {});
  // Captions are fetched from the view at every opening, so they follow its current wording.
  resume_->SetText(view_.Text(BattleViewText::Resume));
  options_->SetText(view_.Text(BattleViewText::Options));
  retreat_->SetText(view_.Text(BattleViewText::Retreat));
  skip_->SetText(view_.Text(BattleViewText::Skip));
  retreat_->SetActive(!tutorial);
  skip_->SetActive(tutorial);
  window_->Open();
}

}  // namespace cardfort
