#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>
#include <string>

#include "battle/flow/battle_manager.h"
#include "core/bonus_rewards.h"
#include "core/counters.h"
#include "core/gm.h"
#include "playtest/driver.h"
#include "support/first_run.h"
#include "support/installation.h"
#include "support/temp_folder.h"

namespace cardfort::playtest {
namespace {

// The whole game, driven by taps: every bonus kind is asked for by the control that offers it and
// paid by its scene through the game manager's dispatch.
class BonusButtons : public ::testing::Test {
 protected:
  BonusButtons() { driver = std::make_unique<Driver>(Installation(folder, "en", 1)); }

  // One command; a tap is followed by the frames its window needs to open or close.
  bool Run(const std::string& line) {
    auto answer = driver->Execute(line);
    if (!answer["ok"]) ADD_FAILURE() << line << ": " << answer.dump();
    if (line.rfind("tap ", 0) == 0) driver->Execute("wait 20");
    return answer["ok"];
  }
  // The names of the controls that a tap would reach now.
  std::set<std::string> Controls() {
    const auto look = driver->Execute("look");
    std::set<std::string> names;
    for (const auto& button : look["buttons"]) names.insert(button["name"].get<std::string>());
    return names;
  }
  bool Reachable(const std::string& name) { return Controls().count(name) > 0; }
  GM& gm() { return *GM::ins; }
  SaveData& sd() { return GM::ins->SD; }

  // A player past the tutorials with these stages cleared, arriving home two hours after the last visit.
  void VeteranArrives(int finishStage = 12) {
    TapThroughTheFirstRun(*driver);
    sd().finishChapter = static_cast<int>(gm().db.tutorialData.size()) - 1;
    sd().finishStage = finishStage;
    sd().playerEnergy = 100;
    Run("scene HomeScene");  // the first arrival fetches the server time
    Run("wait 240");
    sd().homeCheckTime = "2026-08-05T10:00:00Z";
    Run("scene HomeScene");
    Run("wait 240");
  }

  // Taps the control once and expects one grant, of that kind, with the effect seen.
  void Grant(const std::string& control, int kind, const std::function<bool()>& paid) {
    SCOPED_TRACE(control);
    const int passes = sd().rewardPassValue;
    BonusRewards::Instance().adRewardNum = -1;
    ASSERT_TRUE(Run("tap " + control));
    EXPECT_EQ(BonusRewards::Instance().adRewardNum, kind);
    EXPECT_EQ(sd().rewardPassValue, passes + 1);
    Run("wait 10");
    EXPECT_TRUE(paid()) << "the grant of kind " << kind << " was paid";
  }

  // Plays the battle by its own taps (cards, start, the fastest speed, the reborn) until the control can
  // be tapped.
  bool PlayBattleUntil(const std::string& control, int frames) {
    for (int frame = 0; frame < frames; frame += 10) {
      const auto controls = Controls();
      if (controls.count(control) > 0) return true;
      BattleManager* battle = BattleManager::ins;
      if (battle != nullptr && battle->timeMag < battle->timeMagMax &&
          controls.count("T_TimeScaleChangeButton"))
        driver->Execute("tap T_TimeScaleChangeButton");
      for (const char* choice : {"B_SelectCardButton:0", "B_BattleStartButton"})
        if (controls.count(choice) > 0) driver->Execute(std::string("tap ") + choice);
      // On the way to a victory a fallen lord is revived, as a player would.
      if (control != "GameOverReborn" && controls.count("GameOverReborn") > 0)
        driver->Execute("tap GameOverReborn");
      driver->Execute("wait 10");
    }
    const auto controls = Controls();
    std::string seen;
    for (const auto& name : controls) seen += name + " ";
    if (controls.count(control) == 0) ADD_FAILURE() << control << " never came; at the end: " << seen;
    return controls.count(control) > 0;
  }

  TempFolder folder;
  std::unique_ptr<Driver> driver;
};

TEST_F(BonusButtons, TheHomeTheShopAndTheRebornGrantThroughTheirButtons) {
  VeteranArrives();

  // The home: the idle reward doubled, a banked charge, the fourth sweep and the energy window.
  // The day's login stamp comes first; the idle reward follows it.
  for (int wait = 0; wait < 20 && !Reachable("IdleRewardGetAdmob"); ++wait) {
    if (Reachable("Close")) driver->Execute("tap Close");
    driver->Execute("wait 30");
  }
  ASSERT_TRUE(Reachable("IdleRewardGetAdmob")) << "two hours away bring the idle reward";
  const int64_t coins = sd().myMoney_Long;
  Grant("IdleRewardGetAdmob", BonusKind::IdleReward, [&] { return sd().myMoney_Long > coins; });
  Run("tap Button_AdChargeOpen");
  Grant("Button_AdChargeWatch", BonusKind::RewardCharge, [&] { return sd().rewardCharge == 1; });
  if (Reachable("Close")) Run("tap Close");
  sd().dailySuuBOX[DailyCount::Sweeps] = 3;
  Grant("Button_SweepButton", BonusKind::Sweep, [&] { return sd().dailySuuBOX[DailyCount::Sweeps] == 4; });
  Run("tap Close");
  sd().playerEnergy = 5;
  Run("tap Button_SweepButton");
  Grant("Button_EnergyCharge", BonusKind::HomeEnergy, [&] { return sd().playerEnergy == 65; });
  if (Reachable("Close")) Run("tap Close");

  // The shop's free coins, gems and legend piece after the first of the day or week.
  Run("tap Home_HomeCanvasChange:0");
  Run("wait 10");
  Run("tap Button_ShopLabelChange:1");
  for (auto [control, kind] : {std::pair{"Button_FreeCoin", int{BonusKind::FreeCoin}},
                               std::pair{"Button_FreeJem", int{BonusKind::FreeJem}}}) {
    Run(std::string("tap ") + control);  // the first of the day is free
    const int64_t held = sd().myMoney_Long + sd().myJem;
    Grant(control, kind, [&] { return sd().myMoney_Long + sd().myJem > held; });
  }
  Run("tap Button_ShopLabelChange:0");
  Run("tap Button_FreePiece");
  const int pieces = sd().legendPiece;
  Grant("Button_FreePiece", BonusKind::FreePiece, [&] { return sd().legendPiece == pieces + 1; });
  sd().dailySuuBOX[0] = 1;  // the day's first free pull is taken
  Grant("G_FreePullButton", BonusKind::FreeGacha, [&] { return sd().dailySuuBOX[0] == 2; });

  // A battle too hard to win: the lord falls and is revived once.
  ASSERT_TRUE(Run("battle 0 60"));
  ASSERT_TRUE(PlayBattleUntil("GameOverReborn", 9000)) << "the lord falls";
  Grant("GameOverReborn", BonusKind::Reborn,
        [&] { return BattleManager::ins != nullptr && !BattleManager::ins->gameOverBool; });
}

// A battle of the first stage won: a fresh draw on the card board, the reward doubled, and energy for a
// re-battle.
TEST_F(BonusButtons, ABattleWonGrantsItsReDrawDoubleAndReBattleEnergy) {
  VeteranArrives(1);
  // Down the stage select to the first stage, and into it by the start button.
  for (int wait = 0; wait < 20 && Reachable("Close"); ++wait) Run("tap Close");
  for (int step = 0; step < 12 && Reachable("StageUpDownButton:false"); ++step)
    Run("tap StageUpDownButton:false");
  ASSERT_EQ(gm().battleStage, 1);
  ASSERT_TRUE(Run("tap Button_BattleStart"));
  ASSERT_TRUE(PlayBattleUntil("Button_ReRoll", 9000)) << "a card board";
  Grant("Button_ReRoll", BonusKind::ReRoll, [&] { return BattleManager::ins->reRollCount == 1; });
  ASSERT_TRUE(PlayBattleUntil("Button_AdRewardReGet", 18000)) << "a victory";
  const int doubles = sd().dailySuuBOX[4];
  Grant("Button_AdRewardReGet", BonusKind::BattleRewardAgain,
        [&] { return sd().dailySuuBOX[4] == doubles + 1; });
  sd().playerEnergy = 0;
  Grant("ReBattleButton", BonusKind::BattleEnergy, [&] { return sd().playerEnergy == 60; });
}

}  // namespace
}  // namespace cardfort::playtest
