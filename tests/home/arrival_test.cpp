/*
 * Checks the rules applied on reaching home: which chapter is due and where it leads, level-ups,
 * idle pay, bonus grants and which event panels show. The fixture fills a small chapter table and
 * Arrive sets the player's progress before asking for a route; the remaining tests call the rule
 * functions directly and compare results with worked numbers.
 */
#include <gtest/gtest.h>

#include "core/bonus_rewards.h"
#include "home/arrival_rules.h"
#include "home/home_fixture.h"
#include "home/journey_rules.h"

namespace cardfort::testing {
namespace {

class Arrival : public HomeTest {
 protected:
  void SetUp() override {
    HomeTest::SetUp();
    // Chapters: 1 story, 2-5 the opening tutorial battle, 6 story, 7 home, 8 a battle at stage 1.
    const int kScenes[] = {0, 1, 2, 2, 2, 2, 1, 0, 2, 2, 0};
    // Each chapter's index is the list's size before it is added, which needs the list to start
    // empty. Index 0 is a filler, and chapters 7 to 10 require stage 3.
    for (int scene : kScenes) {
      EventDB chapter;
      chapter.scene = scene;
      chapter.finStage = gm->db.tutorialData.size() >= 7 ? 3 : 0;
      gm->db.tutorialData.push_back(chapter);
    }
  }
  ArrivalRoute Arrive(int finishedChapter, int finishStage) {
    gm->SD.finishChapter = finishedChapter;
    gm->SD.finishStage = finishStage;
    // Values no route here should produce, so a battle route has to overwrite both.
    gm->battleStage = 42;
    gm->battleMode = 1;
    return EventCheck_SceneMove(*gm);
  }
};

TEST_F(Arrival, RoutesTheDueChapterToItsScene) {
  EXPECT_EQ(Arrive(0, 0), ArrivalRoute::Story);
  EXPECT_EQ(gm->nowChapter, 1);
  EXPECT_EQ(Arrive(6, 0), ArrivalRoute::Home) << "chapter 7 waits for stage 3";
  EXPECT_EQ(Arrive(6, 3), ArrivalRoute::HomeTutorial);
  EXPECT_EQ(gm->nowChapter, 7);
  EXPECT_EQ(Arrive(7, 3), ArrivalRoute::TutorialBattle);
  EXPECT_EQ(gm->battleStage, 1);
  EXPECT_EQ(gm->battleMode, 0) << "a routed battle is a normal one";
  // The table ends at chapter 10, so chapter 11 does not exist, however many stages are finished.
  EXPECT_EQ(Arrive(10, 99), ArrivalRoute::Home) << "no chapter after the last";
}

// Losing or leaving the opening tutorial battle must not leave the player in stage 0 for ever.
TEST_F(Arrival, ADueChapterOfTheOpeningBattleStartsItAgain) {
  // Chapters 2 to 5 fall due in turn, yet each leads back to chapter 2, where the battle begins.
  for (int finished = 1; finished <= 4; ++finished) {
    EXPECT_EQ(Arrive(finished, 0), ArrivalRoute::TutorialBattle);
    EXPECT_EQ(gm->nowChapter, 2) << "after chapter " << finished;
    EXPECT_EQ(gm->battleStage, 0);
    EXPECT_EQ(gm->battleMode, 0);
  }
}

TEST_F(Arrival, RaisesTheLevelByOneAndDropsTheSurplus) {
  const std::vector<int> kRequired = {0, 100, 200};
  gm->SD.playerExpSD = 1000;
  gm->SD.playerEnergy = 40;
  EXPECT_TRUE(PlayerLevelUpCheck(*gm, kRequired));
  EXPECT_EQ(gm->SD.playerLevelSD, 2);
  // The 1000 points exceed every entry in the table but buy one level only, and nothing carries
  // over.
  EXPECT_EQ(gm->SD.playerExpSD, 0);
  EXPECT_EQ(gm->SD.playerEnergy, 40 + 34) << "filled by the new maximum, past it";
  EXPECT_EQ(gm->usableMonsterSuu, 2);
  gm->SD.playerExpSD = 200;
  EXPECT_TRUE(PlayerLevelUpCheck(*gm, kRequired));
  gm->SD.playerExpSD = 1'000'000;
  EXPECT_FALSE(PlayerLevelUpCheck(*gm, kRequired)) << "the table's last level";
}

TEST(IdleReward, PaysTwoCoinsAMinuteAndThreeGemsATenMinutes) {
  // Gems count whole ten-minute spans: 95 minutes hold nine, giving 27. Multiplying before
  // dividing would give 28.
  const int kRows[][3] = {{30, 60, 9}, {95, 190, 27}, {600, 1200, 180}};
  for (auto& row : kRows) {
    EXPECT_EQ(IdleRewardCoins(row[0]), row[1]);
    EXPECT_EQ(IdleRewardJem(row[0]), row[2]);
  }
}

TEST_F(Arrival, BonusGrantsAreCountedAndPaidAtOnce) {
  auto& bonus = BonusRewards::Instance();
  int paid = 0;
  bonus.SetReceiver(BonusKind::HomeEnergy, [&] { ++paid; });
  for (int kind : {int{BonusKind::HomeEnergy}, 12, -1, int{BonusKind::Reborn}}) AdMobRewardStart(*gm, kind);
  // The registry outlives this test and the receiver refers to a local, so it must be removed
  // before returning.
  bonus.ClearReceiver(BonusKind::HomeEnergy);
  EXPECT_EQ(paid, 1);
  EXPECT_EQ(gm->SD.rewardPassValue, 4) << "a kind without a receiver still counts";
  EXPECT_EQ(bonus.adRewardNum, BonusKind::Reborn);
}

TEST(EventPanels, FollowProgressWeekdaysAndWeeks) {
  JourneyInputs in;
  in.finishStage = 9;
  for (const PanelState& p : StagePanelEdit(in)) EXPECT_FALSE(p.shown) << "nothing before ten stages";

  in.finishStage = 10;
  in.weekDay = 6;
  in.weekNum = 11;
  in.paperPlayedToday = true;
  auto panels = StagePanelEdit(in);
  for (int k : {0, 1, 2, 3, 6, 10, 13}) EXPECT_TRUE(panels[k].shown) << k;
  for (int k : {4, 5, 7, 8, 9, 11, 12, 14}) EXPECT_FALSE(panels[k].shown) << k;
  for (int k : {1, 6, 10}) EXPECT_TRUE(panels[k].covered) << k;
  EXPECT_FALSE(panels[0].covered);

  // Only the stage changes; weekday, week and the played flag keep their values from above.
  in.finishStage = 45;
  panels = StagePanelEdit(in);
  EXPECT_TRUE(panels[EventPanel::Master].shown && panels[EventPanel::Master].covered);
  EXPECT_EQ(panels[EventPanel::Master].line, ScheduleLine::MasterAlways);
}

}  // namespace
}  // namespace cardfort::testing
