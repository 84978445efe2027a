/*
 * Drives the weekly ranking window as a player would, by its buttons and tabs, and checks the
 * labels, the pop-up texts and the gems in the save data. Rivals are written straight to the
 * backend, while the device's own kills go through ProfileSync. The window then reads both back
 * over some frames. Moving the test clock past Monday turns the current ranking into last week's,
 * whose reward can be claimed.
 */
#include "online/week_defeat_window.h"

#include <gtest/gtest.h>

#include "cloud_fixture.h"
#include "engine/ui/label.h"
#include "online/profile_sync.h"
#include "online/weekly_ranking_rules.h"
#include "widgets/game_button.h"

namespace cardfort::testing {
namespace {

class WeekDefeatWindowTest : public CloudTest {
 protected:
  void SetUp() override {
    Install(0);
    gm->language = 1;
    auto& root = engine.engine.Scenes().Persistent();
    sync = &root.Add<ProfileSync>(*PF, *gm);
    window = &root.Add<WeekDefeatWindow>(engine.engine, *gm, *PF, *sync, texts);
    window->popUpText = [this](const std::string& text) { toasts.push_back(text); };
  }
  void TearDown() override {
    // The window was given a reference to the sync, so it is destroyed first.
    window->Destroy();
    sync->Destroy();
  }

  // Another player of the week, straight on the backend.
  void OtherPlayer(const std::string& name, int kills) {
    // The name doubles as the customId, so each new name creates its own account. The calls use
    // that account's ticket and leave the device's own login alone.
    const Response login = Ask("backend", "Login", "", {{"customId", name}, {"createAccount", true}});
    const std::string ticket = login.body.value("ticket", "");
    Ask("backend", "UpdateDisplayName", ticket, {{"displayName", name + "#abcdefgh"}});
    Ask("backend", "UpdateStatistics", ticket,
        {{"statistics", {{{"name", "weekKillEnemy"}, {"value", kills}}}}});
  }
  void OurKills(int kills) {
    gm->SD.weekKillEnemy_Long = kills;
    // With 5 battles, 1150 kills are 230 a battle, well below the 3000 at which the kills are no
    // longer sent.
    gm->SD.quest_W_IntBOX[3] = 5;
    window->UpdateRankingWeekEnd(clock->Now());
    // Each reading of the time moves it on by 61 seconds, so the one-minute cooldown cannot hold
    // back a sync here.
    sync->realTime = [this] { return syncTime += 61; };
    sync->SyncProfileToPlayFab();
    Frames(20);
  }
  std::string Text(engine::Label* label) { return label->Text(); }

  SceneTexts texts;
  ProfileSync* sync = nullptr;
  WeekDefeatWindow* window = nullptr;
  std::vector<std::string> toasts;
  double syncTime = 0;
};

TEST_F(WeekDefeatWindowTest, APlayerSeesTheTopTenAndTheOwnRowThenClaimsLastWeeksRewardOnce) {
  gm->SD.playerNameSD = "Lord";
  // Gives P0 to P10 the kills 1000 to 2000 in steps of 100. With 1150, nine rivals (P2 to P10)
  // stay ahead, which puts Lord in row index 9.
  for (int i = 0; i < 11; ++i) OtherPlayer("P" + std::to_string(i), 1000 + 100 * i);
  OurKills(1150);  // between P1 (1100) and P2 (1200): tenth of twelve

  window->Button_WeekDefeatOpen();
  Frames(20);
  EXPECT_EQ(Text(window->rankingDataObjBOX[0].name), "P10");
  EXPECT_EQ(Text(window->rankingDataObjBOX[0].value), "2,000");
  EXPECT_EQ(Text(window->rankingDataObjBOX[9].name), "Lord");
  EXPECT_EQ(Text(window->myRankingObj.rank), "10");
  EXPECT_EQ(Text(window->myRankingObj.value), "1,150");
  EXPECT_EQ(Text(window->RankingStatusTextBOX[0]), "");

  // Monday 00:30: the week is being settled.
  clock->Set(*ParseUtc("2026-01-12T00:30:00Z"));
  window->WeekDefeatTabChange(1);
  Frames(10);
  EXPECT_EQ(Text(window->RankingStatusTextBOX[1]), "Results available Monday at 01:00 UTC.");
  EXPECT_FALSE(window->rankingRewardButton->interactable);

  // One o'clock is the first moment at which the results count as settled, so the same tab now
  // shows the rank and enables the button.
  clock->Set(*ParseUtc("2026-01-12T01:00:00Z"));
  window->WeekDefeatTabChange(1);
  Frames(10);
  EXPECT_EQ(Text(window->yourRankingText), "Rank 10   Kills: 1,150");
  EXPECT_EQ(Text(window->RankingStatusTextBOX[1]), "Unclaimed");
  EXPECT_TRUE(window->rankingRewardButton->interactable);

  const int gems = gm->SD.myJem;
  window->Button_RankingRewardGet();
  // No frame has passed since the first press, so its request is still open; the gems must go up
  // by 5000 and not by 10000.
  window->Button_RankingRewardGet();  // pressed twice while the time is read
  Frames(10);
  EXPECT_EQ(gm->SD.myJem, gems + 5000);  // tenth place: position 9
  window->Button_RankingRewardGet();
  Frames(10);
  EXPECT_EQ(Text(window->RankingStatusTextBOX[1]), "Claimed");
  EXPECT_FALSE(window->rankingRewardButton->interactable);
}

TEST_F(WeekDefeatWindowTest, TheKillRewardFollowsLastWeeksCountAndIsClaimedOncePerWeek) {
  // 77777 is itself the start of a step: one kill less pays 2000 in place of 2500. Below the
  // lowest step nothing is paid, as 4999 shows.
  const std::pair<std::int64_t, int> rewards[] = {{77777, 2500}, {77776, 2000}, {4999, 0}, {1'000'000, 6000}};
  for (const auto& [kills, gems] : rewards) EXPECT_EQ(WeekDefeatLastReturnValue(kills), gems) << kills;

  gm->SD.weekKillEnemyBefore_Long = 77777;
  window->Button_WeekDefeatOpen();
  const int before = gm->SD.myJem;
  // No frames are needed, since this reward is paid within the call. The first press sets
  // Week_GetBool[0], and the second adds nothing.
  window->Button_WeekDefeatLastWeekReward();
  window->Button_WeekDefeatLastWeekReward();
  EXPECT_EQ(gm->SD.myJem, before + 2500);
  EXPECT_TRUE(gm->SD.Week_GetBool[0]);
}

TEST_F(WeekDefeatWindowTest, NamesAreCheckedBeforeTheyGoToTheBackend) {
  gm->SD.playerNameSD = "Lord";
  // Spaces at both ends are dropped before the comparison, so this equals the current name and is
  // refused. Both refusals come at once, without a frame for the backend.
  window->ChangeRankingPlayerName("  Lord ");
  window->ChangeRankingPlayerName("ABCDEFGHIJKLMNOPQ");  // 17
  EXPECT_EQ(toasts,
            (std::vector<std::string>{"Please enter a different name.", "Use no more than 16 characters."}));
  window->ChangeRankingPlayerName("  Maou  ");
  Frames(20);
  EXPECT_EQ(gm->SD.playerNameSD, "Maou");
}

}  // namespace
}  // namespace cardfort::testing
