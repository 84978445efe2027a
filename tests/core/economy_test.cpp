/*
 * Checks presents, gems, energy and progress by writing values into gm->SD, calling the manager
 * and reading the fields back. The fixture's clock decides when presents expire and how much
 * energy and idle time an absence earns. A present goes straight into the box when the server time
 * is known and otherwise waits in pendingPresents until it can be dated. Fake hooks record
 * pop-ups, badge checks and chapter events, so a test can also count side effects.
 */
#include "gm_fixture.h"

namespace cardfort::testing {
namespace {

using Presents = GMTest;

TEST_F(Presents, ClaimsGrantByTheirLeadingDigit) {
  NewGame();
  struct Claim {
    int id;
    int gems;
    int64_t coins;
    int stones;
  };
  // The first of the seven digits picks the kind, and for gems and coins the other six are the
  // amount: 2002700 is kind 2 with 002700, so 2700 gems.
  const Claim kClaims[] = {
      {2002700, 2700, 0, 0},  // gems
      {1000050, 0, 50, 0},    // coins, not counted as earned
      {3499999, 0, 0, 1},     // a random Legend stone
      {3412345, 0, 0, 0},     // a stone id of no known form
      {5000100, 0, 0, 0},     // an unknown kind
  };
  for (const auto& claim : kClaims) {
    // Claims pile up on one record through the loop, so each row is measured against a copy taken
    // just before it.
    SaveData before = gm->SD;
    gm->PresentAdd(claim.id, "");
    ASSERT_EQ(gm->SD.presentItemID.size(), 1u);
    gm->PresentItemGet(0);
    // The present leaves the box even when its id grants nothing, as in the last two rows.
    EXPECT_TRUE(gm->SD.presentItemID.empty()) << claim.id;
    EXPECT_EQ(gm->SD.myJem - before.myJem, claim.gems) << claim.id;
    EXPECT_EQ(gm->SD.myMoney_Long - before.myMoney_Long, claim.coins) << claim.id;
    EXPECT_EQ(gm->SD.moneyTotal_Long, before.moneyTotal_Long) << claim.id;
    EXPECT_EQ(static_cast<int>(gm->SD.stoneInventory.size() - before.stoneInventory.size()), claim.stones);
  }
  // The hook keeps the last stone it was shown, so this still reads the stone of the third row
  // after two claims that give none.
  EXPECT_EQ(stone_id::RarityOf(home.presentStone), Rarity::Legend);
}

TEST_F(Presents, ExpireAfterTheirSeventhDay) {
  NewGame();
  backend.now = "2026-12-28T10:00:00Z";
  gm->PresentAdd(2000100, "gift");
  // The day of arrival counts as the first, so 28 December plus six days is 3 January, across the
  // year's end.
  EXPECT_EQ(gm->SD.presentDeleteTime[0], 20270103);
  EXPECT_EQ(gm->SD.presentMsg[0], "gift");
  backend.now = "2027-01-03T23:00:00Z";
  gm->PresentDeleteCheck();
  // On the last day the remaining count is 0 and the present stays; one second into 4 January it
  // is -1, and the next check removes it.
  EXPECT_EQ(gm->PresentTimeReturn(0), 0);
  backend.now = "2027-01-04T00:00:01Z";
  EXPECT_EQ(gm->PresentTimeReturn(0), -1);
  gm->PresentDeleteCheck();
  EXPECT_TRUE(gm->SD.presentItemID.empty());
}

TEST_F(Presents, WithoutServerTimeNothingExpiresAndNewPresentsWait) {
  NewGame();
  // The explicit date puts in a present that is long expired, so only the missing server time can
  // keep it in the box.
  gm->PresentAdd_SetTime(2000100, "old", "20200101");
  backend.now = "";
  gm->PresentDeleteCheck();
  EXPECT_EQ(gm->SD.presentItemID.size(), 1u);
  gm->PresentAdd(2000200, "new");
  EXPECT_EQ(gm->SD.presentItemID.size(), 1u);
  ASSERT_EQ(gm->SD.pendingPresents.size(), 1u);
  EXPECT_FALSE(gm->ApplyPendingPresents());

  backend.now = "2026-09-20T08:15:00Z";
  EXPECT_TRUE(gm->ApplyPendingPresents());
  EXPECT_EQ(gm->SD.presentItemID.back(), 2000200);
  EXPECT_EQ(gm->SD.presentDeleteTime.back(), 20260926);
}

TEST_F(Presents, ShortListsAreFilledAndKeyedPresentsQueueOnce) {
  NewGame();
  // Three parallel lists describe the box, and the id list sets their length. Missing messages
  // become "Item" and missing dates become the clock's current day.
  gm->SD.presentItemID = {2000001, 2000002};
  gm->SD.presentMsg = {"one"};
  gm->PresentListNormalize();
  EXPECT_EQ(gm->SD.presentMsg, (std::vector<std::string>{"one", "Item"}));
  EXPECT_EQ(gm->SD.presentDeleteTime, (std::vector<int>{20260920, 20260920}));

  // The key, not the id or the message, marks a present as already queued.
  gm->QueuePresent(2002700, "a", "tutorial-completion:chapter13");
  gm->QueuePresent(2002700, "a", "tutorial-completion:chapter13");
  EXPECT_EQ(gm->SD.pendingPresents.size(), 1u);
  gm->PresentAdd_SetTime(2000001, "", " 2026-09-01 ");  // unreadable: seven days
  EXPECT_EQ(gm->SD.presentDeleteTime.back(), 20260926);
}

TEST_F(Presents, GemsStopAtTheLargestBalance) {
  // Adding 100 to a balance 47 below the int maximum would overflow, so it has to stop at the
  // maximum. CheckJem accepts a price equal to the balance.
  gm->SD.myJem = 2147483647 - 47;
  gm->GetJem(100);
  EXPECT_EQ(gm->SD.myJem, 2147483647);
  EXPECT_TRUE(gm->CheckJem(2147483647));
  gm->UseJem(47);
  EXPECT_EQ(gm->SD.usedJem, 47);
}

using Energy = GMTest;

// One absence: the energy and timer saved at `last`, and what they become on arrival at `now`.
// Timers are text holding the seconds until the next point.
struct EnergyCase {
  int energy;
  const char* timer;
  const char* last;
  const char* now;
  int energyAfter;
  const char* timerAfter;
  int idleMinutes;
};

TEST_F(Energy, HomeArrivalsCreditTheTimeAway) {
  // A point takes 300 s. In the first row 120 s of the 1000 finish the running point, the other
  // 880 give two more and leave 280, so energy is 13 and the timer 300 - 280 = 20. A fractional
  // timer is rounded up, 99.2 to 100. Idle time is 0 for 16 minutes, 30 for 30 minutes, and stops
  // at 600.
  const EnergyCase kCases[] = {
      {10, "120", "2026-09-20T08:00:00Z", "2026-09-20T08:16:40Z", 13, "20", 0},    // 1000 s
      {31, "50", "2026-09-20T08:00:00Z", "2026-09-20T08:11:40Z", 32, "300", 0},    // 700 s
      {10, "99.2", "2026-09-20T09:00:00Z", "2026-09-20T08:00:00Z", 10, "100", 0},  // clock behind
      {40, "77", "2026-09-20T08:00:00Z", "2026-09-20T18:00:00Z", 40, "300", 600},  // above maximum
      {5, "300", "2026-09-20T08:00:00Z", "2026-09-20T08:30:00Z", 11, "300", 30},   // 1800 s
      {0, "300", "", "2026-09-20T08:00:00Z", 32, "300", 0},                        // a new record
      {5, "300", "0001-01-01T00:00:00Z", "9999-12-31T23:59:59Z", 32, "300", 600},  // an era away
  };
  for (const auto& c : kCases) {
    // Level 1 gives a maximum of 32. Credit stops there and the timer returns to 300, but energy
    // already above it, such as 40, is kept.
    gm->SD.playerLevelSD = 1;
    gm->SD.playerEnergy = c.energy;
    gm->SD.nextEnergyTime = c.timer;
    gm->SD.homeCheckTime = c.last;
    backend.now = c.now;
    gm->EnergySet();
    EXPECT_EQ(gm->SD.playerEnergy, c.energyAfter) << c.timer << " " << c.now;
    EXPECT_EQ(gm->SD.nextEnergyTime, c.timerAfter) << c.timer << " " << c.now;
    // EnergySet has replaced homeCheckTime by now, so the idle minutes must come from what it
    // worked out before doing so.
    EXPECT_EQ(gm->IdleTimeCheck(), c.idleMinutes) << c.timer << " " << c.now;
    EXPECT_EQ(gm->SD.homeCheckTime, c.now);
  }
}

TEST_F(Energy, WithoutServerTimeNothingIsCountedAndNoIdleRewardIsPaidAgain) {
  gm->SD.homeCheckTime = "2026-09-20T08:00:00Z";
  backend.now = "2026-09-20T18:00:00Z";
  gm->EnergySet();
  EXPECT_EQ(gm->IdleTimeCheck(), 600);
  // The saved 600 minutes must not survive an arrival without a time, or the same absence would
  // pay twice. homeCheckTime stays put, so the next arrival with a clock counts from there.
  backend.now = "";
  gm->SD.playerEnergy = 3;
  gm->EnergySet();
  EXPECT_EQ(gm->SD.playerEnergy, 3);
  EXPECT_EQ(gm->SD.homeCheckTime, "2026-09-20T18:00:00Z");
  EXPECT_EQ(gm->IdleTimeCheck(), 0);
  EXPECT_EQ(home.popUps, std::vector<int>{51});
}

TEST_F(Energy, TheTickAndTheRefund) {
  gm->SD.playerEnergy = 10;
  // One tick takes a second off, so 0.5 runs out, adds a point and restarts at a full 300 without
  // carrying the remainder.
  gm->SD.nextEnergyTime = "0.5";
  EXPECT_TRUE(gm->EnergyCheck());
  EXPECT_EQ(gm->SD.playerEnergy, 11);
  EXPECT_EQ(gm->SD.nextEnergyTime, "300");
  // Unreadable text counts as a full 300, and the same tick brings it to 299.
  gm->SD.nextEnergyTime = "soon";
  EXPECT_FALSE(gm->EnergyCheck());
  EXPECT_EQ(gm->SD.nextEnergyTime, "299");

  gm->SD.playerEnergy = 20;
  gm->EnergyUse(15);
  gm->EnergyReturn();
  EXPECT_EQ(gm->SD.playerEnergy, 20);
  // The refund gives back the 15 spent, 25 to 40, and is not cut at an energy maximum.
  gm->SD.playerEnergy = 40;
  gm->EnergyUse(15);
  gm->EnergyReturn();
  EXPECT_EQ(gm->SD.playerEnergy, 40);
}

using Progression = GMTest;

TEST_F(Progression, StarsGoToTheSlotOfTheStage) {
  NewGame();
  // One call of StageFinish: the star slots before it, the best stage so far, the first stage of
  // the group, the stage and stars just earned, and the slots after it.
  struct StarCase {
    std::vector<int> stars;
    int best, startStar, stage, star;
    std::vector<int> after;
  };
  // With a group starting at 11, stage 12 uses slot 12 - 11 = 1. Stage 7 lies before the group, so
  // its three stars change no slot.
  const StarCase kCases[] = {
      {{3, 3, 3, 3, 3, 0}, 10, 11, 11, 2, {3, 3, 3, 3, 3, 2}},  // next group's first stage
      {{0, 3, 2, 0, 0, 0}, 13, 11, 12, 3, {0, 3, 3, 0, 0, 0}},
      {{0, 3, 3, 0, 0, 0}, 13, 11, 12, 1, {0, 3, 3, 0, 0, 0}},  // never worse
      {{0, 3, 2, 0, 0, 0}, 13, 11, 7, 3, {0, 3, 2, 0, 0, 0}},   // an older group
      {{0, 0, 0, 0, 0, 0}, 14, 11, 15, 2, {2, 0, 0, 0, 0, 0}},
  };
  for (const auto& c : kCases) {
    gm->SD.finishStageStarBOX = c.stars;
    gm->SD.finishStage = c.best;
    gm->startStage_Star = c.startStar;
    gm->StageFinish(Progress::Mode::Normal, c.stage, c.star);
    EXPECT_EQ(gm->SD.finishStageStarBOX, c.after) << "stage " << c.stage;
  }
  EXPECT_EQ(gm->SD.finishStage, 15);
  // All five calls count towards the total and the weekly quest, replays and older stages
  // included.
  EXPECT_EQ(gm->SD.finishStageTotal, 5);
  EXPECT_EQ(gm->SD.quest_W_IntBOX[1], 5);
}

TEST_F(Progression, TheTutorialsEndGivesItsGiftOnce) {
  NewGame();
  gm->SD.finishChapter = 12;
  gm->nowChapter = 13;
  gm->ChapterFinish();
  EXPECT_EQ(gm->SD.finishChapter, 13);
  EXPECT_EQ(gm->nowChapter, 14);
  // The save that the chapter's end makes moves the gift into the box at once.
  EXPECT_EQ(gm->SD.presentItemID, std::vector<int>{2002700});
  EXPECT_EQ(gm->SaveRevision, 1u);
  // Winding the record back repeats the chapter's end. The event is sent again, but the gift's key
  // has been used, so the box still holds one present.
  gm->SD.finishChapter = 12;
  gm->nowChapter = 13;
  gm->ChapterFinish();
  EXPECT_EQ(gm->SD.presentItemID, std::vector<int>{2002700});
  EXPECT_EQ(backend.chapterEvents, (std::vector<int>{13, 13}));
  gm->nowChapter = 10;  // a replay only moves on
  gm->ChapterFinish();
  EXPECT_EQ(gm->SD.finishChapter, 13);
  EXPECT_EQ(gm->nowChapter, 11);
}

TEST_F(Progression, FiveAndSevenDailyMarksSetTheBonusSteps) {
  for (int quest : {0, 1, 2, 3}) gm->QuestDailyClear(quest);
  EXPECT_FALSE(gm->SD.quest_D_CheckBool[DailyQuest::FiveDone]);
  gm->QuestDailyClear(DailyQuest::Gacha);
  EXPECT_TRUE(gm->SD.quest_D_CheckBool[DailyQuest::FiveDone]);
  // Only six quests have been cleared here, so the FiveDone mark itself counts as one of the
  // seven.
  gm->QuestDailyClear(DailyQuest::EventClear);
  EXPECT_TRUE(gm->SD.quest_D_CheckBool[DailyQuest::SevenDone]);
  // Clearing a quest that is already marked returns without another badge check.
  int badges = home.badgeChecks;
  gm->QuestDailyClear(DailyQuest::Gacha);
  EXPECT_EQ(home.badgeChecks, badges);
}

}  // namespace
}  // namespace cardfort::testing
