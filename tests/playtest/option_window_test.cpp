/*
 * Drives the option window through taps in one game, then starts a second game on the same data
 * folder to check that a changed setting was stored. Each step builds on the window state left by
 * the one before, so the order of the taps matters.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "core/gm.h"
#include "core/help_window.h"
#include "playtest/driver.h"
#include "support/temp_folder.h"
#include "widgets/controls.h"

namespace cardfort::playtest {
namespace {

TEST(OptionWindow, ChangesSettingsByTapsAndKeepsThemWhenClosed) {
  TempFolder folder;
  GameOptions options;
  options.dataDir = folder.path();
  options.assetRoot = CARDFORT_ASSET_ROOT;
  {
    // The inner block destroys the first driver before the second one opens the same folder.
    Driver driver(options);
    GM& gm = driver.game().Manager();
    bool before = gm.op_autoCardChoice;
    // Opened by a direct call; the changes after it go through the driver's input.
    gm.Button_OptionOpen();
    driver.Execute("wait 10");
    ASSERT_TRUE(driver.Execute("tap Button_OptionChange:0")["ok"]);
    EXPECT_NE(gm.op_autoCardChoice, before);
    EXPECT_FALSE(driver.Execute("tap TapStartButton")["ok"]) << "the window blocks what is behind it";
    ASSERT_TRUE(driver.Execute("tap Button_OptionTab:2")["ok"]);
    auto* cardPageCheck =
        driver.game().Engine().Scenes().Persistent().FindAs<widgets::CheckBox>("OP_autoCardChoiceButton");
    ASSERT_NE(cardPageCheck, nullptr);
    EXPECT_EQ(cardPageCheck->Checked(), gm.op_autoCardChoice) << "the card page shows the choice just made";
    ASSERT_TRUE(driver.Execute("tap HelpButton:0")["ok"]) << "the card page explains itself";
    const LanguageTextArea help = HelpTextOf(gm, HelpTopic::AutoCards);
    const std::string explained = gm.language == 0 ? help.JAP : help.ENG;
    ASSERT_FALSE(explained.empty());
    driver.Execute("wait 15");
    // The text is dumped as JSON before the search, so its quotes and line breaks are escaped just
    // as they are in the dumped answer.
    EXPECT_NE(driver.Execute("look").dump().find(nlohmann::json(explained).dump()), std::string::npos);
    ASSERT_TRUE(driver.Execute("tap Close")["ok"]);
    ASSERT_TRUE(driver.Execute("tap Button_OptionTab:1")["ok"]);
    EXPECT_FALSE(driver.Execute("tap HelpButton:0")["ok"]) << "the card page's help goes with it";
    // A level drag at height 502, from x 330 left to x 100, which must bring the first volume down
    // to exactly 0.
    ASSERT_TRUE(driver.Execute("drag 330 502 100 502")["ok"]);
    EXPECT_EQ(gm.op_VolumeBOX[0], 0) << "a slider follows the pointer";
    if (const char* shots = std::getenv("CARDFORT_SHOTS")) {
      driver.Execute(std::string("shot ") + shots + "/option-window.png");
    }
    ASSERT_TRUE(driver.Execute("tap Button_OptionClose")["ok"]);
    driver.Finish();
  }
  Driver again(options);
  again.Execute("wait 5");
  EXPECT_NE(again.game().Manager().op_autoCardChoice, false)
      << "the choice was stored when the window closed";
}

}  // namespace
}  // namespace cardfort::playtest
