#include "home/home_scene_fixture.h"

#include "home/counters.h"

namespace cardfort::testing {
namespace {

class HomeScreen : public HomeSceneTest {
 protected:
  // A player past the opening chapters, so that nothing routes away.
  void Veteran(int finishStage) {
    gm->SD.finishChapter = static_cast<int>(gm->db.tutorialData.size()) - 1;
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

}  // namespace
}  // namespace cardfort::testing
