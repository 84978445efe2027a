#include "core/bonus_rewards.h"
#include "core/counters.h"
#include "home/home_scene_fixture.h"

namespace cardfort::testing {
namespace {

class HomeBonuses : public HomeSceneTest {
 protected:
  void Veteran(int finishStage) {
    PastTheTutorials();
    gm->SD.finishStage = finishStage;
  }
  int Passes() const { return gm->SD.rewardPassValue; }
};

// Five sweeps a day by taps: three plain, two paid through the bonus grant; the sixth is refused. When
// energy runs short the energy window offers the bonus energy.
TEST_F(HomeBonuses, SweepsByTapsUpToTheDaysLimitThenOffersEnergyWhenShort) {
  Veteran(12);
  gm->SD.playerEnergy = 60;
  Arrive(240);
  const int passes = Passes();
  for (int sweep = 1; sweep <= 5; ++sweep) {
    SCOPED_TRACE(sweep);
    Tap("Button_SweepButton", 10);
    EXPECT_EQ(gm->SD.dailySuuBOX[DailyCount::Sweeps], sweep);
    EXPECT_EQ(gm->SD.playerEnergy, 60 - 10 * sweep);
    ASSERT_NE(Reachable("Close"), nullptr) << "the result shows";
    Tap("Close", 4);
  }
  EXPECT_EQ(Passes(), passes + 2) << "the fourth and fifth came through the bonus grant";
  Tap("Button_SweepButton", 10);
  EXPECT_EQ(gm->SD.dailySuuBOX[DailyCount::Sweeps], 5);
  EXPECT_EQ(gm->SD.playerEnergy, 10);
  EXPECT_EQ(Reachable("Close"), nullptr) << "no result for a refused sweep";

  // The next day's first sweep with 5 energy: the bonus energy instead.
  gm->SD.dailySuuBOX[DailyCount::Sweeps] = 0;
  gm->SD.playerEnergy = 5;
  Tap("Button_SweepButton", 10);
  EXPECT_EQ(gm->SD.dailySuuBOX[DailyCount::Sweeps], 0);
  Tap("Button_EnergyCharge", 6);
  EXPECT_EQ(gm->SD.playerEnergy, 65);
  EXPECT_EQ(Passes(), passes + 3);
}

// The idle reward's doubled claim and the banked charges are granted through their own buttons; the
// fifth charge is refused.
TEST_F(HomeBonuses, DoublesTheIdleRewardAndBanksChargesThroughTheirButtons) {
  Veteran(12);
  gm->SD.homeCheckTime = "2026-08-05T10:00:00Z";  // two hours away
  gm->SD.myMoney_Long = 0;
  gm->SD.myJem = 0;
  Arrive(240);
  ASSERT_EQ(home().idleTimeINT, 120);
  int64_t coins = gm->SD.myMoney_Long;
  int gems = gm->SD.myJem;
  Tap("IdleRewardGetAdmob", 6);
  EXPECT_EQ(gm->SD.myMoney_Long - coins, 4 * 120);
  EXPECT_EQ(gm->SD.myJem - gems, 2 * 36);
  EXPECT_EQ(Reachable("IdleRewardGetAdmob"), nullptr) << "the window closed";

  for (int charge = 1; charge <= 5; ++charge) {
    SCOPED_TRACE(charge);
    Tap("Button_AdChargeOpen", 10);
    Tap("Button_AdChargeWatch", 6);
    EXPECT_EQ(gm->SD.rewardCharge, std::min(charge, 4));
    if (Reachable("Close") != nullptr) Tap("Close", 4);
  }
}

// A free gacha pull after the day's first goes through the bonus grant from the shop tab.
TEST_F(HomeBonuses, GrantsTheFreeGachaPullFromTheShopTab) {
  Veteran(12);
  Arrive(240);
  gm->SD.dailySuuBOX[0] = 1;  // the day's first free pull is taken
  Tap("Home_HomeCanvasChange:0", 10);
  const int passes = Passes();
  BonusRewards::Instance().adRewardNum = -1;
  Tap("G_FreePullButton", 10);
  EXPECT_EQ(BonusRewards::Instance().adRewardNum, BonusKind::FreeGacha);
  EXPECT_EQ(Passes(), passes + 1);
  EXPECT_EQ(gm->SD.dailySuuBOX[0], 2) << "the grant reached the gacha and pulled";
}

}  // namespace
}  // namespace cardfort::testing

namespace cardfort::testing {
namespace {

class HomeClaims : public HomeSceneTest {};

// By taps: a daily, a weekly and a monthly quest, an achievement, and a present of each kind.
TEST_F(HomeClaims, ClaimsAQuestOfEachKindAnAchievementAndEachKindOfPresent) {
  PastTheTutorials();
  gm->SD.finishStage = 12;
  gm->PresentAdd(1001000, "Coins");
  gm->PresentAdd(2000300, "Gems");
  gm->PresentAdd(3199999, "Stone");
  Arrive(240);
  for (int& count : gm->SD.quest_W_IntBOX) count = 1000;  // every weekly and monthly goal reached
  for (int& count : gm->SD.quest_M_IntBOX) count = 1000;
  ASSERT_TRUE(gm->SD.quest_D_CheckBool[0]) << "the day's login quest is done";

  Tap("Button_QuestWindowOpen", 10);
  Tap("Button_DayQuestGet:0", 4);
  EXPECT_TRUE(gm->SD.quest_D_GetBool[0]);
  Tap("Button_QuestTabChange:1", 6);
  const int step = gm->SD.quest_all_GetInt[0];
  Tap("Button_TotalQuestGet:0", 4);
  EXPECT_EQ(gm->SD.quest_all_GetInt[0], step + 1);
  Tap("Button_QuestTabChange:2", 6);
  Tap("Button_WeekQuestGet:0", 4);
  EXPECT_TRUE(gm->SD.quest_W_GetBool[0]);
  Tap("Button_MonthQuestGet:0", 4);
  EXPECT_TRUE(gm->SD.quest_M_GetBool[0]);
  Tap("Close", 6);

  const int64_t coins = gm->SD.myMoney_Long;
  const int gems = gm->SD.myJem;
  Tap("Button_PresentListOpen", 10);
  const size_t presents = gm->SD.presentItemID.size();
  bool stoneWon = false;
  for (size_t claimed = 1; claimed <= presents; ++claimed) {
    Tap("Button_PresentGet:0", 8);
    EXPECT_EQ(gm->SD.presentItemID.size(), presents - claimed);
    stoneWon = stoneWon || home().stoneDetailIdBOX[0] != kNoStone;
    // A stone shows its result over the list.
    while (Reachable("Button_PresentGet:0") == nullptr && Reachable("Close") != nullptr &&
           !gm->SD.presentItemID.empty())
      Tap("Close", 6);
  }
  EXPECT_GE(gm->SD.myMoney_Long - coins, 1000);
  EXPECT_GE(gm->SD.myJem - gems, 300);
  EXPECT_TRUE(stoneWon);
}

}  // namespace
}  // namespace cardfort::testing
