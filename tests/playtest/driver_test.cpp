/*
 * Tests the driver that plays the game through text commands, each answered in JSON with an "ok"
 * flag. The tests look up controls by name, tap them or press at their pixels, and then check the
 * answer, the game's state or the file written. Commands that can't be carried out must answer
 * false.
 */
#include "playtest/driver.h"

#include <gtest/gtest.h>

#include "core/gm.h"
#include "support/temp_folder.h"

namespace cardfort::playtest {
namespace {

class DriverTest : public ::testing::Test {
 protected:
  DriverTest() {
    GameOptions options;
    options.dataDir = folder.path();
    options.assetRoot = CARDFORT_ASSET_ROOT;
    driver = std::make_unique<Driver>(options);
  }
  TempFolder folder;
  std::unique_ptr<Driver> driver;
};

// The order matters: the first tap on the start button brings up a blocker, so the same tap then
// fails.
TEST_F(DriverTest, LooksTapsAndRefusesWhatItCannotDo) {
  auto look = driver->Execute("look");
  ASSERT_TRUE(look["ok"]);
  EXPECT_EQ(look["scene"], "TitleScene");
  bool listed = false;
  for (auto& button : look["buttons"]) listed = listed || button["name"] == "TapStartButton";
  EXPECT_TRUE(listed);

  EXPECT_TRUE(driver->Execute("tap TapStartButton")["ok"]);
  EXPECT_FALSE(driver->Execute("tap TapStartButton")["ok"]) << "the blocker now covers it";
  EXPECT_FALSE(driver->Execute("tap NoSuchButton")["ok"]);
  EXPECT_FALSE(driver->Execute("fly away")["ok"]);
  EXPECT_FALSE(driver->Execute("wait -3")["ok"]);
  EXPECT_TRUE(driver->Execute("until TitleScene 1")["ok"]);
  EXPECT_FALSE(driver->Execute("until Nothing 3")["ok"]);
  EXPECT_TRUE(driver->Execute("clock 2026-08-05T12:00:00Z")["ok"]) << "the clock is virtual without --time";
  EXPECT_FALSE(driver->Execute("clock tomorrow")["ok"]);
}

// On a screen of twice the canvas, raw input and the rectangles that `look` answers are both in pixels,
// and a release lands where the press was.
TEST(DriverPixels, APressAndReleaseAtALookedUpRectangleTapIt) {
  TempFolder folder;
  GameOptions options;
  options.dataDir = folder.path();
  options.assetRoot = CARDFORT_ASSET_ROOT;
  options.width = 1080, options.height = 1920;
  Driver driver(options);
  GM& gm = driver.game().Manager();
  const bool before = gm.op_autoCardChoice;
  gm.Button_OptionOpen();
  driver.Execute("wait 10");
  // Stays null if the option button is not listed, which the array check below catches before the
  // numbers are read.
  nlohmann::json rect;
  const nlohmann::json look = driver.Execute("look");
  for (auto& button : look["buttons"]) {
    if (button["name"] == "Button_OptionChange:0") rect = button["rect"];
  }
  ASSERT_TRUE(rect.is_array());
  // The rectangle holds left, top, width and height, and the press goes to its middle: [600, 200,
  // 100, 40] would give 650 and 220.
  const float x = rect[0].get<float>() + rect[2].get<float>() / 2;
  const float y = rect[1].get<float>() + rect[3].get<float>() / 2;
  // The canvas is 540 wide, half of the screen's 1080, so a larger x can't be in canvas units.
  EXPECT_GT(x, 540) << "the rectangle is in pixels";
  ASSERT_TRUE(driver.Execute("press " + std::to_string(x) + " " + std::to_string(y))["ok"]);
  ASSERT_TRUE(driver.Execute("release")["ok"]);
  EXPECT_NE(gm.op_autoCardChoice, before);
}

TEST_F(DriverTest, WritesAScreenshot) {
  EXPECT_TRUE(driver->Execute("shot " + (folder / "screen.png").string())["ok"]);
  // The size check tells a real picture from an empty or barely started file.
  EXPECT_GT(std::filesystem::file_size(folder / "screen.png"), 1000u);
}

}  // namespace
}  // namespace cardfort::playtest
