// Whole battles in the real scene: the game's content, units, physics and screen, run by the engine.
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "battle/flow/battle_manager.h"
#include "battle/flow/battle_scene.h"
#include "content/content_loader.h"
#include "core/gm.h"
#include "core/gm_fixture.h"
#include "engine/assets.h"
#include "engine/display.h"
#include "engine/engine.h"
#include "engine/text.h"
#include "support/temp_folder.h"

namespace cardfort::testing {
namespace {

struct Outcome {
  bool ended = false, won = false;
  int clearWave = 0, lives = 0;
  int64_t coins = 0;
  bool operator==(const Outcome&) const = default;
};

// One battle of a stage, seeded, at a speed step, with the automatic choice picking every card.
class BattleSceneRun {
 public:
  BattleSceneRun(int mode, int stage, int speed, std::uint64_t seed)
      : display_(engine::Display::OpenHeadless(540, 960)),
        assets_(display_->GetRenderer(), CARDFORT_ASSET_ROOT),
        text_(display_->GetRenderer(), engine::FindFonts()),
        engine_(display_->GetRenderer(), assets_, text_) {
    ContentReport report;
    Content content = LoadContent(CARDFORT_ASSET_ROOT, report);
    GMConfig config;
    config.dataFolder = folder_.path();
    config.EncryptionPassword = "test password";
    gm_ = std::make_unique<GM>(std::move(config), std::move(content));
    gm_->hooks.PF = &backend_;
    gm_->hooks.scenes = &scenes_;
    gm_->GMInit();
    gm_->InitSaveDataIfNeeded();
    gm_->random.Seed(seed);
    gm_->op_autoCardChoice = gm_->op_autoChoiceFast = gm_->op_battleStartAuto = true;
    gm_->op_timeScale = speed;
    gm_->battleMode = mode;
    gm_->battleStage = stage;
    engine_.SetScreen(540, 960);
    for (const char* name : {"HomeScene", "EventScene"})
      engine_.Scenes().Register(
          name, [name](engine::Engine& e) { return std::make_unique<engine::Scene>(e, name); });
    engine_.Scenes().Register(BattleScene::kName,
                              [](engine::Engine& e) { return std::make_unique<BattleScene>(e); });
    engine_.Scenes().Load(BattleScene::kName);
    engine_.RunFrame(engine::Engine::kFrameSeconds);
  }
  ~BattleSceneRun() {
    engine_.Scenes().TakeCurrent();
    gm_.reset();
  }

  Outcome Play(int maxFrames) {
    Outcome out;
    for (int i = 0; i < maxFrames; ++i) {
      engine_.RunFrame(engine::Engine::kFrameSeconds);
      BattleManager* bm = BattleManager::ins;
      if (bm != nullptr && (bm->gameClearBool || bm->gameOverBool)) {
        out.ended = true;
        out.won = bm->gameClearBool;
        out.clearWave = bm->clearWave;
        out.lives = bm->playerLife;
        out.coins = bm->gameGetCoin;
        break;
      }
    }
    return out;
  }

 private:
  TempFolder folder_;
  FakeBackend backend_;
  FakeScenes scenes_;
  std::unique_ptr<GM> gm_;
  std::unique_ptr<engine::Display> display_;
  engine::Assets assets_;
  engine::TextRenderer text_;
  engine::Engine engine_;
};

struct SpeedCase {
  int mode, stage, speed;
  std::uint64_t seed;
};

class BattleSceneAtSpeed : public ::testing::TestWithParam<SpeedCase> {};

TEST_P(BattleSceneAtSpeed, EndsInAResultAndRepeatsWithItsSeed) {
  const auto [mode, stage, speed, seed] = GetParam();
  Outcome first, second;
  {
    BattleSceneRun run(mode, stage, speed, seed);
    first = run.Play(30 * 60 * 8);
  }
  {
    BattleSceneRun run(mode, stage, speed, seed);
    second = run.Play(30 * 60 * 8);
  }
  ASSERT_TRUE(first.ended) << "mode " << mode << " stage " << stage << " speed " << speed << " seed " << seed;
  EXPECT_EQ(first, second);
}

INSTANTIATE_TEST_SUITE_P(Speeds, BattleSceneAtSpeed,
                         ::testing::Values(SpeedCase{0, 1, 1, 3}, SpeedCase{0, 1, 3, 5},
                                           SpeedCase{0, 1, 5, 7}, SpeedCase{1, 13, 5, 9},
                                           SpeedCase{1, 3, 4, 11}));

}  // namespace
}  // namespace cardfort::testing
