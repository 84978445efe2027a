#pragma once

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/gm.h"
#include "engine/engine.h"
#include "engine/scene.h"
#include "playtest/driver.h"
#include "story/event_manager.h"
#include "story/event_scene.h"
#include "support/temp_folder.h"

namespace cardfort::testing {

// The whole game on a small off-screen picture (the canvas is the same; only drawing is cheaper), with
// the cutscene scene loaded for a chosen chapter. The scenes a cutscene leads to stand in as empty
// scenes where the game has not got them yet.
class StoryTest : public ::testing::Test {
 public:
  StoryTest() {
    GameOptions options;
    options.dataDir = folder.path();
    options.assetRoot = CARDFORT_ASSET_ROOT;
    options.width = 135;
    options.height = 240;
    driver = std::make_unique<playtest::Driver>(options);
    for (const char* name : {"HomeScene", "BattleScene"}) {
      if (!engine().Scenes().Has(name)) {
        engine().Scenes().Register(
            name, [name](engine::Engine& e) { return std::make_unique<engine::Scene>(e, name); });
      }
    }
  }
  ~StoryTest() override { driver->Finish(); }

  engine::Engine& engine() { return driver->game().Engine(); }
  GM& gm() { return driver->game().Manager(); }
  std::string SceneName() { return engine().Scenes().CurrentName(); }

  // Loads the cutscene scene for `chapter`; its first frame, which starts the script, is still to come.
  EventManager& Load(int chapter, bool voice = true, int language = 0) {
    gm().nowChapter = chapter;
    gm().op_Voice = voice;
    gm().language = language;
    engine().Scenes().Load(EventScene::kName);
    driver->Frame();
    // The title, still running in that frame, may have set the language from the device's.
    gm().op_Voice = voice;
    gm().language = language;
    auto* scene = dynamic_cast<EventScene*>(engine().Scenes().Current());
    EXPECT_NE(scene, nullptr);
    return scene->Manager();
  }
  EventView& View() { return dynamic_cast<EventScene*>(engine().Scenes().Current())->View(); }

  void Frames(int n) {
    for (int i = 0; i < n; ++i) driver->Frame();
  }
  bool InCutscene() { return SceneName() == EventScene::kName; }

  TempFolder folder;
  std::unique_ptr<playtest::Driver> driver;
};

// A record of the given lines (Japanese and English the same), each with a voice time.
inline EventDetail RecordOf(int chapter, std::vector<std::string> lines, float voiceSeconds = 0) {
  EventDetail record;
  record.chapterNum = chapter;
  record.chapterName = {"テスト", "Test"};
  for (const std::string& line : lines) {
    SerifuSet s;
    s.speaker = {"話し手", "Speaker"};
    s.serifu = {line, line};
    record.set.push_back(s);
    record.waitTime.push_back(voiceSeconds);
  }
  return record;
}

}  // namespace cardfort::testing
