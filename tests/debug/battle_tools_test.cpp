#include "battle/flow/battle_fixture.h"
#include "debug/mir_debug.h"

namespace cardfort::testing {
namespace {

// The panel over a battle scene whose controller and lord are the real ones, with stand-in units.
class BattleTools : public BattleTest {
 protected:
  void SetUp() override {
    BattleTest::SetUp();
    gm->debugMode = true;
    gm->battleMode = 0;
    gm->battleStage = 1;
    engine_ = std::make_unique<engine::HeadlessEngine>();
    auto& scenes = engine_->engine.Scenes();
    scenes.Register("HomeScene",
                    [](engine::Engine& e) { return std::make_unique<engine::Scene>(e, "HomeScene"); });
    scenes.Register("BattleScene", [this](engine::Engine& e) {
      auto scene = std::make_unique<engine::Scene>(e, "BattleScene");
      units = &scene->Add<StubUnits>(*gm);
      units->killAfterFrames = 100000;  // the waves stay on the field
      battle = &scene->Add<BattleManager>(*gm, *units, sounds, tables, std::vector<LanguageTextArea>{});
      battle->WCPer.fill({10, 10, 10, 10, 5, 5});
      player = &battle->Add<Player>(*battle);
      return scene;
    });
    panel = &scenes.Persistent().Add<Mir_Debug>(engine_->engine);
    scenes.Load("BattleScene");
    Frames(120);
  }
  Mir_Debug* panel = nullptr;
};

TEST_F(BattleTools, ClearTheWaveAndHitTheLordOnlyWhileTheBattleStands) {
  ASSERT_EQ(panel->BM, battle);
  ASSERT_EQ(panel->player, player);
  const int cleared = battle->clearWave, lives = battle->playerLife;
  panel->B_DebugWaveClear();
  EXPECT_EQ(battle->clearWave, cleared + 1);
  panel->B04_PlayerDamageRcv();
  EXPECT_EQ(battle->playerLife, lives - 1);

  // After the battle is gone the tools find nothing, even in the frame right after the load.
  engine_->engine.Scenes().Load("HomeScene");
  Frames(1);
  panel->B_DebugWaveClear();
  panel->B04_PlayerDamageRcv();
  EXPECT_EQ(panel->BM, nullptr);
  EXPECT_EQ(panel->player, nullptr);
}

}  // namespace
}  // namespace cardfort::testing
