#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <ctime>
#include <vector>

#include "home/home_scene_fixture.h"

namespace cardfort::testing {
namespace {

// A window of the home and the taps that open it from the home tab. The screens that other parts of the
// game host in the home's tabs are looked at for reaching only: their texts are their own.
struct Stop {
  const char* name;
  std::vector<const char*> taps;
  bool hosted = false;
  // Texts that the window shows in English and only there: in Japanese they read in Japanese.
  std::vector<const char*> english = {};
};

const Stop kStops[] = {
    {"home", {}},
    {"quests-day", {"Button_QuestWindowOpen"}},
    {"quests-achievements", {"Button_QuestWindowOpen", "Button_QuestTabChange:1"}},
    {"quests-period", {"Button_QuestWindowOpen", "Button_QuestTabChange:2"}},
    {"presents", {"Button_PresentListOpen"}},
    {"login-stamps", {"Button_LoginStampCheck"}},
    {"bonus-charge", {"Button_AdChargeOpen"}},
    {"menu", {"Button_MenuOpen"}},
    {"menu-story", {"Button_MenuOpen", "Button_Menu_StoryOpen"}},
    {"menu-tutorials", {"Button_MenuOpen", "Button_Menu_TutorialOpen"}},
    {"menu-code", {"Button_MenuOpen", "Button_SecretOpen"}},
    {"menu-delete", {"Button_MenuOpen", "Button_DeleteWindowOpen"}},
    {"news", {"Button_VersionInfoOpen"}},
    {"community", {"Button_DiscordOpen"}},
    {"icon", {"Button_IconWindowOpen"}},
    {"stage-info", {"Button_StageInfoOpen"}, false, {"Normal", "Good", "Rare", "Epic", "Legend"}},
    {"stage-chest", {"StageUpDownButton:false", "StageChestOpenButton:0"}},
    {"sweep", {"Button_SweepButton"}},
    {"tab-shop", {"Home_HomeCanvasChange:0"}, true},
    {"tab-equip", {"Home_HomeCanvasChange:1"}, true},
    {"tab-monsters", {"Home_HomeCanvasChange:3"}, true},
    {"tab-events", {"Home_HomeCanvasChange:4"}},
};

class HomeTour : public HomeSceneTest, public ::testing::WithParamInterface<int> {};

// Every window of the home is reached by taps, shows its texts whole in the language played, and closes.
TEST_P(HomeTour, EveryWindowOpensFitsItsTextsAndCloses) {
  gm->language = GetParam();
  PastTheTutorials();
  gm->SD.finishStage = 17;
  gm->SD.finishStageStarBOX[2] = 2;  // stage 17: two stars, so its first chest waits
  gm->SD.playerEnergy = 100;
  gm->SD.myMoney_Long = 128400;
  gm->SD.myJem = 3150;
  gm->SD.discordInvitationShown = true;
  gm->PresentAdd(2000300, "Welcome gift");
  gm->PresentAdd(1001000, "Coins");
  Arrive(240);
  const std::string lang = GetParam() == 0 ? "ja" : "en";
  for (const Stop& stop : kStops) {
    SCOPED_TRACE(stop.name);
    for (const char* tap : stop.taps) Tap(tap, 12);
    Shot(lang + "-" + stop.name);
    std::vector<std::string> clipped = stop.hosted ? std::vector<std::string>{} : ClippedTexts();
    EXPECT_TRUE(clipped.empty()) << "cut off: " << fmt::format("{}", fmt::join(clipped, " | "));
    for (const char* text : stop.english) EXPECT_EQ(Shows(text), lang == "en") << text;
    // Close what opened, the top window first, or go back to the home tab.
    while (Reachable("Close") != nullptr) Tap("Close", 8);
    if (Reachable("Home_HomeCanvasChange:2") != nullptr) Tap("Home_HomeCanvasChange:2", 8);
    ASSERT_NE(Reachable("Button_BattleStart"), nullptr) << "back on the home tab";
  }
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, HomeTour, ::testing::Values(0, 1),
                         [](const auto& info) { return info.param == 0 ? "Japanese" : "English"; });

}  // namespace
}  // namespace cardfort::testing

namespace cardfort::testing {
namespace {

// Whether the text holds kana or kanji.
bool HasJapanese(const std::string& text) {
  // In UTF-8, U+3040 to U+30FF (kana) begin e3 81 to e3 83, and U+4E00 to U+9FFF (kanji) e4 to e9.
  for (std::size_t i = 0; i + 1 < text.size(); ++i) {
    const auto lead = static_cast<unsigned char>(text[i]);
    if (lead < 0xe3 || lead > 0xe9) continue;
    const auto next = static_cast<unsigned char>(text[i + 1]);
    if (lead >= 0xe4 || (next >= 0x81 && next <= 0x83)) return true;
  }
  return false;
}

class LanguageChange : public HomeSceneTest {};

// The menu's language buttons change the language while the home lives, and every label of the home and
// of the screens in its tabs follows, down to the windows opened afterwards.
TEST_F(LanguageChange, RelabelsTheWholeHome) {
  gm->language = 0;
  PastTheTutorials();
  gm->SD.finishStage = 17;
  gm->SD.discordInvitationShown = true;
  auto japanese = [this] {
    std::vector<std::string> found;
    engine->DrawFrame();
    for (engine::Node* node : engine->DrawOrder()) {
      auto* label = dynamic_cast<engine::Label*>(node);
      if (label != nullptr && label->ActiveInHierarchy() && HasJapanese(label->Text()))
        found.push_back(label->Text());
    }
    return fmt::format("{}", fmt::join(found, " | "));
  };
  Arrive(240);
  ASSERT_NE(japanese(), "") << "the home starts in Japanese";
  Tap("Button_MenuOpen", 12);
  Tap("LangChangeButton_ENG", 90);
  ASSERT_EQ(gm->language, 1);
  ASSERT_NE(Reachable("Button_BattleStart"), nullptr) << "back on the home tab";
  EXPECT_EQ(japanese(), "") << "on the home tab";
  const char* kPlaces[] = {"Home_HomeCanvasChange:0", "Home_HomeCanvasChange:1", "Home_HomeCanvasChange:3",
                           "Home_HomeCanvasChange:4", "Home_HomeCanvasChange:2", "Button_QuestWindowOpen"};
  for (const char* place : kPlaces) {
    Tap(place, 12);
    EXPECT_EQ(japanese(), "") << "after " << place;
  }
  Tap("Close", 8);
  Tap("Button_MenuOpen", 12);
  Tap("LangChangeButton_JAP", 90);
  EXPECT_EQ(gm->language, 0);
  EXPECT_NE(Reachable("Button_BattleStart"), nullptr) << "and back";
}

}  // namespace
}  // namespace cardfort::testing

namespace cardfort::testing {
namespace {

// The processor time that this thread has spent, in seconds: what a frame costs, whatever else the
// machine is doing at the same time.
double ThreadSeconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// The processor time of a run of frames.
struct FrameTimes {
  std::vector<double> seconds;
  void Add(double s) { seconds.push_back(s); }
  double Dearest() const { return seconds.empty() ? 0 : *std::max_element(seconds.begin(), seconds.end()); }
  double Median() const {
    if (seconds.empty()) return 0;
    std::vector<double> sorted = seconds;
    std::nth_element(sorted.begin(), sorted.begin() + static_cast<std::ptrdiff_t>(sorted.size() / 2),
                     sorted.end());
    return sorted[sorted.size() / 2];
  }
};

class LongLists : public HomeSceneTest {
 protected:
  void SetUp() override {
    HomeSceneTest::SetUp();
    PastTheTutorials();
    gm->SD.finishStage = 17;
    gm->SD.discordInvitationShown = true;
  }
  // The work of each of thirty frames of the screen as it stands, drawing included.
  FrameTimes FramesStandingStill() {
    FrameTimes times;
    for (int i = 0; i < 30; ++i) {
      double before = ThreadSeconds();
      engine->RunFrame(engine::Engine::kFrameSeconds);
      engine->DrawFrame();
      times.Add(ThreadSeconds() - before);
    }
    return times;
  }
  // Drags the list that holds the control from its bottom to its top and back, a finger's pace a frame,
  // and answers each frame's work, drawing included.
  FrameTimes FramesWhileScrolling(const std::string& control) {
    engine->DrawFrame();
    engine::ScrollView* list = nullptr;
    for (engine::Node* node : engine->DrawOrder())
      if (node->Name() == control)
        for (engine::Node* up = node->Parent(); up != nullptr && list == nullptr; up = up->Parent())
          list = dynamic_cast<engine::ScrollView*>(up);
    EXPECT_NE(list, nullptr) << control << " stands in a list";
    if (list == nullptr) return {};
    engine::Rect box = list->CanvasRect();
    const float x = box.x + box.w / 2, low = box.y + box.h - 10, high = box.y + 10;
    FrameTimes times;
    auto frame = [&] {
      double before = ThreadSeconds();
      engine->RunFrame(engine::Engine::kFrameSeconds);
      engine->DrawFrame();
      times.Add(ThreadSeconds() - before);
    };
    for (int sweep = 0; sweep < 6; ++sweep) {
      const float from = sweep % 2 == 0 ? low : high, to = sweep % 2 == 0 ? high : low;
      engine->Press({x, from});
      frame();
      for (int step = 1; step <= 20; ++step) {
        engine->Move({x, from + (to - from) * step / 20.0f});
        frame();
      }
      engine->Release({x, to});
      for (int rest = 0; rest < 10; ++rest) frame();
    }
    return times;
  }
};

// A frame lasts 1/30 s; a frame whose work took longer would be dropped.
constexpr double kFrameBudget = 1.0 / 30;

// Frame times mean something only in the plain, optimised build.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kSanitized = true;
#else
constexpr bool kSanitized = false;
#endif

TEST_F(LongLists, AFullStoneListScrollsWithoutADroppedFrame) {
  if (kSanitized) GTEST_SKIP() << "measured in the plain build";
  for (int part = 0; part < 6; ++part)
    for (int rarity = 0; rarity < 7; ++rarity)
      for (int kind = 0; kind < 25; ++kind) gm->SD.stoneInventory[part * 1000 + rarity * 100 + kind] = 3;
  Arrive(240);
  Tap("Home_HomeCanvasChange:1", 12);
  EXPECT_LT(FramesWhileScrolling("StoneList_Select:0").Dearest(), kFrameBudget);
}

TEST_F(LongLists, AHundredPullResultScrollsWithoutADroppedFrame) {
  if (kSanitized) GTEST_SKIP() << "measured in the plain build";
  gm->SD.myJem = 100'000;
  Arrive(240);
  Tap("Home_HomeCanvasChange:0", 12);
  Tap("G_HundredPullButton", 12);
  Tap("G_PullYesButton", 40);
  Tap("G_StartButton", 900);
  ASSERT_NE(Reachable("G_StoneDetailOpenButton:0"), nullptr) << "the stones are listed";
  RevealControl("G_StoneDetailOpenButton:99");
  ASSERT_NE(Reachable("G_StoneDetailOpenButton:99"), nullptr) << "all hundred of them";
  // The results stand over the lake of the show, whose full-screen layers cost the same whether the list
  // moves or not; the rows out of view cost nothing, so scrolling adds no work to a frame (drawing all
  // hundred rows took about twice the frame). The typical frames are compared, since a busy machine makes
  // single frames spike, and the margin grows with the frame standing still.
  const double still = FramesStandingStill().Median();
  const FrameTimes scrolling = FramesWhileScrolling("G_StoneDetailOpenButton:99");
  EXPECT_LT(scrolling.Median(), still * 1.25 + kFrameBudget / 4);
  EXPECT_LT(scrolling.Dearest(), kFrameBudget);
}

}  // namespace
}  // namespace cardfort::testing
