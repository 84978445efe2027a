#include "playtest/driver.h"

#include <gtest/gtest.h>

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
}

TEST_F(DriverTest, WritesAScreenshot) {
  EXPECT_TRUE(driver->Execute("shot " + (folder / "screen.png").string())["ok"]);
  EXPECT_GT(std::filesystem::file_size(folder / "screen.png"), 1000u);
}

}  // namespace
}  // namespace cardfort::playtest
