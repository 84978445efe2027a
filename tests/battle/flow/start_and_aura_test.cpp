#include <cmath>

#include <gtest/gtest.h>

#include "battle/flow/battle_fixture.h"

namespace cardfort::testing {
namespace {

constexpr float kFrame = 1.0f / 30;

// Runs frames until `done` holds; the number of frames run, or -1 when `limit` ran out first.
template <typename Done>
int FramesUntil(engine::HeadlessEngine& engine, int limit, Done done) {
  for (int frame = 1; frame <= limit; ++frame) {
    engine.Frames(1);
    if (done()) return frame;
  }
  return -1;
}

// --- The introduction and the start --------------------------------------------------------------

struct Presentation {
  const char* name;
  int mode, stage, bosses;
  bool fastForward;
  float seconds;  // seconds of frames from the scene's first frame to the end of the presentation
};

// One second of waiting, then three seconds a boss plus three, or 10.5 seconds if that is longer;
// an event stage shows its last boss alone. Holding the fast-forward runs it at twice the speed.
const Presentation kPresentations[] = {
    {"one boss", 0, 3, 1, false, 1 + 10.5f},
    {"four bosses", 0, 3, 4, false, 1 + 15},
    {"an event stage", 1, 2, 1, false, 1 + 10.5f},
    {"one boss held fast", 0, 3, 1, true, (1 + 10.5f) / 2},
};

class IntroductionTiming : public BattleTest, public ::testing::WithParamInterface<Presentation> {};

TEST_P(IntroductionTiming, LastsOneSecondAndTheLongerOfThreeABossPlusThreeOrTenAndAHalf) {
  const Presentation& p = GetParam();
  gm->op_battleStartAuto = false;
  auto& bosses = gm->db.stageData[3].stageBoss;
  bosses.clear();
  for (int i = 0; i < p.bosses; ++i) bosses.push_back(StageBoss{2 + i, 2, 1, 2});
  Begin(p.mode, p.stage);
  engine_->Frames(1);
  if (p.fastForward) battle->FastForward(true);
  const int frames = FramesUntil(*engine_, 2000, [&] { return !battle->battleAwakeTimeBool; });
  ASSERT_GT(frames, 0);
  EXPECT_NEAR(frames * kFrame, p.seconds, 2.5f * kFrame) << p.name;
  EXPECT_FALSE(gm->playBool) << "with the automatic start off, the battle waits for the button";
  battle->B_BattleStartButton();
  EXPECT_TRUE(gm->playBool);
}

INSTANTIATE_TEST_SUITE_P(Stages, IntroductionTiming, ::testing::ValuesIn(kPresentations),
                         [](const auto& info) {
                           std::string name = info.param.name;
                           for (char& c : name)
                             if (c == ' ') c = '_';
                           return name;
                         });

TEST_F(BattleTest, TheStartWaitsForThePoolWhenItFillsAfterThePresentation) {
  // Low-performance mode fills the pool two enemies a frame: a twenty-wave stage outlasts the
  // presentation, and the start is open only once both are done.
  gm->lowMode = true;
  gm->op_battleStartAuto = false;
  Begin(0, 30);
  ASSERT_GT(FramesUntil(*engine_, 2000, [&] { return !battle->battleAwakeTimeBool; }), 0);
  ASSERT_TRUE(battle->enemyInstantiateBool) << "the pool should still be filling";
  battle->B_BattleStartButton();
  EXPECT_FALSE(gm->playBool) << "the start button does nothing before the pool is full";
  ASSERT_GT(FramesUntil(*engine_, 3000, [&] { return !battle->enemyInstantiateBool; }), 0);
  battle->B_BattleStartButton();
  EXPECT_TRUE(gm->playBool);
  EXPECT_EQ(battle->nowWave, 1) << "wave 1 begins with the start";
}

// The pool takes a frame after every twentieth enemy of a wave; low-performance mode takes one more
// after every other enemy, the first of each wave included.
TEST_F(BattleTest, LowPerformanceModeAddsAFrameForEveryOtherEnemyOfAWave) {
  auto fillFrames = [&](bool low) {
    Make(StoneDB{});
    SetUp();
    gm->random.Seed(5);
    gm->lowMode = low;
    Begin(0, 8);
    return FramesUntil(*engine_, 5000, [&] { return !battle->enemyInstantiateBool; });
  };
  const int normal = fillFrames(false);
  int otherEnemies = 0;
  for (int w = 1; w <= battle->gameClearWave; ++w) otherEnemies += (battle->bornEnemy[w] + 1) / 2;
  engine_.reset();
  const int low = fillFrames(true);
  ASSERT_GT(normal, 0);
  EXPECT_EQ(low - normal, otherEnemies);
}

TEST_F(BattleTest, WithTheAutomaticStartTheBattleBeginsTheFrameBothAreDone) {
  Begin(0, 3);
  const int frames = FramesUntil(*engine_, 2000, [&] { return gm->playBool; });
  EXPECT_NEAR(frames * kFrame, 1 + 10.5f, 2.5f * kFrame);
  EXPECT_FALSE(battle->battleAwakeTimeBool);
  EXPECT_FALSE(battle->enemyInstantiateBool);
}

// --- The wave schedule ---------------------------------------------------------------------------

TEST_F(BattleTest, WavesBeginEveryTwentySecondsAfterAFiveSecondCountdown) {
  gm->op_timeScale = 1;
  Begin(0, 10);
  units->killAfterFrames = 1'000'000;  // nobody dies: only the clock moves the waves
  ASSERT_GT(FramesUntil(*engine_, 2000, [&] { return gm->playBool; }), 0);
  const float step = 1.3f * kFrame;

  ASSERT_GT(FramesUntil(*engine_, 2000, [&] { return battle->countDownBool; }), 0);
  EXPECT_FLOAT_EQ(battle->gameTime, 15) << "the countdown starts at exactly 15 s";
  EXPECT_EQ(battle->nowWave, 1);
  ASSERT_GT(FramesUntil(*engine_, 2000, [&] { return battle->nowWave == 2; }), 0);
  EXPECT_GT(battle->gameTime, 20);
  EXPECT_LE(battle->gameTime, 20 + step + 1e-4f);
  EXPECT_FALSE(battle->countDownBool);
  ASSERT_GT(FramesUntil(*engine_, 3000, [&] { return battle->nowWave == 3; }), 0);
  EXPECT_GT(battle->gameTime, 40);
  EXPECT_LE(battle->gameTime, 40 + step + 1e-4f);

  // More than a hundred unkilled enemies of the begun waves hold the next countdown and wave.
  int held = 1;
  while (battle->waveEnemyCountBOX[held] <= 100) ++held;
  ASSERT_GT(FramesUntil(*engine_, 30 * 400, [&] { return battle->nowWave == held; }), 0);
  const float heldAt = battle->gameTime;
  engine_->Frames(30 * 60);
  EXPECT_EQ(battle->nowWave, held);
  EXPECT_FALSE(battle->countDownBool);
  EXPECT_GT(battle->gameTime, heldAt + 40) << "game time goes on while the wave is held";
}

// --- The lord's hits and his aura wave -----------------------------------------------------------

// One enemy standing three units above the lord; every push of the aura on it is kept.
class AuraUnits : public StubUnits {
 public:
  using StubUnits::StubUnits;
  engine::Vec2 enemyAt{0, -2.6f};
  std::vector<std::pair<float, float>> pushes;  // time and knock-back of each touch

  void TouchedByCircle(engine::Vec2 centre, float radius, std::vector<Enemy*>& enemies,
                       std::vector<Monster*>&) override {
    if (std::hypot(enemyAt.x - centre.x, enemyAt.y - centre.y) <= radius) enemies.push_back(enemy_);
  }
  void MaouHakiRcv(Enemy&, float time, float knockBack) override { pushes.push_back({time, knockBack}); }

 private:
  Enemy* enemy_ = Token<Enemy>();
};

class AuraTest : public BattleTest {
 protected:
  void SetUp() override {
    BattleTest::SetUp();
    Begin<AuraUnits>(0, 2);
    aura = static_cast<AuraUnits*>(units);
    aura->killAfterFrames = 1'000'000;
    ASSERT_GT(FramesUntil(*engine_, 2000, [&] { return gm->playBool; }), 0);
  }
  AuraUnits* aura = nullptr;
};

TEST_F(AuraTest, TheWaveGrowsByItsSpeedInBattleTimeTouchesEachEnemyOnceAndParksAtFifteen) {
  PlayerBallet& wave = *player->balletScript;
  player->DamageRcv();
  EXPECT_EQ(battle->playerLife, 2);
  EXPECT_TRUE(player->downState);
  ASSERT_TRUE(wave.Growing());

  // Each frame adds the lord's speed times the frame's battle time; a pause holds it where it is.
  float size = wave.Size();
  engine_->Frames(1);
  EXPECT_NEAR(wave.Size() - size, player->hakiSpeed * battle->BMDelta, 1e-4f);
  battle->Pause();
  size = wave.Size();
  engine_->Frames(10);
  EXPECT_FLOAT_EQ(wave.Size(), size);
  battle->ReStart();

  const int frames = FramesUntil(*engine_, 300, [&] { return !wave.Growing(); });
  const float perFrame = player->hakiSpeed * battle->BMDelta;
  EXPECT_NEAR(frames, std::ceil((PlayerBallet::kMaxSize - size) / perFrame), 1);
  EXPECT_FLOAT_EQ(wave.Size(), 0);
  // The enemy 3 units away stayed inside the ring for many frames and was pushed once, as a hit pushes.
  ASSERT_EQ(aura->pushes.size(), 1u);
  EXPECT_EQ(aura->pushes[0],
            std::make_pair(PlayerBallet::kNormal.enemyTime, PlayerBallet::kNormal.nockBackValue));

  // The next wave touches it again, with the reborn's stronger push.
  player->MaouHakiAttack_Reborn();
  ASSERT_GT(FramesUntil(*engine_, 300, [&] { return !wave.Growing(); }), 0);
  ASSERT_EQ(aura->pushes.size(), 2u);
  EXPECT_EQ(aura->pushes[1],
            std::make_pair(PlayerBallet::kReborn.enemyTime, PlayerBallet::kReborn.nockBackValue));
}

TEST_F(AuraTest, AHitWhileDownIsIgnoredAndTheLastLifeSendsNoWave) {
  PlayerBallet& wave = *player->balletScript;
  player->DamageRcv();
  player->DamageRcv();
  EXPECT_EQ(battle->playerLife, 2) << "two hits within the down time cost one life";

  // The lord stands up after his down time in battle time, then a hit costs a life again.
  const float downFor = player->invincibleTime;
  const int frames = FramesUntil(*engine_, 600, [&] { return !player->downState; });
  EXPECT_NEAR(frames * battle->BMDelta, downFor, battle->BMDelta + 1e-4f);
  ASSERT_GT(FramesUntil(*engine_, 300, [&] { return !wave.Growing(); }), -1);
  player->DamageRcv();
  EXPECT_EQ(battle->playerLife, 1);
  EXPECT_TRUE(wave.Growing());
  ASSERT_GT(FramesUntil(*engine_, 600, [&] { return !player->downState && !wave.Growing(); }), 0);

  const std::size_t pushes = aura->pushes.size();
  player->DamageRcv();
  EXPECT_EQ(battle->playerLife, 0);
  EXPECT_TRUE(battle->gameOverBool);
  EXPECT_FALSE(wave.Growing()) << "the last life sends no wave";
  engine_->Frames(30);
  EXPECT_EQ(aura->pushes.size(), pushes);
}

}  // namespace
}  // namespace cardfort::testing
