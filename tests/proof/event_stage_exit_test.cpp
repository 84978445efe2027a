#include <gtest/gtest.h>

#include "core/gm.h"
#include "engine/engine.h"
#include "playtest/driver.h"
#include "playtest/monkey/records.h"
#include "proof/returning_player.h"
#include "support/temp_folder.h"

namespace cardfort::monkey {
namespace {

// A player who has seen the whole story leaves an event stage through the battle's menu: the game goes
// back to the home, not into the story, where the chapter after the last one was played and recorded.
TEST(EventStage, LeftThroughTheMenuGoesHomeAndLeavesTheStoryAsItWas) {
  TempFolder folder;
  GameOptions game = Installation(folder, "en", 5);
  MakeRecord(game, RecordAge::Late);
  playtest::Driver driver(game);
  driver.game().Engine().SetDrawing(false);
  ASSERT_NO_FATAL_FAILURE(TapOnToTheHome(driver));
  GM& gm = driver.game().GameManager();
  const int lastChapter = static_cast<int>(gm.db.tutorialData.size()) - 1;
  ASSERT_EQ(gm.SD.finishChapter, lastChapter);

  driver.Execute("battle 1 3");
  ASSERT_TRUE(driver.Execute("until Menu_OpenButton 600").value("ok", false));
  ASSERT_TRUE(driver.Execute("tap Menu_OpenButton").value("ok", false));
  ASSERT_TRUE(driver.Execute("until Scene_ToHomeScene 60").value("ok", false));
  driver.Execute("tap Scene_ToHomeScene");
  driver.Execute("wait 90");
  EXPECT_EQ(driver.game().Engine().Scenes().CurrentName(), "HomeScene");
  EXPECT_EQ(gm.SD.finishChapter, lastChapter);
}

}  // namespace
}  // namespace cardfort::monkey
