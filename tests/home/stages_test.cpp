/*
 * Checks the home screen's stage rules: which stages can be picked, what a stage window and its
 * chests show, and when a daily sweep is allowed and what it pays. The stage tests build a bare
 * SaveData with Group and hand it to the rule functions; BattleStageSet also rewrites that record
 * when a group slides. The sweep tests work on the fixture's game manager instead, setting its
 * record and stage data first and seeding its random source before the draws that must repeat.
 */
#include <gtest/gtest.h>

#include "core/battle_rewards.h"

#include "core/counters.h"
#include "home/chest_rules.h"
#include "home/home_fixture.h"
#include "home/stage_rules.h"
#include "home/sweep_rules.h"

namespace cardfort::testing {
namespace {

// Stars and chest flags are kept for one five-stage group, not for the whole game. Each stage has
// one star entry and three chest flags, so openChests runs from 0 to 15, and 14 leaves exactly one
// chest shut.
SaveData Group(int finishStage, int stars, int openChests) {
  SaveData sd;
  sd.finishStage = finishStage;
  for (int i = 0; i < 5; ++i) sd.finishStageStarBOX[i] = stars;
  for (int i = 0; i < openChests; ++i) sd.openStageChestBOX[i] = true;
  return sd;
}

struct RangeCase {
  // These four are the inputs, and the fields after them are what BattleStageSet must give back.
  // nextFirstStars are the stars already earned on the first stage of the following group.
  int finish, stars, chests, nextFirstStars;
  int battleStage, startStage, startStage_Star;
  bool card, slid;
};

// Every stage cleared with three stars and every chest opened in time.
const RangeCase kRanges[] = {
    {0, 0, 0, 0, 1, 1, 1, false, false},    {3, 3, 15, 0, 4, 1, 1, false, false},
    {5, 3, 14, 0, 5, 1, 1, true, false},    {5, 3, 15, 0, 6, 1, 1, false, false},
    {6, 3, 15, 3, 7, 1, 6, false, true},    {10, 3, 15, 0, 11, 6, 6, false, false},
    {11, 3, 15, 2, 12, 6, 11, false, true}, {5, 2, 15, 0, 5, 1, 1, true, false},
};

TEST(StageSelect, TheRangeFollowsTheWorkedProgression) {
  for (const RangeCase& c : kRanges) {
    SCOPED_TRACE(::testing::Message() << "finish " << c.finish << " chests " << c.chests);
    SaveData sd = Group(c.finish, c.stars, c.chests);
    // Stars for the stage just past the group wait in this entry until the slide moves them to
    // entry 1. With finish 6 and 3 stars here, the list becomes 0, 3, 0, 0, 0, 0, so stage 6 keeps
    // its result.
    sd.finishStageStarBOX[kNextGroupStarEntry] = c.nextFirstStars;
    StageRange range = BattleStageSet(sd, 60);
    EXPECT_EQ(range.battleStage, c.battleStage);
    EXPECT_EQ(range.lastStage, c.battleStage);
    EXPECT_EQ(range.startStage, c.startStage);
    EXPECT_EQ(range.startStage_Star, c.startStage_Star);
    // The card holds the player back while group 1-5 is incomplete. After stage 5, 14 chests or
    // two stars a stage keep battleStage at 5, while full stars and 15 chests make it 6.
    EXPECT_EQ(range.nextStageBool, c.card);
    EXPECT_EQ(range.groupSlid, c.slid);
    if (c.slid) {
      EXPECT_EQ(sd.finishStageStarBOX, (std::vector<int>{0, c.nextFirstStars, 0, 0, 0, 0}));
      EXPECT_EQ(std::count(sd.openStageChestBOX.begin(), sd.openStageChestBOX.end(), true), 0);
    }
  }
}

TEST(StageSelect, WindowsShowStarsAndWhichChestsOpen) {
  // Stage 7 of group 6-10 cleared with two stars; the group before counts as done.
  SaveData sd = Group(7, 0, 0);
  // Stage 6 has entry 1 and stage 7 entry 2. With three chest flags to a stage, stage 7 owns flags
  // 6 to 8.
  sd.finishStageStarBOX[2] = 2;
  sd.openStageChestBOX[2 * 3 + 0] = true;
  StageWindowView seven = DrawStageWindow(sd, 7, 6);
  EXPECT_EQ(seven.starEarned, (std::array<bool, 3>{true, true, false}));
  EXPECT_EQ(seven.chestOpen, (std::array<bool, 3>{true, false, false}));
  EXPECT_EQ(seven.chestUsable, (std::array<bool, 3>{false, true, false})) << "a third star opens chest 2";
  StageWindowView earlier = DrawStageWindow(sd, 5, 6);
  // Stage 5 lies below the group start of 6, so the stored entries no longer describe it. Its
  // stars all show as earned although its entry holds 0, and no chest can be opened.
  EXPECT_EQ(earlier.chestUsable, (std::array<bool, 3>{}));
  EXPECT_EQ(earlier.starEarned, (std::array<bool, 3>{true, true, true}));

  SaveData shut = Group(5, 3, 14);
  StageRange range = BattleStageSet(shut, 60);
  // The card takes the position after battleStage 5, which makes 6 the last place to step to.
  EXPECT_TRUE(CanStepUp(range, 5)) << "to the card";
  EXPECT_FALSE(CanStepUp(range, 6));
  EXPECT_TRUE(CanStepDown(range, 5));
  EXPECT_FALSE(CanStepDown(range, 1));
  NextGroupCard card = ReadNextGroupCard(shut, false);
  EXPECT_EQ(card.firstStage, 1);
  EXPECT_EQ(card.stars, 15);
  EXPECT_EQ(card.chests, 14);

  SaveData maxed = Group(60, 3, 15);
  StageRange top = BattleStageSet(maxed, 60);
  EXPECT_TRUE(top.maxStageBool && top.nextStageBool);
  // There is no stage 61 to offer, so battleStage stays at 60 and the range starts with the group
  // before 56-60.
  EXPECT_EQ(top.battleStage, 60);
  EXPECT_EQ(top.startStage, 51);
}

TEST(StageSelect, ChancesAreWrittenInTheirShortestForm) {
  // The argument counts tenths of a percent and a zero decimal is dropped: 25 gives 2.5%, but 100
  // gives 10% and not 10.0%.
  EXPECT_EQ(ChanceText(25), "2.5%");
  EXPECT_EQ(ChanceText(100), "10%");
  EXPECT_EQ(ChanceText(0), "0%");
  EXPECT_EQ(ChanceText(875), "87.5%");
}

TEST(StageChests, HoldTheirStagesBundles) {
  struct Row {
    int stage, chest;
    std::array<int, ChestItem::Count> amounts;  // 0 where the kind is missing
  };
  const Row kRows[] = {
      {1, 0, {100, 0, 0, 12, 0}},  {7, 1, {0, 50, 30, 0, 0}},   {7, 2, {200, 100, 0, 0, 0}},
      {5, 0, {100, 0, 0, 30, 0}},  {10, 0, {200, 0, 0, 30, 0}}, {15, 0, {100, 0, 0, 60, 0}},
      {20, 0, {200, 0, 0, 60, 0}}, {5, 2, {0, 100, 0, 0, 2}},   {15, 2, {0, 100, 0, 0, 3}},
      {25, 2, {0, 100, 0, 0, 4}},  {35, 2, {0, 100, 0, 0, 4}},  {10, 2, {0, 200, 0, 0, 3}},
      {30, 2, {0, 200, 0, 0, 5}},  {40, 2, {0, 200, 0, 0, 6}},  {60, 2, {0, 200, 0, 0, 6}},
  };
  for (const Row& row : kRows) {
    ChestContents contents = StageChestItemLoad(row.stage, row.chest);
    for (int kind = 0; kind < ChestItem::Count; ++kind) {
      // An amount of 0 in the table means the kind's flag must be off; the amount itself is
      // compared only for kinds that are present.
      EXPECT_EQ(contents.has[kind], row.amounts[kind] > 0)
          << row.stage << "/" << row.chest << " kind " << kind;
      if (contents.has[kind]) {
        EXPECT_EQ(contents.amount[kind], row.amounts[kind]);
      }
    }
  }
}

class Sweeps : public HomeTest {};

TEST_F(Sweeps, TheCounterAndTheButtonFollowTheDaysSweeps) {
  const char* kTexts[] = {"3/3", "2/3", "1/3", "    2/2", "    1/2", "    0/2"};
  // Three plain sweeps count down first, then two bonus ones with a total of their own, so the
  // third use turns 1/3 into 2/2.
  for (int u = 0; u <= 5; ++u) EXPECT_EQ(SweepCounterText(u), kTexts[u]);
  EXPECT_FALSE(SweepShowsBonusMark(2));
  EXPECT_TRUE(SweepShowsBonusMark(3));

  SaveData& sd = gm->SD;
  EXPECT_EQ(DecideSweep(sd), SweepDecision::NoStageCleared) << "nothing cleared yet";
  sd.finishStage = 12;
  sd.playerEnergy = 10;
  EXPECT_EQ(DecideSweep(sd), SweepDecision::Plain);
  sd.dailySuuBOX[DailyCount::Sweeps] = 3;
  EXPECT_EQ(DecideSweep(sd), SweepDecision::Bonus);
  sd.playerEnergy = 9;
  EXPECT_EQ(DecideSweep(sd), SweepDecision::NotEnoughEnergy);
  sd.dailySuuBOX[DailyCount::Sweeps] = 5;
  EXPECT_EQ(DecideSweep(sd), SweepDecision::DailyLimit) << "the limit is told before the energy";
}

TEST_F(Sweeps, PayTheBestStagesClearRewardAndBossLoot) {
  gm->SD.finishStage = 12;
  gm->db.stageData[12].stageBoss.resize(2);
  gm->db.stageData[12].WSPerData.chance_4 = 1000;  // every stone Legend
  gm->getCoinBoss = 7;
  gm->SD.playerLevelSD = 3;
  gm->random.Seed(5);
  SweepResult r = SweepCalculation(*gm);
  // Each boss pays getCoinBoss, so two bosses at 7 add 14 to the stage's own 66, which makes 80.
  EXPECT_EQ(r.coins, 2 * 7 + 66);
  EXPECT_EQ(r.exp, 22);
  EXPECT_EQ(r.monsterPapers[0] + r.monsterPapers[1], 24);
  EXPECT_LT(std::max(r.paperKinds[0], r.paperKinds[1]), 3) << "only usable kinds";
  int equip = 0;
  for (int n : r.equipPapers) equip += n;
  EXPECT_EQ(equip, 2 + 4);
  // The hundreds digit of a stone's id carries its rarity: an id ending in 405 leaves 405, and 405
  // / 100 is 4.
  for (int id : r.stones) EXPECT_EQ(id % 1000 / 100, 4);
  EXPECT_EQ(gm->SD.myMoney_Long, r.coins);
  EXPECT_EQ(gm->SD.playerTotalExpSD, 22);
  // If both draws fall on the same kind, its one balance already holds all 24, and adding it twice
  // would give 48.
  EXPECT_EQ(gm->SD.monPaperBOX_SD[r.paperKinds[0]] +
                (r.paperKinds[0] != r.paperKinds[1] ? gm->SD.monPaperBOX_SD[r.paperKinds[1]] : 0),
            24);
}

TEST_F(Sweeps, GiveAtMostThreeStonesAndScaleByTheDateEvents) {
  gm->SD.finishStage = 40;
  gm->db.stageData[40].stageBoss.resize(5);
  int most = 0;
  for (int seed = 0; seed < 40; ++seed) {
    gm->random.Seed(seed);
    most = std::max(most, static_cast<int>(SweepCalculation(*gm).stones.size()));
  }
  // Exactly 3 over forty seeds shows both that the limit holds with five bosses and that it can be
  // reached.
  EXPECT_EQ(most, 3);

  gm->eventBool = {true, true, false, false};
  EXPECT_EQ(BattleRewardMultiplier(*gm), 2.5f);
  EXPECT_EQ(ScaleBattleReward(7, 2.5f), 18) << "taken up";
  SweepResult r = SweepCalculation(*gm);
  EXPECT_EQ(r.exp, 50) << "experience is never scaled";
  // Boss and stage coins are summed before scaling, so rounding happens once on the total and not
  // on each part.
  EXPECT_EQ(r.coins, ScaleBattleReward(5 * gm->getCoinBoss + 150, 2.5f));
}

}  // namespace
}  // namespace cardfort::testing
