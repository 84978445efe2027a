#include <algorithm>

#include "home/home_scene_fixture.h"

#include "core/counters.h"
#include "core/help_window.h"
#include "home/home_manager.h"
#include "home/home_text.h"
#include "widgets/stone_tile.h"

namespace cardfort::testing {
namespace {

class HomeScreen : public HomeSceneTest {
 protected:
  // A player past the opening chapters, so that nothing routes away.
  void Veteran(int finishStage) {
    PastTheTutorials();
    gm->SD.finishStage = finishStage;
  }
};

TEST_F(HomeScreen, ComesUpWithTheStampCardAndTheStageSelect) {
  Veteran(3);
  Arrive(20);
  Shot("stamp");
  EXPECT_EQ(engine->Scenes().CurrentName(), "HomeScene");
  Frames(200);
  Shot("home");
  EXPECT_EQ(gm->SD.loginStamp, 1);
  EXPECT_EQ(gm->battleStage, 4);
  EXPECT_NE(Reachable("Button_BattleStart"), nullptr);
  EXPECT_NE(Reachable("Home_HomeCanvasChange:4"), nullptr);
}

// On a taller screen the event stages' list runs on down to the tab bar instead of stopping where it
// stops on the usual one.
TEST_F(HomeScreen, TheEventListRunsDownToTheTabBarOnATallScreen) {
  Veteran(40);
  for (int height : {960, 1200}) {
    SCOPED_TRACE(height);
    engine->SetScreen(540, height);
    Arrive(240);
    while (Reachable("Close") != nullptr) Tap("Close", 8);
    Tap("Home_HomeCanvasChange:4", 15);
    const engine::Rect list = engine->Scenes().Current()->Find("JourneyScroll")->CanvasRect();
    const engine::Rect bar = Reachable("Home_HomeCanvasChange:3")->CanvasRect();
    EXPECT_LT(list.y + list.h, bar.y) << "the list ends above the tab bar";
    EXPECT_GT(list.y + list.h, bar.y - 60) << "with no empty band between them";
  }
}

}  // namespace
}  // namespace cardfort::testing

namespace cardfort::testing {
namespace {

class HomeFlows : public HomeSceneTest {
 protected:
  void Veteran(int finishStage) {
    PastTheTutorials();
    gm->SD.finishStage = finishStage;
  }
};

TEST_F(HomeFlows, ASecondTapOnTheStartButtonSpendsNothingMore) {
  Veteran(3);
  Arrive(240);
  int energy = gm->SD.playerEnergy;
  ASSERT_GE(energy, 20);
  engine::Node* start = Reachable("Button_BattleStart");
  ASSERT_NE(start, nullptr);
  // Both taps land before the scene move has finished waiting.
  engine::Vec2 at = start->CanvasRect().Centre();
  for (int tap = 0; tap < 2; ++tap) {
    engine->Press(at);
    engine->Release(at);
  }
  home().Button_BattleStart();
  Frames(3);
  EXPECT_EQ(gm->SD.playerEnergy, energy - 10);
  EXPECT_EQ(gm->battleMode, 0);
  EXPECT_EQ(engine->Scenes().CurrentName(), "BattleScene");
}

TEST_F(HomeFlows, WithoutAServerTimeTheHomeComesUpSaysSoAndPaysNoDayTwice) {
  Veteran(3);
  Arrive(240);
  int stamps = gm->SD.loginStamp, gems = gm->SD.myJem;
  backend.now.clear();  // the network is off or silent
  engine->Scenes().Load(HomeScene::kName);
  Frames(60);
  Shot("no-server-time");
  EXPECT_EQ(engine->Scenes().CurrentName(), "HomeScene");
  EXPECT_NE(Reachable("Button_BattleStart"), nullptr);
  EXPECT_EQ(gm->SD.loginStamp, stamps);
  EXPECT_EQ(gm->SD.myJem, gems);
  EXPECT_EQ(home().idleTimeINT, 0);
}

// A level-up on arrival adds the new maximum to the meter; the header shows that count, not the one from
// before, and the full meter's timer beside it.
TEST_F(HomeFlows, ALevelUpOnArrivalShowsTheFilledMeter) {
  Veteran(3);
  gm->SD.homeCheckTime = backend.now;  // not a first arrival, which would fill the meter itself
  gm->SD.playerEnergy = 0;
  gm->SD.playerExpSD = 1'000'000;
  Arrive(400);
  ASSERT_EQ(gm->SD.playerLevelSD, 2);
  ASSERT_EQ(gm->SD.playerEnergy, 34);
  auto shown = [this](const std::string& text) {
    for (engine::Node* node : engine->DrawOrder())
      if (auto* label = dynamic_cast<engine::Label*>(node); label != nullptr && label->Text() == text)
        return label->ActiveInHierarchy();
    return false;
  };
  EXPECT_TRUE(shown("34 / 34")) << "the meter counts the added energy";
  EXPECT_TRUE(shown("00:00"));
}

TEST_F(HomeFlows, RefusesTheSweepBeforeAnyClearAndTheInformationOnTheCard) {
  Veteran(0);
  Arrive(240);
  int energy = gm->SD.playerEnergy;
  Tap("Button_SweepButton");
  EXPECT_EQ(gm->SD.playerEnergy, energy);
  EXPECT_EQ(gm->SD.dailySuuBOX[DailyCount::Sweeps], 0);

  gm->SD.finishStage = 5;
  for (int i = 0; i < 5; ++i) gm->SD.finishStageStarBOX[i] = 3;
  for (int i = 0; i < 14; ++i) gm->SD.openStageChestBOX[i] = true;
  Arrive(240);
  Tap("StageUpDownButton:true", 12);
  EXPECT_EQ(gm->battleStage, 6) << "the card is centred";
  EXPECT_EQ(Reachable("Button_BattleStart"), nullptr) << "nothing to start on the card";
  Shot("next-group-card");
  Tap("Button_StageInfoOpen");
  EXPECT_EQ(Reachable("Close"), nullptr) << "no information window opened";
}

// The stamp card shown by its button closes by itself three seconds after it was opened.
TEST_F(HomeFlows, TheStampCardShownByItsButtonClosesAfterThreeSeconds) {
  Veteran(3);
  Arrive(240);
  auto open = [&] { return Reachable("Close") != nullptr; };
  ASSERT_FALSE(open()) << "the day's own stamp has been shown and put away";
  Tap("Button_LoginStampCheck", 60);
  EXPECT_TRUE(open());
  Tap("Close", 2);
  Tap("Button_LoginStampCheck", 50);
  EXPECT_TRUE(open()) << "the second look has its own three seconds";
  Frames(60);
  EXPECT_FALSE(open());
}

// A lock set in a swept stone's detail marks that stone's tile in the sweep's result at once.
TEST_F(HomeFlows, ALockSetInASweptStonesDetailMarksItsTile) {
  Veteran(12);
  gm->db.stageData[12].stageBoss.resize(5);
  gm->SD.playerEnergy = 100;
  Arrive(240);
  Tap("Button_SweepButton", 10);
  const int id = HomeManager::ins->stoneDetailIdBOX[0];
  ASSERT_NE(id, kNoStone) << "the sweep gave a stone";
  ASSERT_FALSE(gm->IsStoneLocked(id));
  auto* tile =
      dynamic_cast<widgets::StoneTile*>(Reachable("StoneDetailOpenButton:0")->Children().front().get());
  ASSERT_NE(tile, nullptr);
  EXPECT_FALSE(tile->Look().locked);

  Tap("StoneDetailOpenButton:0", 6);
  EXPECT_EQ(gm->selectedStoneId, id);
  Tap("Button_StoneLockToggle", 4);
  EXPECT_TRUE(gm->IsStoneLocked(id));
  EXPECT_TRUE(tile->Look().locked);
  Tap("Button_StoneLockToggle", 4);
  EXPECT_FALSE(gm->IsStoneLocked(id));
  EXPECT_FALSE(tile->Look().locked);
}

TEST_F(HomeFlows, OpensTheWindowsOfTheHomeTab) {
  Veteran(12);
  gm->SD.playerEnergy = 100;
  gm->PresentAdd(2000300, "Welcome gift");
  gm->PresentAdd(3399999, "Stone gift");
  Arrive(240);
  const char* kButtons[] = {"Button_QuestWindowOpen", "Button_PresentListOpen", "Button_MenuOpen",
                            "Button_VersionInfoOpen", "Button_IconWindowOpen",  "Button_AdChargeOpen"};
  for (const char* name : kButtons) {
    SCOPED_TRACE(name);
    Tap(name, 10);
    Shot(name);
    ASSERT_NE(Reachable("Close"), nullptr) << "a window opened and can be closed";
    Tap("Close", 4);
    EXPECT_NE(Reachable("Button_BattleStart"), nullptr) << "and it closed";
  }
  Tap("Button_SweepButton", 10);
  Shot("sweep");
  EXPECT_EQ(gm->SD.dailySuuBOX[DailyCount::Sweeps], 1);
  Tap("Close", 4);
  Tap("Home_HomeCanvasChange:4", 10);
  Shot("events");
  EXPECT_NE(Reachable("JourneyBattleStart_0_Easy:0"), nullptr);
}

// Each "?" of the home opens its explanation in the player's language, whole, and closes again.
TEST_F(HomeFlows, TheHelpButtonsExplainTheStagesAndTheEventsInEitherLanguage) {
  Veteran(12);
  struct Case {
    const char* tab;
    int topic;
    const char* afterwards;
  };
  const Case kCases[] = {{"Home_HomeCanvasChange:2", HelpTopic::StageSelect, "Button_BattleStart"},
                         {"Home_HomeCanvasChange:4", HelpTopic::EventStages, "JourneyBattleStart_0_Easy:0"}};
  for (int language : {0, 1}) {
    gm->language = language;
    Arrive(240);
    for (const auto& [tab, topic, afterwards] : kCases) {
      SCOPED_TRACE(::testing::Message() << "language " << language << " topic " << topic);
      Tap(tab, 10);
      Tap("HelpButton:" + std::to_string(topic), 10);
      const LanguageTextArea help = HelpTextOf(*gm, topic);
      const std::string& expected = language == 0 ? help.JAP : help.ENG;
      ASSERT_FALSE(expected.empty());
      EXPECT_TRUE(Shows(expected));
      EXPECT_TRUE(ClippedTexts().empty());
      Tap("Close", 6);
      EXPECT_FALSE(Shows(expected));
      EXPECT_NE(Reachable(afterwards), nullptr) << "the screen behind can be used again";
    }
  }
}

}  // namespace
}  // namespace cardfort::testing

namespace cardfort::testing {
namespace {

class HomeWithoutStory : public HomeSceneTest {
 protected:
  bool WithStoryScene() const override { return false; }
};

// A new record's first chapter is a story; without its scene the player stays at home, with a working
// screen, and the chapter stays due.
TEST_F(HomeWithoutStory, ANewRecordComesUpAtHomeAndKeepsTheChapterDue) {
  ASSERT_EQ(gm->SD.finishChapter, 0);
  Arrive(240);
  Shot("new-record");
  EXPECT_EQ(engine->Scenes().CurrentName(), "HomeScene");
  EXPECT_NE(Reachable("Button_BattleStart"), nullptr);
  EXPECT_NE(Reachable("Home_HomeCanvasChange:1"), nullptr);
  EXPECT_EQ(gm->SD.finishChapter, 0);
}

}  // namespace
}  // namespace cardfort::testing

namespace cardfort::testing {
namespace {

class StageGroup : public HomeSceneTest {
 protected:
  // The open chest's window ends a margin below its last row, with no empty band.
  void ExpectTheChestWindowFitsItsRows() {
    engine::Node* window = engine->Scenes().Current()->Find("chestResultWindow");
    ASSERT_NE(window, nullptr);
    if (!window->ActiveSelf()) return;
    float lowest = 0;
    int rows = 0;
    for (int k = 0; k < 5; ++k) {
      engine::Node* row = window->Find("chestResultObj:" + std::to_string(k));
      if (row == nullptr || !row->ActiveSelf()) continue;
      lowest = std::max(lowest, row->CanvasRect().y + row->CanvasRect().h);
      ++rows;
    }
    ASSERT_GT(rows, 0) << "an open chest shows what it gave";
    const engine::Rect frame = window->Find("Frame")->CanvasRect();
    EXPECT_GT(frame.y + frame.h, lowest) << "the frame holds its rows";
    EXPECT_LT(frame.y + frame.h - lowest, 40) << rows << " rows in a frame of height " << frame.h;
  }
};

// The first group cleared with three stars everywhere: opening its fifteen chests by taps, stage by
// stage from the last one down, opens stage 6 at the last chest and centres it.
TEST_F(StageGroup, OpeningTheFifteenChestsOpensTheNextGroup) {
  PastTheTutorials();
  gm->SD.finishStage = 5;
  for (int place = 0; place < 5; ++place) gm->SD.finishStageStarBOX[place] = 3;
  Arrive(240);
  ASSERT_EQ(gm->battleStage, 5);
  const int64_t coins = gm->SD.myMoney_Long;
  for (int stage = 5; stage >= 1; --stage) {
    SCOPED_TRACE(stage);
    if (stage < 5) Tap("StageUpDownButton:false", 12);
    ASSERT_EQ(gm->battleStage, stage);
    for (int chest = 0; chest < 3; ++chest) {
      Tap("StageChestOpenButton:" + std::to_string(chest), 10);
      ExpectTheChestWindowFitsItsRows();
      if (Reachable("Close") != nullptr) Tap("Close", 6);
    }
  }
  Frames(30);
  Shot("next-group-open");
  EXPECT_EQ(gm->battleStage, 6);
  EXPECT_NE(Reachable("Button_BattleStart"), nullptr);
  EXPECT_GT(gm->SD.myMoney_Long, coins) << "the chests paid";
}

}  // namespace
}  // namespace cardfort::testing
