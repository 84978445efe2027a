#include <SDL.h>

#include <algorithm>
#include <cmath>

#include <gtest/gtest.h>

#include "battle/units/ballet.h"
#include "battle/units/boss_chest.h"
#include "battle/units/enemy_ballet.h"
#include "battle/units/slot_gauges.h"
#include "battle/units/sub_mon.h"
#include "battle/units/unit_figure.h"
#include "battle/units/unit_scene.h"
#include "engine/renderer.h"

namespace cardfort::testing {
namespace {

constexpr int kSwordsman = 0;
constexpr int kHokko = 0;
constexpr float kSpeedStep = 1.3f;  // time scale of one speed step

class UnitSceneTest : public UnitScene {
 protected:
  // A plain enemy kind with this many hit points, standing where it is put.
  Enemy& Target(engine::Vec2 at, std::int64_t hp = 100000) {
    gm->db.ED[kSwordsman].enemyHP = hp;
    gm->db.ED[kSwordsman].enemyPower = 1;
    Enemy& enemy = Release(kSwordsman, at);
    enemy.speed = 0;
    enemy.direction = {0, 0};
    return enemy;
  }
};

// Every shot that flies at an enemy hits it at every speed step, the debug steps included, while the
// enemy walks into it: the physics sweeps both along the frame. A frame of step 20 is 0.87 s of game
// time, in which the fastest shot crosses most of the field.
struct FlyingShot {
  const char* name;
  const char* shot;  // its template
  bool subMon;
  bool parksOnHit;  // the knight's wave flies on through every enemy
};
const FlyingShot kFlyingShots[] = {
    {"HokkoBullet", "monsterShot/00", false, true},
    {"MiniDraFire", "monsterShot/02", false, true},
    {"EleCatFishBolt", "monsterShot/07", false, true},
    {"KnightWave", "monsterShot/10", false, false},
    {"Sub0", "subShot/00", true, true},
    {"Sub1", "subShot/01", true, true},
    {"Sub2", "subShot/02", true, true},
    {"Sub3", "subShot/03", true, true},
    {"Sub4", "subShot/04", true, true},
    {"Sub4Big", "subShot/04-big", true, true},
    {"Sub5", "subShot/05", true, true},
    {"Sub6", "subShot/06", true, true},
    {"Sub7", "subShot/07", true, true},
    {"Sub8", "subShot/08", true, true},
    {"Sub9", "subShot/09", true, true},
    {"Sub10", "subShot/10", true, true},
    {"Sub12", "subShot/12", true, true},
};
constexpr int kSpeedSteps[] = {1, 2, 3, 4, 5, 10, 20};

class ShotAtEverySpeed : public UnitSceneTest, public ::testing::WithParamInterface<FlyingShot> {};

TEST_P(ShotAtEverySpeed, HitsAnEnemyWalkingIntoIt) {
  const FlyingShot& c = GetParam();
  const ShotTemplate& look = ShotTemplateFor(c.shot);
  // One pierce at most, so a shot that hit has nothing left to fly for.
  if (c.subMon) {
    gm->db.subMD[static_cast<std::size_t>(look.num)].penetrateSuu = 0;
  } else {
    gm->db.MD[static_cast<std::size_t>(look.num)].penetrateSuu = 0;
  }
  for (int step : kSpeedSteps) {
    SCOPED_TRACE(step);
    const engine::Vec2 from{-0.4f, -3};
    Enemy& enemy = Target({0.4f, 3});
    enemy.speed = 1.5f;
    const engine::Vec2 towards = from - enemy.position;
    enemy.direction = towards / std::hypot(towards.x, towards.y);
    auto& shot = world->Add<Ballet>(h.assets, look);
    h.Frames(1);
    const engine::Vec2 aim = enemy.position - from;
    shot.SetActive(true);
    if (c.subMon) {
      shot.Ballet_SubMon(50, -1, 0, from, aim, 0);
    } else if (look.num == 2) {
      shot.Ballet_02_F(50, from, aim, 0, 1);
    } else if (look.num == 7) {
      shot.Ballet_07_M(50, from, aim, 0);
    } else if (look.num == 10) {
      shot.Ballet_10_M(50, from, aim);
    } else {
      shot.Ballet_00_F(50, from, aim, 0);
    }
    Play(1.4, step * kSpeedStep);
    EXPECT_NE(std::find(shot.collidedEnemies.begin(), shot.collidedEnemies.end(), &enemy),
              shot.collidedEnemies.end())
        << "the shot passed its enemy";
    // The event sub-monster's shot hurts only through its blast.
    if (!(c.subMon && look.num == 12)) {
      EXPECT_LT(enemy.hp, enemy.hpMax);
    }
    if (c.parksOnHit) {
      EXPECT_FALSE(shot.ActiveSelf()) << "a shot that hit parks itself";
    }
    enemy.Destroy();
    shot.Destroy();
    h.Frames(1);
  }
}

INSTANTIATE_TEST_SUITE_P(Each, ShotAtEverySpeed, ::testing::ValuesIn(kFlyingShots),
                         [](const auto& info) { return std::string(info.param.name); });

// Each status holds or pushes the enemy for its time, shows its tint and lets it walk on afterwards.
struct StatusCase {
  const char* name;
  int badType;
  bool holds;     // the enemy stands still while it lasts
  bool tinted;    // the enemy shows a colour while it lasts
  bool pushedUp;  // it is knocked back up the field
  float value;    // the status value: seconds, or the knock-back's strength
};
const StatusCase kStatuses[] = {
    {"faint", BadStatus::Faint, true, true, false, 1},
    {"burn", BadStatus::Burn, false, true, false, 3.5f},  // it burns a share of its life every 3 s
    {"paralysis", BadStatus::Paralysis, true, true, false, 1},
    {"freeze", BadStatus::Freeze, true, true, false, 1},
    {"knock-back", BadStatus::KnockBack, false, false, true, 1},
};

class EnemyStatus : public UnitSceneTest, public ::testing::WithParamInterface<StatusCase> {};

TEST_P(EnemyStatus, TakesHoldTintAndEnds) {
  const StatusCase& c = GetParam();
  gm->db.ED[kSwordsman].enemyHP = 100000;
  Enemy& enemy = Release(kSwordsman, {0, 3});
  Play(0.5);
  const engine::Vec2 before = enemy.position;
  const engine::Color plain = enemy.Figure().Pieces().front()->tint;
  EXPECT_GT(enemy.EnemyDamageRcv(10, c.badType, c.value), 0);
  Play(0.4);
  const engine::Vec2 during = enemy.position;
  const engine::Color shown = enemy.Figure().Pieces().front()->tint;
  Shot(std::string("status-") + c.name);
  if (c.holds) {
    EXPECT_NEAR(during.y, before.y, 0.02f);
  }
  if (c.pushedUp) {
    EXPECT_GT(during.y, before.y);
  }
  if (c.tinted) {
    EXPECT_FALSE(shown == plain) << "no status colour";
  }
  if (c.badType == BadStatus::Burn) {
    Play(3);
    EXPECT_EQ(enemy.hp, enemy.hpMax - 10 - enemy.hpMax / 20) << "the burn does not tick";
  }
  Play(c.value + 0.5);
  EXPECT_TRUE(enemy.Figure().Pieces().front()->tint == plain) << "the colour stays";
  const engine::Vec2 after = enemy.position;
  Play(0.5);
  EXPECT_LT(enemy.position.y, after.y - 0.05f) << "it does not walk on";
}

INSTANTIATE_TEST_SUITE_P(Each, EnemyStatus, ::testing::ValuesIn(kStatuses), [](const auto& info) {
  std::string name = info.param.name;
  std::erase(name, '-');
  return name;
});

// A hold shorter than the red flash of the hit that brings it still shows its tint: the flash gives way
// to the hold's colour, frame by frame, for as long as the hold lasts.
struct ShortHold {
  const char* name;
  int badType;
  engine::Color tint;
};
const ShortHold kShortHolds[] = {
    {"faint", BadStatus::Faint, {0.5f, 0.5f, 0.5f, 1}},
    {"paralysis", BadStatus::Paralysis, {1, 235 / 255.0f, 4 / 255.0f, 1}},
    {"freeze", BadStatus::Freeze, {0, 1, 1, 1}},
};

class ShortHoldTint : public UnitSceneTest, public ::testing::WithParamInterface<ShortHold> {};

TEST_P(ShortHoldTint, ShowsThroughTheFlashOfItsHit) {
  const ShortHold& c = GetParam();
  Enemy& enemy = Target({0, 3});
  Play(0.2);
  const engine::Color plain = enemy.Figure().Pieces().front()->tint;
  ASSERT_GT(enemy.EnemyDamageRcv(10, c.badType, 0.2f), 0);
  int tinted = 0, held = 0;
  for (int frame = 0; frame < 12; ++frame) {
    if (enemy.badTime > 0) ++held;
    if (enemy.Figure().Pieces().front()->tint == c.tint) ++tinted;
    h.Frames(1);
  }
  EXPECT_GT(held, 3);
  EXPECT_GE(tinted, held) << "the hold's tint is hidden while it lasts";
  EXPECT_TRUE(enemy.Figure().Pieces().front()->tint == plain) << "the colour stays";
}

INSTANTIATE_TEST_SUITE_P(Each, ShortHoldTint, ::testing::ValuesIn(kShortHolds),
                         [](const auto& info) { return std::string(info.param.name); });

// A boss's bar waits until it has come down clear of the header and its countdown, then follows it; a
// boss that is struck again while it dies pops its chest and reports its death once.
TEST_F(UnitSceneTest, ABossDeathPopsItsChestOnce) {
  gm->db.ED[kSwordsman].enemyHP = 100;
  Enemy* boss = units->CreateBoss(gm->db.ED[kSwordsman].prefab, 0, {2100, 200});
  units->BossEnter(*boss);
  ASSERT_NE(boss->hpSlider, nullptr);
  EXPECT_FALSE(boss->hpSlider->ActiveInHierarchy())
      << "a bar under the header while the boss is off the field";
  boss->position.y = 4;
  Play(0.5);
  EXPECT_TRUE(boss->hpSlider->ActiveInHierarchy()) << "the boss walks on the field without its bar";
  EXPECT_LE(boss->hpSlider->position.y, boss->position.y);
  boss->EnemyDamageRcv(boss->hp + 1);
  boss->EnemyDamageRcv(boss->hp + 1);
  Play(0.3);
  ASSERT_NE(boss->bossChestObj, nullptr);
  EXPECT_TRUE(boss->bossChestObj->ActiveInHierarchy()) << "no chest under the falling boss";
  Shot("boss-chest");
  boss->EnemyDamageRcv(1000);
  Play(6);
  EXPECT_EQ(board.killedBosses, std::vector<int>{boss->bossChestRank});
  EXPECT_FALSE(boss->ActiveSelf());
  EXPECT_FALSE(boss->hpSlider->ActiveSelf());
}

// What each boss type makes of the enemy it raises: its life (a third of it early in the story for
// the lesser types), power, reach, recovery, size, place, bar and growth.
struct BossTypeCase {
  int type;
  int finishChapter;
  std::int64_t hp, power;          // the enemy record's
  std::int64_t bossHp, bossPower;  // the boss's
  float reach, waitDivisor, size, barOffset;
  bool middle, grows;
};
const BossTypeCase kBossTypeCases[] = {
    {0, 9, 100, 10, 1500, 50, 1.5f, 1.5f, 2, 0.2f, false, false},
    {0, 8, 100, 10, 500, 50, 1.5f, 1.5f, 2, 0.2f, false, false},
    {1, 8, 100, 10, 5000, 150, 2, 2, 3, 0.3f, true, true},
    {2, 9, 100, 10, 2000, 80, 1.5f, 1.5f, 2, 0.2f, false, true},
    {3, 8, 101, 10, 235, 50, 1.5f, 1.5f, 2, 0.2f, false, false},
    {4, 9, 100, 10, 1000, 50, 1.5f, 1.5f, 2, 0.2f, false, false},
};

class BossTypes : public UnitSceneTest, public ::testing::WithParamInterface<BossTypeCase> {};

TEST_P(BossTypes, RaiseTheEnemyByTheirRule) {
  const BossTypeCase& c = GetParam();
  gm->battleMode = 0;
  gm->battleStage = 1;
  gm->db.stageData[1].stageBoss = {StageBoss{}};
  gm->db.stageData[1].stageBoss[0].bossType = c.type;
  gm->SD.finishChapter = c.finishChapter;
  gm->db.ED[kSwordsman].enemyHP = c.hp;
  gm->db.ED[kSwordsman].enemyPower = c.power;
  const Enemy& plain = Release(kSwordsman, {0, 3});
  Enemy* boss = units->CreateBoss(gm->db.ED[kSwordsman].prefab, 0, {2100, 200});
  EXPECT_EQ(boss->hp, c.bossHp);
  EXPECT_EQ(boss->hpMax, c.bossHp);
  EXPECT_EQ(boss->power, c.bossPower);
  EXPECT_FLOAT_EQ(boss->eyeRadius, plain.eyeRadius * c.reach);
  EXPECT_FLOAT_EQ(boss->attackRange, plain.attackRange * c.reach);
  EXPECT_EQ(boss->attackAfterWait, plain.attackAfterWait / c.waitDivisor) << "not the table's quotient";
  EXPECT_EQ(boss->enemySize, c.size);
  EXPECT_EQ(boss->slider_y_position, c.barOffset);
  EXPECT_EQ(boss->bossEnhanceBool, c.grows);
  EXPECT_EQ(boss->position.y, 8);
  if (c.middle) {
    EXPECT_EQ(boss->position.x, 0);
  } else {
    const float tenths = boss->position.x * 10;
    EXPECT_NEAR(tenths, std::round(tenths), 1e-3f);
    EXPECT_GE(tenths, -21.001f);
    EXPECT_LE(tenths, 20.001f);
  }
  EXPECT_EQ(boss->scale.x < 0, boss->position.x < 0) << "a boss left of the middle faces the other way";
  EXPECT_FLOAT_EQ(boss->hpSlider->scale.x, c.type == 1 ? 1.5f : 1) << "the boss's bar is not widened";
}

INSTANTIATE_TEST_SUITE_P(Each, BossTypes, ::testing::ValuesIn(kBossTypeCases), [](const auto& info) {
  return "Type" + std::to_string(info.param.type) + "AfterChapter" + std::to_string(info.param.finishChapter);
});

// The introduction's copy of a boss slides from the left edge to the middle in 1.65 s, stands, acts,
// drifts on while it squashes, and is hidden 3.5 s and 30 frames after it began; nothing finds it.
TEST_F(UnitSceneTest, AnIntroductionCopySlidesToTheMiddleAndIsHiddenAfterItsAct) {
  board.awake = true;
  Enemy* copy = units->CreateIntroFigure(gm->db.ED[kSwordsman].prefab, {-3.3f, 2.7f}, false);
  units->IntroWalkOn(*copy);
  Play(1.65);
  EXPECT_NEAR(copy->position.x, 0, 0.07f);
  EXPECT_NEAR(copy->position.y, 2.7f, 1e-4f);
  EXPECT_TRUE(physics.OverlapCircle(copy->position, 1, BattleLayer::Mask(BattleLayer::Enemy)).empty());
  Play(0.85);
  EXPECT_NEAR(copy->position.x, 0, 0.07f) << "the copy stands while it acts";
  const float height = copy->scale.y;
  int frames = 0;
  while (copy->ActiveSelf() && frames < 200) ++frames, h.Frames(1);
  // 1.65 s and 0.85 s are behind it; 1 s of its act and 30 squashing frames are left.
  EXPECT_GE(frames, 30 + 29);
  EXPECT_LE(frames, 30 + 31);
  EXPECT_GT(copy->position.x, 0.3f) << "it drifts on while it squashes";
  EXPECT_NEAR(copy->scale.y, height - 30 * 0.015f, 1e-3f) << "thirty squash steps";
}

// A monster in reach of an enemy winds up, fires and hurts it, and its gauges stand below it.
TEST_F(UnitSceneTest, AMonsterFindsFiresAndHurtsAnEnemy) {
  MonsterDB& record = gm->db.MD[kHokko];
  record.monHP = 500;
  record.monPower_N = record.monPower_F = 40;
  record.attackSpeed = 1;
  record.rebornSpeed = 5;
  record.cycleSuu = record.attackSuu = 1;
  Monster& hokko = Place(kHokko, 0, {0, -3});
  units->RefreshMonster(hokko);
  Enemy& enemy = Target({0.5f, 0.5f});
  Play(3);
  Shot("monster-fires");
  EXPECT_LT(enemy.hp, enemy.hpMax);
  EXPECT_GT(record.sumDamage, 0);
  ASSERT_NE(hokko.hpSliderObj, nullptr);
  EXPECT_LT(hokko.hpSliderObj->position.y, hokko.position.y);
}

// A monster and the enemy it fights trade blows at the rate their wind-ups, waits and recoveries give,
// whatever the speed step: a step only makes time pass faster. A frame of step 5 is a fifth of a
// second, so time lost to rounding each attack up to whole frames would show here as missing blows.
TEST_F(UnitSceneTest, AMonsterAndItsEnemyTradeBlowsAtTheSameRateAtEverySpeedStep) {
  constexpr double kSeconds = 30;
  constexpr int kStrikeHits = 3;  // Hokko's near strike with one attack, one cycle and no pierce
  for (int step = 1; step <= 5; ++step) {
    SCOPED_TRACE(step);
    MonsterDB& record = gm->db.MD[kHokko];
    record.monHP = 1'000'000;
    record.monPower_N = record.monPower_F = 1;
    record.attackSpeed = 1.2f;
    record.cycleSuu = record.attackSuu = 1;
    record.penetrateSuu = 0;
    Monster& hokko = Place(kHokko, 0, {0, -2});
    units->RefreshMonster(hokko);
    Enemy& enemy = Target({0, -1.45f});
    Play(kSeconds, step * kSpeedStep);

    const double strikePeriod = hokko.attackBeforeWait + hokko.attackAfterWait;
    const double blowPeriod = enemy.attackBeforeWait + enemy.attackWait + enemy.attackAfterWait;
    const auto strikes = static_cast<double>(enemy.hpMax - enemy.hp) / kStrikeHits;
    const auto blows = static_cast<double>(hokko.hpMax - hokko.hp);
    EXPECT_NEAR(strikes, kSeconds / strikePeriod, 1);
    EXPECT_NEAR(blows, kSeconds / blowPeriod, 1);
    hokko.Destroy();
    enemy.Destroy();
    board.slots = {};
    h.Frames(1);
  }
}

// Five monsters in one row stand 0.9 apart, the closest the battle puts them: each one's bars and level
// badge keep clear of its neighbours'.
TEST_F(UnitSceneTest, TheGaugesOfARowOfFiveKeepClearOfEachOther) {
  std::vector<std::pair<float, float>> reach;  // the left and right edge of each group, on the canvas
  for (int slot = 0; slot < 5; ++slot) {
    Monster& unit = Place(slot, slot, {0.9f * static_cast<float>(slot - 2), -3});
    units->RefreshMonster(unit);
  }
  h.Frames(1);
  for (Monster* unit : board.slots) {
    ASSERT_NE(unit->hpSliderObj, nullptr);
    ASSERT_NE(unit->hpSliderObj->levelText, nullptr);
    const engine::Rect pieces[] = {unit->hpSliderObj->hpSlider->CanvasRect(),
                                   unit->hpSliderObj->attackSlider->CanvasRect(),
                                   unit->hpSliderObj->levelText->Parent()->CanvasRect()};
    float left = 1e9f, right = -1e9f;
    for (const engine::Rect& r : pieces) left = std::min(left, r.x), right = std::max(right, r.x + r.w);
    reach.emplace_back(left, right);
  }
  for (std::size_t i = 0; i + 1 < reach.size(); ++i) {
    EXPECT_LT(reach[i].second, reach[i + 1].first)
        << "the gauges of slots " << i << " and " << i + 1 << " meet";
  }
  Shot("row-of-five");
}

// The whole screen as drawn now, four bytes a pixel.
std::vector<std::uint8_t> ScreenPixels(engine::Engine& engine) {
  engine.DrawFrame();
  std::vector<std::uint8_t> rgba(540 * 960 * 4);
  EXPECT_EQ(
      SDL_RenderReadPixels(engine.GetRenderer().Raw(), nullptr, SDL_PIXELFORMAT_RGBA32, rgba.data(), 540 * 4),
      0);
  return rgba;
}

// The EleCatFish's pulse is drawn as far as it reaches, at every rank: at its widest the ring's edge
// stands the pulse's reach from the unit's place, where the hit is centred. A pulse of no reach, the
// first rank's pulse back, still shows a small ring where it lands.
struct PulseRank {
  int rank, level;
  float magUnique;
  bool counter;  // the pulse back when hit, rather than the near skill
};
const PulseRank kPulseRanks[] = {
    {0, 10, 0, true}, {1, 11, 0.3f, false}, {2, 21, 0.5f, false}, {2, 21, 0.5f, true}};

class PulseReach : public UnitSceneTest, public ::testing::WithParamInterface<PulseRank> {};

TEST_P(PulseReach, IsDrawnAsFarAsItHits) {
  constexpr int kEleCatFish = 7;
  const PulseRank& c = GetParam();
  MonsterDB& record = gm->db.MD[kEleCatFish];
  record.nowRank = c.rank;
  record.monLevel = c.level;
  record.magUnique = c.magUnique;
  record.magUnique2 = 1;
  record.cycleSuu = 1;
  Monster& unit = Place(kEleCatFish, 0, {0.3f, -1});
  units->RefreshMonster(unit);
  h.Frames(1);
  // Only the pulse is left to draw: the figure and its gauges step aside.
  unit.Find("Figure")->SetActive(false);
  unit.hpSliderObj->SetActive(false);
  const float reach = c.magUnique * unit.uniqueValue;
  const std::vector<std::uint8_t> before = ScreenPixels(h.engine);
  if (c.counter) {
    unit.AtkRcv_07();
  } else {
    unit.MonATK_07_N();
  }
  const engine::Vec2 centre = unit.WorldPosition();
  const int cx = static_cast<int>(std::lround(centre.x)), cy = static_cast<int>(std::lround(centre.y));
  auto changed = [&](const std::vector<std::uint8_t>& now, int x, int y) {
    const std::size_t at = (static_cast<std::size_t>(y) * 540 + static_cast<std::size_t>(x)) * 4;
    for (std::size_t k = 0; k < 3; ++k)
      if (std::abs(now[at + k] - before[at + k]) > 24) return true;
    return false;
  };
  int left = cx, right = cx, top = cy, bottom = cy;
  for (int frame = 0; frame < 30; ++frame) {
    h.Frames(1);
    const std::vector<std::uint8_t> now = ScreenPixels(h.engine);
    for (int x = 0; x < 540; ++x)
      if (changed(now, x, cy)) left = std::min(left, x), right = std::max(right, x);
    for (int y = 0; y < 960; ++y)
      if (changed(now, cx, y)) top = std::min(top, y), bottom = std::max(bottom, y);
  }
  Shot("pulse-rank-" + std::to_string(c.rank + 1));
  const float drawn = std::max(reach, Effect::kLeastReach) * kPixelsPerUnit;
  // The ring's spikes stand a tenth beyond its edge and its notches a tenth within.
  EXPECT_NEAR(static_cast<float>(right - left) / 2, drawn, drawn * 0.1f + 2) << "reach " << reach;
  EXPECT_NEAR(static_cast<float>(bottom - top) / 2, drawn, drawn * 0.1f + 2) << "reach " << reach;
  EXPECT_NEAR(static_cast<float>(left + right) / 2, centre.x, 3) << "the ring is not round the hit";
  EXPECT_NEAR(static_cast<float>(top + bottom) / 2, centre.y, 3) << "the ring is not round the hit";
}

INSTANTIATE_TEST_SUITE_P(Each, PulseReach, ::testing::ValuesIn(kPulseRanks), [](const auto& info) {
  return "Rank" + std::to_string(info.param.rank + 1) + (info.param.counter ? "Counter" : "Near");
});

// Monsters one to a row stand in one column, the rows one unit apart. No gauge is drawn over the figure
// of the monster a row lower, and each monster's gauges still show almost whole: at every rank, with
// the figures whose horns, ears and crowns reach highest standing lower.
struct Column {
  int rank;
  std::array<int, 3> kinds;  // from the front row to the back
};
const Column kColumns[] = {
    {0, {0, 11, 10}}, {0, {1, 7, 2}}, {1, {0, 11, 10}}, {1, {1, 7, 2}}, {2, {0, 11, 10}}, {2, {1, 7, 2}},
};

class GaugeColumn : public UnitSceneTest, public ::testing::WithParamInterface<Column> {};

TEST_P(GaugeColumn, KeepsEachMonstersGaugesOffTheFigureBelow) {
  const Column& c = GetParam();
  std::array<Monster*, 3> column{};
  for (int row = 0; row < 3; ++row) {
    gm->db.MD[static_cast<std::size_t>(c.kinds[static_cast<std::size_t>(row)])].nowRank = c.rank;
    column[static_cast<std::size_t>(row)] =
        &Place(c.kinds[static_cast<std::size_t>(row)], row, {0.2f, -2.0f - static_cast<float>(row)});
    units->RefreshMonster(*column[static_cast<std::size_t>(row)]);
  }
  h.Frames(1);
  Shot("column-rank-" + std::to_string(c.rank + 1));
  // Pixels that differ between two pictures of the same frame.
  auto differing = [](const std::vector<std::uint8_t>& a, const std::vector<std::uint8_t>& b) {
    std::vector<bool> out(a.size() / 4);
    for (std::size_t i = 0; i < out.size(); ++i)
      for (std::size_t k = 0; k < 3; ++k)
        if (std::abs(a[i * 4 + k] - b[i * 4 + k]) > 16) out[i] = true;
    return out;
  };
  for (int row = 0; row + 1 < 3; ++row) {
    SCOPED_TRACE(::testing::Message() << "row " << row);
    SlotGauges& gauges = *column[static_cast<std::size_t>(row)]->hpSliderObj;
    engine::Node& below = *column[static_cast<std::size_t>(row + 1)]->Find("Figure");
    const auto all = ScreenPixels(h.engine);
    gauges.SetActive(false);
    const auto withoutGauges = ScreenPixels(h.engine);
    below.SetActive(false);
    const auto bare = ScreenPixels(h.engine);
    gauges.SetActive(true);
    const auto gaugesAlone = ScreenPixels(h.engine);
    below.SetActive(true);
    const std::vector<bool> figure = differing(withoutGauges, bare);
    const std::vector<bool> shownGauges = differing(all, withoutGauges);
    const std::vector<bool> wholeGauges = differing(gaugesAlone, bare);
    int over = 0, shown = 0, whole = 0;
    for (std::size_t i = 0; i < figure.size(); ++i) {
      if (shownGauges[i] && figure[i]) ++over;
      if (shownGauges[i]) ++shown;
      if (wholeGauges[i]) ++whole;
    }
    ASSERT_GT(whole, 200);
    EXPECT_LE(over, 4) << "the gauges lie over the figure a row lower";
    EXPECT_GE(shown, whole * 9 / 10) << "the figure a row lower hides the gauges";
  }
}

INSTANTIATE_TEST_SUITE_P(Each, GaugeColumn, ::testing::ValuesIn(kColumns), [](const auto& info) {
  std::string name = "Rank" + std::to_string(info.param.rank + 1);
  for (int kind : info.param.kinds) name += "_" + std::to_string(kind);
  return name;
});

// The Servant's heal and buff runs may overlap; each serves its own allies once, so the second heal of
// a run goes to the next most hurt ally even when a buff run began in between.
TEST_F(UnitSceneTest, OverlappingServantRunsEachServeTheirOwnAllies) {
  constexpr int kServant = 4;
  for (int kind : {kServant, 0, 1}) {
    MonsterDB& r = gm->db.MD[static_cast<std::size_t>(kind)];
    r.monHP = 1000;
    r.monPower_N = r.monPower_F = 10;
    r.rebornSpeed = 5;
    r.cycleSuu = 1;
    r.attackSuu = 2;
    r.magUnique2 = 0;
  }
  gm->nowMonsterSuu = 3;
  Monster& servant = Place(kServant, 0, {0, -3});
  Monster& first = Place(0, 1, {-1.5f, -3});
  Monster& second = Place(1, 2, {1.5f, -3});
  for (Monster* m : {&servant, &first, &second}) units->RefreshMonster(*m);
  first.hp = 100;
  second.hp = 400;
  servant.attackBeforeWait = 0.05f;
  // Only the two runs started here act.
  servant.attackBool_N = servant.attackBool_M = servant.attackBool_F = false;
  servant.MonATK_04_N();
  for (int i = 0; i < 60 && first.hp == 100; ++i) h.Frames(1);
  ASSERT_EQ(first.hp, 110);
  servant.MonATK_04_M();  // a buff run starts before the heal run's second heal
  h.Frames(3);
  EXPECT_EQ(first.hp, 110);
  EXPECT_EQ(second.hp, 410);
}

}  // namespace
}  // namespace cardfort::testing

namespace cardfort::testing {
namespace {

// A record whose volley is empty (no shots or no cycles) grows no pool; its skills send nothing
// rather than reaching past the pool.
class EmptyVolley : public UnitScene, public ::testing::WithParamInterface<int> {};

TEST_P(EmptyVolley, FiresNothingAndKeepsRunning) {
  MonsterDB& record = gm->db.MD[static_cast<std::size_t>(GetParam())];
  record.monHP = 500;
  record.monPower_N = record.monPower_F = 40;
  record.attackSpeed = 1;
  record.cycleSuu = 0;
  record.attackSuu = 0;
  record.monLevel = 30;
  Monster& unit = Place(GetParam(), 0, {0, -3});
  units->RefreshMonster(unit);
  gm->db.ED[0].enemyHP = 100000;
  Enemy& enemy = Release(0, {0.3f, -1});
  enemy.speed = 0;
  Play(4);
  EXPECT_TRUE(unit.balletList.empty());
}

INSTANTIATE_TEST_SUITE_P(MiniDraSockgonGolem, EmptyVolley, ::testing::Values(2, 3, 5));

// A boss that shoots from further than any monster reaches stands out of reach for good; while the army
// holds out, the battle never ends. Every ranged boss of the campaign and the events, at its own stage
// and type, comes within reach of the longest-reaching monsters standing in the front row.
TEST_F(UnitSceneTest, EveryRangedBossComesWithinReachOfTheFrontRow) {
  // The two kinds that reach furthest.
  constexpr int kGolem = 5, kDragon = 11;
  for (int kind : {kGolem, kDragon}) {
    MonsterDB& record = gm->db.MD[static_cast<std::size_t>(kind)];
    record.monHP = 1'000'000'000;
    record.monPower_N = record.monPower_F = record.monPower_Special = 10;
    record.attackSpeed = 1;
    record.cycleSuu = record.attackSuu = 1;
    Monster& unit = Place(kind, kind == kGolem ? 0 : 1, {kind == kGolem ? -0.3f : 0.3f, -2});
    units->RefreshMonster(unit);
  }
  gm->SD.finishChapter = 20;
  struct BossPlace {
    int mode, stage, index;
    StageBoss boss;
  };
  std::vector<BossPlace> places;
  for (std::size_t s = 0; s < gm->db.stageData.size(); ++s)
    for (std::size_t b = 0; b < gm->db.stageData[s].stageBoss.size(); ++b)
      places.push_back({0, static_cast<int>(s), static_cast<int>(b), gm->db.stageData[s].stageBoss[b]});
  for (std::size_t s = 0; s < gm->db.stageData_Event.size(); ++s)
    for (std::size_t b = 0; b < gm->db.stageData_Event[s].stageBoss.size(); ++b)
      places.push_back({1, static_cast<int>(s), static_cast<int>(b), gm->db.stageData_Event[s].stageBoss[b]});
  int checked = 0;
  for (const BossPlace& place : places) {
    EnemyDB& enemy = gm->db.ED[static_cast<std::size_t>(place.boss.bossEnemy)];
    if (EnemyTemplateFor(enemy.prefab.name).attackType_Sword) continue;
    SCOPED_TRACE(::testing::Message() << (place.mode == 0 ? "stage " : "event stage ") << place.stage
                                      << ", boss " << place.index << ", enemy " << place.boss.bossEnemy);
    gm->battleMode = place.mode;
    gm->battleStage = place.stage;
    enemy.enemyHP = 1'000'000;
    enemy.enemyPower = 1;
    Enemy* boss = units->CreateBoss(enemy.prefab, place.index, {2100, 200});
    h.Frames(2);
    boss->attributeMag.fill(1);  // reach is in question here, not the elements it blocks
    units->BossEnter(*boss);
    Play(40, 4);
    EXPECT_LT(boss->hp, boss->hpMax) << "it shoots from " << boss->attackRange
                                     << ", where no monster reaches it";
    // Put away as a death leaves an enemy: the monsters may still hold it as their last target.
    boss->SetActive(false);
    h.Frames(1);
    ++checked;
  }
  EXPECT_GT(checked, 0) << "no ranged boss left to check";
}

// A shooter that stands beyond the front row's reach, its target healed or rising again each time, would
// stand there for good while the lord is never touched, and the battle could not end: once it has shot a
// few times it steps closer with each shot, until the monster it shoots at reaches it.
struct OutOfReachCase {
  const char* name;
  int enemy, stage, monster;  // stage > 0: the enemy is that stage's great boss
  engine::Vec2 monsterAt;
};
const OutOfReachCase kOutOfReach[] = {
    {"GreatArchmageOverHokko", 33, 45, 0, {0, -2}},  // its body stands above the Hokko's far shot
    {"ArcherOverHyena", 4, 0, 1, {1.5f, -2}},        // a biter reaches no further than 1.8
};

class OutOfReach : public UnitSceneTest, public ::testing::WithParamInterface<OutOfReachCase> {};

TEST_P(OutOfReach, AShooterClosesInUntilTheMonsterItShootsReachesIt) {
  const OutOfReachCase& c = GetParam();
  gm->battleMode = 0;
  gm->battleStage = c.stage;
  gm->SD.finishChapter = 20;
  MonsterDB& record = gm->db.MD[static_cast<std::size_t>(c.monster)];
  record.monHP = 1'000'000'000;
  record.monPower_N = record.monPower_F = 10;
  record.attackSpeed = 1;
  record.cycleSuu = record.attackSuu = 1;
  Monster& unit = Place(c.monster, 0, c.monsterAt);
  units->RefreshMonster(unit);
  EnemyDB& kind = gm->db.ED[static_cast<std::size_t>(c.enemy)];
  kind.enemyHP = 1'000'000;
  kind.enemyPower = 1;
  Enemy* enemy = nullptr;
  if (c.stage > 0) {
    const auto& bosses = gm->db.stageData[static_cast<std::size_t>(c.stage)].stageBoss;
    int index = -1;
    for (std::size_t b = 0; b < bosses.size(); ++b)
      if (bosses[b].bossEnemy == c.enemy && bosses[b].bossType == 1) index = static_cast<int>(b);
    ASSERT_GE(index, 0) << "the stage no longer ends on this great boss";
    enemy = units->CreateBoss(kind.prefab, index, {2100, 200});
    h.Frames(2);
    units->BossEnter(*enemy);
  } else {
    enemy = &Release(c.enemy, {c.monsterAt.x + 0.5f, 6});
  }
  enemy->attributeMag.fill(1);
  const float reach = enemy->attackRange;
  Play(2 * 60, 4);
  EXPECT_LT(enemy->hp, enemy->hpMax) << "it still shoots from " << enemy->attackRange << " (" << reach
                                     << " at first), out of the monster's reach";
  EXPECT_GE(enemy->attackRange, Enemy::kClosestReach);
}

INSTANTIATE_TEST_SUITE_P(Each, OutOfReach, ::testing::ValuesIn(kOutOfReach),
                         [](const auto& info) { return std::string(info.param.name); });

// Every shot that turns to its flight, the beams included, is drawn pointing where it flies: the pictures
// are drawn flying to the right and turn inside the shot, which turns its own y to its flight.
const engine::Vec2 kFlights[] = {{0, -1}, {1, 0}, {-0.6f, -0.8f}, {0.6f, 0.8f}};

// The way the node's first child, its picture, points on the screen, in world terms (y up).
engine::Vec2 DrawnWay(const engine::Node& shot) {
  engine::Vec2 drawn = shot.Children().front()->WorldMatrix().ApplyVector({1, 0});
  float length = std::hypot(drawn.x, drawn.y);
  return {drawn.x / length, -drawn.y / length};
}

TEST_F(UnitSceneTest, EnemyShotsPointWhereTheyFly) {
  const char* kTurning[] = {"enemyShot/arrow",   "enemyShot/fire", "enemyShot/ice",
                            "enemyShot/thunder", "enemyShot/dark", "enemyShot/beam"};
  for (const char* name : kTurning) {
    auto& shot = world->Add<EnemyBallet>(h.assets, EnemyShotTemplateFor(name));
    for (engine::Vec2 flight : kFlights) {
      shot.AdjustDirection(flight);
      engine::Vec2 drawn = DrawnWay(shot);
      EXPECT_NEAR(drawn.x, flight.x, 1e-3f) << name << " flying " << flight.x << "," << flight.y;
      EXPECT_NEAR(drawn.y, flight.y, 1e-3f) << name << " flying " << flight.x << "," << flight.y;
    }
    shot.Destroy();
  }
}

TEST_F(UnitSceneTest, MonsterAndSubMonsterShotsPointWhereTheyFly) {
  const char* kTurning[] = {"monsterShot/00", "monsterShot/02", "monsterShot/07",
                            "monsterShot/11", "subShot/01",     "subShot/11"};
  for (const char* name : kTurning) {
    auto& shot = world->Add<Ballet>(h.assets, ShotTemplateFor(name));
    for (engine::Vec2 flight : kFlights) {
      shot.direction = flight;
      shot.AdjustDirection(90);
      engine::Vec2 drawn = DrawnWay(shot);
      EXPECT_NEAR(drawn.x, flight.x, 1e-3f) << name << " flying " << flight.x << "," << flight.y;
      EXPECT_NEAR(drawn.y, flight.y, 1e-3f) << name << " flying " << flight.x << "," << flight.y;
    }
    shot.Destroy();
  }
}

// A monster and a sub-monster keep the enemy of their last search while none is found, and aim at it
// again later; once that enemy is destroyed they must let go of it rather than read its freed memory.
TEST_F(UnitSceneTest, TheLastEnemyAimedAtIsLetGoOnceItIsDestroyed) {
  Monster& hokko = Place(kHokko, 0, {0, -3});
  SubMon& sub = *units->CreateSubMon(1, gm->db.subMD[1], 0, {-2, -5});
  Enemy& enemy = Target({0.5f, 0.5f});
  h.Frames(1);
  EXPECT_NE(hokko.NearEnemyFind().y, 0);
  EXPECT_NE(sub.NearEnemyFind().y, 0);

  enemy.SetActive(false);  // put away as a fall leaves it: still held
  h.Frames(1);
  EXPECT_EQ(hokko.closeEnemy.get(), &enemy);
  EXPECT_EQ(sub.closeEnemy.get(), &enemy);

  enemy.Destroy();
  h.Frames(1);  // freed at the end of the frame
  EXPECT_EQ(hokko.NearEnemyFind().y, 0);
  EXPECT_EQ(sub.NearEnemyFind().y, 0);
  EXPECT_EQ(hokko.closeEnemy, nullptr);
  EXPECT_EQ(sub.closeEnemy, nullptr);
}

}  // namespace
}  // namespace cardfort::testing
