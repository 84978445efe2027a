#pragma once

#include <functional>
#include <vector>

#include "core/language_manager.h"
#include "engine/engine.h"
#include "engine/node.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "story/event_detail.h"
#include "story/story_piece.h"
#include "widgets/game_button.h"
#include "widgets/window.h"

namespace cardfort {

// Numbers of the event scene's text table.
struct EventText {
  enum : int { SkipButton = 0, SkipQuestion = 1, SkipConfirm = 2, SkipBack = 3 };
};

// The cutscene screen: backgrounds, the stage with its figures and effect marks, the speech window,
// the narration, the black cover, the tap that hurries the text and the skip window. The controls
// are named after the handlers they call; the handlers themselves are wired by the controller.
class EventView : public engine::Node {
 public:
  EventView(engine::Engine& engine, const EventSceneData& data, const LanguageManager& texts);

  std::vector<engine::Image*> backGroundBOX;
  std::vector<StoryFigure*> characterBOX;
  std::vector<StoryEffect*> eventObjBOX;
  // Those who stand in a background's room; each is part of its background's picture.
  struct Bystander {
    StoryFigure* figure;
    engine::Vec2 place;  // in the background's own picture, from its top left
    float scale;
  };
  std::vector<Bystander> bystanders;
  engine::Fill* frontBlack;
  engine::Node* TextWindowObj = nullptr;
  engine::Label* windowText = nullptr;
  engine::Label* speakerText = nullptr;
  engine::Node* centralTextObj;
  engine::Label* centralText;
  widgets::Window* skipObj = nullptr;
  engine::Label* skipText = nullptr;
  engine::Button* tapButton;                         // Button_TapSkip
  widgets::GameButton* skipButton;                   // skipChapterOpen
  widgets::GameButton* skipConfirmButton = nullptr;  // skipChapterButton
  widgets::GameButton* skipBackButton = nullptr;     // closes the skip window
  engine::Blocker* leaveCover;                       // closes over everything as the scene is left

  // Shows a background with a short fade; hides it at once.
  void ShowBackground(int num, bool on);
  // The black cover fades in and out quickly, so that a change behind it never shows.
  void ShowFrontBlack(bool on);
  // Whether the speech window's line has finished typing, for its "next" mark.
  void SetLineDone(bool done) { lineDone_ = done; }

  void Update(float dt) override;

 private:
  void Layout();
  void BuildTextWindow(engine::Engine& engine, engine::Node& area);
  void BuildSkipWindow(engine::Engine& engine, const LanguageManager& texts);

  engine::Engine& engine_;
  engine::Node* stage_;
  engine::Fill* backdrop_;
  engine::Node* windowPanel_ = nullptr;
  engine::Node* speakerPlate_ = nullptr;
  engine::Label* nextMark_ = nullptr;
  std::vector<float> backgroundFade_;
  float blackTarget_ = 0;
  bool lineDone_ = false;
  float time_ = 0;
};

}  // namespace cardfort
