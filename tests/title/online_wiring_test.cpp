// The game as the player's program wires it: a gacha draw leaves a cloud copy behind, and a won battle
// sends the player's statistics, both to the services on the data folder.
#include <gtest/gtest.h>

#include "battle/flow/battle_manager.h"
#include "battle/flow/battle_scene.h"
#include "engine/engine.h"
#include "playtest/driver.h"
#include "services/embedded_services.h"
#include "services/service_host.h"
#include "support/installation.h"
#include "support/temp_folder.h"

namespace cardfort::playtest {
namespace {

using nlohmann::json;

// Every test starts from a player who has already gone through the first run in the constructor,
// so the test bodies begin at the home scene with 5000 gems.
class OnlineWiring : public ::testing::Test {
 protected:
  OnlineWiring() {
    driver = std::make_unique<Driver>(Installation(folder, "en", 3));
    for (const char* command :
         {"wait 30", "tap TapStartButton", "until LanguageWindowOK 30", "tap LanguageWindowOK",
          "until TermWindowOK 30", "tap TermWindowOK", "until NameOK 30", "tap firstInputField", "type Mirel",
          "tap NameOK", "until EventScene 600", "set finishChapter 30", "set finishStage 17",
          "set discordInvitationShown true", "set myJem 5000", "scene HomeScene",
          "until Button_WeekDefeatOpen 300", "wait 30"})
      Do(command);
  }
  // A command that fails is recorded with its answer, but the test goes on, since EXPECT does not
  // stop it. The answer is returned so that callers can read parts of it, such as the record.
  json Do(const std::string& command) {
    json answer = driver->Execute(command);
    EXPECT_TRUE(answer["ok"]) << command << ": " << answer.dump();
    return answer;
  }
  // What the backend holds for this player, read after the game has quit.
  json Backend(const std::string& operation, json body) {
    // The id has to be read first, because the record comes through the driver, which is finished
    // on the next line. A test must therefore take whatever it wants from the running game before
    // it calls Backend.
    const std::string id = Do("record")["record"]["playerIdSD"];
    driver->Finish();
    ServiceHost host(folder / kServicesDatabaseFile, std::make_shared<SystemClock>());
    // With createAccount false, an id the game never registered fails the login here instead of
    // getting a new, empty account. The ticket from this login goes with the actual request.
    const Response login =
        host.Handle({"backend", "Login", "", {{"customId", id}, {"createAccount", false}}});
    EXPECT_TRUE(login.ok()) << login.error;
    return host.Handle({"backend", operation, login.body.value("ticket", ""), std::move(body)}).body;
  }

  // Declared before the driver, so it is destroyed after it and the folder outlasts the game that
  // runs on it.
  TempFolder folder;
  std::unique_ptr<Driver> driver;
};

TEST_F(OnlineWiring, AGachaDrawStoresTheCloudCopyWithItsCounter) {
  Do("tap Home_HomeCanvasChange:0");
  Do("until G_OnePullButton 100");
  Do("tap G_OnePullButton");
  Do("until G_PullYesButton 30");
  Do("tap G_PullYesButton");
  Do("wait 120");
  EXPECT_EQ(Do("record")["record"]["uploadCount"], 1);
  const json data = Backend("GetUserData", {{"keys", {"saveUploadCount", "saveStoneGachaSuu"}}})["data"];
  // The stored values come back as text, unlike the number in the record.
  EXPECT_EQ(data["saveUploadCount"]["value"], "1");
  EXPECT_EQ(data["saveStoneGachaSuu"]["value"], "1");
}

TEST_F(OnlineWiring, AWonBattleSendsThePlayersStatistics) {
  Do("scene BattleScene");
  Do("wait 30");
  // The cast gives null if another scene is current, and the assertion then ends the test before
  // the pointer is used.
  auto* battle = dynamic_cast<BattleScene*>(driver->game().Engine().Scenes().Current());
  ASSERT_NE(battle, nullptr);
  battle->Battle().GameClear();
  Do("wait 60");
  // Read after the win, so gems it may have added are in the expected value; the test does not
  // count on the 5000 set at the start.
  const json gems = Do("record")["record"]["myJem"];
  const json top =
      Backend("GetTopList", {{"statisticName", "myJem"}, {"startPosition", 0}, {"maxResultsCount", 1}});
  ASSERT_EQ(top["entries"].size(), 1u);
  EXPECT_EQ(top["entries"][0]["value"], gems);
}

}  // namespace
}  // namespace cardfort::playtest
