/*
 * Drives the roster screen as a player would, by tapping buttons by name and letting frames pass
 * between taps. RosterScreen builds the screen in a scene and counts the music pauses and resumes
 * it asks for; RosterLook repeats that with the game's own content and takes pictures in both
 * languages. Saved values are written straight into the game manager, and HomeInit_Minion has to
 * run after them so that the lists are built from the new values. Window taps must follow the
 * order in which windows lie over each other.
 */
#include <fstream>
#include <sstream>

#include "collection/roster/minion_manager.h"
#include "collection_fixture.h"
#include "widgets/window.h"

namespace cardfort::testing {
namespace {

// Reads the game's own label file. If it cannot be opened, the stream stays empty and
// LoadMinionLabels receives an empty text.
roster::MinionLabels Labels() {
  std::ifstream file(std::string(CARDFORT_ASSET_ROOT) + "/data/MinionManager.json");
  std::stringstream text;
  text << file.rdbuf();
  return roster::LoadMinionLabels(text.str());
}

class RosterScreen : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    // The links are set before the screen is added, so it has them from the start.
    context->links.pauseMusic = [this] { ++musicPauses; };
    context->links.resumeMusic = [this] { ++musicResumes; };
    screen = &scene().Add<MinionManager>(context, Labels());
    screen->HomeStartInit_Minion();
    gm->SD.playerLevelSD = 3;
    screen->HomeInit_Minion();
    Frames(2);
  }
  void Open(int mode, int kind) {
    screen->Button_SubTitle(mode);
    // A fatal assertion in a helper leaves only the helper, so a caller that must stop as well
    // wraps the call in ASSERT_NO_FATAL_FAILURE.
    ASSERT_TRUE(Tap(fmt::format("Button_MinionDetailOpen:{}", kind)));
  }
  const std::string& Text(int n) const { return context->texts.Get(n, gm->language); }
  // The scene holds the screen and this pointer only refers to it, so it must be replaced whenever
  // the screen is destroyed and built again.
  MinionManager* screen = nullptr;
  int musicPauses = 0, musicResumes = 0;
};

// The detail window is the tallest of the roster's: on every screen shape it stands whole between the
// home's header and tab bar, which are drawn over the screen and would hide its title and close button.
TEST_F(RosterScreen, TheDetailWindowStandsBetweenTheHeaderAndTheTabBar) {
  const engine::Vec2 shapes[] = {{540, 960}, {720, 960}, {540, 1200}};
  // These are canvas units, the same as CanvasRect and CanvasSize below, and not pixels of the
  // screen shape.
  constexpr float kHeader = 116, kTabBar = 92;
  for (engine::Vec2 shape : shapes) {
    SCOPED_TRACE(fmt::format("{}x{}", shape.x, shape.y));
    engine->SetScreen(static_cast<int>(shape.x), static_cast<int>(shape.y));
    Frames(2);
    ASSERT_NO_FATAL_FAILURE(Open(MinionManager::Mode::Monsters, 0));
    // The frame is measured only after the opened window has had time to settle.
    Frames(15);
    auto* window = dynamic_cast<widgets::Window*>(screen->Find("minionDetailWindow"));
    ASSERT_NE(window, nullptr);
    const engine::Rect frame = window->Frame().CanvasRect();
    const engine::Vec2 canvas = engine->CanvasSize();
    EXPECT_GE(frame.y, kHeader);
    EXPECT_LE(frame.y + frame.h, canvas.y - kTabBar);
    EXPECT_GE(frame.x, 0);
    EXPECT_LE(frame.x + frame.w, canvas.x);
    // The window has to go before the next shape, since the next round opens it again from the
    // list.
    ASSERT_TRUE(Tap("Close"));
  }
}

// The game's content, looked at in both languages.
class RosterLook : public RosterScreen {
 protected:
  Content MakeContent() override { return GameContent(); }
};

TEST_F(RosterLook, ListsDetailsAndWindowsInBothLanguages) {
  for (int language : {0, 1}) {
    // The home builds its screens in the language of the day.
    gm->language = language;
    screen->Destroy();
    // The new context takes over the old links, so the music counters run on across both
    // languages.
    context = MakeCollectionContext(*engine, *gm, context->links);
    screen = &scene().Add<MinionManager>(context, Labels());
    Frames(1);
    gm->SD.monPaperBOX_SD[0] = 60;
    // Level 10 is the last one before a rank-up; with the papers and coins set here, the upgrade
    // tapped below starts the show.
    gm->SD.monLevelBOX_SD[0] = 10;
    gm->SD.monLevelBOX_SD[6] = 12;
    gm->SD.myMoney_Long = 5000;
    gm->SD.finishStage = 12;
    for (int s : {0, 1, 2, 4, 6}) gm->SD.subMonBoolBOX_SD[s] = true;
    gm->SD.subMonNumBOX_SD = {1, 999};
    gm->SD.subMonLevelBOX_SD[1] = 20;
    gm->SD.subMonPaperBOX_SD[1] = 100;
    gm->SD.playerLevelSD = 7;
    screen->HomeInit_Minion();
    Frames(3);
    std::string suffix = language == 0 ? "-ja" : "-en";
    Shot("roster-monsters" + suffix);
    ASSERT_TRUE(Tap("Button_MinionDetailOpen:6"));
    Frames(12);
    Shot("roster-detail-snowmon" + suffix);
    ASSERT_TRUE(Tap("Close"));
    ASSERT_TRUE(Tap("Button_MinionDetailOpen:0"));
    Frames(12);
    Shot("roster-detail" + suffix);
    ASSERT_TRUE(Tap("Button_FormaitionOpen"));
    Frames(10);
    Shot("roster-formation" + suffix);
    ASSERT_TRUE(Tap("Button_FormaitionChange:2"));
    // The formation is saved by the tap itself, before the window closes.
    EXPECT_EQ(gm->SD.monFormationBOX_SD[0], 2);
    ASSERT_TRUE(Tap("Close"));
    ASSERT_TRUE(Tap("Button_UpgradeMinion"));
    Frames(20);
    Shot("roster-rank-up" + suffix);
    EXPECT_TRUE(screen->RankUpShowing());
    // The show must have run out before Close is tapped: it is still up after 20 frames and gone
    // 90 frames later.
    Frames(90);
    EXPECT_FALSE(screen->RankUpShowing());
    ASSERT_TRUE(Tap("Close"));
    ASSERT_TRUE(Tap("Button_SubTitle:1"));
    Frames(3);
    Shot("roster-submonsters" + suffix);
    ASSERT_TRUE(Tap("Button_MinionDetailOpen:1"));
    Frames(12);
    Shot("roster-sub-detail" + suffix);
    ASSERT_TRUE(Tap("Button_PartyWindowOpen"));
    Frames(10);
    Shot("roster-party" + suffix);
    // The party window was opened from the detail window, so the first tap closes the party and
    // the second the detail.
    ASSERT_TRUE(Tap("Close"));
    ASSERT_TRUE(Tap("Close"));
    ASSERT_TRUE(Tap("Button_PartyChangeOn"));
    ASSERT_TRUE(Tap("Button_SubChange_Party:1"));
    Frames(3);
    Shot("roster-party-change" + suffix);
    // While the party is being changed, this button puts entry 4 into the chosen slot 1 instead of
    // opening its details, turning {1, 999} into {1, 4}.
    ASSERT_TRUE(Tap("Button_MinionDetailOpen:4"));
    EXPECT_EQ(gm->SD.subMonNumBOX_SD, (std::vector<int>{1, 4}));
    ASSERT_TRUE(Tap("Button_PartyChangeFinish"));
  }
  // One rank-up show in each of the two languages.
  EXPECT_EQ(musicPauses, 2);
  EXPECT_EQ(musicResumes, 2);
}

}  // namespace
}  // namespace cardfort::testing
