/*
 * Plays the whole game through Driver commands to check the debug panel: when it shows, that it
 * survives scene changes, and that its tab covers nothing. Each test calls Start first, which
 * creates the driver; Do and Reachable use it and would fail without it. What is on screen is read
 * from the JSON answer to "look", by button name and rectangle.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "playtest/driver.h"
#include "support/first_run.h"
#include "support/temp_folder.h"

namespace cardfort::playtest {
namespace {

using nlohmann::json;

// The whole game by the test driver's commands, on a fresh data folder.
class PanelInGame : public ::testing::Test {
 protected:
  void Start(bool debugFlag, const std::string& settings, int width = 540, int height = 960) {
    // The settings must be on disk before the Driver is built. The stream is a temporary, so it is
    // flushed and closed at the end of this statement. An empty string writes no file at all.
    if (!settings.empty()) std::ofstream(folder.path() / "settings.json") << settings;
    GameOptions options;
    options.dataDir = folder.path();
    options.assetRoot = CARDFORT_ASSET_ROOT;
    options.locale = "en";
    options.time = "2026-08-05T12:00:00Z";
    options.seed = 5;
    options.debug = debugFlag;
    options.width = width;
    options.height = height;
    driver = std::make_unique<Driver>(options);
  }
  // A refused command is recorded as a failure but does not stop the test, and its answer is still
  // returned.
  json Do(const std::string& command) {
    json answer = driver->Execute(command);
    EXPECT_TRUE(answer["ok"]) << command << ": " << answer.dump();
    return answer;
  }
  bool Reachable(const std::string& name) {
    json look = Do("look");
    for (auto& button : look["buttons"])
      if (button["name"] == name) return true;
    return false;
  }

  // Declared before driver so that it is destroyed after it: the game is gone before its data
  // folder object is.
  TempFolder folder;
  std::unique_ptr<Driver> driver;
};

struct Visibility {
  const char* why;
  bool debugFlag;
  const char* settings;
  bool shown;
};

// Either the flag or the setting is enough to show the panel, but test mode hides it even when
// both are on.
const Visibility kVisibility[] = {
    {"without the debug setting", false, "", false},
    {"with --debug", true, "", true},
    {"with the debug setting", false, R"({"debugMode": true})", true},
    {"in test mode", true, R"({"debugMode": true, "testMode": true})", false},
};

class PanelVisibility : public PanelInGame, public ::testing::WithParamInterface<Visibility> {};

TEST_P(PanelVisibility, ShowsOnlyWithTheDebugSettingAndWithoutTestMode) {
  const Visibility& v = GetParam();
  Start(v.debugFlag, v.settings);
  Do("wait 30");
  EXPECT_EQ(Reachable("DebugPanel_Toggle"), v.shown);
  EXPECT_FALSE(Reachable("Scene_ToHomeScene")) << "the panel waits closed behind its handle";
  if (!v.shown) return;
  Do("tap DebugPanel_Toggle");
  Do("wait 10");
  EXPECT_TRUE(Reachable("Scene_ToHomeScene"));
}

// Test names may hold only letters, digits and underscores, so the index is used and not the text
// in why.
INSTANTIATE_TEST_SUITE_P(Settings, PanelVisibility, ::testing::ValuesIn(kVisibility),
                         [](const auto& info) { return std::to_string(info.index); });

TEST_F(PanelInGame, StaysOverEverySceneItLoads) {
  Start(true, "");
  Do("wait 30");
  Do("tap DebugPanel_Toggle");
  Do("wait 10");
  Do("tap Scene_ToEventScene");
  Do("wait 5");
  EXPECT_EQ(Do("look")["scene"], "EventScene");
  EXPECT_TRUE(Reachable("Scene_ToTitleScene")) << "still open over the new scene";
  Do("tap Scene_ToTitleScene");
  Do("wait 5");
  EXPECT_EQ(Do("look")["scene"], "TitleScene");
  Do("tap DebugPanel_Toggle");
  EXPECT_FALSE(Reachable("Scene_ToTitleScene"));
  EXPECT_TRUE(Reachable("DebugPanel_Toggle"));
}

// Rectangles are x, y, width, height. The comparisons are strict, so shared edges do not count:
// with a at x 0, width 10, and b at x 10, bx < ax + aw is 10 < 10 and the result is false.
bool Overlap(const json& a, const json& b) {
  const float ax = a[0], ay = a[1], aw = a[2], ah = a[3], bx = b[0], by = b[1], bw = b[2], bh = b[3];
  return ax < bx + bw && bx < ax + aw && ay < by + bh && by < ay + ah;
}

struct Shape {
  int width, height;
};

class PanelTab : public PanelInGame, public ::testing::WithParamInterface<Shape> {};

// The tab touches nothing of the screens it stands over, at every shape: the story's narration (a new
// player's first scene) and the home's side buttons.
TEST_P(PanelTab, StandsClearOfTheNarrationAndTheHomeButtons) {
  Start(true, "", GetParam().width, GetParam().height);
  TapThroughTheFirstRun(*driver);
  Do("wait 150");
  json look = Do("look");
  ASSERT_EQ(look["scene"], "EventScene");
  json tab;
  for (auto& button : look["buttons"])
    if (button["name"] == "DebugPanel_Toggle") tab = button["rect"];
  // tab stays null if no button had that name, and the comparisons below would then have no
  // rectangle to read.
  ASSERT_FALSE(tab.is_null());
  // Guards against an empty pass: if every text were skipped as too narrow, the loop would check
  // nothing and still succeed.
  bool narrated = false;
  for (auto& text : look["texts"]) {
    if (text["rect"][2] < 300) continue;  // the skip button's and the like
    narrated = true;
    EXPECT_FALSE(Overlap(tab, text["rect"])) << text["text"] << " " << text["rect"].dump();
  }
  EXPECT_TRUE(narrated) << "the first scene tells its story";

  Do("set finishChapter 21");
  Do("scene HomeScene");
  Do("until Button_BattleStart 900");
  const json home = Do("look");  // kept: the loop must not walk a part of a temporary
  for (const auto& button : home["buttons"]) {
    if (button["name"] == "DebugPanel_Toggle" || button["rect"][2] > 200) continue;  // the tab, the wide
    // tab still holds the rectangle measured in EventScene, so this relies on the tab standing in
    // the same place in each scene.
    EXPECT_FALSE(Overlap(tab, button["rect"])) << button["name"] << " " << button["rect"].dump();
  }
}

INSTANTIATE_TEST_SUITE_P(Shapes, PanelTab,
                         ::testing::Values(Shape{540, 960}, Shape{540, 1200}, Shape{720, 960}),
                         [](const auto& info) {
                           // Gives names such as 540x960, which stay distinct as long as no shape
                           // is listed twice.
                           return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

}  // namespace
}  // namespace cardfort::playtest
