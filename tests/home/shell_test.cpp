#include <optional>

#include "core/counters.h"
#include "core/hooks.h"
#include "engine/ui/input_field.h"
#include "home/home_monster.h"
#include "home/home_scene_fixture.h"
#include "home/home_text.h"

namespace cardfort::testing {
namespace {

class RecordedSounds : public UiSounds {
 public:
  std::vector<int> played;
  void PlaySE3_UI(int number) override { played.push_back(number); }
  void VolumeCheck() override {}
};

// The home with the game's hidden codes and a record of the interface sounds played.
class Shell : public HomeSceneTest {
 protected:
  void SetUp() override {
    HomeSceneTest::SetUp();
    gm->hooks.sounds = &sounds;
    HomeScene::Wire().setup = [] {
      HomeManager::Setup setup;
      setup.codes.progressCode = "GlimvaneTrio7";
      setup.codes.giftCode = "Tivra38";
      return setup;
    };
  }
  void TearDown() override {
    HomeScene::Wire().setup = nullptr;
    gm->hooks.sounds = nullptr;
    HomeSceneTest::TearDown();
  }
  void Veteran(int finishStage) {
    PastTheTutorials();
    gm->SD.finishStage = finishStage;
    gm->SD.discordInvitationShown = true;
  }
  // Arrives and closes what the day's first arrival opens by itself.
  void ArriveAndSettle() {
    Arrive(240);
    while (Reachable("Close") != nullptr) Tap("Close", 8);
  }
  engine::Node* Named(const std::string& name) {
    engine->DrawFrame();
    for (engine::Node* node : engine->DrawOrder())
      if (node->Name() == name) return node;
    return nullptr;
  }
  std::string LabelText(const std::string& name) {
    auto* label = dynamic_cast<engine::Label*>(Named(name));
    return label != nullptr ? label->Text() : "<no label " + name + ">";
  }
  // The toast, while it shows.
  std::string Toast() {
    engine::Node* toast = Named("popUpTextObj");
    return toast != nullptr && toast->ActiveSelf() ? LabelText("popUpText") : "";
  }
  void EnterCode(const std::string& code) {
    dynamic_cast<engine::InputField*>(Named("secretInputField"))->SetText("");
    Tap("secretInputField");
    engine->TypeText(code);
    Frames(1);
    sounds.played.clear();
    Tap("Button_SecretCheck");
  }
  int LastSound() const { return sounds.played.empty() ? -1 : sounds.played.back(); }

  RecordedSounds sounds;
};

// The gift code is accepted once a record, on a server time before its end; the window stays open for
// another try.
TEST_F(Shell, TheGiftCodeIsTakenOnceAndOnlyBeforeItsEnd) {
  struct Try {
    const char* time = "";  // empty: no server time
    bool usedBefore = false;
    const char* code = "";
    std::optional<int> toast;  // none: no pop-up
    bool gift = false;
  };

  const Try kTries[] = {
      {"2027-07-26T23:59:59Z", false, "tivra38", std::nullopt, false},  // exactly, with its case
      {"", false, "Tivra38", HomeText::NoServerTime, false},
      {"2027-07-27T00:00:00Z", false, "Tivra38", HomeText::CodeExpired, false},
      {"2027-07-26T23:59:59Z", false, "Tivra38", HomeText::CodeAccepted, true},
      {"2027-07-26T23:59:59Z", true, "Tivra38", HomeText::CodeUsed, false},
  };
  Veteran(12);
  backend.now = "2027-07-26T12:00:00Z";
  ArriveAndSettle();
  Tap("Button_MenuOpen", 10);
  Tap("Button_SecretOpen", 10);
  engine::Node* field = Named("secretInputField");
  ASSERT_NE(field, nullptr);
  auto* prompt = dynamic_cast<engine::Label*>(field->Children().front().get());
  ASSERT_NE(prompt, nullptr);
  EXPECT_EQ(prompt->Text(), home().Text(HomeText::EnterCode)) << "the empty field prompts for a code";
  Frames(90);  // no toast of the arrival is left; each later one shows the newest text
  for (const Try& t : kTries) {
    SCOPED_TRACE(std::string(t.time) + " " + t.code);
    backend.now = t.time;
    gm->SD.onceItemBOX[OnceItem::GiftCode] = t.usedBefore;
    const std::size_t presents = gm->SD.presentItemID.size();
    EnterCode(t.code);
    EXPECT_EQ(LastSound(), t.gift ? UiSound::Good : UiSound::Bad);
    EXPECT_EQ(Toast(), t.toast ? home().Text(*t.toast) : "");
    EXPECT_EQ(gm->SD.presentItemID.size(), presents + (t.gift ? 1 : 0));
    EXPECT_NE(Reachable("Button_SecretCheck"), nullptr) << "the window stays open";
  }
  ASSERT_FALSE(gm->SD.presentItemID.empty());
  EXPECT_EQ(gm->SD.presentItemID.back(), 2005000);
  EXPECT_EQ(gm->SD.presentMsg.back(), "0.5 " + gm->PresentText(5));
  EXPECT_EQ(gm->SD.presentDeleteTime.back(), 20270727);
  EXPECT_TRUE(gm->SD.onceItemBOX[OnceItem::GiftCode]);
  EXPECT_TRUE(home().Badges().lit[Badge::PresentButton]);
}

TEST_F(Shell, TheProgressCodeSetsTheProgressBackAndLeavesForTheTitle) {
  Veteran(30);
  ArriveAndSettle();
  Tap("Button_MenuOpen", 10);
  Tap("Button_SecretOpen", 10);
  EnterCode("GlimvaneTrio7");
  EXPECT_EQ(LastSound(), UiSound::Good);
  EXPECT_EQ(gm->SD.finishChapter, 15);
  EXPECT_EQ(gm->SD.finishStage, 7);
  Frames(10);
  EXPECT_EQ(engine->Scenes().CurrentName(), "TitleScene");
}

// A home tutorial pays its gift once a record. A chapter whose lesson the player has already done shows
// its second text and finishes at once; replayed from the menu it pays nothing and shows its lesson.
TEST_F(Shell, AHomeTutorialGivesItsGiftOnceAndFinishesAtOnceWhenAlreadyDone) {
  gm->SD.finishChapter = 12;
  gm->SD.finishStage = 4;  // chapter 13 is due
  gm->SD.batchCount = 2;
  gm->SD.onceBOX[OnceFlag::GiftChapter11] = true;  // chapter 11's stone came when it was played
  const int stones = gm->GetStoneCount(0);
  Arrive(400);
  const EventDB& merge = gm->db.tutorialData[13];
  EXPECT_EQ(gm->GetStoneCount(0), stones + 5);
  EXPECT_EQ(LabelText("tutorialTextBOX:1"), gm->ReturnTextArea(merge.description[1]));
  EXPECT_EQ(gm->SD.finishChapter, 13);
  while (Reachable("Close") != nullptr) Tap("Close", 8);

  struct Replay {
    int row;  // in the menu's tutorial list
    int chapter;
  };
  for (Replay replay : {Replay{3, 13}, Replay{1, 11}}) {
    SCOPED_TRACE(replay.chapter);
    Tap("Button_MenuOpen", 10);
    Tap("Button_Menu_TutorialOpen", 10);
    Tap("Button_Menu_TutorialGoPlay:" + std::to_string(replay.row), 10);
    const EventDB& chapter = gm->db.tutorialData[replay.chapter];
    EXPECT_EQ(LabelText("tutorialTextBOX:0"), gm->ReturnText(chapter.title));
    EXPECT_EQ(LabelText("tutorialTextBOX:1"), gm->ReturnTextArea(chapter.description[0]))
        << "a finished chapter is not taken for done again";
    EXPECT_EQ(gm->GetStoneCount(0), stones + 5) << "no second gift";
    EXPECT_EQ(gm->SD.finishChapter, 13);
    while (Reachable("Close") != nullptr) Tap("Close", 8);
  }
}

// A chapter of the review asks for a review and is finished at once, with no tutorial window.
TEST_F(Shell, TheReviewChapterAsksOnceAndFinishes) {
  gm->SD.finishChapter = 14;
  gm->SD.finishStage = 7;  // chapter 15
  Arrive(400);
  EXPECT_EQ(gm->SD.finishChapter, 15);
  EXPECT_EQ(LabelText("homeTextBOX:5"), home().Text(HomeText::Review15Body));
  engine::Node* tutorial = Named("tutorialWindow");
  EXPECT_TRUE(tutorial == nullptr || !tutorial->ActiveInHierarchy()) << "no tutorial window";
  Tap("Button_PopUpReview", 8);
  EXPECT_TRUE(gm->SD.onceBOX[OnceFlag::StorePageFromReview]);
  EXPECT_EQ(Reachable("Button_PopUpReview"), nullptr) << "the review window closed";
}

// The news shows its newest entry first, skips blank ones, and its badge goes out once the window was
// opened; a tab already shown, here or in the bottom bar, answers with no sound.
TEST_F(Shell, TheNewsListsTheNewestFirstAndPutsItsBadgeOut) {
  Veteran(12);
  gm->SD.infoCheckVersion = "1.000";
  gm->db.requestOpenVersionNum = "1.035";
  gm->db.noticeInfoBOX.clear();
  gm->db.versionInfoBOX = {{"一", "first"}, {" \n", " \n"}, {"三", "third"}};
  ArriveAndSettle();
  EXPECT_TRUE(home().Badges().lit[Badge::NewsButton]);

  sounds.played.clear();
  Tap("Home_HomeCanvasChange:2", 4);
  EXPECT_TRUE(sounds.played.empty()) << "the home tab is already shown";

  Tap("Button_VersionInfoOpen", 10);
  EXPECT_EQ(LabelText("homeTextBOX:9"), "現在、掲載情報はありません。");
  EXPECT_FALSE(home().Badges().lit[Badge::NewsButton]);
  Tap("Button_InfoTabChange:1", 6);
  const std::string rule = "----------------------------------------\n";
  EXPECT_EQ(LabelText("homeTextBOX:9"), rule + "三\n" + rule + "一\n" + rule);
  sounds.played.clear();
  Tap("Button_InfoTabChange:1", 6);
  EXPECT_TRUE(sounds.played.empty()) << "the updates tab is already shown";
}

// The home's toast raised just before a window opens does not stay over that window's card.
TEST_F(Shell, TheToastMovesOffAWindowThatOpensWhileItShows) {
  Veteran(12);
  ArriveAndSettle();
  home().PopUpText("Not enough gems");
  Frames(2);
  Tap("Button_AdChargeOpen", 12);
  ASSERT_EQ(Toast(), "Not enough gems");
  engine::Node* back = Named("popUpTextObj")->Find("Back");
  engine::Node* frame = Named("homeWindowBOX:2")->Find("Frame");
  ASSERT_NE(back, nullptr);
  ASSERT_NE(frame, nullptr);
  EXPECT_FALSE(back->CanvasRect().Intersects(frame->CanvasRect()))
      << back->CanvasRect().y << " against " << frame->CanvasRect().y;
}

// A monster on the home's hill turns back near the edges and never steps beyond them.
TEST(HomeMonsters, TurnBackNearTheEdgesAndStopAtThem) {
  using engine::Vec2;
  const Vec2 kRight{1, 0}, kLeft{-1, 0}, kUp{0, 1}, kDown{0, -1};
  struct Case {
    Vec2 at;
    int drawn;  // the random choice of four: right, left, up, down
    Vec2 direction, end;
  };
  const Case kCases[] = {
      {{-2.55f, 0}, 3, kRight, {-2.05f, 0}}, {{2.55f, 1}, 0, kLeft, {2.05f, 1}},
      {{0, -3.55f}, 3, kUp, {0, -3.05f}},    {{0, 2.08f}, 2, kDown, {0, 1.58f}},
      {{0, 1.9f}, 2, kUp, {0, 2.1f}},      // clamped at the top
      {{-2.4f, 0}, 1, kLeft, {-2.6f, 0}},  // clamped at the side
      {{0, -3.4f}, 3, kDown, {0, -3.6f}},  // and at the bottom
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(::testing::Message() << c.at.x << ", " << c.at.y);
    Vec2 direction = HomeMonster::ChooseDirection(c.at, c.drawn);
    EXPECT_EQ(direction.x, c.direction.x);
    EXPECT_EQ(direction.y, c.direction.y);
    Vec2 end = HomeMonster::StepEnd(c.at, direction);
    EXPECT_FLOAT_EQ(end.x, c.end.x);
    EXPECT_FLOAT_EQ(end.y, c.end.y);
  }
}

}  // namespace
}  // namespace cardfort::testing
