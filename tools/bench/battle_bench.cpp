#include "bench/battle_bench.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>
#include <vector>

#include <fmt/format.h>
#include <unistd.h>

#include "battle/units/ballet.h"
#include "battle/units/battle_physics.h"
#include "battle/units/enemy.h"
#include "battle/units/field_units.h"
#include "battle/units/monster.h"
#include "battle/units/sub_mon.h"
#include "battle/units/unit_board.h"
#include "battle/units/unit_templates.h"
#include "bench/offline_backend.h"
#include "content/content_loader.h"
#include "core/battle_setup.h"
#include "core/gm.h"
#include "engine/assets.h"
#include "engine/display.h"
#include "engine/engine.h"
#include "engine/random.h"
#include "engine/text.h"

namespace cardfort::bench {

namespace {

using Clock = std::chrono::steady_clock;

constexpr double kSpeedStep5 = 5 * 1.3;
constexpr int kShotPool = 300;
// The 540 pixels of screen width show 8.4 world units, about 64.3 pixels a unit.
constexpr float kPixelsPerUnit = 540.0f / 8.4f;
constexpr int kMonsterKinds[] = {0, 2, 5, 7, 10};
constexpr int kSubMonKinds[] = {1, 2};
constexpr int kLevel = 30;

// The battle's blackboard, without a controller: a clock, the slots and nothing reported.
class BenchBoard : public UnitBoard {
 public:
  // Both are in scaled time: delta is the length of the latest physics step and time is the sum of
  // all steps so far.
  float delta = 0, time = 0;
  std::array<float, 2> buffs{1.2f, 1.2f};
  std::array<Monster*, 5> slots{};
  float BMDelta() const override { return delta; }
  float GameTime() const override { return time; }
  bool BattleAwakeTime() const override { return false; }
  bool EnemyInstantiate() const override { return false; }
  int ClearWave() const override { return 10; }
  int PlayerLife() const override { return 3; }
  std::array<float, 2>& BuffValues() override { return buffs; }
  // The slot is not checked and must be 0 to 4. A slot is null until the setup has put its monster
  // there.
  Monster* MonsterInSlot(int slot) override { return slots[static_cast<std::size_t>(slot)]; }
  bool PlayerDown(engine::Node&) override { return true; }
  void PlayerDamageRcv(engine::Node&) override {}
  void AddCoin(std::int64_t) override {}
  void AddJem(int) override {}
  void BossDeathPendingAdd() override {}
  void KilledBoss(int) override {}
  void BossChestFinish() override {}
  void DamageOnBM(const std::string&, engine::Vec2) override {}
  void DamageOnBM_Critical(const std::string&, engine::Vec2) override {}
  void DamageOnBM_Mon(std::int64_t, engine::Vec2) override {}
  void DamageOnBM_Mon_Miss(engine::Vec2) override {}
  void DamageOnBM_Mon_Shield(engine::Vec2) override {}
  void DamageOnBM_Heal(std::int64_t, engine::Vec2) override {}
  void PlaySE2_Action_Super(int) override {}
  void PlaySE2_MonsterAction(int) override {}
  void PlaySE2_MonsterAction_Super(int) override {}
  void PlaySE2_MonsterAction_HNM(int) override {}
  void PlaySE2_HumanAction_Super(int) override {}
};

// The field as the screen shows it, with a margin.
bool OnField(engine::Vec2 at) { return std::abs(at.x) <= 4.5f && at.y >= -7.5f && at.y <= 8.5f; }

// Processor time of the calling thread alone, in milliseconds. Time spent waiting or switched out
// does not count, nor does work done on other threads.
double ThreadMs() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) * 1e-6;
}

// Sorts its own copy, so the caller's samples keep their order. The index is rounded down: of 300
// samples, a share of 0.5 takes index 149 and 0.99 takes index 296. At least one sample is needed.
double Percentile(std::vector<double> samples, double share) {
  std::sort(samples.begin(), samples.end());
  auto index = static_cast<std::size_t>(share * static_cast<double>(samples.size() - 1));
  return samples[index];
}

}  // namespace

// Needs at least one enemy, since every shot is aimed at one, and at least one frame, since the
// medians need a sample. Without drawing, frameP99Ms keeps its initial value.
BattleFigures RunHeavyBattle(const std::filesystem::path& assetRoot, int enemyCount, int frames, bool drawn) {
  ContentReport report;
  Content content = LoadContent(assetRoot, report);
  std::vector<std::string> problems;
  LoadUnitTemplates(assetRoot / "data" / "templates.json", problems);

  // The process id in the name keeps runs at the same time out of each other's save data.
  const auto folder = std::filesystem::temp_directory_path() / fmt::format("cardfort-battle-{}", ::getpid());
  std::filesystem::create_directories(folder);
  bench::OfflineBackend backend;
  GMConfig config;
  config.dataFolder = folder;
  config.EncryptionPassword = "bench password";
  BattleFigures figures;
  {
    GM gm(config, std::move(content));
    gm.hooks.PF = &backend;
    gm.GMInit();
    gm.InitSaveDataIfNeeded();
    // Fixed seeds, here and for the field's own generator below, repeat the same random sequences
    // from run to run.
    gm.random.Seed(5);
    gm.playBool = true;
    gm.hpMaxEnemyDamage = gm.startDmg = gm.pinchDmg = gm.bossDmg = 1;
    for (int kind : kMonsterKinds) {
      gm.SD.monLevelBOX_SD[static_cast<std::size_t>(kind)] = kLevel;
      MonsterDB& record = gm.db.MD[static_cast<std::size_t>(kind)];
      record.monLevel = record.battleLevel = kLevel;
      MonStatusCheck(gm, kind);
    }
    for (int kind : kSubMonKinds) {
      SubMonDB& record = gm.db.subMD[static_cast<std::size_t>(kind)];
      record.monLevel = record.battleLevel = kLevel;
      SubMonStatusCheck(gm, kind);
    }
    // Enemies live through the run: they are hit, held and knocked back but not killed.
    for (EnemyDB& enemy : gm.db.ED) enemy.enemyHP = 1'000'000'000, enemy.enemyPower = 1;

    auto display = engine::Display::OpenHeadless(540, 960);
    engine::Assets assets(display->GetRenderer(), assetRoot);
    engine::TextRenderer text(display->GetRenderer(), engine::FindFonts());
    engine::Engine engine(display->GetRenderer(), assets, text);
    engine.SetScreen(540, 960);
    engine.Scenes().Register("Battle",
                             [](engine::Engine& e) { return std::make_unique<engine::Scene>(e, "Battle"); });
    engine.Scenes().Load("Battle");
    engine.RunFrame(engine::Engine::kFrameSeconds);

    BenchBoard board;
    BattlePhysics physics;
    UnitBoard::ins = &board;
    BattlePhysics::ins = &physics;
    // The physics steps before the board's clock is updated, so code that asks the board for its
    // delta during the step still gets the previous one. The callback holds references to both
    // objects.
    engine.SetPhysicsStep([&](double scaledDt) {
      physics.Step(scaledDt);
      board.delta = static_cast<float>(scaledDt);
      board.time += static_cast<float>(scaledDt);
    });
    engine::Scene& scene = *engine.Scenes().Current();
    auto& world = scene.Add<engine::Node>("World");
    world.yUpView = true;
    // World y points up and canvas y down, hence the negative scale: a unit at y -2.5 is drawn
    // about 161 pixels below the world's origin.
    world.scale = {kPixelsPerUnit, -kPixelsPerUnit};
    {
      FieldUnits units(assets, world, scene);
      for (int slot = 0; slot < 5; ++slot) {
        const int kind = kMonsterKinds[slot];
        MonsterDB& record = gm.db.MD[static_cast<std::size_t>(kind)];
        record.selectedNum = slot;
        // The monsters stand at x -2.4, -1.2, 0, 1.2 and 2.4, with the odd slots half a unit
        // lower.
        Monster* unit =
            units.CreateMonster(kind, record, slot, {-2.4f + 1.2f * slot, -2.5f - 0.5f * (slot % 2)});
        units.RefreshMonster(*unit);
        board.slots[static_cast<std::size_t>(slot)] = unit;
      }
      for (int slot = 0; slot < 2; ++slot) {
        const int kind = kSubMonKinds[slot];
        SubMon* unit = units.CreateSubMon(kind, gm.db.subMD[static_cast<std::size_t>(kind)], slot,
                                          {slot == 0 ? -3.0f : 3.0f, -4.7f});
        units.RefreshSubMon(*unit);
      }
      // The whole pool is made before the battle runs, as the battle makes its own.
      std::vector<Enemy*> enemies;
      // A negative count would turn into a huge size in the cast, so it is raised to zero first.
      enemies.reserve(static_cast<std::size_t>(std::max(enemyCount, 0)));
      std::vector<std::size_t> kinds;
      // Takes the first 24 records at most that name a prefab. The enemies go round this list, so
      // with 24 kinds enemy 24 is of the same kind as enemy 0; the list must not be empty.
      for (std::size_t k = 0; k < gm.db.ED.size() && kinds.size() < 24; ++k)
        if (!gm.db.ED[k].prefab.name.empty()) kinds.push_back(k);
      // Each enemy is made far outside the field, and the loop below releases the inactive ones
      // onto it.
      for (int i = 0; i < enemyCount; ++i)
        enemies.push_back(units.CreateEnemy(
            gm.db.ED[kinds[static_cast<std::size_t>(i) % kinds.size()]].prefab, {2000, 1000}));
      std::vector<Ballet*> shots;
      shots.reserve(kShotPool);
      for (int i = 0; i < kShotPool; ++i) {
        auto& shot = world.Add<Ballet>(assets, ShotTemplateFor("monsterShot/00"));
        // Parked and inactive, the shots all count as spent on the first pass, so the whole pool
        // is launched before the first timed frame.
        shot.position = Ballet::kParked;
        shot.SetActive(false);
        shots.push_back(&shot);
      }
      engine::Random random(9);
      engine.SetTimeScale(kSpeedStep5);

      // Frames alternate: one runs without drawing and times the logic alone, the next is drawn and
      // times a whole frame. Both see the same battle, one frame apart.
      std::vector<double> logic, logicCpu, whole;
      // Drawing doubles the run so that each kind of frame still gets the requested number of
      // samples: for 300 frames, 600 are run, the even ones for logic and the odd ones drawn.
      const int runs = drawn ? 2 * frames : frames;
      for (int frame = 0; frame < runs; ++frame) {
        // Keep the field full: an enemy that fell or walked off comes back at the top, and every
        // parked shot, or one that missed and flew off the field, flies again from a monster at an enemy.
        for (Enemy* enemy : enemies) {
          if (enemy->ActiveSelf()) continue;
          enemy->isCounted = false;
          enemy->hp = enemy->hpMax;
          units.ReleaseEnemy(*enemy, {random.Range(-3.5f, 3.5f), random.Range(0.0f, 6.2f)});
        }
        for (Ballet* shot : shots) {
          if (shot->ActiveSelf() && OnField(shot->position)) continue;
          Enemy* aim = enemies[static_cast<std::size_t>(random.Range(0, enemyCount - 1))];
          const engine::Vec2 from{random.Range(-2.4f, 2.4f), -2.5f};
          shot->SetActive(true);
          // The direction is the whole offset to the enemy, not a unit vector: from (0, -2.5) to
          // an enemy at (1, 3.5) it is (1, 6).
          shot->Ballet_00_F(100, from, aim->position - from, 0);
        }
        // Overwritten on each pass, so the figure returned is the count just before the last frame
        // ran.
        figures.liveShots = static_cast<int>(std::count_if(
            shots.begin(), shots.end(), [](Ballet* s) { return s->ActiveSelf() && OnField(s->position); }));
        const bool draw = drawn && frame % 2 == 1;
        engine.SetDrawing(draw);
        // The clocks start only after the refill, which is therefore in none of the figures.
        const double cpuStart = ThreadMs();
        const auto start = Clock::now();
        engine.RunFrame(engine::Engine::kFrameSeconds);
        const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
        (draw ? whole : logic).push_back(ms);
        if (!draw) logicCpu.push_back(ThreadMs() - cpuStart);
      }
      engine.SetDrawing(true);
      figures.logicMedianMs = Percentile(logic, 0.5);
      figures.logicCpuMedianMs = Percentile(logicCpu, 0.5);
      // Without drawing there are no whole-frame samples, and Percentile cannot take an empty
      // list.
      if (drawn) figures.frameP99Ms = Percentile(whole, 0.99);
      figures.liveEnemies = static_cast<int>(
          std::count_if(enemies.begin(), enemies.end(), [](Enemy* e) { return e->ActiveSelf(); }));
      // One more frame runs after Destroy while the field units, the board and the physics still
      // exist, so units that go away in it can still reach them.
      world.Destroy();
      engine.RunFrame(engine::Engine::kFrameSeconds);
    }
    // The engine was made before the board and the physics and so outlives them; an empty callback
    // leaves it no reference to either.
    engine.SetPhysicsStep({});
    UnitBoard::ins = nullptr;
    BattlePhysics::ins = nullptr;
  }
  // The game manager's block has ended by now, so nothing of it is still using the folder.
  std::filesystem::remove_all(folder);
  return figures;
}

}  // namespace cardfort::bench
