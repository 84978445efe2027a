// Whole battles in the real scene: the game's content, units, physics and screen, run by the engine.
#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "battle/flow/battle_manager.h"
#include "battle/flow/battle_scene.h"
#include "battle/flow/battle_view_parts.h"
#include "battle/units/enemy.h"
#include "content/content_loader.h"
#include "core/gm.h"
#include "core/gm_fixture.h"
#include "engine/assets.h"
#include "engine/display.h"
#include "engine/engine.h"
#include "engine/text.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "support/temp_folder.h"
#include "support/test_gm.h"
#include "widgets/stone_tile.h"

namespace cardfort::testing {
namespace {

struct Outcome {
  bool ended = false, won = false;
  int clearWave = 0, lives = 0;
  int64_t coins = 0;
  bool operator==(const Outcome&) const = default;
};

// What the army did in a battle.
struct Tally {
  int64_t damage = 0;  // dealt by the monsters and sub-monsters
  int kills = 0;
  int livesLost = 0;
};

// One battle of a stage for a new player, seeded, at a speed step, with the automatic choice picking
// every card.
class BattleSceneRun {
 public:
  BattleSceneRun(int mode, int stage, int speed, std::uint64_t seed, bool drawn = true)
      : display_(engine::Display::OpenHeadless(540, 960)),
        assets_(display_->GetRenderer(), CARDFORT_ASSET_ROOT),
        text_(display_->GetRenderer(), engine::FindFonts()),
        engine_(display_->GetRenderer(), assets_, text_) {
    ContentReport report;
    Content content = LoadContent(CARDFORT_ASSET_ROOT, report);
    gm_ = StartTestGM(folder_.path(), std::move(content));
    gm_->hooks.PF = &backend_;
    gm_->hooks.scenes = &scenes_;
    gm_->InitSaveDataIfNeeded();
    gm_->random.Seed(seed);
    gm_->op_autoCardChoice = gm_->op_autoChoiceFast = gm_->op_battleStartAuto = true;
    gm_->op_timeScale = speed;
    gm_->battleMode = mode;
    gm_->battleStage = stage;
    engine_.SetScreen(540, 960);
    engine_.SetDrawing(drawn);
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

  GM& gm() { return *gm_; }
  engine::Engine& engine() { return engine_; }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine_.RunFrame(engine::Engine::kFrameSeconds);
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

  engine::Node* Find(std::string_view path) { return engine_.Scenes().Current()->Find(path); }
  // A press and release on the control of that name, when a tap would reach it.
  bool Tap(const std::string& name) {
    engine_.DrawFrame();
    for (engine::Node* node : engine_.DrawOrder()) {
      if (!node->Tappable() || node->Name() != name || !node->ActiveInHierarchy()) continue;
      const engine::Vec2 at = node->CanvasRect().Centre();
      if (engine_.HitTest(at) != node) continue;
      engine_.Press(at);
      Frames(1);
      engine_.Release(at);
      Frames(2);
      return true;
    }
    return false;
  }

  Tally Count() const {
    Tally t;
    for (const MonsterDB& m : gm_->db.MD) t.damage += m.sumDamage;
    for (const SubMonDB& m : gm_->db.subMD) t.damage += m.sumDamage;
    t.kills = static_cast<int>(gm_->killEnemyCount);
    if (BattleManager::ins != nullptr) t.livesLost = 3 - BattleManager::ins->playerLife;
    return t;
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

int EnemiesIn(const engine::Node& node) {
  int count = dynamic_cast<const Enemy*>(&node) != nullptr ? 1 : 0;
  for (const auto& child : node.Children()) count += EnemiesIn(*child);
  return count;
}

// The whole enemy pool, bosses included, is made before the battle starts; from then on enemies are
// only released, walk, die and are put away.
TEST(BattleScenePool, NoEnemyIsMadeWhileTheBattlePlays) {
  BattleSceneRun run(0, 5, 5, 7);
  for (int i = 0; i < 30 * 60 && !run.gm().playBool; ++i) run.Frames(1);
  ASSERT_TRUE(run.gm().playBool) << "the battle does not start";
  const int pool = EnemiesIn(*run.engine().Scenes().Current());
  ASSERT_GT(pool, 0);
  const Outcome out = run.Play(30 * 60 * 8);
  ASSERT_TRUE(out.ended);
  EXPECT_GT(run.gm().killEnemyCount, 0);
  EXPECT_EQ(EnemiesIn(*run.engine().Scenes().Current()), pool);
}

// The lord's bubble stands by him, where the card board has its re-draw button: while the board is up
// the bubble waits, and it comes back once a card is picked.
TEST(BattleSceneComment, WaitsWhileTheCardBoardStands) {
  BattleSceneRun run(0, 1, 1, 3);
  run.gm().op_autoCardChoice = false;
  BattleManager* battle = nullptr;
  for (int i = 0; i < 30 * 60 && (battle == nullptr || !battle->cardSelect_ing); ++i) {
    run.Frames(1);
    battle = BattleManager::ins;
  }
  ASSERT_TRUE(battle != nullptr && battle->cardSelect_ing);
  engine::Node* view = run.engine().Scenes().Current()->Find("BattleView");
  ASSERT_NE(view, nullptr);
  engine::Node* bubble = view->Find("Comment");
  ASSERT_NE(bubble, nullptr);
  battle->LordCommentOn_Event(0, "Onward!");
  run.Frames(2);
  EXPECT_FALSE(bubble->ActiveInHierarchy());
  battle->B_SelectCard(0);
  run.Frames(60);
  EXPECT_TRUE(bubble->ActiveInHierarchy());
}

// The automatic choice locks the three cards one frame before it takes one, so that a tap in that
// frame cannot take a second card.
TEST(BattleSceneCards, TheAutomaticChoiceLocksTheCardsAFrameBeforeItPicks) {
  BattleSceneRun run(0, 1, 5, 3, false);
  BattleManager* battle = nullptr;
  for (int i = 0; i < 30 * 60 && (battle == nullptr || !battle->cardSelect_ing); ++i) {
    run.Frames(1);
    battle = BattleManager::ins;
  }
  ASSERT_TRUE(battle != nullptr && battle->cardSelect_ing);
  auto* card = dynamic_cast<engine::Button*>(run.Find("B_SelectCardButton:0"));
  ASSERT_NE(card, nullptr);
  EXPECT_TRUE(card->Tappable());
  int lockedWhileOpen = 0;
  for (int i = 0; i < 30 * 5 && battle->cardSelect_ing; ++i) {
    run.Frames(1);
    if (battle->cardSelect_ing && !card->Tappable()) ++lockedWhileOpen;
  }
  EXPECT_FALSE(battle->cardSelect_ing);
  EXPECT_EQ(lockedWhileOpen, 1);
}

// The lord's hit shakes the field: visibly (the shake starts 0.2 field units wide), for one second of
// battle time, and the field stands exactly where it stood afterwards.
TEST(BattleCamera, ShakesVisiblyForASecondAndComesBackToRest) {
  BattleSceneRun run(0, 1, 1, 3);
  run.Play(90);
  engine::Node* camera = run.Find("Camera");
  ASSERT_NE(camera, nullptr);
  ASSERT_NE(BattleManager::ins, nullptr);
  const engine::Vec2 rest = camera->position;
  BattleManager::ins->ShakeCamera();
  float widest = 0;
  for (int frame = 0; frame < 6; ++frame) {
    run.Play(1);
    widest = std::max({widest, std::abs(camera->position.x - rest.x), std::abs(camera->position.y - rest.y)});
  }
  EXPECT_GT(widest, 6.0f);
  run.Play(30);
  EXPECT_EQ(camera->position.x, rest.x);
  EXPECT_EQ(camera->position.y, rest.y);
}

// The field's and the wall's pictures cover the whole screen under the top bar at every shape: no band
// of bare background above the road, under the wall or beside them.
TEST(BattleField, CoversTheScreenUnderTheTopBarAtEveryShape) {
  for (auto [width, height] : {std::pair{540, 960}, std::pair{540, 1200}, std::pair{720, 960}}) {
    SCOPED_TRACE(::testing::Message() << width << " x " << height);
    BattleSceneRun run(0, 1, 1, 3);
    run.engine().SetScreen(width, height);
    run.Frames(3);
    std::vector<engine::Rect> drawn;
    std::vector<engine::Node*> pending = {run.Find("World")};
    while (!pending.empty()) {
      engine::Node* node = pending.back();
      pending.pop_back();
      for (const auto& child : node->Children()) pending.push_back(child.get());
      const std::string& name = node->Name();
      const bool picture = name.rfind("Field", 0) == 0 || name.rfind("Wall", 0) == 0;
      if (picture && node->ActiveInHierarchy()) drawn.push_back(node->CanvasRect());
    }
    const engine::Rect bar = run.Find("TopBar")->CanvasRect();
    const engine::Vec2 canvas = run.engine().CanvasSize();
    int bare = 0;
    for (float y = bar.y + bar.h + 1; y < canvas.y; y += 8)
      for (float x = 1; x < canvas.x; x += 8)
        if (std::none_of(drawn.begin(), drawn.end(), [&](const engine::Rect& r) {
              return r.Contains({x, y});
            }))
          ++bare;
    EXPECT_EQ(bare, 0) << "points of bare background";
  }
}

// Hits that land on one enemy close together each show a number of their own: while they rise and fade
// no two numbers lie over each other, whether they came in one frame or a few frames apart.
TEST(BattleNumbers, HitsOnOneEnemyCloseTogetherShowApart) {
  BattleSceneRun run(0, 1, 1, 3);
  run.Play(90);
  BattleManager& battle = *BattleManager::ins;
  engine::Node* layer = run.Find("BattleView")->Find("Numbers");
  ASSERT_NE(layer, nullptr);
  const engine::Vec2 enemy{0.4f, 1.5f};
  auto overlapping = [&] {
    std::vector<engine::Rect> shown;
    for (const auto& node : layer->Children()) {
      auto* label = dynamic_cast<engine::Label*>(node.get());
      if (label == nullptr || !label->ActiveInHierarchy() || label->tint.a <= 0.05f) continue;
      const engine::Rect box = label->CanvasRect();
      const engine::Vec2 text = label->TextSize() * (box.w / label->size.x);
      shown.push_back({box.Centre().x - text.x / 2, box.Centre().y - text.y / 2, text.x, text.y});
    }
    int pairs = 0;
    for (std::size_t i = 0; i < shown.size(); ++i)
      for (std::size_t j = i + 1; j < shown.size(); ++j)
        if (shown[i].x < shown[j].x + shown[j].w && shown[j].x < shown[i].x + shown[i].w &&
            shown[i].y < shown[j].y + shown[j].h && shown[j].y < shown[i].y + shown[i].h)
          ++pairs;
    return pairs;
  };
  // Five hits in one frame, then a critical and three more a frame or two apart.
  for (const char* hit : {"128", "96", "1024", "7", "128"}) battle.DamageOnBM(hit, enemy);
  int worst = 0;
  for (int frame = 0; frame < 40; ++frame) {
    if (frame == 2) battle.DamageOnBM_Critical("412", enemy);
    if (frame == 3 || frame == 4 || frame == 6) battle.DamageOnBM("64", enemy + engine::Vec2{0.1f, 0});
    run.Frames(1);
    worst = std::max(worst, overlapping());
  }
  EXPECT_EQ(worst, 0) << "numbers lie over each other";
}

// The speed button stores its step at once: a battle left by a kill still hands it to the next one.
TEST(BattleSpeed, TheButtonStoresTheStepItSets) {
  BattleSceneRun run(0, 1, 1, 3);
  run.Play(90);
  ASSERT_TRUE(run.Tap("T_TimeScaleChangeButton"));
  EXPECT_EQ(BattleManager::ins->timeMag, 2);
  EXPECT_EQ(run.gm().preferences.GetInt("timeScale", -1), 2);
}

// A stone won in the battle can be locked from its detail on the result screen, and unlocked again.
TEST(BattleResult, TheStoneDetailLocksTheStoneByItsButton) {
  BattleSceneRun run(0, 1, 5, 7);
  ASSERT_TRUE(run.Play(30 * 60 * 8).ended);
  BattleManager& battle = *BattleManager::ins;
  const int stone = 1205;  // a Rare Hand stone
  battle.gameGetStoneList.assign(1, stone);
  battle.StoneDetailOpenButton(0);
  run.Frames(20);
  ASSERT_FALSE(run.gm().IsStoneLocked(stone));
  ASSERT_TRUE(run.Tap("Button_StoneLockToggle"));
  EXPECT_TRUE(run.gm().IsStoneLocked(stone));
  EXPECT_TRUE(battle.Result().rewards[BattleManager::RowStone0].locked) << "its row shows the lock";
  ASSERT_TRUE(run.Tap("Button_StoneLockToggle")) << "the detail stays open";
  EXPECT_FALSE(run.gm().IsStoneLocked(stone));
}

// A won stone is drawn as the stone tile, so its rarity shows without its colour; a new evolution ticket
// shows its figure in shadow with the ticket on it, and a new sub-monster shows it plainly.
TEST(BattleResult, StoneRowsShowTheirRarityAndATicketRowItsMark) {
  BattleSceneRun run(0, 1, 1, 3);
  run.Frames(2);
  std::vector<ResultRow> rows(BattleManager::kRewardRows);
  rows[BattleManager::RowNewSubMon] = {true, {"icon/coin"}, {}, false, false, -1, true};
  rows[BattleManager::RowStone0] = {true, {}, "NEW", false, true, 1405};
  engine::Node grid("Grid");
  const std::vector<engine::Node*> tiles =
      FillRewardGrid(run.engine(), grid, rows, 4, {114, 58}, "StoneDetailOpenButton:");
  ASSERT_EQ(tiles.size(), 2u);
  auto* ticketIcon = dynamic_cast<engine::Image*>(tiles[0]->Find("Icon"));
  ASSERT_NE(ticketIcon, nullptr);
  EXPECT_EQ(ticketIcon->tint.r + ticketIcon->tint.g + ticketIcon->tint.b, 0.0f) << "the figure in shadow";
  EXPECT_NE(tiles[0]->Find("Ticket"), nullptr);
  auto* stone = dynamic_cast<widgets::StoneTile*>(tiles[1]->Find("Stone"));
  ASSERT_NE(stone, nullptr);
  EXPECT_EQ(stone->Look().rarity, 4);
  EXPECT_EQ(stone->Look().part, 1);
  EXPECT_TRUE(stone->Look().locked);
  EXPECT_FALSE(stone->Tappable()) << "the row around it is the button";

  rows[BattleManager::RowNewSubMon].ticket = false;
  const std::vector<engine::Node*> plain = FillRewardGrid(run.engine(), grid, rows, 4, {114, 58}, "");
  EXPECT_EQ(plain[0]->Find("Ticket"), nullptr);
  EXPECT_EQ(dynamic_cast<engine::Image*>(plain[0]->Find("Icon"))->tint.r, 1.0f);
}

// The same seeded battles at every speed step fight alike: a step only makes time pass faster. Seeds
// do not replay exactly across steps (the shared dice are thrown in another order when more happens in
// a frame), so the battles are compared by their sums over several seeds.
TEST(BattleSceneSpeed, TheSameBattlesEndAlikeAtEverySpeedStep) {
  constexpr int kStage = 1;
  constexpr std::uint64_t kSeeds = 12;
  struct Sums {
    int won = 0, livesLost = 0, kills = 0;
    int64_t damage = 0;
  };
  std::vector<Sums> bySpeed;
  for (int speed = 1; speed <= 5; ++speed) {
    Sums sums;
    for (std::uint64_t seed = 1; seed <= kSeeds; ++seed) {
      BattleSceneRun run(0, kStage, speed, seed, false);
      const Outcome outcome = run.Play(30 * 60 * 8);
      ASSERT_TRUE(outcome.ended) << "speed " << speed << " seed " << seed;
      const Tally tally = run.Count();
      sums.won += outcome.won ? 1 : 0;
      sums.livesLost += tally.livesLost;
      sums.kills += tally.kills;
      sums.damage += tally.damage;
    }
    bySpeed.push_back(sums);
  }
  const Sums& first = bySpeed.front();
  for (std::size_t i = 1; i < bySpeed.size(); ++i) {
    const Sums& s = bySpeed[i];
    SCOPED_TRACE("speed step " + std::to_string(i + 1) + ": won " + std::to_string(s.won) + " against " +
                 std::to_string(first.won) + ", lives lost " + std::to_string(s.livesLost) + " against " +
                 std::to_string(first.livesLost) + ", kills " + std::to_string(s.kills) + " against " +
                 std::to_string(first.kills) + ", damage " + std::to_string(s.damage) + " against " +
                 std::to_string(first.damage));
    EXPECT_NEAR(s.won, first.won, 3);
    EXPECT_NEAR(s.livesLost, first.livesLost, 5);
    EXPECT_NEAR(s.kills, first.kills, first.kills * 0.05);
    EXPECT_NEAR(static_cast<double>(s.damage), static_cast<double>(first.damage), first.damage * 0.08);
  }
}

}  // namespace
}  // namespace cardfort::testing
