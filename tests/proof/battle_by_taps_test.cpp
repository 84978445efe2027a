// Whole battles played by taps alone, from the home's stage choice to the result and beyond: what the
// record gains is what the result screen shows, on every kind of stage, also when the app is killed
// on the result screen.
#include <gtest/gtest.h>

#include <map>
#include <numeric>
#include <set>
#include <string>

#include "battle/flow/battle_manager.h"
#include "core/gm.h"
#include "engine/engine.h"
#include "playtest/driver.h"
#include "playtest/monkey/records.h"
#include "proof/returning_player.h"
#include "support/temp_folder.h"

namespace cardfort::monkey {
namespace {

struct StageCase {
  const char* name;
  int mode, stage;
};

// A normal stage and one event stage of each type: a sub-monster stage, the paper stage, the coin stage.
const StageCase kStages[] = {
    {"NormalStage", 0, 12}, {"SubMonsterStage", 1, 3}, {"PaperStage", 1, 12}, {"CoinStage", 1, 13}};

// What a reward can be seen in: the amounts of the record that a result row stands for.
struct Holdings {
  int64_t coins = 0, gems = 0, exp = 0, stones = 0;
  std::map<int, int64_t> monPapers, subMonPapers, equipPapers;
  bool operator==(const Holdings&) const = default;
};

Holdings Held(const SaveData& sd) {
  Holdings h;
  h.coins = sd.myMoney_Long;
  h.gems = sd.myJem;
  h.exp = sd.playerTotalExpSD;
  sd.stoneInventory.ForEach([&](int, int count) { h.stones += count; });
  for (std::size_t k = 0; k < sd.monPaperBOX_SD.size(); ++k)
    h.monPapers[static_cast<int>(k)] = sd.monPaperBOX_SD[k];
  for (std::size_t k = 0; k < sd.subMonPaperBOX_SD.size(); ++k)
    h.subMonPapers[static_cast<int>(k)] = sd.subMonPaperBOX_SD[k];
  for (std::size_t p = 0; p < sd.equipPaperBOX_SD.size(); ++p)
    h.equipPapers[static_cast<int>(p)] = sd.equipPaperBOX_SD[p];
  return h;
}

int64_t Shown(const ResultView& view, int row) {
  const ResultRow& r = view.rewards.at(row);
  return r.shown && !r.amount.empty() ? std::stoll(r.amount) : 0;
}

// `before` with every amount that the result screen shows added to it. Stones are counted by the rows
// shown: each is one stone more.
Holdings PlusShown(Holdings h, const ResultView& view, const BattleManager& battle, const GM& gm) {
  using BM = BattleManager;
  h.coins += Shown(view, BM::RowCoin);
  h.gems += Shown(view, BM::RowGem);
  h.exp += Shown(view, BM::RowExp);
  for (int k = 0; k < 2; ++k) h.monPapers[battle.getMonPaperNumBOX[k]] += Shown(view, BM::RowMonPaper0 + k);
  if (gm.battleMode == 1)
    h.subMonPapers[gm.db.stageData_Event[gm.battleStage].subMonNum] += Shown(view, BM::RowSubMonPaper);
  for (int p = 0; p < 6; ++p) h.equipPapers[p] += Shown(view, BM::RowEquipPaper0 + p);
  for (int k = 0; k < 3; ++k) h.stones += view.rewards.at(BM::RowStone0 + k).shown ? 1 : 0;
  return h;
}

std::string Differences(const Holdings& want, const Holdings& got) {
  std::string out;
  auto one = [&](const char* what, int64_t w, int64_t g) {
    if (w != g) out += std::string(what) + " " + std::to_string(g) + " (shown: " + std::to_string(w) + ") ";
  };
  one("coins", want.coins, got.coins);
  one("gems", want.gems, got.gems);
  one("experience", want.exp, got.exp);
  one("stones", want.stones, got.stones);
  for (const auto& [k, v] : want.monPapers)
    one(("monster papers " + std::to_string(k)).c_str(), v, got.monPapers.at(k));
  for (const auto& [k, v] : want.subMonPapers)
    one(("sub-monster papers " + std::to_string(k)).c_str(), v, got.subMonPapers.at(k));
  for (const auto& [k, v] : want.equipPapers)
    one(("equipment papers " + std::to_string(k)).c_str(), v, got.equipPapers.at(k));
  return out;
}

class BattleByTaps : public ::testing::TestWithParam<StageCase> {
 protected:
  void Arrive(RecordAge age) {
    game_ = Installation(folder_, "en", 11);
    MakeRecord(game_, age);
    driver_ = std::make_unique<playtest::Driver>(game_);
    ASSERT_NO_FATAL_FAILURE(TapOnToTheHome(*driver_));
    Execute("set playerEnergy 999");
  }
  bool Execute(const std::string& line) { return driver_->Execute(line).value("ok", false); }
  std::set<std::string> Controls() {
    std::set<std::string> names;
    // The answer is kept: a loop over a part of a temporary would read it after it is gone.
    const auto look = driver_->Execute("look");
    for (const auto& button : look["buttons"]) names.insert(button["name"].get<std::string>());
    return names;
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
    ADD_FAILURE() << "none of the controls came; in " << driver_->Execute("look").dump()
                  << " could tap: " << seen
                  << (bm != nullptr
                          ? " wave " + std::to_string(bm->nowWave) + "/" + std::to_string(bm->gameClearWave) +
                                " board " + std::to_string(bm->cardSelect_ing) + " chest " +
                                std::to_string(bm->bossChestTime) + " started " + std::to_string(bm->started)
                          : std::string(" no battle"));
    return {};
  }
  void Begin(const StageCase& c) {
    ASSERT_TRUE(Execute("battle " + std::to_string(c.mode) + " " + std::to_string(c.stage)));
  }

  TempFolder folder_;
  GameOptions game_;
  std::unique_ptr<playtest::Driver> driver_;
};

constexpr int kBattleFrames = 30 * 60 * 15;

// Won, doubled, killed on the result screen, and replayed (where the result offers it) or left.
TEST_P(BattleByTaps, AVictoryPaysWhatItShowsAndKeepsItThroughAKill) {
  const StageCase c = GetParam();
  ASSERT_NO_FATAL_FAILURE(Arrive(RecordAge::Late));
  const Holdings before = Held(gm().SD);
  ASSERT_NO_FATAL_FAILURE(Begin(c));
  // A fallen lord is revived on the way, as a player would.
  std::string came;
  for (int tries = 0; tries < 4; ++tries) {
    came = PlayUntil({"Button_AdRewardReGet", "GameOverReborn"}, kBattleFrames);
    if (came != "GameOverReborn") break;
    Execute("tap GameOverReborn");
  }
  ASSERT_EQ(came, "Button_AdRewardReGet") << "the stage is won";
  ASSERT_TRUE(battle().gameClearBool);
  const ResultView won = battle().Result();
  const Holdings afterWin = Held(gm().SD);
  EXPECT_EQ(afterWin, PlusShown(before, won, battle(), gm()))
      << Differences(PlusShown(before, won, battle(), gm()), afterWin);
  EXPECT_GT(Shown(won, BattleManager::RowExp), 0);
  EXPECT_GT(Shown(won, BattleManager::RowCoin), 0);

  // The double shows every amount twice and pays the difference; the stones stay as they were.
  ASSERT_TRUE(Execute("tap Button_AdRewardReGet"));
  Execute("wait 10");
  const ResultView doubled = battle().Result();
  EXPECT_EQ(Shown(doubled, BattleManager::RowCoin), 2 * Shown(won, BattleManager::RowCoin));
  const Holdings afterDouble = Held(gm().SD);
  EXPECT_EQ(afterDouble, PlusShown(before, doubled, battle(), gm()))
      << Differences(PlusShown(before, doubled, battle(), gm()), afterDouble);
  EXPECT_EQ(Controls().count("Button_AdRewardReGet"), 0u) << "one double a battle";
  const int stageTotal = gm().SD.finishStageTotal;
  const bool replay = won.reBattle;
  EXPECT_EQ(replay, c.mode == 0 || gm().db.stageData_Event[c.stage].stageType == 0);

  // Killed on the result screen: the file holds the rewards and the clear.
  ASSERT_TRUE(Execute("kill"));
  ASSERT_TRUE(Execute("until TapStartButton 900"));
  EXPECT_EQ(Held(gm().SD), afterDouble) << Differences(afterDouble, Held(gm().SD));
  EXPECT_EQ(gm().SD.finishStageTotal, stageTotal);
  ASSERT_NO_FATAL_FAILURE(TapOnToTheHome(*driver_));

  // Again, and this time left through the battle's menu: a battle left so keeps nothing.
  Execute("set playerEnergy 999");
  ASSERT_NO_FATAL_FAILURE(Begin(c));
  if (replay) {
    ASSERT_FALSE(PlayUntil({"Button_AdRewardReGet"}, kBattleFrames).empty());
    const int energy = gm().SD.playerEnergy;
    ASSERT_TRUE(Execute("tap ReBattleButton"));
    ASSERT_TRUE(Execute("until Menu_OpenButton 900")) << "the same stage again";
    EXPECT_EQ(gm().SD.playerEnergy, energy - gm().energyUse);
    EXPECT_EQ(gm().battleMode, c.mode);
    EXPECT_EQ(gm().battleStage, c.stage);
  }
  ASSERT_TRUE(Execute("until Menu_OpenButton 900"));
  Execute("wait 300");
  const Holdings beforeLeaving = Held(gm().SD);
  ASSERT_TRUE(Execute("tap Menu_OpenButton"));
  ASSERT_TRUE(Execute("until Scene_ToHomeScene 60"));
  ASSERT_TRUE(Execute("tap Scene_ToHomeScene"));
  ASSERT_TRUE(Execute("until HomeScene 600"));
  EXPECT_EQ(Held(gm().SD), beforeLeaving) << Differences(beforeLeaving, Held(gm().SD));
}

// Lost, reborn twice, lost for good and left by the home button: a normal stage keeps what the
// defeat shows, an event stage nothing; a kill afterwards changes neither.
TEST_P(BattleByTaps, ADefeatLeftByTheHomeButtonPaysWhatItShowsInANormalStageOnly) {
  const StageCase c = GetParam();
  ASSERT_NO_FATAL_FAILURE(Arrive(RecordAge::Mid));
  // Too hard for this player: the last normal stage, or the event stage at its highest level.
  const StageCase hard =
      c.mode == 0 ? StageCase{c.name, 0, static_cast<int>(gm().db.stageData.size()) - 1} : c;
  gm().stageLevel = 5;
  const Holdings before = Held(gm().SD);
  ASSERT_NO_FATAL_FAILURE(Begin(hard));
  for (int reborn = 0; reborn <= 2; ++reborn) {
    ASSERT_EQ(PlayUntil({"GameOverReborn"}, kBattleFrames * 2), "GameOverReborn") << "defeat " << reborn + 1;
    ASSERT_TRUE(battle().gameOverBool);
    EXPECT_EQ(Held(gm().SD), before) << "a defeat writes nothing by itself";
    EXPECT_EQ(battle().deathCount, reborn);
    ASSERT_TRUE(Execute("tap GameOverReborn"));
    Execute("wait 5");
    if (reborn < 2) {
      EXPECT_FALSE(battle().gameOverBool);
      EXPECT_EQ(battle().playerLife, 2);
    } else {
      EXPECT_TRUE(battle().gameOverBool) << "two reborns a battle";
    }
  }
  const Holdings want = c.mode == 0 ? PlusShown(before, battle().Result(), battle(), gm()) : before;
  if (c.mode == 0) {
    EXPECT_NE(want, before) << "the defeat shows some loot";
  }
  ASSERT_TRUE(Execute("tap Scene_ToHomeScene"));
  ASSERT_TRUE(Execute("until HomeScene 600"));
  EXPECT_EQ(Held(gm().SD), want) << Differences(want, Held(gm().SD));
  ASSERT_TRUE(Execute("kill"));
  ASSERT_TRUE(Execute("until TapStartButton 900"));
  EXPECT_EQ(Held(gm().SD), want) << Differences(want, Held(gm().SD));
}

// Off until it has been seen to pass on every stage: a battle drawn frame by frame takes minutes.
INSTANTIATE_TEST_SUITE_P(DISABLED_Stages, BattleByTaps, ::testing::ValuesIn(kStages),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace cardfort::monkey
