/*
 * Checks the quest, achievement and badge rules by calling them directly on the game's saved data
 * and tables, with no taps or windows in between. The fixture starts from a state in which no
 * badge is lit, so whatever a test sees lit comes from what it set itself. Tests then write
 * counters or flags, run a check, a claim or ComputeBadges, and read back flags, currencies,
 * presents or badges. State builds up within a test, so later expectations include the earlier
 * payouts and the order of the steps matters.
 */
#include <gtest/gtest.h>

#include "core/counters.h"
#include "home/badge_rules.h"
#include "home/home_fixture.h"
#include "home/quest_rules.h"

namespace cardfort::testing {
namespace {

class Quests : public HomeTest {
 protected:
  void SetUp() override {
    HomeTest::SetUp();
    // Achievement 0 (logins) with steps at 1, 2 and 3 days; achievement 8 gives stones.
    gm->db.achieveDB.resize(9);
    gm->db.achieveDB[0].required = {1, 2, 3};
    gm->db.achieveDB[0].jemValue = {10, 20, 30};
    gm->db.achieveDB[8].required = {1};
    gm->db.achieveDB[8].jemValue = {4};
    // Every free item of the day and week taken, so that only what a test sets is lit.
    for (int i : {DailyCount::FreeGacha, DailyCount::FreeCoins, DailyCount::FreeGems})
      gm->SD.dailySuuBOX[i] = 1;
    gm->SD.weekSuuBOX[WeekCount::FreeLegendPiece] = 1;
    // Higher than the news versions used here, so the news badge stays out until a test lowers it.
    gm->SD.infoCheckVersion = "9.0";
  }
  // Gives the lit badges in ascending order, so comparing the whole vector also catches a badge
  // that should have stayed dark.
  std::vector<int> Lit(const BadgeState& state) {
    std::vector<int> marks;
    for (int i = 0; i < Badge::Count; ++i)
      if (state.lit[i]) marks.push_back(i);
    return marks;
  }
};

TEST_F(Quests, CountingQuestsSeeFlagsSetEarlierInTheSamePass) {
  auto& counters = gm->SD.quest_W_IntBOX;
  counters[WeeklyCounter::EventClears] = 20;
  counters[WeeklyCounter::AllClears] = 70;
  counters[WeeklyCounter::Merges] = 10;
  counters[WeeklyCounter::DailyClaims] = 50;
  counters[WeeklyCounter::NormalClears] = 0;
  QuestCheck_Week(gm->SD);
  // Quests 3 to 7 are five achieved quests, so quest 8 follows in the same pass; 9 needs 0 to 8.
  EXPECT_TRUE(gm->SD.quest_W_CheckBool[8]);
  EXPECT_FALSE(gm->SD.quest_W_CheckBool[9]);

  // These two counters complete what was still open among quests 0 to 2, the last that quest 9
  // waited for.
  counters[WeeklyCounter::Logins] = 7;
  counters[WeeklyCounter::NormalClears] = 25;
  QuestCheck_Week(gm->SD);
  EXPECT_TRUE(gm->SD.quest_W_CheckBool[9]);

  for (int i = 0; i < 14; ++i) gm->SD.quest_M_CheckBool[i] = i != 11;  // 11 counts weekly claims: none
  QuestCheck_Month(gm->SD);
  EXPECT_FALSE(gm->SD.quest_M_CheckBool[14]) << "monthly quest 14 needs all of 0 to 13";
  EXPECT_EQ(ReturnRequire_Month(15), 0);
}

TEST_F(Quests, ClaimsPayOnceAndCountIntoTheLongerPeriods) {
  gm->SD.quest_D_CheckBool[DailyQuest::FiveDone] = true;
  gm->SD.quest_D_CheckBool[DailyQuest::Login] = true;
  int energy = gm->SD.playerEnergy;
  EXPECT_TRUE(ClaimDailyQuest(*gm, DailyQuest::FiveDone, /*happyNewMonth=*/true));
  EXPECT_TRUE(ClaimDailyQuest(*gm, DailyQuest::Login, true));
  EXPECT_EQ(gm->SD.myJem, 400) << "Happy New Month doubles gems";
  EXPECT_EQ(gm->SD.playerEnergy, energy + 20) << "but not energy";
  EXPECT_FALSE(ClaimDailyQuest(*gm, DailyQuest::FiveDone, true)) << "taken";
  EXPECT_FALSE(ClaimDailyQuest(*gm, DailyQuest::Sweep, false)) << "not achieved";
  EXPECT_FALSE(ClaimDailyQuest(*gm, 8, false));
  // Five claims were tried but only two paid; the refused ones must not count into the week or
  // month.
  EXPECT_EQ(gm->SD.quest_W_IntBOX[WeeklyCounter::DailyClaims], 2);
  EXPECT_EQ(gm->SD.quest_M_IntBOX[MonthlyCounter::DailyClaims], 2);

  // Only the counter is set, with no QuestCheck_Week call before, so the claim itself must find
  // the quest achieved.
  gm->SD.quest_W_IntBOX[WeeklyCounter::Merges] = 10;
  EXPECT_TRUE(ClaimWeeklyQuest(*gm, 5));
  EXPECT_EQ(gm->SD.playerEnergy, energy + 120);
  EXPECT_FALSE(ClaimWeeklyQuest(*gm, 5));
  EXPECT_FALSE(ClaimWeeklyQuest(*gm, 10));
  EXPECT_EQ(gm->SD.quest_M_IntBOX[MonthlyCounter::WeeklyClaims], 1);

  gm->SD.quest_M_IntBOX[MonthlyCounter::Logins] = 28;
  EXPECT_TRUE(ClaimMonthlyQuest(*gm, 2));
  // The 400 gems from the daily claims plus 3000 from this one.
  EXPECT_EQ(gm->SD.myJem, 3400);
  EXPECT_FALSE(ClaimMonthlyQuest(*gm, -1));
}

TEST_F(Quests, AnAchievementIsClaimedOneStepATapAndTheStoneStepIsAPresent) {
  gm->SD.loginCount = 3;
  // Three logins meet the steps at 1, 2 and 3 days, and each call pays the next one: 10 + 20 + 30
  // = 60 gems. The fourth call finds no step left.
  for (int tap = 0; tap < 3; ++tap) EXPECT_TRUE(ClaimAchievement(*gm, 0, "stone"));
  EXPECT_FALSE(ClaimAchievement(*gm, 0, "stone")) << "finished";
  EXPECT_EQ(gm->SD.myJem, 60);

  gm->SD.stoneGachaSuu = 1;
  EXPECT_TRUE(ClaimAchievement(*gm, kStoneAchievement, "A Legend stone"));
  // A size of one also shows that the three gem steps above left no presents.
  ASSERT_EQ(gm->SD.presentItemID.size(), 1u);
  EXPECT_EQ(gm->SD.presentItemID[0], 3499999) << "a random Legend stone";
  EXPECT_EQ(gm->SD.presentMsg[0], "A Legend stone");
}

TEST_F(Quests, TheQuestBadgeCountsDailyQuestsAchievementsAndPeriodRewards) {
  EXPECT_EQ(Lit(ComputeBadges(*gm)), std::vector<int>{}) << "nothing to claim, news read";
  gm->SD.infoCheckVersion = "1.000";
  gm->db.requestOpenVersionNum = "1.05";
  EXPECT_EQ(Lit(ComputeBadges(*gm)), std::vector<int>{Badge::NewsButton});

  for (int i : {1, 2, 3, 4}) gm->SD.quest_D_CheckBool[i] = true;
  gm->SD.loginCount = 1;
  gm->SD.stoneGachaSuu = 1;
  BadgeState state = ComputeBadges(*gm);
  // Four daily quests, the first login step and the stone achievement make 6.
  EXPECT_EQ(state.questCount, 6);
  EXPECT_FALSE(state.lit[Badge::PeriodTab]);

  // One weekly reward within reach raises the count to 7 and lights the period tab, again without
  // a QuestCheck_Week call.
  gm->SD.quest_W_IntBOX[WeeklyCounter::Logins] = 5;
  state = ComputeBadges(*gm);
  EXPECT_EQ(state.questCount, 7);
  EXPECT_TRUE(state.lit[Badge::PeriodTab] && state.lit[Badge::HomeTab] && state.lit[Badge::QuestButton]);

  gm->SD.weekKillEnemyBefore_Long = 5000;
  // Reopens the free coins that SetUp marked as taken; the gems stay taken, so the shop marks
  // light up while FreeGems does not.
  gm->SD.dailySuuBOX[DailyCount::FreeCoins] = 0;
  gm->PresentAdd(1000100, "coins");
  state = ComputeBadges(*gm);
  EXPECT_EQ(state.presentCount, 1);
  for (int mark : {Badge::PresentButton, Badge::RankingButton, Badge::RankingTab, Badge::RankingClaim,
                   Badge::ShopTab, Badge::ShopItemPage, Badge::FreeCoins})
    EXPECT_TRUE(state.lit[mark]) << mark;
  EXPECT_FALSE(state.lit[Badge::FreeGems]);
}

TEST(NewsBadge, ComparesVersionsAsDecimalNumbers) {
  EXPECT_TRUE(VersionInfoCheck("1.2", "1.10"));
  EXPECT_FALSE(VersionInfoCheck("1.1", "1.10"));
  EXPECT_TRUE(VersionInfoCheck("1.05", "1.2.3")) << "a stored text that does not read";
  EXPECT_FALSE(VersionInfoCheck("soon", "1.000")) << "a news version that does not read";
}

}  // namespace
}  // namespace cardfort::testing
