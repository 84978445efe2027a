/*
 * Checks the arithmetic of a battle: number conversion, level and rank lookup, the values set up
 * at the start, and the rewards at the end. Most cases change the saved data or the stone
 * catalogue, run SetUpBattle and read the results from the game manager and its records. A stone
 * case must call MakeWithRodStones first, because that builds a new game manager and drops
 * whatever was equipped or saved before. Expected numbers follow from the test tables, where level
 * 1 has 101 hit points, 11 near power and so on.
 */
#include <algorithm>
#include <cmath>
#include <limits>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/battle_gm_fixture.h"
#include "core/battle_numbers.h"
#include "core/battle_rewards.h"
#include "core/battle_setup.h"
#include "core/stone_effects.h"

namespace cardfort::testing {
namespace {

using ::testing::ElementsAre;

TEST(BattleNumbers, ConvertAtTheEdgesOfTheRange) {
  constexpr int64_t kMax = std::numeric_limits<int64_t>::max(), kMin = std::numeric_limits<int64_t>::min();
  struct Row {
    double x;
    int64_t ceil, round;
  };
  // Not-a-number becomes 0, and values beyond the 64-bit range stop at its ends instead of
  // overflowing. Halves round to the even neighbour, so 2.5 gives 2 and 3.5 gives 4.
  const Row rows[] = {{std::nan(""), 0, 0}, {9.3e18, kMax, kMax}, {-9.3e18, kMin, kMin}, {2.5, 3, 2},
                      {3.5, 4, 4},          {-2.5, -2, -2},       {-0.2, 0, 0},          {7, 7, 7}};
  for (const Row& r : rows) {
    EXPECT_EQ(CeilToLong(r.x), r.ceil) << r.x;
    EXPECT_EQ(RoundToLong(r.x), r.round) << r.x;
  }
}

TEST_F(BattleGMTest, SavedLevelsBelowTwoStandAsOneAndRanksCountThresholds) {
  gm->SD.monLevelBOX_SD[0] = 0;
  gm->SD.monLevelBOX_SD[1] = 1;
  // Level 20 has reached both thresholds, 10 and 20, which gives rank 2 and the third picture.
  gm->SD.monLevelBOX_SD[2] = 20;
  gm->SD.monFormationBOX_SD[2] = 2;
  MonsterLevelInsert(*gm);
  EXPECT_EQ(gm->db.MD[0].monLevel, 1);
  EXPECT_EQ(gm->db.MD[1].monLevel, 1);
  EXPECT_EQ(gm->db.MD[2].nowRank, 2);
  EXPECT_EQ(gm->db.MD[2].nowSprite.name, "monster/x-2");
  EXPECT_EQ(gm->db.MD[2].formation, 2);
  // A threshold counts as soon as it is reached: 9 is still rank 0 and 10 is rank 1.
  EXPECT_EQ(ReturnMonRank(*gm, 0, 9), 0);
  EXPECT_EQ(ReturnMonRank(*gm, 0, 10), 1);
}

TEST_F(BattleGMTest, StatFormulasKeepTheirPrecisionAndFloors) {
  SetUpBattle();
  MonsterDB& r = gm->db.MD[3];
  // With the equipment's share at zero, only the factors set below act on the base values.
  gm->equipHP = 0;
  gm->equipPower = 0;
  // 1.5 × 101 hit points is 151.5, taken up to 152 in single precision.
  r.magMonHP = 1.5f;
  r.magMonCardHP = 0.05f;  // counts as 0.1
  r.magMonCardPower = 0.1f;
  r.magAttackSpeed = 0.1f;
  MonStatusCheck(*gm, 3);
  // The floor of 0.1 applies: 0.1 × 151.5 is 15.15, taken up to 16. The product is formed in
  // float, as the comparison is meant to catch a change of precision.
  EXPECT_EQ(r.monHP, static_cast<int32_t>(std::ceil(0.1f * (1.5f * 101))));
  EXPECT_EQ(r.monPower_N, CeilToLong(11 * static_cast<double>(0.1f)));
  // The speed factor has a floor of its own, 0.2, which is written back to the record; 2 × 0.2
  // gives the 0.4 below.
  EXPECT_FLOAT_EQ(r.magAttackSpeed, 0.2f);
  EXPECT_FLOAT_EQ(r.attackSpeed, 0.4f);
  r.magMonCardHP = 1;
  MonStatusCheck(*gm, 3);
  EXPECT_EQ(r.monHP, 152);

  // A sub-monster's card factor has no floor.
  SubMonDB& s = gm->db.subMD[2];
  s.magMonCardPower = 0.01f;
  SubMonStatusCheck(*gm, 2);
  // 31 × 0.01 is 0.31, taken up to 1. A floor of 0.1 would have given 4.
  EXPECT_EQ(s.monPower_F, CeilToLong(31 * static_cast<double>(0.01f)));
}

TEST_F(BattleGMTest, WithoutStonesTheFirstMonsterIsHokkoAndTheOthersWaitInRankA) {
  // Level 4 makes kinds 0 to 3 usable.
  gm->SD.playerLevelSD = 4;
  SetUpBattle();
  EXPECT_EQ(gm->startMonster, 0);
  // A list entry is kind × 100 + card, so these are the cards that add monsters 1, 2 and 3. Card 0
  // is absent because monster 0 is already on the field.
  EXPECT_THAT(gm->listBOX[0], ElementsAre(100, 200, 300));
  EXPECT_THAT(gm->listBOX[1], ElementsAre(1));  // the starting monster's own cards
  EXPECT_THAT(gm->listBOX[6], ElementsAre(2));
  EXPECT_FALSE(gm->battleInitGMBool);
  EXPECT_FLOAT_EQ(gm->criticalPer, 10);
  EXPECT_FLOAT_EQ(gm->criticalDamage, 50);
  EXPECT_FLOAT_EQ(gm->waveTimePer, 1);
  EXPECT_EQ(gm->getCoinBoss, 0);
}

TEST_F(BattleGMTest, CardListEditsFollowTheSavedLevel) {
  gm->SD.monLevelBOX_SD[0] = 5;
  // The edit concerns card 1: from levels 1, 5 and 9 it may have 1, 3 and 4 copies. It must be in
  // place before the setup, which at saved level 5 picks the 3.
  gm->db.MD[0].edit_MaxSuu = {{1, {1, 5, 9}, {1, 3, 4}}};
  SetUpBattle();
  EXPECT_THAT(gm->listBOX[2], ElementsAre(3));  // opened at level 5
  EXPECT_EQ(gm->db.MD[0].CD[1].cardMaxSuu, 3);
  // A card whose copies are used up does not return.
  gm->db.MD[0].CD[1].cardNowSuu = 3;
  ListCardAdd(*gm, 0, 1);
  // Three of three copies are used, so the list still holds the single entry from the setup.
  EXPECT_THAT(gm->listBOX[1], ElementsAre(1));
}

TEST_F(BattleGMTest, WaveSpeedSubMonsterCountsOnceForBothSlots) {
  gm->SD.subMonLevelBOX_SD[6] = 25;
  gm->SD.subMonNumBOX_SD = {6, 999};
  SetUpBattle();
  EXPECT_FLOAT_EQ(gm->waveTimePer, 0.88f);
  EXPECT_EQ(gm->subMonSuu, 1);
  gm->SD.subMonNumBOX_SD = {6, 6};
  SetUpBattle();
  // Kind 6 at level 25 takes 12 percent off once. Taking it off for each slot would go below 0.88,
  // although subMonSuu does count both.
  EXPECT_FLOAT_EQ(gm->waveTimePer, 0.88f);
  EXPECT_EQ(gm->subMonSuu, 2);
  EXPECT_EQ(gm->subListBOX[0].size(), 3u);  // levels 2 to 4 of its entry list (the list ends there)
}

TEST(BattleUniqueValues, FollowTheLevelBands) {
  struct Row {
    int kind, level, num, value;
  };
  // A num or level for which a kind has no value gives 0, as with kind 2 at num 2. Bands switch
  // between neighbouring levels: kind 6 gives 6 at level 13 and 8 at level 14.
  const Row rows[] = {{1, 10, 0, 0},  {1, 11, 5, 15}, {1, 21, 0, 25},   {2, 15, 1, 50}, {2, 15, 2, 0},
                      {4, 1, 0, 50},  {4, 25, 1, 10}, {6, 13, 0, 6},    {6, 14, 0, 8},  {6, 27, 0, 12},
                      {7, 20, 0, 30}, {9, 30, 0, 20}, {11, 12, 0, 130}, {3, 30, 0, 0}};
  for (const Row& r : rows) EXPECT_EQ(ReturnMonStsLevelUnique(r.kind, r.level, r.num), r.value) << r.kind;
  EXPECT_EQ(ReturnMonStsLevelUnique_Sub(6, 9, 0), 4);
  EXPECT_EQ(ReturnMonStsLevelUnique_Sub(6, 40, 0), 20);
  EXPECT_EQ(ReturnMonStsLevelUnique_Sub(5, 40, 0), 0);
}

TEST_F(BattleGMTest, EnemiesScaleByStageAndFallBackToTheFirstKind) {
  gm->battleStage = 3;
  SetUpBattle();
  // The stage adds 50 percent to the base of 100 hit points. Kind 2 is not among the stage's
  // ordinary enemies and is scaled as its boss.
  EXPECT_EQ(gm->db.ED[0].enemyHP, 150);
  EXPECT_EQ(gm->db.ED[2].enemyHP, 150);  // the boss
  // Shares adding up to 100 always name a kind; shares adding up to 0 fall back to the first.
  int second = 0;
  // A share of 40 in 100 makes about 80 of 200 draws; the wide bounds leave room for chance.
  for (int i = 0; i < 200; ++i) second += EnemyChoice(*gm, 1).name == "enemy1";
  EXPECT_GT(second, 40);
  EXPECT_LT(second, 120);
  gm->db.stageData[3].WD[1].per = {0, 0};
  for (int i = 0; i < 20; ++i) EXPECT_EQ(EnemyChoice(*gm, 1).name, "enemy0");
}

TEST_F(BattleGMTest, StonesAddUpAndTheCriticalFactorsComeLast) {
  MakeWithRodStones({TestStone(StatType::CriPer, 5), TestStone(StatType::CriPer, 10),
                     TestStone(StatType::CriPerMag, 1.5f), TestStone(StatType::WaveSpeed, 25),
                     TestStone(StatType::DmgAndSP_Hyena, 0, 2.5f),
                     TestStone(StatType::DmgAndSP_Hyena, 0, 3.5f)});
  // These ids are the positions in the catalogue above, and the wave stone is worn twice, so its
  // 25 counts double and leaves half the time.
  Equip({0, 1, 2, 3, 3, 4, 5});
  SetUpBattle();
  // The base of 10 plus 5 and 10 is 25, and only then comes the factor: 25 × 1.5 = 37.5.
  EXPECT_FLOAT_EQ(gm->criticalPer, 37.5f);
  EXPECT_FLOAT_EQ(gm->waveTimePer, 0.5f);
  // rnd(2.5) = 2 and rnd(3.5) = 4, on the base of 1.
  EXPECT_EQ(gm->db.MD[1].attackSuu, 7);
}

TEST_F(BattleGMTest, TheLaterStartStoneWinsAndEachLowersItsOwnMonster) {
  MakeWithRodStones({TestStone(StatType::StartAdd03, 20), TestStone(StatType::StartAdd05, 30),
                     TestStone(StatType::Start01, 10)});
  Equip({0, 1, 2});
  SetUpBattle();
  EXPECT_EQ(gm->startMonster, 1);
  // Both stones ask for a second monster and the one in the later slot, for kind 5, decides.
  EXPECT_EQ(gm->startMonster2, 5);
  // Monster 3 is not placed, yet its stone still lowers it by 20 percent.
  EXPECT_FLOAT_EQ(gm->db.MD[3].magMonCardPower, 0.8f);
  EXPECT_FLOAT_EQ(gm->db.MD[5].magMonCardPower, 0.7f);
  // The first-monster stone strengthens the monster it places, and no other.
  EXPECT_FLOAT_EQ(gm->db.MD[1].magMonPower_N, 1.1f);
  EXPECT_FLOAT_EQ(gm->db.MD[1].magMonPower_F, 1.1f);
  EXPECT_FLOAT_EQ(gm->db.MD[2].magMonPower_N, 1.0f);
  // Kinds 0, 1 and 5 start on the field; the other usable kinds wait in rank A.
  EXPECT_EQ(std::count(gm->listBOX[0].begin(), gm->listBOX[0].end(), 500), 0);
  // Kind 1 took the place of the default starter, so the card that adds kind 0 is listed once.
  EXPECT_EQ(std::count(gm->listBOX[0].begin(), gm->listBOX[0].end(), 0), 1);
}

TEST_F(BattleGMTest, AGodStoneReadsItsOwnRarity) {
  StoneData stone = TestStone(StatType::AtkDmg_Hokko, 10);
  // Index 6 is the God rarity. Its 200 percent on top of 1 gives 3; any other entry of the table
  // would give 1.1.
  stone.value[6] = 200;
  MakeWithRodStones({stone});
  Equip({stone_id::Make(Part::Rod, Rarity::God, 0)});
  SetUpBattle();
  EXPECT_FLOAT_EQ(gm->db.MD[0].magMonPower_N, 3.0f);
}

TEST(BattleRewards, ScaleExactlyInDecimals) {
  // 7.5 is taken up to 8.
  EXPECT_EQ(ScaleBattleReward(3, 2.5f), 8);
  EXPECT_EQ(ScaleBattleReward(int64_t{106}, 2.0f), 212);
  // Rounding up the binary product, slightly above 11, would give 12.
  EXPECT_EQ(ScaleBattleReward(10, 1.1f), 11);  // 1.1f is 1.10000002 in binary
  EXPECT_EQ(ScaleBattleReward(0, 2.5f), 0);
  // A product too large for the type stops at its maximum.
  EXPECT_EQ(ScaleBattleReward(std::numeric_limits<int>::max(), 2.0f), std::numeric_limits<int>::max());
}

TEST_F(BattleGMTest, CoinsAndExperienceOfAClear) {
  gm->getCoinMag = 1.05f;
  // 101 × 1.05 is 106.05, which gives 106 here and is not taken up.
  EXPECT_EQ(ApplyGetCoinMag(*gm, 101), 106);
  gm->eventBool[DateEvent::HappyNewMonth] = true;
  EXPECT_FLOAT_EQ(BattleRewardMultiplier(*gm), 2.0f);
  gm->eventBool[DateEvent::SilverWeek] = true;
  // The second event adds 0.5 to the multiplier; it does not multiply it.
  EXPECT_FLOAT_EQ(BattleRewardMultiplier(*gm), 2.5f);
  gm->battleStage = 7;
  EXPECT_EQ(GameClearGetCoin(*gm), 51);
  EXPECT_EQ(GameClearGetExp(*gm), 17);
}

TEST_F(BattleGMTest, ASweepHandsOutExactlyTwicePapersTheStage) {
  gm->SD.finishStage = 13;
  gm->usableMonsterSuu = 3;
  // The kinds and the split are drawn at random, so the rules are tried on many draws: the two
  // shares must add up to 2 × 13, and each kind must be below the usable count of 3.
  for (int i = 0; i < 20; ++i) {
    const MonPapers papers = ChoiceMonPaper(*gm);
    EXPECT_EQ(papers.value[0] + papers.value[1], 26);
    EXPECT_LT(papers.num[0], 3);
    EXPECT_LT(papers.num[1], 3);
  }
}

}  // namespace
}  // namespace cardfort::testing
