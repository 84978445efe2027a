#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/gm.h"
#include "playtest/driver.h"
#include "support/first_run.h"
#include "support/installation.h"
#include "support/temp_folder.h"

namespace cardfort::playtest {
namespace {

// The whole game with its own services, the network cut off in one of two ways while a player comes home
// on a new day.
class HomeOffline : public ::testing::TestWithParam<const char*> {
 protected:
  HomeOffline() { driver = std::make_unique<Driver>(Installation(folder, "en", 1)); }

  bool Run(const std::string& line) {
    auto answer = driver->Execute(line);
    if (!answer["ok"]) ADD_FAILURE() << line << ": " << answer.dump();
    return answer["ok"];
  }
  SaveData& sd() { return GM::ins->SD; }

  // A new player through the first-run windows, then past the tutorials and at home on the first day.
  void VeteranAtHome() {
    TapThroughTheFirstRun(*driver);
    sd().finishChapter = static_cast<int>(GM::ins->db.tutorialData.size()) - 1;
    sd().finishStage = 12;
    ASSERT_TRUE(ComeHome().reached);
  }

  struct Arrival {
    bool reached = false;  // the start button could be tapped
    bool saidSo = false;   // the server time's message was on the screen on the way
  };
  // Loads the home and waits until its start button can be tapped, closing what the arrival opens.
  Arrival ComeHome() {
    Arrival arrival;
    Run("scene HomeScene");
    for (int frame = 0; frame < 3000 && !arrival.reached; frame += 10) {
      const auto look = driver->Execute("look");
      for (const auto& text : look["texts"])
        if (text["text"].get<std::string>().find("Could not get the server time") != std::string::npos)
          arrival.saidSo = true;
      bool close = false;
      for (const auto& button : look["buttons"]) {
        arrival.reached = arrival.reached || button["name"] == "Button_BattleStart";
        close = close || button["name"] == "Close";
      }
      if (close) driver->Execute("tap Close");
      driver->Execute("wait 10");
    }
    return arrival;
  }

  TempFolder folder;
  std::unique_ptr<Driver> driver;
};

// Off or silent, the home still comes up on the next day and says that it has no server time; the day's
// stamp, energy and idle reward wait, and once the network is back they are paid once.
TEST_P(HomeOffline, TheHomeComesUpSaysSoAndPaysNothingTwice) {
  VeteranAtHome();
  const int stamp = sd().loginStamp, logins = sd().loginCount, gems = sd().myJem, energy = sd().playerEnergy;
  const int64_t coins = sd().myMoney_Long;
  const std::string date = sd().saveDate;

  Run(std::string("network ") + GetParam());
  Run("clock 2026-08-06T09:00:00Z");
  for (int visit = 0; visit < 2; ++visit) {
    SCOPED_TRACE(visit);
    Arrival arrival = ComeHome();
    EXPECT_TRUE(arrival.reached) << "the home comes up";
    EXPECT_TRUE(arrival.saidSo) << "and says it has no server time";
    EXPECT_EQ(sd().loginStamp, stamp);
    EXPECT_EQ(sd().loginCount, logins);
    EXPECT_EQ(sd().saveDate, date);
    EXPECT_EQ(sd().myJem, gems);
    EXPECT_EQ(sd().myMoney_Long, coins);
    EXPECT_EQ(sd().playerEnergy, energy);
  }

  Run("network on");
  ASSERT_TRUE(ComeHome().reached);
  EXPECT_EQ(sd().saveDate, "2026-08-06");
  EXPECT_EQ(sd().loginCount, logins + 1);
  const int paidStamp = sd().loginStamp, paidGems = sd().myJem;
  EXPECT_EQ(paidStamp, stamp + 1);
  ASSERT_TRUE(ComeHome().reached);
  EXPECT_EQ(sd().loginStamp, paidStamp) << "the day is paid once";
  EXPECT_EQ(sd().loginCount, logins + 1);
  EXPECT_EQ(sd().myJem, paidGems);
}

INSTANTIATE_TEST_SUITE_P(Network, HomeOffline, ::testing::Values("off", "silent"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
}  // namespace cardfort::playtest
