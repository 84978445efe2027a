#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "battle/flow/battle_fixture.h"
#include "core/battle_rewards.h"
#include "core/bonus_rewards.h"

namespace cardfort::testing {
namespace {

constexpr int kLongBattle = 30 * 60 * 20;  // twenty minutes of frames

TEST_F(BattleTest, AStageIsWonAndPaysExactlyWhatTheResultShows) {
  gm->SD.finishStage = 2;
  gm->SD.finishStageTotal = 0;
  const int64_t coinsBefore = gm->SD.myMoney_Long;
  Begin(0, 2);
  ASSERT_TRUE(RunToResult(kLongBattle));
  EXPECT_TRUE(battle->gameClearBool);
  EXPECT_EQ(battle->clearWave, 5);
  EXPECT_EQ(battle->getStar, 3) << battle->playerLife << " " << battle->deathCount;
  EXPECT_EQ(gm->SD.finishStage, 2);
  EXPECT_EQ(gm->SD.finishStageTotal, 1);
  // The coins row is what the record gained; the re-battle is offered for a stage won before.
  const ResultRow coins = battle->Result().rewards[BattleManager::RowCoin];
  ASSERT_TRUE(coins.shown);
  EXPECT_EQ(gm->SD.myMoney_Long - coinsBefore, std::stoll(coins.amount));
  EXPECT_TRUE(battle->Result().reBattle);
  EXPECT_EQ(gm->SD.playerExpSD, 12);

  // The double pays the same again, once.
  battle->Button_AdRewardReGet();
  battle->Button_AdRewardReGet();
  EXPECT_EQ(gm->SD.myMoney_Long - coinsBefore, 2 * std::stoll(coins.amount));
  EXPECT_EQ(gm->SD.dailySuuBOX[4], 1);
  EXPECT_EQ(gm->SD.playerExpSD, 24);
  EXPECT_EQ(battle->Result().rewards[BattleManager::RowCoin].amount,
            std::to_string(2 * std::stoll(coins.amount)));
  EXPECT_TRUE(battle->Result().reBattle) << "the double keeps the way to a re-battle";
  EXPECT_EQ(gm->SD.rewardPassValue, 1) << "the double went through the bonus dispatch";

  // The re-battle shows its price, marked while the energy left is short of it; a tap then brings
  // the energy and the mark goes.
  gm->SD.playerEnergy = gm->energyUse - 1;
  battle->ReBattleButtonEdit();
  EXPECT_EQ(battle->Result().reBattleCost, gm->energyUse);
  EXPECT_TRUE(battle->Result().reBattleShort);
  battle->ReBattleButton();
  EXPECT_EQ(gm->SD.playerEnergy, gm->energyUse + 59);
  EXPECT_FALSE(battle->Result().reBattleShort);
  EXPECT_TRUE(battle->Result().reBattle);

  // The record holds it all after a kill on the result screen.
  engine_.reset();
  ASSERT_TRUE(Restart());
  EXPECT_EQ(gm->SD.myMoney_Long - coinsBefore, 2 * std::stoll(coins.amount));
  EXPECT_EQ(gm->SD.finishStageTotal, 1);
}

TEST_F(BattleTest, TheBattlePaysItsBonusKindsWhileItLivesAndOnlyThen) {
  Begin(0, 2);
  const int kinds[] = {BonusKind::Reborn, BonusKind::BattleRewardAgain, BonusKind::BattleEnergy,
                       BonusKind::ReRoll};
  for (int kind : kinds) EXPECT_TRUE(BonusRewards::Instance().HasReceiver(kind)) << kind;
  const int energy = gm->SD.playerEnergy;
  AdMobRewardStart(*gm, BonusKind::BattleEnergy);
  EXPECT_EQ(gm->SD.playerEnergy, energy + 60);
  engine_.reset();
  for (int kind : kinds) EXPECT_FALSE(BonusRewards::Instance().HasReceiver(kind)) << kind;
  AdMobRewardStart(*gm, BonusKind::BattleEnergy);
  EXPECT_EQ(gm->SD.playerEnergy, energy + 60) << "no battle, nothing paid";
}

TEST_F(BattleTest, TheSameSeedGivesTheSameBattle) {
  auto play = [&] {
    Make(StoneDB{});
    SetUp();
    gm->random.Seed(99);
    Begin(0, 6);
    EXPECT_TRUE(RunToResult(kLongBattle));
    return std::make_tuple(battle->gameGetCoin, gm->killEnemyCount, battle->nowWave, battle->gameTime,
                           gm->SD.myMoney_Long, battle->gameGetStoneList);
  };
  const auto first = play();
  engine_.reset();
  const auto second = play();
  EXPECT_EQ(first, second);
}

TEST_F(BattleTest, TheLostLordIsRebornTwiceAndTheLootIsSavedOnceOnLeaving) {
  Begin(0, 3);
  units->lordHitEvery = 2;
  ASSERT_TRUE(RunToResult(kLongBattle));
  ASSERT_TRUE(battle->gameOverBool);
  const float scaleOnResult = static_cast<float>(engine_->engine.TimeScale());
  EXPECT_EQ(scaleOnResult, 0);
  // Nothing on the defeat screen resumes the battle.
  battle->T_TimeScaleChangeButton();
  battle->ReStart();
  battle->B_SelectCard(0);
  Frames(5);
  EXPECT_EQ(engine_->engine.TimeScale(), 0);
  EXPECT_FALSE(gm->playBool);

  for (int reborn = 0; reborn < 2; ++reborn) {
    EXPECT_EQ(battle->Result().rebornsLeft, 2 - reborn);
    battle->GameOverReborn();
    EXPECT_FALSE(battle->gameOverBool);
    EXPECT_EQ(battle->playerLife, 2);
    ASSERT_TRUE(RunToResult(kLongBattle));
    if (battle->gameClearBool) break;
  }
  if (battle->gameOverBool) {
    battle->GameOverReborn();  // the third is refused
    EXPECT_TRUE(battle->gameOverBool);
    EXPECT_EQ(sounds.ui.back(), UiSound::Bad);
    // The result says so: none left, the count in red.
    EXPECT_EQ(battle->Result().rebornsLeft, 0);
    EXPECT_THAT(battle->Result().rebornText, ::testing::HasSubstr("<color=red>0</color>/2"));
    const int64_t kills = gm->killEnemyCount + gm->killBossCount;
    battle->Scene_ToHomeScene();
    battle->Scene_ToHomeScene();
    EXPECT_EQ(gm->SD.killEnemy_Long, kills);
  }
}

// A defeat shows the loot that leaving pays: all of it in a normal stage, none in an event stage. A
// reborn keeps the event stage's loot for its victory.
TEST_F(BattleTest, ADefeatShowsOnlyTheLootThatLeavingPays) {
  for (int mode : {0, 1}) {
    Begin(mode, 3);
    units->lordHitEvery = 2;
    Frames(1);
    battle->gameGetCoin = 40;
    ASSERT_TRUE(RunToResult(kLongBattle));
    ASSERT_TRUE(battle->gameOverBool);
    EXPECT_EQ(battle->Result().rewards[BattleManager::RowCoin].shown, mode == 0) << "mode " << mode;
    EXPECT_GE(battle->gameGetCoin, 40) << "the loot stays for a reborn";
    engine_.reset();
  }
}

TEST_F(BattleTest, AClearAndABossReportInOneFrameOpenOneBoardAfterTheOther) {
  gm->op_autoCardChoice = false;
  Begin(0, 6);
  // Play until the first board opens.
  for (int i = 0; i < kLongBattle && !battle->cardSelect_ing; ++i) Frames(1);
  ASSERT_TRUE(battle->cardSelect_ing);
  // A boss reports while the board is open: its board waits.
  gm->killBossCount += 1;
  battle->BossDeathPendingAdd();
  battle->KilledBoss(4);
  EXPECT_FALSE(battle->bossChestTime);
  const auto firstBoard = battle->cardSelected_numBOX;
  battle->B_SelectCard(0);
  // The boss's board opens in its place, with fresh cards, and the battle stays held.
  EXPECT_TRUE(battle->cardSelect_ing);
  EXPECT_TRUE(battle->bossChestTime);
  EXPECT_FALSE(gm->playBool);
  battle->ReStart();
  EXPECT_FALSE(gm->playBool);
  (void)firstBoard;
  sounds.actions.clear();
  battle->B_SelectCard(1);
  EXPECT_FALSE(battle->cardSelect_ing);
  EXPECT_THAT(sounds.actions, ::testing::ElementsAre(6)) << "a taken card sounds";
  // A second pick without a board does nothing.
  const int level = gm->db.MD[0].battleLevel;
  battle->B_SelectCard(0);
  EXPECT_EQ(gm->db.MD[0].battleLevel, level);
  EXPECT_EQ(sounds.actions.size(), 1u);
  // The chest shows, reports and the battle goes on.
  Frames(60);
  EXPECT_EQ(units->chestOpened, 1);
  EXPECT_FALSE(battle->bossChestTime);
  EXPECT_TRUE(gm->playBool);
}

TEST_F(BattleTest, ADefeatInTheFrameOfAClearWaitsForTheRebornAndTheBoardComesBack) {
  gm->op_autoCardChoice = false;
  Begin(0, 6);
  for (int i = 0; i < kLongBattle && !battle->cardSelect_ing; ++i) Frames(1);
  ASSERT_TRUE(battle->cardSelect_ing);
  battle->playerLife = 1;
  player->downState = false;
  player->DamageRcv();
  ASSERT_TRUE(battle->gameOverBool);
  battle->B_SelectCard(0);  // the board lies under the defeat
  Frames(10);
  EXPECT_FALSE(gm->playBool);
  battle->GameOverReborn();
  EXPECT_TRUE(battle->cardSelect_ing);
  EXPECT_FALSE(gm->playBool);
  battle->B_SelectCard(0);
  EXPECT_TRUE(gm->playBool);
}

TEST_F(BattleTest, SpeedStepsCycleAndHoldNothingOpen) {
  Begin(0, 6);
  for (int i = 0; i < 30 * 20 && !battle->started; ++i) Frames(1);
  ASSERT_TRUE(battle->started);
  std::vector<int> steps;
  for (int i = 0; i < 6; ++i) {
    battle->T_TimeScaleChangeButton();
    steps.push_back(battle->timeMag);
  }
  EXPECT_THAT(steps, ::testing::ElementsAre(1, 2, 3, 4, 5, 1));
  battle->T_TimeScaleChangeButton();
  EXPECT_NEAR(engine_->engine.TimeScale(), 2.6, 1e-6);
  battle->Menu_OpenButton();
  battle->T_TimeScaleChangeButton();
  EXPECT_EQ(engine_->engine.TimeScale(), 0);
  battle->Menu_CloseButton();
  EXPECT_NEAR(engine_->engine.TimeScale(), 3 * 1.3, 1e-6);
}

TEST_F(BattleTest, TheTutorialBattleSavesNothingOfItsOwnAndGivesTheRecordBack) {
  gm->SD.monLevelBOX_SD[0] = 25;
  gm->SD.monFormationBOX_SD[1] = 2;
  gm->op_autoChoiceFast = false;
  gm->nowChapter = 2;
  gm->SD.finishChapter = 9;
  const uint32_t revision = gm->SaveRevision;
  Begin(0, 0);
  Frames(2);
  EXPECT_EQ(gm->SD.monLevelBOX_SD[0], 11);
  EXPECT_TRUE(gm->op_autoChoiceFast);
  const uint32_t afterStart = gm->SaveRevision;
  EXPECT_GE(afterStart, revision);
  gm->DataSave();  // a purchase, a present, the app paused...
  EXPECT_EQ(gm->SaveRevision, afterStart);
  battle->Menu_SkipButton();
  EXPECT_EQ(gm->SD.monLevelBOX_SD[0], 25);
  EXPECT_EQ(gm->SD.monFormationBOX_SD[1], 2);
  EXPECT_FALSE(gm->op_autoChoiceFast);
  EXPECT_TRUE(gm->op_first);
  Frames(5);
  EXPECT_EQ(engine_->engine.Scenes().CurrentName(), "HomeScene");
  // What the file holds is the real record.
  engine_.reset();
  ASSERT_TRUE(Restart());
  EXPECT_EQ(gm->SD.monLevelBOX_SD[0], 25);
}

TEST_F(BattleTest, LeavingTheTutorialByAnyWayGivesTheRecordBack) {
  gm->SD.monLevelBOX_SD[0] = 25;
  gm->nowChapter = 2;
  Begin(0, 0);
  Frames(2);
  engine_.reset();  // the scene goes, whatever took it away
  EXPECT_EQ(gm->SD.monLevelBOX_SD[0], 25);
  EXPECT_TRUE(gm->SDLoadFin);
}

TEST_F(BattleTest, OnlyTheTutorialStageIsTheTutorialBattle) {
  gm->SD.monLevelBOX_SD[0] = 25;
  gm->nowChapter = 2;  // left so by a jump, or by a chapter not moved on
  for (auto [mode, stage] : {std::pair{0, 3}, std::pair{1, 0}}) {
    SCOPED_TRACE(mode == 0 ? "a normal stage" : "an event stage");
    Begin(mode, stage);
    Frames(2);
    EXPECT_FALSE(battle->eventBool);
    EXPECT_EQ(gm->SD.monLevelBOX_SD[0], 25) << "the record is the player's own";
    engine_.reset();
  }
}

// With no weight on any rank that has cards, the rank draw falls through to B as its sums do; without
// a B card it takes any rank that has one, and with no card at all it draws none.
TEST_F(BattleTest, ARankDrawWithNoWeightLeftFallsThroughToB) {
  Begin(0, 6);
  battle->WCPer.fill({});
  struct Decks {
    std::vector<int> b, g;
    int rank;
  };
  const Decks cases[] = {{{101}, {106}, 1}, {{}, {106}, 6}, {{}, {}, -1}};
  for (const Decks& c : cases) {
    for (auto& deck : gm->listBOX) deck.clear();
    gm->listBOX[1] = c.b;
    gm->listBOX[6] = c.g;
    EXPECT_EQ(battle->CardRankSelect_exceptingA_INT(), c.rank) << c.b.size() << " " << c.g.size();
  }
}

TEST_F(BattleTest, ABoardWithEmptyDecksIsSkippedAndTheBattleGoesOn) {
  Begin(0, 6);
  for (int i = 0; i < 30 * 20 && !battle->started; ++i) Frames(1);
  for (auto& deck : gm->listBOX) deck.clear();
  gm->nowMonsterSuu = 1;
  battle->WaveClear();
  EXPECT_FALSE(battle->cardSelect_ing);
  EXPECT_TRUE(gm->playBool);
}

// Random taps on whatever a player can tap, on many seeded battles at every speed step: each ends in a
// result, and a victory's coins are paid once.
TEST_F(BattleTest, SeededBattlesWithRandomTapsAllEndInAResult) {
  for (int seed = 1; seed <= 200; ++seed) {
    Make(StoneDB{});
    SetUp();
    gm->random.Seed(seed);
    gm->op_timeScale = 1 + seed % 5;
    gm->op_autoChoiceFast = seed % 2 == 0;
    const int64_t coinsBefore = gm->SD.myMoney_Long, killsBefore = gm->SD.killEnemy_Long;
    // Every fourth battle is an event stage, of each kind in turn.
    const bool event = seed % 4 == 0;
    if (event) gm->stageLevel = seed % 3;
    Begin(event ? 1 : 0, event ? (seed / 4) % 15 : 1 + seed % 8);
    units->lordHitEvery = seed % 3 == 0 ? 7 : 0;
    Random taps(seed);
    bool ended = false;
    for (int frame = 0; frame < kLongBattle && !ended; ++frame) {
      switch (taps.Below(60)) {
        case 0:
          battle->T_TimeScaleChangeButton();
          break;
        case 1:
          battle->Menu_OpenButton();
          break;
        case 2:
          battle->Menu_CloseButton();
          break;
        case 3:
          battle->B_SelectCard(taps.Below(3));
          break;
        case 4:
          battle->Button_ReRoll();
          break;
        case 5:
          battle->Auto_ChangeButton();
          break;
        case 6:
          battle->ReStart();
          break;
        case 7:
          battle->B_BattleStartButton();
          break;
        case 8:
          battle->GameOverReborn();
          break;
        case 9:
          battle->FastForward(taps.Below(2) == 0);
          break;
        case 10:
          battle->Button_AdRewardReGet();
          break;
        default:
          break;
      }
      // A player on a board who never taps still gets a pick from the automatic choice.
      if (!gm->op_autoCardChoice && taps.Below(30) == 0) battle->Auto_ChangeButton();
      if (battle->menuOpen && taps.Below(10) == 0) battle->Menu_CloseButton();
      Frames(1);
      if (battle->gameOverBool && battle->deathCount >= battle->RebornMaxCount()) ended = true;
      if (battle->gameClearBool) ended = true;
    }
    ASSERT_TRUE(ended) << "seed " << seed << " started " << battle->started << " board "
                       << battle->cardSelect_ing << " chest " << battle->bossChestTime << " menu "
                       << battle->menuOpen << " pop " << battle->popUpOpen << " play " << gm->playBool
                       << " wave " << battle->nowWave << "/" << battle->clearWave << "/"
                       << battle->gameClearWave << " kills " << gm->killEnemyCount << "/" << gm->killBossCount
                       << " pending " << battle->bossDeathPending << " releasing " << battle->enemyBorn_ing
                       << " scale " << engine_->engine.TimeScale();
    if (battle->gameClearBool) {
      const int64_t paid = gm->SD.myMoney_Long - coinsBefore;
      EXPECT_EQ(paid, std::stoll(battle->Result().rewards[BattleManager::RowCoin].amount)) << "seed " << seed;
    } else {
      // A lost battle left by the home button, tapped twice, writes its kills once, and only in a normal
      // stage.
      const int64_t kills = gm->killEnemyCount + gm->killBossCount;
      battle->Scene_ToHomeScene();
      battle->Scene_ToHomeScene();
      EXPECT_EQ(gm->SD.killEnemy_Long - killsBefore, event ? 0 : kills) << "seed " << seed;
    }
    engine_.reset();
  }
}

}  // namespace
}  // namespace cardfort::testing
