#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "battle/flow/battle_manager.h"
#include "core/gm.h"
#include "core/save_json.h"
#include "engine/engine.h"
#include "playtest/driver.h"
#include "playtest/monkey/records.h"
#include "proof/returning_player.h"
#include "support/temp_folder.h"

namespace cardfort::monkey {
namespace {

using nlohmann::ordered_json;

// Fields that follow the clock rather than the player: when the record was saved and when the home
// and the energy meter last looked at the time.
constexpr const char* kClockFields[] = {"saveTime", "saveDate", "nextEnergyTime", "homeCheckTime"};

ordered_json WithoutClock(const SaveData& record) {
  ordered_json json = SaveDataToJson(record);
  for (const char* field : kClockFields) json.erase(field);
  return json;
}

// Every field that differs, as "field: before → after".
std::string Differences(const ordered_json& before, const ordered_json& after) {
  std::string out;
  for (const auto& [field, value] : before.items()) {
    if (!after.contains(field)) {
      out += field + " lost\n";
    } else if (after[field] != value) {
      out += field + ": " + value.dump() + " → " + after[field].dump() + "\n";
    }
  }
  return out;
}

bool Tap(playtest::Driver& driver, const std::string& name) {
  return driver.Execute("tap " + name).value("ok", false);
}

std::string Scene(playtest::Driver& driver) { return driver.game().Engine().Scenes().CurrentName(); }

BattleManager* TutorialBattle(playtest::Driver& driver) {
  BattleManager* battle = BattleManager::ins;
  return Scene(driver) == "BattleScene" && battle != nullptr && battle->eventBool ? battle : nullptr;
}

// Runs frames until `done` holds; false when it does not within `frames`.
bool RunUntil(playtest::Driver& driver, const std::function<bool()>& done, int frames) {
  for (int i = 0; i < frames; i += 5) {
    if (done()) return true;
    driver.Execute("wait 5");
  }
  return done();
}

// The ways in which the player leaves the prologue watched again, and the tutorial battle it leads into.
void SkipTheCutscene(playtest::Driver& driver) {
  ASSERT_TRUE(driver.Execute("until skipChapterOpen 60").value("ok", false));
  driver.Execute("wait 30");  // the cutscene has begun
  ASSERT_TRUE(Tap(driver, "skipChapterOpen"));
  ASSERT_TRUE(driver.Execute("until skipChapterButton 60").value("ok", false));
  ASSERT_TRUE(Tap(driver, "skipChapterButton"));
  ASSERT_TRUE(RunUntil(
      driver, [&] { return TutorialBattle(driver) != nullptr; }, 120))
      << "the prologue leads into the tutorial battle";
}

void TapThroughTheCutscene(playtest::Driver& driver) {
  ASSERT_TRUE(RunUntil(
      driver,
      [&] {
        if (Scene(driver) != "EventScene") return true;
        Tap(driver, "Button_TapSkip");
        return false;
      },
      20000));
  ASSERT_TRUE(RunUntil(
      driver, [&] { return TutorialBattle(driver) != nullptr; }, 120));
}

void UntilTheBattleRuns(playtest::Driver& driver) {
  ASSERT_TRUE(RunUntil(
      driver,
      [&] {
        BattleManager* battle = TutorialBattle(driver);
        return battle != nullptr && battle->started;
      },
      600));
  driver.Execute("wait 60");
}

// Plays the tutorial battle as it asks, to the closing comment of its victory.
void WinTheBattle(playtest::Driver& driver) {
  ASSERT_TRUE(RunUntil(
      driver,
      [&] {
        BattleManager* battle = TutorialBattle(driver);
        if (battle == nullptr || battle->TutorialEnding()) return true;
        for (const char* asked : {"eventPopRestart", "B_SelectCardButton:0"})
          if (Reachable(driver, asked)) Tap(driver, asked);
        return false;
      },
      30000))
      << "the tutorial battle ends";
}

void LoseTheBattle(playtest::Driver& driver) {
  ASSERT_NO_FATAL_FAILURE(UntilTheBattleRuns(driver));
  BattleManager::ins->GameOver();
  ASSERT_TRUE(RunUntil(
      driver, [&] { return Reachable(driver, "Scene_ToHomeScene"); }, 600))
      << "the defeat's result";
}

void LeaveFromTheMenu(playtest::Driver& driver) {
  ASSERT_NO_FATAL_FAILURE(UntilTheBattleRuns(driver));
  ASSERT_TRUE(Tap(driver, "Menu_OpenButton"));
  ASSERT_TRUE(driver.Execute("until Menu_SkipButton 60").value("ok", false));
  ASSERT_TRUE(Tap(driver, "Menu_SkipButton"));
}

struct Leaving {
  const char* name;
  std::function<void(playtest::Driver&)> leave;
  bool killed;  // the game is killed at the end of `leave`, with no quit at all
};

const Leaving kLeavings[] = {
    {"SkippedThenTheBattleLeftFromItsMenu",
     [](playtest::Driver& d) {
       SkipTheCutscene(d);
       LeaveFromTheMenu(d);
     },
     false},
    {"TappedThroughThenTheBattleWon",
     [](playtest::Driver& d) {
       TapThroughTheCutscene(d);
       WinTheBattle(d);
     },
     false},
    {"TheBattleLost",
     [](playtest::Driver& d) {
       SkipTheCutscene(d);
       LoseTheBattle(d);
       Tap(d, "Scene_ToHomeScene");
     },
     false},
    {"KilledMidCutscene", [](playtest::Driver& d) { d.Execute("wait 400"); }, true},
    {"KilledMidBattle",
     [](playtest::Driver& d) {
       SkipTheCutscene(d);
       UntilTheBattleRuns(d);
     },
     true},
    {"KilledOnTheDefeatsResult",
     [](playtest::Driver& d) {
       SkipTheCutscene(d);
       LoseTheBattle(d);
     },
     true},
    {"KilledOnTheVictorysClosingComment",
     [](playtest::Driver& d) {
       SkipTheCutscene(d);
       WinTheBattle(d);
       d.Execute("wait 30");
     },
     true},
};

class ReplayedPrologue : public ::testing::TestWithParam<Leaving> {};

// A player who has seen the whole story watches the prologue again from the home's story list, which
// leads on into the tutorial battle with its lent team. However the two are left, the player comes
// back to a home with the record exactly as it was saved before (the clock aside), in the game and in
// the file, with the fast card choice as it was set, and the next battle is the stage the home offers:
// an ordinary battle with no tutorial pop-up.
TEST_P(ReplayedPrologue, KeepsTheWholeRecordAndTheNextBattleIsAnOrdinaryOne) {
  TempFolder folder;
  GameOptions game = Installation(folder, "en", 11);
  MakeRecord(game, RecordAge::Late);
  playtest::Driver driver(game);
  ASSERT_NO_FATAL_FAILURE(TapOnToTheHome(driver));
  ASSERT_NO_FATAL_FAILURE(ReachHomeButton(driver));
  GM* gm = &driver.game().GameManager();
  gm->op_autoChoiceFast = true;
  gm->SaveOptionData();
  gm->DataSave();
  driver.Execute("wait 5");
  const int stage = gm->battleStage;
  driver.Execute("kill");
  gm = &driver.game().GameManager();
  gm->DataLoad();
  const ordered_json saved = WithoutClock(gm->SD);
  ASSERT_NO_FATAL_FAILURE(TapOnToTheHome(driver));
  ASSERT_NO_FATAL_FAILURE(ReachHomeButton(driver));
  ASSERT_EQ(Differences(saved, WithoutClock(gm->SD)), "") << "the home's arrival alone changes nothing";

  ASSERT_TRUE(Tap(driver, "Button_MenuOpen"));
  driver.Execute("wait 15");
  ASSERT_TRUE(Tap(driver, "Button_Menu_StoryOpen"));
  driver.Execute("wait 15");
  ASSERT_TRUE(Tap(driver, "Button_Menu_StoryGoPlay:0"));
  ASSERT_TRUE(driver.Execute("until EventScene 300").value("ok", false));
  ASSERT_NO_FATAL_FAILURE(GetParam().leave(driver));
  if (GetParam().killed) {
    driver.Execute("kill");
    gm = &driver.game().GameManager();
    gm->DataLoad();
    EXPECT_EQ(Differences(saved, WithoutClock(gm->SD)), "") << "in the file after the kill";
    ASSERT_NO_FATAL_FAILURE(TapOnToTheHome(driver));
  } else {
    ASSERT_TRUE(driver.Execute("until HomeScene 900").value("ok", false));
  }
  ASSERT_NO_FATAL_FAILURE(ReachHomeButton(driver));
  EXPECT_EQ(Differences(saved, WithoutClock(gm->SD)), "") << "in the game, back at the home";
  EXPECT_TRUE(gm->op_autoChoiceFast) << "the fast card choice as the player set it";
  EXPECT_EQ(gm->battleStage, stage) << "the home offers the stage it offered before";

  driver.Execute("set playerEnergy 999");
  ASSERT_TRUE(Tap(driver, "Button_BattleStart"));
  ASSERT_TRUE(driver.Execute("until Menu_OpenButton 600").value("ok", false)) << "the next battle began";
  driver.Execute("wait 10");  // its first frame sets it up
  BattleManager* battle = BattleManager::ins;
  ASSERT_NE(battle, nullptr);
  EXPECT_FALSE(battle->eventBool);
  EXPECT_EQ(battle->battleMode, 0);
  EXPECT_EQ(battle->battleStageBM, stage);
  ASSERT_TRUE(RunUntil(
      driver,
      [&] {
        if (Reachable(driver, "B_BattleStartButton")) Tap(driver, "B_BattleStartButton");
        return battle->started;
      },
      900));
  // The lord's opening comment hides after 7 s, when the tutorial's first pop-up would open.
  for (int i = 0; i < 12; ++i) {
    driver.Execute("wait 30");
    ASSERT_FALSE(battle->popUpOpen) << "a tutorial pop-up in an ordinary battle";
  }

  driver.Execute("kill");
  gm = &driver.game().GameManager();
  gm->DataLoad();
  EXPECT_EQ(gm->SD.finishChapter, saved["finishChapter"].get<int>());
}

INSTANTIATE_TEST_SUITE_P(Leavings, ReplayedPrologue, ::testing::ValuesIn(kLeavings),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace cardfort::monkey
