// Seeded battles played by random taps on whatever a tap would reach, through the game's own input,
// at every speed step the speed button offers, the debug setting's steps included: every battle ends
// in a result, and the record gains exactly what that result shows, once.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "battle/flow/battle_manager.h"
#include "battle/units/enemy.h"
#include "core/gm.h"
#include "engine/engine.h"
#include "engine/random.h"
#include "playtest/driver.h"
#include "playtest/monkey/records.h"
#include "proof/battle_books.h"
#include "proof/returning_player.h"
#include "support/installation.h"
#include "support/temp_folder.h"

namespace cardfort::monkey {
namespace {

struct SpeedCase {
  const char* name;
  int step;
  bool debug;  // the debug setting on: the button goes on past 5 to 10 and 20
};

const SpeedCase kSpeeds[] = {
    {"Step1", 1, false}, {"Step2", 2, false},   {"Step3", 3, false},   {"Step4", 4, false},
    {"Step5", 5, false}, {"Debug10", 10, true}, {"Debug20", 20, true},
};

// Battles at each step: three in the suite (a battle at the first step takes about a minute);
// CARDFORT_RANDOM_BATTLES makes the run longer.
int BattlesPerStep() {
  const char* count = std::getenv("CARDFORT_RANDOM_BATTLES");
  return count != nullptr ? std::atoi(count) : 3;
}

struct StageChoice {
  int mode, stage, level;
  bool finishedTeam = true;  // else the record's own late team
};

// Every kind of stage in turn, for a finished team: short normal stages, the lord's stage, a
// sub-monster stage, the paper, coin and October stages and the stage without reborns. Every third
// battle is for the record's own late team: the last normal stage, which it survives only now and then
// with its reborns, or the stage without reborns at its top level, which it loses.
StageChoice StageFor(const GM& gm, int battle) {
  const StageChoice kStages[] = {{0, 2, 0},  {1, 0, 0},  {0, 4, 0},  {1, 3, 0},
                                 {1, 12, 0}, {1, 13, 0}, {1, 14, 0}, {1, 11, 0}};
  if (battle % 3 == 2) {
    if (battle / 3 % 2 == 0) return {0, static_cast<int>(gm.db.stageData.size()) - 1, 0, false};
    return {1, 11, 5, false};
  }
  return kStages[(battle - battle / 3) % std::size(kStages)];
}

// The record's fields that make a team.
const char* const kTeamFields[] = {"monLevelBOX_SD",   "subMonLevelBOX_SD",      "subMonNumBOX_SD",
                                   "equipLevelBOX_SD", "equipStonePresetNum_SD", "equipStoneBOX_SD"};

// The ways out of a battle before its result and the debug setting's tool panel: a random tap never
// takes them, so that every battle is played to its end.
const std::set<std::string> kNeverTapped = {"Scene_ToHomeScene", "ReBattleButton", "Menu_SkipButton",
                                            "DebugPanel_Toggle"};

// How a battle came out, as far as the battle itself decides it.
struct Outcome {
  bool won = false;
  int waves = 0, lives = 0, reborns = 0;
  int64_t kills = 0, coins = 0;
  std::vector<int> stones;
  bool operator==(const Outcome&) const = default;
};

class RandomTapBattles : public ::testing::TestWithParam<SpeedCase> {
 protected:
  void SetUp() override { ASSERT_NO_FATAL_FAILURE(Install(folder_)); }
  // A late player's device in `folder`, at the home, with both teams at hand.
  void Install(const TempFolder& folder) {
    driver_.reset();
    game_ = Installation(folder, "en", 17);
    game_.debug = GetParam().debug;
    MakeRecord(game_, RecordAge::Late);
    driver_ = std::make_unique<playtest::Driver>(game_);
    engine().SetDrawing(false);
    ASSERT_NO_FATAL_FAILURE(TapOnToTheHome(*driver_));
    const auto record = driver_->Execute("record")["record"];
    for (const char* field : kTeamFields) lateTeam_[field] = record.at(field);
    ASSERT_NO_FATAL_FAILURE(SetFinishedTeam(*driver_));
    const auto finished = driver_->Execute("record")["record"];
    for (const char* field : kTeamFields) finishedTeam_[field] = finished.at(field);
    // The card page of the options bought, as a late player has it: its settings of the automatic
    // choice are tapped at random too, and no tap spends gems on it in the middle of the books.
    std::vector<bool> once = gm().SD.onceItemBOX;
    once.at(OnceItem::CardPageUnlock) = true;
    ASSERT_TRUE(Execute("set onceItemBOX " + nlohmann::json(once).dump()));
  }

  bool Execute(const std::string& line) { return driver_->Execute(line).value("ok", false); }
  engine::Engine& engine() { return driver_->game().Engine(); }
  GM& gm() { return driver_->game().GameManager(); }
  BattleManager& battle() { return *BattleManager::ins; }
  std::vector<std::string> Controls() {
    engine().DrawFrame();
    const auto look = driver_->Execute("look");
    std::vector<std::string> names;
    for (const auto& button : look["buttons"]) names.push_back(button["name"].get<std::string>());
    return names;
  }
  bool Ended() {
    BattleManager* bm = BattleManager::ins;
    return bm != nullptr &&
           (bm->gameClearBool || (bm->gameOverBool && bm->deathCount >= bm->RebornMaxCount()));
  }
  std::string State() {
    BattleManager* bm = BattleManager::ins;
    if (bm == nullptr) return "no battle (" + engine().Scenes().CurrentName() + ")";
    std::string controls;
    for (const auto& name : Controls()) controls += name + " ";
    return "started " + std::to_string(bm->started) + " wave " + std::to_string(bm->nowWave) + "/" +
           std::to_string(bm->clearWave) + "/" + std::to_string(bm->gameClearWave) + " board " +
           std::to_string(bm->cardSelect_ing) + " chest " + std::to_string(bm->bossChestTime) + " menu " +
           std::to_string(bm->menuOpen) + " lost " + std::to_string(bm->gameOverBool) + " play " +
           std::to_string(gm().playBool) + " scale " + std::to_string(engine().TimeScale()) + " step " +
           std::to_string(bm->timeMag) + " controls: " + controls;
  }

  // The enemies and bosses released and not yet dead, where they stand and whom they attack.
  std::string Alive() {
    std::vector<const Enemy*> standing;
    for (int k = 0; k < battle()._enemyObjNumFin; ++k) standing.push_back(battle().enemyObjBOX[k]);
    for (int k = 0; k < battle().bossSuu; ++k) standing.push_back(battle().bossObjBOX[k]);
    std::string out;
    for (const Enemy* e : standing) {
      if (e == nullptr || e->isCounted) continue;
      out += fmt::format("\n  {} of kind {} at ({:.2f}, {:.2f}), {} of {} hit points",
                         e->bossEnemyBool ? "boss" : "enemy", e->num, e->position.x, e->position.y, e->hp,
                         e->hpMax);
      if (e->target != nullptr)
        out += fmt::format(", attacking from {:.2f} at ({:.2f}, {:.2f})", e->attackRange,
                           e->target->position.x, e->target->position.y);
    }
    return out;
  }
  // Out of a battle that did not end, through its menu, so that the next battle can be played.
  Outcome LeaveUnfinished() {
    for (int tries = 0; tries < 20 && engine().Scenes().CurrentName() == "BattleScene"; ++tries) {
      for (const char* way : {"Scene_ToHomeScene", "Menu_OpenButton", "Close", "Button_OptionClose"})
        if (Reachable(*driver_, way) && Execute(std::string("tap ") + way)) break;
      Execute("wait 10");
    }
    return {};
  }
  // One tap of the speed button, and the step it came to.
  void TapSpeed() {
    EXPECT_TRUE(Execute("tap T_TimeScaleChangeButton"));
    stepsSeen_.insert(battle().timeMag);
  }
  // Whether the speed button stands off the run's step and can be tapped round to it.
  bool OffTheStep(const std::vector<std::string>& controls) {
    return battle().started && battle().timeMag != GetParam().step &&
           std::find(controls.begin(), controls.end(), "T_TimeScaleChangeButton") != controls.end();
  }
  // A random tap on a control a tap would reach now, or a short wait.
  void Act(engine::Random& random, const std::vector<std::string>& controls) {
    std::vector<std::string> open;
    for (const auto& name : controls)
      if (!kNeverTapped.contains(name)) open.push_back(name);
    if (open.empty() || random.Range(0, 10) < 4) {
      Execute("wait " + std::to_string(random.Range(1, 20)));
      return;
    }
    const std::string& name = open[random.Range(0, static_cast<int>(open.size()))];
    if (name == "T_TimeScaleChangeButton") return TapSpeed();
    EXPECT_TRUE(Execute("tap " + name)) << name;
  }

  // A battle of `c` under `seed`, played by random taps to its result, then tapped at random on the
  // result and left by its home button: what the record gains is what the result shows, and no more.
  Outcome Play(const StageChoice& c, std::uint64_t seed) {
    SCOPED_TRACE("mode " + std::to_string(c.mode) + " stage " + std::to_string(c.stage) + " level " +
                 std::to_string(c.level) + " seed " + std::to_string(seed));
    for (const auto& [field, value] : (c.finishedTeam ? finishedTeam_ : lateTeam_).items())
      EXPECT_TRUE(Execute("set " + field + " " + value.dump())) << field;
    Execute("set playerEnergy 999");
    // The step the speed button was left at in the last battle; one above the cap starts at the cap.
    gm().op_timeScale = GetParam().step;
    gm().random.Seed(seed);
    engine::GameRandom().Seed(seed);
    gm().stageLevel = c.level;
    EXPECT_TRUE(Execute("battle " + std::to_string(c.mode) + " " + std::to_string(c.stage)));
    Execute("wait 1");
    const Holdings before = Held(gm().SD);
    const int64_t killsBefore = gm().SD.killEnemy_Long, weekBefore = gm().SD.weekKillEnemy_Long;
    engine::Random random(seed);
    int64_t kills = -1;
    float lastKill = 0;  // battle time of the last kill
    while (!Ended()) {
      if (driver_->FramesRun() - startFrame_ > kBattleFrames) {
        ADD_FAILURE() << "no result after " << kBattleFrames << " frames: " << State() << Alive();
        return LeaveUnfinished();
      }
      // Once every wave is out, an enemy left standing is killed, or walks into the lord, within
      // minutes of battle time.
      if (gm().killEnemyCount + gm().killBossCount != kills) {
        kills = gm().killEnemyCount + gm().killBossCount;
        lastKill = battle().gameTime;
      }
      if (battle().nowWave == battle().gameClearWave && battle().gameTime - lastKill > kStandOff) {
        ADD_FAILURE() << "no kill for " << kStandOff << " s of battle time: " << State() << Alive();
        return LeaveUnfinished();
      }
      const auto controls = Controls();
      const std::uint64_t from = driver_->FramesRun();
      // A random tap on the speed button is tapped round again at once, one tap a look.
      if (OffTheStep(controls))
        TapSpeed();
      else
        Act(random, controls);
      if (battle().started) {
        const std::uint64_t frames = driver_->FramesRun() - from;
        playFrames_ += frames;
        if (battle().timeMag == GetParam().step) framesAtStep_ += frames;
      }
    }
    Outcome outcome;
    outcome.won = battle().gameClearBool;
    outcome.waves = battle().clearWave;
    outcome.lives = battle().playerLife;
    outcome.reborns = battle().deathCount;
    outcome.kills = gm().killEnemyCount + gm().killBossCount;
    outcome.coins = battle().gameGetCoin;
    outcome.stones = battle().gameGetStoneList;
    ++(outcome.won ? won_ : lost_);
    std::cout << "[ battle   ] mode " << c.mode << " stage " << c.stage << " level " << c.level << ": "
              << (outcome.won ? "won" : "lost") << " after " << outcome.reborns << " reborns, "
              << driver_->FramesRun() - startFrame_ << " frames\n";

    // A victory pays at once; a defeat pays nothing until the player leaves.
    auto owed = [&] {
      const bool paid = outcome.won || c.mode == 0;
      return paid ? PlusShown(before, battle().Result(), battle(), gm(), c.mode, c.stage) : before;
    };
    const int64_t killsOwed = outcome.won || c.mode == 0 ? outcome.kills : 0;
    const Holdings atResult = outcome.won ? owed() : before;
    EXPECT_EQ(Held(gm().SD), atResult) << Differences(atResult, Held(gm().SD));
    // Taps on the result (the double, a stone's detail and its lock, a refused reborn) pay at most the
    // double that the result then shows.
    for (int taps = 0; taps < 12; ++taps) Act(random, Controls());
    EXPECT_TRUE(battle().gameClearBool || battle().gameOverBool) << "the result stays: " << State();
    const Holdings wanted = owed();
    if (outcome.won) {
      EXPECT_EQ(Held(gm().SD), wanted) << Differences(wanted, Held(gm().SD));
      EXPECT_EQ(gm().SD.killEnemy_Long, killsBefore + killsOwed);
    }
    // Out by the result's home button, past a window the taps left open over it.
    for (int tries = 0; tries < 10 && !Reachable(*driver_, "Scene_ToHomeScene"); ++tries)
      if (!Reachable(*driver_, "Close") || !Execute("tap Close")) Execute("wait 10");
    EXPECT_TRUE(Execute("tap Scene_ToHomeScene")) << State();
    EXPECT_TRUE(Execute("until HomeScene 300"));
    EXPECT_EQ(Held(gm().SD), wanted) << Differences(wanted, Held(gm().SD));
    EXPECT_EQ(gm().SD.killEnemy_Long, killsBefore + killsOwed);
    EXPECT_EQ(gm().SD.weekKillEnemy_Long, weekBefore + killsOwed);
    return outcome;
  }

  static constexpr std::uint64_t kBattleFrames = 30 * 60 * 20;  // twenty minutes
  static constexpr float kStandOff = 240;
  TempFolder folder_;
  GameOptions game_;
  std::unique_ptr<playtest::Driver> driver_;
  std::uint64_t startFrame_ = 0;
  nlohmann::json lateTeam_, finishedTeam_;
  std::set<int> stepsSeen_;
  int won_ = 0, lost_ = 0;
  // Frames of the battle once it runs, and those at the run's step.
  std::uint64_t playFrames_ = 0, framesAtStep_ = 0;
};

TEST_P(RandomTapBattles, EndInAResultThatPaysOnce) {
  const int battles = BattlesPerStep();
  for (int i = 0; i < battles && !HasFatalFailure(); ++i) {
    startFrame_ = driver_->FramesRun();
    Play(StageFor(gm(), i), 1000 * GetParam().step + i);
  }
  // The button's round: 1 to 5, with the debug setting on past 5 to 10 and 20.
  const std::set<int> round =
      GetParam().debug ? std::set<int>{1, 2, 3, 4, 5, 10, 20} : std::set<int>{1, 2, 3, 4, 5};
  for (int step : stepsSeen_) EXPECT_TRUE(round.contains(step)) << "step " << step;
  // Played at the run's step: a random tap on the speed button is tapped round again at once. The way
  // back takes up to four taps on a round of five steps and up to six on the debug round of seven, each a
  // look, so the debug round spends more of its short battles off the step.
  const std::uint64_t percentAtStep = GetParam().debug ? 85 : 90;
  EXPECT_GE(framesAtStep_ * 100, playFrames_ * percentAtStep) << framesAtStep_ << " of " << playFrames_;
  std::cout << "[ battles  ] " << GetParam().name << ": " << won_ << " won, " << lost_ << " lost\n";
}

// The same seed and the same taps on a device made alike give the same battle, at every step.
TEST_P(RandomTapBattles, RepeatWithTheirSeed) {
  const StageChoice c{0, 2, 0};
  const Outcome first = Play(c, 77);
  TempFolder again;
  ASSERT_NO_FATAL_FAILURE(Install(again));
  startFrame_ = driver_->FramesRun();
  const Outcome second = Play(c, 77);
  EXPECT_EQ(first, second);
  EXPECT_GT(first.kills, 0);
  driver_.reset();  // before the folder it plays in goes
}

INSTANTIATE_TEST_SUITE_P(Speeds, RandomTapBattles, ::testing::ValuesIn(kSpeeds),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace cardfort::monkey
