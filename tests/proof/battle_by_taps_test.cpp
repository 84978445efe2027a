// Whole battles played by taps alone, from the stage choice to the result and beyond: what the record
// gains is what the result screen shows, on a normal stage and on every kind of event stage, also when
// the app is killed on the result screen.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "battle/flow/battle_manager.h"
#include "core/gm.h"
#include "engine/engine.h"
#include "engine/ui/label.h"
#include "playtest/driver.h"
#include "playtest/monkey/records.h"
#include "proof/battle_books.h"
#include "proof/returning_player.h"
#include "support/temp_folder.h"

namespace cardfort::monkey {
namespace {

using BM = BattleManager;

constexpr const char* kSummer = "2026-08-05T12:00:00Z";

struct StageCase {
  const char* name;
  int mode, stage;
  int level;                  // the event stage's level: from 1 a sub-monster stage also gives a ticket
  const char* time;           // the device's clock
  bool finishedTeam = false;  // the victory needs a team levelled to the top (see SetFinishedTeam)
};

// A normal stage and one event stage of each kind: the lord's own stage (he is the enemy there), a
// sub-monster stage with its tickets, the paper and coin stages, the October stage, whose sub-monster
// papers are boosted from the 25th, and the stage that allows no reborn. Its enemies have fourteen
// times their hit points at its easiest level: only a finished team wins it.
const StageCase kWonStages[] = {
    {"NormalStage", 0, 12, 0, kSummer},         {"LordStage", 1, 0, 1, kSummer},
    {"SubMonsterStage", 1, 3, 1, kSummer},      {"PaperStage", 1, 12, 1, kSummer},
    {"CoinStage", 1, 13, 1, kSummer},           {"OctoberStage", 1, 14, 1, "2026-10-26T12:00:00Z"},
    {"NoRebornStage", 1, 11, 0, kSummer, true},
};

class BattleByTaps : public ::testing::TestWithParam<StageCase> {
 protected:
  void Arrive(RecordAge age) {
    game_ = Installation(folder_, "en", 11);
    game_.time = GetParam().time;
    MakeRecord(game_, age);
    driver_ = std::make_unique<playtest::Driver>(game_);
    // Frames are drawn only when the screen is looked at: a battle drawn frame by frame takes minutes.
    engine().SetDrawing(false);
    ASSERT_NO_FATAL_FAILURE(TapOnToTheHome(*driver_));
    // A chapter of the story that waits comes first, a few frames on; the player skips it.
    Execute("wait 30");
    if (engine().Scenes().CurrentName() == "EventScene") {
      ASSERT_TRUE(Execute("until skipChapterOpen 60"));
      ASSERT_TRUE(Execute("tap skipChapterOpen"));
      ASSERT_TRUE(Execute("until skipChapterButton 60"));
      ASSERT_TRUE(Execute("tap skipChapterButton"));
      ASSERT_TRUE(Execute("until HomeScene 900"));
    }
    Execute("set playerEnergy 999");
    // The home's own gifts of the day (the login stamp) come in its first seconds; the app sent to the
    // background saves them, so that the file and the record agree before the battle.
    Execute("wait 240");
    ASSERT_TRUE(Execute("pause"));
  }
  // Killed and started again: the record is what the save file held.
  void Kill() {
    ASSERT_TRUE(Execute("kill"));
    engine().SetDrawing(false);
    ASSERT_NO_FATAL_FAILURE(TapOnToTheHome(*driver_));
  }
  bool Execute(const std::string& line) { return driver_->Execute(line).value("ok", false); }
  engine::Engine& engine() { return driver_->game().Engine(); }
  nlohmann::json Look() {
    // Drawn first, so that every text and control is as the screen shows it.
    engine().DrawFrame();
    return driver_->Execute("look");
  }
  std::set<std::string> Controls() {
    std::set<std::string> names;
    // The answer is kept: a loop over a part of a temporary would read it after it is gone.
    const auto look = Look();
    for (const auto& button : look["buttons"]) names.insert(button["name"].get<std::string>());
    return names;
  }
  bool TextShown(const std::string& wanted) {
    const auto look = Look();
    for (const auto& text : look["texts"])
      if (text["text"].get<std::string>().find(wanted) != std::string::npos) return true;
    return false;
  }
  GM& gm() { return driver_->game().GameManager(); }
  BattleManager& battle() { return *BattleManager::ins; }

  // Plays by the battle's own taps (the start, the fastest speed, the first card) until one of the
  // controls can be tapped; answers which, or an empty name when none came.
  std::string PlayUntil(const std::set<std::string>& wanted, int frames) {
    for (int frame = 0; frame < frames; frame += 10) {
      const auto controls = Controls();
      for (const auto& name : wanted)
        if (controls.count(name) > 0) return name;
      BattleManager* bm = BattleManager::ins;
      if (bm != nullptr && bm->timeMag < bm->timeMagMax && controls.count("T_TimeScaleChangeButton") > 0)
        Execute("tap T_TimeScaleChangeButton");
      for (const char* choice : {"B_SelectCardButton:0", "B_BattleStartButton"})
        if (controls.count(choice) > 0) Execute(std::string("tap ") + choice);
      Execute("wait 10");
    }
    std::string seen;
    for (const auto& name : Controls()) seen += name + " ";
    BattleManager* bm = BattleManager::ins;
    ADD_FAILURE() << "none of the controls came; could tap: " << seen
                  << (bm != nullptr
                          ? " wave " + std::to_string(bm->nowWave) + "/" + std::to_string(bm->gameClearWave) +
                                " board " + std::to_string(bm->cardSelect_ing) + " chest " +
                                std::to_string(bm->bossChestTime) + " started " + std::to_string(bm->started)
                          : std::string(" no battle"));
    return {};
  }
  // The stage chosen as the home's stage choice does, and its name on the battle's bar.
  void Begin(const StageCase& c) {
    gm().stageLevel = c.level;
    ASSERT_TRUE(Execute("battle " + std::to_string(c.mode) + " " + std::to_string(c.stage)));
    // The scene sets itself up in its first frame.
    Execute("wait 1");
    const std::string label = c.mode == 0 ? "Stage " + std::to_string(c.stage)
                                          : gm().ReturnText(gm().db.stageData_Event.at(c.stage).stageName);
    EXPECT_TRUE(TextShown(label)) << "the bar names the stage: " << label;
  }
  // The amounts on the result's reward tiles, in their order on the screen.
  std::vector<std::string> AmountsOnScreen() {
    std::vector<std::string> amounts;
    engine().DrawFrame();
    for (engine::Node* node : engine().DrawOrder()) {
      if (node->Name() != "Result" || !node->ActiveInHierarchy()) continue;
      if (engine::Node* grid = node->Find("Frame/Rewards"))
        for (const auto& tile : grid->Children())
          if (auto* amount = tile->FindAs<engine::Label>("Amount")) amounts.push_back(amount->Text());
    }
    return amounts;
  }
  // The result as the controller holds it, checked against what its tiles show.
  ResultView ResultOnScreen() {
    ResultView view = battle().Result();
    std::vector<std::string> rows;
    for (const ResultRow& row : view.rewards)
      if (row.shown) rows.push_back(row.amount);
    EXPECT_EQ(AmountsOnScreen(), rows) << "the tiles show the result's rows";
    return view;
  }
  // Wins the stage, reviving the lord on the way where he falls.
  void Win() {
    std::string came;
    for (int tries = 0; tries < 3; ++tries) {
      came = PlayUntil({"Button_AdRewardReGet", "GameOverReborn"}, kBattleFrames);
      if (came != "GameOverReborn") break;
      Execute("tap GameOverReborn");
    }
    ASSERT_EQ(came, "Button_AdRewardReGet") << "the stage is won";
    ASSERT_TRUE(battle().gameClearBool);
  }

  static constexpr int kBattleFrames = 30 * 60 * 10;
  TempFolder folder_;
  GameOptions game_;
  std::unique_ptr<playtest::Driver> driver_;
};

// Won, doubled and killed on the result screen; won again and replayed where the result offers it,
// or left by the result's home button; the replay left through the battle's menu keeps nothing.
class VictoryByTaps : public BattleByTaps {};
class DefeatByTaps : public BattleByTaps {};

TEST_P(VictoryByTaps, PaysWhatItShowsAndKeepsItThroughAKill) {
  const StageCase c = GetParam();
  ASSERT_NO_FATAL_FAILURE(Arrive(RecordAge::Late));
  if (c.finishedTeam) {
    ASSERT_NO_FATAL_FAILURE(SetFinishedTeam(*driver_));
    ASSERT_TRUE(Execute("pause"));
  }
  ASSERT_NO_FATAL_FAILURE(Begin(c));
  if (c.finishedTeam) {
    // The battle is set up from that team: its equipment adds power and its stones raise the criticals.
    EXPECT_GT(gm().equipPower, 0);
    EXPECT_GT(gm().criticalPer, 40);
  }
  // Measured in the battle: the home's own gifts (a login stamp) are not the battle's.
  const Holdings before = Held(gm().SD);
  const int clearsBefore = gm().SD.finishStageTotal;
  ASSERT_NO_FATAL_FAILURE(Win());
  const ResultView won = ResultOnScreen();
  const Holdings afterWin = Held(gm().SD);
  EXPECT_EQ(afterWin, PlusShown(before, won, battle(), gm(), c.mode, c.stage))
      << Differences(PlusShown(before, won, battle(), gm(), c.mode, c.stage), afterWin);
  EXPECT_GT(Shown(won, BM::RowExp), 0);
  EXPECT_GT(Shown(won, BM::RowCoin), 0);
  EXPECT_EQ(gm().SD.finishStageTotal, clearsBefore + 1) << "the clear is recorded";

  // The double shows every amount twice and pays the difference; the stones stay as they were.
  ASSERT_TRUE(Execute("tap Button_AdRewardReGet"));
  Execute("wait 10");
  const ResultView doubled = ResultOnScreen();
  for (int row : {BM::RowCoin, BM::RowExp, BM::RowGem, BM::RowMonPaper0, BM::RowSubMonPaper})
    EXPECT_EQ(Shown(doubled, row), 2 * Shown(won, row)) << "row " << row;
  const Holdings afterDouble = Held(gm().SD);
  EXPECT_EQ(afterDouble, PlusShown(before, doubled, battle(), gm(), c.mode, c.stage))
      << Differences(PlusShown(before, doubled, battle(), gm(), c.mode, c.stage), afterDouble);
  EXPECT_EQ(Controls().count("Button_AdRewardReGet"), 0u) << "one double a battle";
  const bool replay = won.reBattle;
  EXPECT_EQ(replay, c.mode == 0 || gm().db.stageData_Event.at(c.stage).stageType == 0);
  EXPECT_EQ(Controls().count("ReBattleButton"), replay ? 1u : 0u);

  // Killed on the result screen: the file holds the rewards and the clear.
  ASSERT_NO_FATAL_FAILURE(Kill());
  EXPECT_EQ(Held(gm().SD), afterDouble) << Differences(afterDouble, Held(gm().SD));
  EXPECT_EQ(gm().SD.finishStageTotal, clearsBefore + 1);

  // Won again, and left by the result's home button, or replayed: the replay is the same stage at
  // the energy price, and a battle left through its menu keeps nothing.
  Execute("set playerEnergy 999");
  ASSERT_NO_FATAL_FAILURE(Begin(c));
  ASSERT_NO_FATAL_FAILURE(Win());
  const Holdings afterSecond = Held(gm().SD);
  if (!replay) {
    ASSERT_TRUE(Execute("tap Scene_ToHomeScene"));
    ASSERT_TRUE(Execute("until HomeScene 300"));
    EXPECT_EQ(Held(gm().SD), afterSecond) << "leaving pays nothing more";
    return;
  }
  const int energy = gm().SD.playerEnergy;
  ASSERT_TRUE(Execute("tap ReBattleButton"));
  ASSERT_TRUE(Execute("until Menu_OpenButton 300")) << "the same stage again";
  Execute("wait 1");
  EXPECT_EQ(gm().SD.playerEnergy, energy - gm().energyUse);
  EXPECT_EQ(battle().battleMode, c.mode);
  EXPECT_EQ(battle().battleStageBM, c.stage);
  // Into the battle, past its first board.
  ASSERT_FALSE(PlayUntil({"Menu_OpenButton"}, 30).empty());
  Execute("wait 600");
  ASSERT_FALSE(PlayUntil({"Menu_OpenButton"}, 600).empty());
  ASSERT_TRUE(Execute("tap Menu_OpenButton"));
  ASSERT_TRUE(Execute("until Scene_ToHomeScene 60"));
  ASSERT_TRUE(Execute("tap Scene_ToHomeScene"));
  ASSERT_TRUE(Execute("until HomeScene 300"));
  EXPECT_EQ(Held(gm().SD), afterSecond) << Differences(afterSecond, Held(gm().SD));
}

// Lost, reborn as often as the stage allows, lost for good and left by the home button: a normal
// stage keeps what the defeat shows, an event stage nothing; a kill afterwards changes neither.
TEST_P(DefeatByTaps, LeftByTheHomeButtonPaysWhatItShowsInANormalStageOnly) {
  const StageCase c = GetParam();
  ASSERT_NO_FATAL_FAILURE(Arrive(RecordAge::Mid));
  // Too hard for this player: the last normal stage, or the event stage at its highest level.
  StageCase hard = c;
  if (c.mode == 0) hard.stage = static_cast<int>(gm().db.stageData.size()) - 1;
  if (c.mode == 1) hard.level = 5;
  ASSERT_NO_FATAL_FAILURE(Begin(hard));
  const Holdings before = Held(gm().SD);
  const int64_t killsBefore = gm().SD.killEnemy_Long;
  const int reborns = c.mode == 1 && c.stage == 11 ? 0 : 2;
  for (int defeat = 0; defeat <= reborns; ++defeat) {
    ASSERT_EQ(PlayUntil({"GameOverReborn"}, kBattleFrames * 2), "GameOverReborn") << "defeat " << defeat + 1;
    ASSERT_TRUE(battle().gameOverBool);
    EXPECT_EQ(Held(gm().SD), before) << "a defeat writes nothing by itself";
    EXPECT_EQ(battle().deathCount, defeat);
    if (c.mode == 1) {
      EXPECT_TRUE(AmountsOnScreen().empty()) << "an event stage's defeat keeps no loot, so it shows none";
    }
    ASSERT_TRUE(Execute("tap GameOverReborn"));
    Execute("wait 5");
    if (defeat < reborns) {
      EXPECT_FALSE(battle().gameOverBool);
      EXPECT_EQ(battle().playerLife, 2);
    } else {
      EXPECT_TRUE(battle().gameOverBool) << "no reborn is left";
      EXPECT_EQ(battle().deathCount, reborns);
    }
  }
  const ResultView lost = ResultOnScreen();
  const Holdings want = c.mode == 0 ? PlusShown(before, lost, battle(), gm(), hard.mode, hard.stage) : before;
  // The kills go into the record with the loot, and only then.
  const int64_t kills = killsBefore + (c.mode == 0 ? gm().killEnemyCount + gm().killBossCount : 0);
  ASSERT_TRUE(Execute("tap Scene_ToHomeScene"));
  ASSERT_TRUE(Execute("until HomeScene 300"));
  EXPECT_EQ(Held(gm().SD), want) << Differences(want, Held(gm().SD));
  EXPECT_EQ(gm().SD.killEnemy_Long, kills);
  ASSERT_NO_FATAL_FAILURE(Kill());
  EXPECT_EQ(Held(gm().SD), want) << Differences(want, Held(gm().SD));
  EXPECT_EQ(gm().SD.killEnemy_Long, kills);
}

std::string CaseName(const ::testing::TestParamInfo<StageCase>& info) { return info.param.name; }

INSTANTIATE_TEST_SUITE_P(Stages, VictoryByTaps, ::testing::ValuesIn(kWonStages), CaseName);
INSTANTIATE_TEST_SUITE_P(Stages, DefeatByTaps, ::testing::ValuesIn(kWonStages), CaseName);

}  // namespace
}  // namespace cardfort::monkey
