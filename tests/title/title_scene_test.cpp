#include <gtest/gtest.h>

#include <array>
#include <fstream>

#include "core/gm.h"
#include "core/version_number.h"
#include "engine/engine.h"
#include "playtest/driver.h"
#include "services/embedded_services.h"
#include "services/service_host.h"
#include "support/temp_folder.h"

namespace cardfort::playtest {
namespace {

using nlohmann::json;

// The whole game by the test driver's commands, on a fresh data folder. The home scene stands in as an
// empty scene, so that the move to it can be seen.
class TitleTest : public ::testing::Test {
 protected:
  void Start(const char* locale = "en") {
    GameOptions options;
    options.dataDir = folder.path();
    options.assetRoot = CARDFORT_ASSET_ROOT;
    options.locale = locale;
    options.time = "2026-08-05T12:00:00Z";
    options.seed = 5;
    driver = std::make_unique<Driver>(options);
    StandInHome();
  }
  void StandInHome() {
    driver->game().Engine().Scenes().Register(
        "HomeScene", [](engine::Engine& e) { return std::make_unique<engine::Scene>(e, "HomeScene"); });
  }
  void Restart() {
    Do("restart");
    StandInHome();
  }
  json Do(const std::string& command) {
    json answer = driver->Execute(command);
    EXPECT_TRUE(answer["ok"]) << command << ": " << answer.dump();
    return answer;
  }
  bool Shows(const std::string& text) {
    json look = Do("look");
    for (auto& t : look["texts"]) {
      if (t["text"].get<std::string>().find(text) != std::string::npos) return true;
    }
    ADD_FAILURE() << "not shown: " << text << " in " << look["texts"].dump();
    return false;
  }
  // The rectangle of the first visible text that holds `text`: x, y, width, height.
  std::array<float, 4> TextRect(const std::string& text) {
    const json look = Do("look");
    for (const auto& t : look["texts"])
      if (t["text"].get<std::string>().find(text) != std::string::npos) return t["rect"];
    ADD_FAILURE() << "not shown: " << text;
    return {};
  }
  json Record() { return Do("record")["record"]; }
  // Runs frames until the scene is loaded, looking only at the scene's name.
  void UntilScene(const std::string& scene, int frames) {
    for (int i = 0; i < frames && driver->game().Engine().Scenes().CurrentName() != scene; ++i)
      driver->Frame();
    ASSERT_EQ(driver->game().Engine().Scenes().CurrentName(), scene);
  }
  void FirstRun(const std::string& name) {
    Do("wait 60");
    Do("tap TapStartButton");
    Do("until LanguageWindowOK 30");
    Do("tap LanguageWindowOK");
    Do("until TermWindowOK 30");
    Do("tap TermWindowOK");
    Do("until NameOK 30");
    Do("tap firstInputField");
    Do("type " + name);
    Do("tap NameOK");
  }
  void PrepareServices(const std::string& latestVersion) {
    ServiceSettings settings;
    settings.titleData = {{"LatestVersion", latestVersion}};
    ServiceHost host(folder / kServicesDatabaseFile, std::make_shared<SystemClock>(), settings);
  }

  TempFolder folder;
  std::unique_ptr<Driver> driver;
};

TEST_F(TitleTest, ANewPlayerGoesThroughTheWindowsToHomeAndTheNextStartSkipsThem) {
  Start("ja");
  FirstRun("Mirel");
  UntilScene("HomeScene", 600);
  json record = Record();
  EXPECT_EQ(record["playerNameSD"], "Mirel");
  EXPECT_EQ(record["playerIdSD"].get<std::string>().size(), 32u);
  EXPECT_FALSE(record["playFabIdSD"].get<std::string>().empty());

  Restart();
  Do("wait 60");
  EXPECT_EQ(Record()["playerIdSD"], record["playerIdSD"]);
  EXPECT_TRUE(Shows("ID:" + record["playerIdSD"].get<std::string>().substr(0, 12)));
  Do("tap TapStartButton");
  EXPECT_FALSE(driver->Execute("until LanguageWindowOK 10")["ok"]);  // no language window
  UntilScene("HomeScene", 600);
  EXPECT_EQ(Record()["playerIdSD"], record["playerIdSD"]);
}

// The new record made right after the name window brings the default settings; the voice chosen in
// the language window must outlast them, and the next start.
TEST_F(TitleTest, TheVoiceChosenOnTheFirstRunOutlastsTheNewRecord) {
  Start();
  Do("wait 60");
  Do("tap TapStartButton");
  Do("until SelectVoiceButton:false 30");
  Do("tap SelectVoiceButton:false");
  Do("tap LanguageWindowOK");
  Do("until TermWindowOK 30");
  Do("tap TermWindowOK");
  Do("until NameOK 30");
  Do("tap firstInputField");
  Do("type Mirel");
  Do("tap NameOK");
  UntilScene("HomeScene", 600);
  EXPECT_FALSE(GM::ins->op_Voice);
  Restart();
  Do("wait 60");
  EXPECT_FALSE(GM::ins->op_Voice);
  EXPECT_TRUE(GM::ins->op_first);
}

TEST_F(TitleTest, TheButtonsShownDuringTheAnimationCarryTheirWords) {
  Start();
  Do("wait 2");
  EXPECT_TRUE(Shows("Copy ID"));
}

TEST_F(TitleTest, TheShownIdFollowsARecordThatChangesOnTheTitle) {
  Start();
  FirstRun("Mirel");
  UntilScene("HomeScene", 600);
  Restart();
  Do("wait 60");
  // As a restore from the title's cloud-save window leaves it: another player's record.
  Do("set playerIdSD \"ABCDEFGHIJKLMNOPQRSTUVWXYZ012345\"");
  Do("wait 1");
  EXPECT_TRUE(Shows("ID:ABCDEFGHIJKL"));
}

TEST_F(TitleTest, TheBackButtonLeavesTheWindowsAndTheNextTapStartsThemAgain) {
  Start();
  Do("wait 60");
  Do("tap TapStartButton");
  Do("until LanguageWindowOK 30");
  Do("tap SelectLangButton:0");
  EXPECT_TRUE(Shows("言語と音声"));
  Do("tap LanguageWindowOK");
  Do("until TermWindowOK 30");
  Do("tap ReturnBackButton");
  Do("until TapStartButton 30");
  Do("tap TapStartButton");
  Do("until LanguageWindowOK 30");
  EXPECT_TRUE(Shows("言語と音声"));  // the choice made so far is kept
  Do("tap LanguageWindowOK");
  Do("until TermWindowOK 30");
  Do("tap TermWindowOK");
  Do("until NameOK 30");
  Do("tap NameOK");  // no name: the window stays
  EXPECT_TRUE(driver->Execute("until NameOK 5")["ok"]);
}

TEST_F(TitleTest, WithoutANetworkTheFailureWindowOffersARetryThatWorks) {
  Start();
  Do("network off");
  FirstRun("Mirel");
  Do("until RetryInitialization 600");
  EXPECT_TRUE(Shows("Unable to initialize the connection."));
  EXPECT_TRUE(Record()["playerIdSD"].get<std::string>().empty());
  Do("network on");
  Do("tap RetryInitialization");
  UntilScene("HomeScene", 600);
  EXPECT_EQ(Record()["playerNameSD"], "Mirel");
}

// The login reads the server time once a run. A retry hours later, after a failed version check, must
// still bring a time of today to the home, whose energy counts from it.
TEST_F(TitleTest, ARetryHoursAfterTheLoginBringsAFreshServerTimeHome) {
  PrepareServices("not a version");
  Start();
  FirstRun("Mirel");
  Do("until RetryInitialization 600");
  Do("clock 2026-08-05T19:30:00Z");
  {
    ServiceHost host(folder / kServicesDatabaseFile, std::make_shared<SystemClock>());
    host.SetTitleData("LatestVersion", std::string(kAppVersion));
  }
  Do("tap RetryInitialization");
  UntilScene("HomeScene", 600);
  EXPECT_EQ(GM::ins->hooks.PF->GetServerTimeSTR().substr(0, 13), "2026-08-05T19");
}

TEST_F(TitleTest, AnOlderAppStopsInTheUpdateWindow) {
  PrepareServices("9.0");
  Start();
  FirstRun("Mirel");
  Do("until Button_VersionCheckToStore 600");
  EXPECT_TRUE(Shows("A new version of the game is out."));
  // The subtitle's ribbon would show as a strip above the window's header.
  engine::Node* ribbon = driver->game().Engine().Scenes().Current()->Find("mirelObj")->Find("Ribbon");
  EXPECT_FALSE(ribbon->ActiveInHierarchy());
  Do("tap Button_VersionCheckToStore");
  Do("wait 10");
  // The store's address is not set: the toast says so, clear of the window's own text.
  const auto toast = TextRect("This page is not available yet.");
  for (const char* text : {"A new version of the game is out.", "Please update"}) {
    const auto line = TextRect(text);
    EXPECT_TRUE(toast[1] >= line[1] + line[3] || toast[1] + toast[3] <= line[1]) << text;
  }
  Do("wait 90");
  EXPECT_EQ(Do("look")["scene"], "TitleScene");
}

TEST_F(TitleTest, ASaveRestoredFromItsBackupShowsTheRollbackNotice) {
  Start();
  FirstRun("Mirel");
  UntilScene("HomeScene", 600);
  const std::string saveTime = Record()["saveTime"];
  Do("kill");
  { std::ofstream(folder / "SaveData.es3", std::ios::trunc) << "damaged"; }
  Restart();
  Do("wait 60");
  Do("tap TapStartButton");
  Do("until RollbackOKButton 600");
  EXPECT_TRUE(Shows(saveTime));
  Do("tap RollbackOKButton");
  UntilScene("HomeScene", 60);
}

TEST_F(TitleTest, ABannedAccountEndsInTheBanWindow) {
  Start();
  FirstRun("Mirel");
  UntilScene("HomeScene", 600);
  const std::string id = Record()["playerIdSD"];
  driver->Finish();
  {
    ServiceHost host(folder / kServicesDatabaseFile, std::make_shared<SystemClock>());
    ASSERT_TRUE(host.SetBanned(id, true));
  }
  Start();
  Do("wait 60");
  Do("tap TapStartButton");
  Do("wait 200");
  EXPECT_TRUE(Shows("This account has been suspended."));
  EXPECT_TRUE(Shows("ID:" + id.substr(0, 12)));
  EXPECT_FALSE(driver->Execute("until RetryInitialization 5")["ok"]);
  EXPECT_EQ(Do("look")["scene"], "TitleScene");
}

}  // namespace
}  // namespace cardfort::playtest
