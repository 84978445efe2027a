#include <fmt/format.h>
#include <fmt/ranges.h>

#include "home/home_scene_fixture.h"

namespace cardfort::testing {
namespace {

// A window of the home and the taps that open it from the home tab. The screens that other parts of the
// game host in the home's tabs are looked at for reaching only: their texts are their own.
struct Stop {
  const char* name;
  std::vector<const char*> taps;
  bool hosted = false;
};

const Stop kStops[] = {
    {"home", {}},
    {"quests-day", {"Button_QuestWindowOpen"}},
    {"quests-period", {"Button_QuestWindowOpen", "Button_QuestTabChange:1"}},
    {"quests-achievements", {"Button_QuestWindowOpen", "Button_QuestTabChange:2"}},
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
    {"stage-info", {"Button_StageInfoOpen"}},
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
  gm->SD.finishChapter = static_cast<int>(gm->db.tutorialData.size()) - 1;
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
