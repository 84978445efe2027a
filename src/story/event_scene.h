#pragma once

#include <memory>

#include "core/language_manager.h"
#include "engine/scene.h"
#include "story/event_manager.h"
#include "story/event_view.h"

namespace cardfort {

// The story cutscene scene: the view built from the stage data, and its controller, which plays the
// chapter GM::nowChapter.
class EventScene : public engine::Scene {
 public:
  static constexpr const char* kName = "EventScene";
  explicit EventScene(engine::Engine& engine);

  EventManager& Manager() { return *manager_; }
  EventView& View() { return *view_; }

 private:
  SceneTexts noTexts_;
  int noLanguage_ = 0;
  std::unique_ptr<LanguageManager> lang_;
  EventView* view_;
  EventManager* manager_;
};

}  // namespace cardfort
