#include <set>

#include "core/monster_levels.h"
#include "home/home_scene_fixture.h"
#include "home/journey_rules.h"

namespace cardfort::testing {
namespace {

class EventStages : public HomeSceneTest {
 protected:
  void Player() {
    PastTheTutorials();
    gm->SD.finishStage = 60;
    gm->SD.playerEnergy = 200;
  }
  static engine::Node* Named(engine::Node& under, const std::string& name) {
    if (under.Name() == name) return &under;
    for (auto& child : under.Children())
      if (engine::Node* found = Named(*child, name)) return found;
    return nullptr;
  }
  // Whether the events tab shows the panel open, without a cover; the tap itself then checks that the
  // start button is in reach.
  bool Offers(int panel) {
    // The day's first arrival shows its login stamp first.
    for (int wait = 0; wait < 10 && home().NowCanvas() != HomeTab::Events &&
                       Reachable("Home_HomeCanvasChange:4") == nullptr;
         ++wait) {
      if (Reachable("Close") != nullptr) Tap("Close", 6);
      Frames(15);
    }
    if (home().NowCanvas() != HomeTab::Events) Tap("Home_HomeCanvasChange:4", 10);
    engine::Node* root = Named(home(), "j_StagePanelBOX:" + std::to_string(panel));
    if (root == nullptr || !root->ActiveInHierarchy()) return false;
    engine::Node* cover = Named(*root, "j_BlockObjBOX");
    return cover == nullptr || !cover->ActiveSelf();
  }
};

// Over four October Sundays and a Silver Week day every one of the fifteen event stages is offered and
// starts by taps: the battle is an event battle of that stage, paid with its energy.
TEST_F(EventStages, EachStartsOnADayItIsOffered) {
  const char* kDays[] = {"2026-09-21T03:00:00Z", "2026-10-04T03:00:00Z", "2026-10-11T03:00:00Z",
                         "2026-10-18T03:00:00Z", "2026-10-25T03:00:00Z"};
  std::set<int> started;
  for (const char* day : kDays) {
    backend.now = day;
    // One arrival finds the day's next stage not yet started; a start leaves for the battle, so the
    // next one needs a new arrival.
    for (bool more = true; more;) {
      more = false;
      Player();
      Arrive(90);
      for (int panel = 0; panel < kEventPanels && !more; ++panel) {
        if (started.count(panel) != 0 || !Offers(panel)) continue;
        SCOPED_TRACE(panel);
        const int energy = gm->SD.playerEnergy;
        Tap("JourneyBattleStart_0_Easy:" + std::to_string(panel), 6);
        if (panel == EventPanel::Paper) {  // the paper stage asks for its monster first
          Tap("PaperBind_SelectMonster:0", 4);
          Tap("PaperBind_BattleStart", 6);
        }
        ASSERT_EQ(engine->Scenes().CurrentName(), "BattleScene") << day;
        EXPECT_EQ(gm->battleMode, 1);
        EXPECT_EQ(gm->battleStage, panel);
        EXPECT_LT(gm->SD.playerEnergy, energy);
        started.insert(panel);
        more = true;
      }
    }
  }
  EXPECT_EQ(started.size(), static_cast<size_t>(kEventPanels));
  for (int panel = 0; panel < kEventPanels; ++panel) EXPECT_EQ(started.count(panel), 1u) << panel;
}

}  // namespace
}  // namespace cardfort::testing

namespace cardfort::testing {
namespace {

class PaperStage : public HomeSceneTest {};

// The paper stage's window offers each kind the player has, in the picture of its present rank.
TEST_F(PaperStage, OffersTheKindsThePlayerHasInTheirPresentPictures) {
  PastTheTutorials();
  gm->SD.finishStage = 12;
  gm->SD.playerLevelSD = 3;
  gm->SD.monLevelBOX_SD[1] = 25;  // past its first rank-up
  MonsterLevelInsert(*gm);        // as the game does when it applies a record
  Arrive(300);
  while (Reachable("Close") != nullptr) Tap("Close", 8);
  Tap("Home_HomeCanvasChange:4", 10);
  Tap("JourneyBattleStart_0_Easy:12", 10);
  for (int kind = 0; kind < 12; ++kind) {
    SCOPED_TRACE(kind);
    const std::string button = "PaperBind_SelectMonster:" + std::to_string(kind);
    ASSERT_EQ(Reachable(button) != nullptr, kind < 3);
    if (kind >= 3) continue;
    engine::Node* node = Reachable(button);
    engine::Image* picture = nullptr;
    for (engine::Node* n : engine->DrawOrder())
      for (engine::Node* up = n; up != nullptr && picture == nullptr; up = up->Parent())
        if (up == node && n->Name() == "jp_MonImageBOX") picture = dynamic_cast<engine::Image*>(n);
    ASSERT_NE(picture, nullptr);
    const std::string& expected = gm->db.MD[kind].nowSprite.name;
    ASSERT_FALSE(expected.empty());
    EXPECT_EQ(picture->GetTexture(), assets->Picture(expected)) << expected;
  }
  EXPECT_NE(gm->db.MD[1].nowSprite.name.back(), '0') << "kind 1 shows a higher rank's picture";
}

}  // namespace
}  // namespace cardfort::testing
