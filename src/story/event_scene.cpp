/*
 * Builds the cutscene scene: it takes the texts from the game manager if there is one, loads the
 * content, then adds the view and after it the controller, which is handed a reference to the
 * view.
 */
#include "story/event_scene.h"

#include "core/gm.h"
#include "engine/assets.h"
#include "engine/log.h"

namespace cardfort {

EventScene::EventScene(engine::Engine& engine) : Scene(engine, kName) {
  const engine::Assets& assets = engine.GetAssets();
  // The scene's texts come with the game manager; alone, the scene plays without them.
  if (GM::ins != nullptr && GM::ins->texts.count("event") != 0) {
    lang_ = std::make_unique<LanguageManager>(GM::ins->texts.at("event"), GM::ins->language);
  } else {
    // Both fallbacks are members declared before lang_, so they are destroyed after it.
    lang_ = std::make_unique<LanguageManager>(noTexts_, noLanguage_);
  }
  ContentReport report;
  EventSceneData stage = LoadEventSceneData(assets.Root(), report);
  std::vector<EventDetail> records = LoadEventDetails(assets.Root(), report);
  for (const ContentIssue& issue : report.issues) {
    engine::LogError("[Event] {} {}: {}", issue.file, issue.entry, issue.message);
  }
  view_ = &Add<EventView>(engine, stage, *lang_);
  manager_ = &Add<EventManager>(engine, *view_, std::move(records));
}

}  // namespace cardfort
