/*
 * Puts real units on a small battlefield without the rest of the battle, so a test can place them,
 * run frames and read what they did. A fixture builds the engine, content and game manager, then
 * publishes its board and physics through static pointers. Each engine step moves the physics and
 * then the board's clock; units answer through the board, which stores their reports in plain
 * fields. Setup and teardown must mirror each other, because the statics and the step callback
 * point into the fixture.
 */
#pragma once

#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "battle/units/battle_physics.h"
#include "battle/units/enemy.h"
#include "battle/units/field_units.h"
#include "battle/units/monster.h"
#include "battle/units/unit_board.h"
#include "battle/units/unit_templates.h"
#include "content/content_loader.h"
#include "core/gm.h"
#include "core/gm_fixture.h"
#include "engine/assets.h"
#include "engine/display.h"
#include "engine/engine.h"
#include "engine/text.h"
#include "support/temp_folder.h"
#include "support/test_gm.h"

namespace cardfort::testing {

// A board that records what the units report, over a clock the test sets.
class RecordingBoard : public UnitBoard {
 public:
  // The engine step writes this after the physics has run, so a contact handler called inside that
  // step still reads the previous step's value, or 0 in the first.
  float delta = 0;
  float gameTime = 0;
  bool awake = false, instantiate = false;
  // Stays as the test sets it: a hit on the player raises playerHits and takes no life here.
  int clearWave = 0, playerLife = 3;
  // Handed out by reference, so a unit that writes a buff changes this array for every later
  // reader; 1 is the starting value of both.
  std::array<float, 2> buffs{1, 1};
  // Null until a monster is placed in the slot; the index is not checked, so it must be 0 to 4.
  std::array<Monster*, 5> slots{};
  bool playerDown = false;
  int playerHits = 0;
  std::int64_t coins = 0;
  int gems = 0, bossPending = 0, chestFinished = 0;
  std::vector<int> killedBosses;
  // Everything shown over units, in call order and without positions: a heal of 5 is stored as
  // "+5", 5 damage to a monster as "5". Critical hits look the same as plain ones.
  std::vector<std::string> numbers;

  float BMDelta() const override { return delta; }
  float GameTime() const override { return gameTime; }
  bool BattleAwakeTime() const override { return awake; }
  bool EnemyInstantiate() const override { return instantiate; }
  int ClearWave() const override { return clearWave; }
  int PlayerLife() const override { return playerLife; }
  std::array<float, 2>& BuffValues() override { return buffs; }
  Monster* MonsterInSlot(int slot) override { return slots[static_cast<std::size_t>(slot)]; }
  bool PlayerDown(engine::Node&) override { return playerDown; }
  void PlayerDamageRcv(engine::Node&) override { ++playerHits; }
  void AddCoin(std::int64_t c) override { coins += c; }
  void AddJem(int g) override { gems += g; }
  void BossDeathPendingAdd() override { ++bossPending; }
  void KilledBoss(int rank) override { killedBosses.push_back(rank); }
  void BossChestFinish() override { ++chestFinished; }
  void DamageOnBM(const std::string& text, engine::Vec2) override { numbers.push_back(text); }
  void DamageOnBM_Critical(const std::string& text, engine::Vec2) override { numbers.push_back(text); }
  void DamageOnBM_Mon(std::int64_t d, engine::Vec2) override { numbers.push_back(std::to_string(d)); }
  void DamageOnBM_Mon_Miss(engine::Vec2) override { numbers.push_back("Miss"); }
  void DamageOnBM_Mon_Shield(engine::Vec2) override { numbers.push_back("Shield"); }
  void DamageOnBM_Heal(std::int64_t a, engine::Vec2) override { numbers.push_back("+" + std::to_string(a)); }
  void PlaySE2_Action_Super(int) override {}
  void PlaySE2_MonsterAction(int) override {}
  void PlaySE2_MonsterAction_Super(int) override {}
  void PlaySE2_MonsterAction_HNM(int) override {}
  void PlaySE2_HumanAction_Super(int) override {}
};

// An engine over an off-screen picture with the game's built assets and an empty scene "Test".
struct AssetEngine {
  AssetEngine()
      : display(engine::Display::OpenHeadless(540, 960)),
        assets(display->GetRenderer(), CARDFORT_ASSET_ROOT),
        text(display->GetRenderer(), engine::FindFonts()),
        engine(display->GetRenderer(), assets, text) {
    engine.SetScreen(540, 960);
    engine.Scenes().Register("Test",
                             [](engine::Engine& e) { return std::make_unique<engine::Scene>(e, "Test"); });
    engine.Scenes().Load("Test");
    // scene() dereferences the current scene, so it is loaded and one frame is run before a test
    // can ask for it.
    engine.RunFrame(engine::Engine::kFrameSeconds);
  }
  engine::Scene& scene() { return *engine.Scenes().Current(); }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine.RunFrame(engine::Engine::kFrameSeconds);
  }

  // Declaration order matters: assets and text are built from the display's renderer, and the
  // engine from all three, so it is also destroyed first.
  std::unique_ptr<engine::Display> display;
  engine::Assets assets;
  engine::TextRenderer text;
  engine::Engine engine;
};

// A battlefield with the game's real content and templates: an engine drawing off screen, the game
// manager, the battle's physics stepped by the engine, a world view 8.4 units wide with y up, and the
// units made on it. The board's clock follows the engine's scaled time while `playing`.
class UnitScene : public ::testing::Test {
 protected:
  static constexpr float kPixelsPerUnit = 540.0f / 8.4f;

  void SetUp() override {
    ContentReport report;
    Content content = LoadContent(CARDFORT_ASSET_ROOT, report);
    std::vector<std::string> problems;
    LoadUnitTemplates(std::filesystem::path(CARDFORT_ASSET_ROOT) / "data" / "templates.json", problems);
    ASSERT_TRUE(problems.empty()) << problems.front();
    gm = StartTestGM(folder.path(), std::move(content));
    gm->hooks.PF = &backend;
    gm->hooks.scenes = &scenes;
    gm->InitSaveDataIfNeeded();
    // A fixed seed makes the draws from this generator repeat from run to run.
    gm->random.Seed(11);
    gm->playBool = true;
    // The stone-free battle factors: every hit counts as dealt, none is critical.
    gm->hpMaxEnemyDamage = gm->startDmg = gm->pinchDmg = gm->bossDmg = 1;
    gm->criticalPer = 0;

    UnitBoard::ins = &board;
    BattlePhysics::ins = &physics;
    h.engine.SetPhysicsStep([this](double scaledDt) {
      physics.Step(scaledDt);
      board.delta = static_cast<float>(scaledDt);
      board.gameTime += static_cast<float>(scaledDt);
    });
    world = &h.scene().Add<engine::Node>("World");
    world->yUpView = true;
    // One unit is about 64.3 pixels; the negative y scale turns upward world positions into upward
    // screen positions.
    world->scale = {kPixelsPerUnit, -kPixelsPerUnit};
    units = std::make_unique<FieldUnits>(h.assets, *world, h.scene());
  }

  void TearDown() override {
    // The world goes, and a frame runs, while the units, board and physics still exist; the
    // statics are cleared only afterwards.
    world->Destroy();
    h.Frames(1);
    units.reset();
    UnitBoard::ins = nullptr;
    BattlePhysics::ins = nullptr;
    // The callback captures this fixture, and the engine is destroyed after the board and physics
    // it uses.
    h.engine.SetPhysicsStep({});
  }

  // Runs the battle for `seconds` of game time at a time scale.
  void Play(double seconds, double timeScale = 1) {
    h.engine.SetTimeScale(timeScale);
    // Frames advance scaled time, so 10 seconds at scale 2 take as many frames as 5 at scale 1. At
    // least one frame runs, and the scale stays set afterwards.
    const int frames = static_cast<int>(std::lround(seconds / (engine::Engine::kFrameSeconds * timeScale)));
    h.Frames(std::max(frames, 1));
  }

  Enemy& Release(int kind, engine::Vec2 at) {
    // Created far off the field, then released at the wanted place.
    Enemy* enemy = units->CreateEnemy(gm->db.ED[static_cast<std::size_t>(kind)].prefab, {2000, 1000});
    units->ReleaseEnemy(*enemy, at);
    return *enemy;
  }

  Monster& Place(int kind, int slot, engine::Vec2 at) {
    MonsterDB& record = gm->db.MD[static_cast<std::size_t>(kind)];
    record.selectedNum = slot;
    Monster& unit = *units->CreateMonster(kind, record, slot, at);
    // A second monster in the same slot replaces the first here, though both stay on the field.
    board.slots[static_cast<std::size_t>(slot)] = &unit;
    return unit;
  }

  // Writes the screen when CARDFORT_TEST_SHOTS names a folder, to look at the field.
  void Shot(const std::string& name) {
    if (const char* dir = std::getenv("CARDFORT_TEST_SHOTS"))
      h.display->SaveScreenshot(std::filesystem::path(dir) / (name + ".png"));
  }

  TempFolder folder;
  FakeBackend backend;
  FakeScenes scenes;
  // Declared after the folder, backend and scenes it uses, so it is destroyed before them.
  std::unique_ptr<GM> gm;
  AssetEngine h;
  RecordingBoard board;
  BattlePhysics physics;
  engine::Node* world = nullptr;
  std::unique_ptr<FieldUnits> units;
};

}  // namespace cardfort::testing
