#include <cmath>
#include <fstream>
#include <map>
#include <sstream>

#include "collection/gacha/gacha_manager.h"
#include "collection_fixture.h"
#include "engine/assets.h"

namespace cardfort::testing {
namespace {

GachaConfig Config() {
  engine::Assets* none = nullptr;
  (void)none;
  std::ifstream file(std::string(CARDFORT_ASSET_ROOT) + "/data/GachaManager.json");
  std::stringstream text;
  text << file.rdbuf();
  return LoadGachaConfig(text.str());
}

// Every grade of the shipped data: God above 0 (a roll of 0 always gives God), and odds that add up to 100 %.
TEST(GachaData, EveryGradeCanGiveGodAndItsOddsAddUpToAHundred) {
  GachaConfig config = Config();
  ASSERT_GE(config.GData.size(), 3u);
  for (size_t g = 1; g < config.GData.size(); ++g) {
    int units = 0;
    for (int r = 0; r < 7; ++r) units += gacha::ChanceUnits(config.GData[g].chanceBOX[r]);
    EXPECT_EQ(units, 10000) << "grade " << g;
    EXPECT_GT(config.GData[g].chanceBOX[Rarity::God], 0) << "grade " << g;
  }
}

TEST(GachaRules, RollsRarityFromGodDown) {
  GachaData grade;
  grade.chanceBOX = {50, 20, 15, 10, 4, 0.5f, 0, 0, 0, 0};
  struct Case {
    int roll, rarity;
  };
  // God has no chance but takes roll 0; each rarity then takes its hundredths of a percent.
  for (Case c : {Case{0, 6}, Case{1, 5}, Case{50, 5}, Case{51, 4}, Case{450, 4}, Case{451, 3}, Case{1450, 3},
                 Case{1451, 2}, Case{2950, 2}, Case{2951, 1}, Case{4950, 1}, Case{4951, 0}, Case{10000, 0}}) {
    EXPECT_EQ(gacha::RollRarity(grade, c.roll).rarity, c.rarity) << "roll " << c.roll;
  }
  GachaData full;
  full.chanceBOX = {0, 60, 50, 0, 0, 0, 0, 0, 0, 0};  // Good to God above 100 %: never Normal
  EXPECT_EQ(gacha::RollRarity(full, 10000).rarity, 1);
}

TEST(GachaRules, GradesFollowTheLifetimeCount) {
  std::vector<GachaData> grades(5);
  grades[2].requiredSuu = 100;
  grades[3].requiredSuu = 300;
  grades[4].requiredSuu = 800;
  EXPECT_EQ(gacha::GradeOf(grades, 0), 1);
  EXPECT_EQ(gacha::GradeOf(grades, 99), 1);
  EXPECT_EQ(gacha::GradeOf(grades, 100), 2);
  EXPECT_EQ(gacha::GradeOf(grades, 799), 3);
  EXPECT_EQ(gacha::GradeOf(grades, 5000), 4);
}

TEST(GachaRules, FoldsTheRevealTierInPullOrder) {
  EXPECT_EQ(gacha::FoldTier(gacha::FoldTier(0, {7, false}), {11, true}), 12);
  EXPECT_EQ(gacha::FoldTier(gacha::FoldTier(0, {11, true}), {7, false}), 11);
  EXPECT_EQ(gacha::FoldTier(13, {4, false}), 13);
  gacha::RevealPlan plan = gacha::PlanOf(13);
  EXPECT_EQ(plan.monsters, 2);
  EXPECT_EQ(plan.lakeColor, 3);
  EXPECT_EQ(plan.bounces, 2);
  EXPECT_EQ(gacha::PlanOf(7).bounces, 1);
  EXPECT_EQ(gacha::PlanOf(8).bounces, 0);
}

class GachaDraw : public CollectionGMTest {};

// A large seeded draw lands within a few standard deviations of every odds the window shows.
TEST_F(GachaDraw, ALargeSeededDrawAgreesWithTheOddsWindow) {
  GachaConfig config = Config();
  GachaResults results;
  constexpr int kDraws = 100;
  std::map<int, int> byRarity;
  for (int d = 0; d < kDraws; ++d) {
    gm->SD.stoneGachaSuu = 0;  // stay in grade 1
    GachaCalculation(*gm, config.GData, 100, results);
    for (int i = 0; i < 100; ++i) byRarity[results.stone_RareBOX[i]]++;
  }
  const auto& odds = config.GData[1].chanceBOX;
  for (int r = 0; r < 7; ++r) {
    double p = odds[r] / 100.0, n = kDraws * 100.0;
    double sigma = std::sqrt(n * p * (1 - p)) + 1;
    EXPECT_NEAR(byRarity[r], n * p, 5 * sigma) << "rarity " << r;
  }
}

TEST_F(GachaDraw, AddsTheStonesCountsTheDrawAndMarksOnlyTheFirstCopyNew) {
  GachaConfig config = Config();
  GachaResults results;
  GachaCalculation(*gm, config.GData, 10, results);
  EXPECT_EQ(gm->SD.stoneGachaSuu, 10);
  EXPECT_TRUE(gm->SD.quest_D_CheckBool[DailyQuest::Gacha]);
  int total = 0;
  gm->SD.stoneInventory.ForEach([&](int, int count) { total += count; });
  EXPECT_EQ(total, 10);
  std::map<int, int> seen;
  for (int i = 0; i < 10; ++i) {
    int id = results.stone_IdBOX[i];
    EXPECT_EQ(gm->IsStoneNewBool(i), seen[id]++ == 0) << "pull " << i;
  }
  // A single pull afterwards keeps the ten's later entries.
  int second = results.stone_IdBOX[1];
  GachaCalculation(*gm, config.GData, 1, results);
  EXPECT_EQ(results.stone_IdBOX[1], second);
  EXPECT_EQ(results.count, 1);
}

class GachaScreen : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    screen = &scene().Add<GachaManager>(context, Config());
    screen->HomeStartInit_Gacha();
    Frames(2);
  }
  GachaManager* screen = nullptr;
};

TEST_F(GachaScreen, PaysEachConfirmationOnceAndOnlyFromGemsThatAreThere) {
  gm->SD.myJem = 3000;
  ASSERT_TRUE(Tap("G_TenPullButton"));
  Frames(10);
  Shot("gacha-confirm");
  gm->SD.myJem = 100;  // spent elsewhere behind the window
  ASSERT_TRUE(Tap("G_PullYesButton"));
  EXPECT_EQ(gm->SD.myJem, 100);
  EXPECT_EQ(gm->SD.stoneGachaSuu, 0);
  gm->SD.myJem = 3000;
  ASSERT_TRUE(Tap("G_TenPullButton"));
  screen->G_PullYesButton();
  screen->G_PullYesButton();  // a second tap on the same confirmation
  EXPECT_EQ(gm->SD.myJem, 300);
  EXPECT_EQ(gm->SD.stoneGachaSuu, 10);
}

TEST_F(GachaScreen, PlaysTheRevealAndShowsTheResults) {
  gm->SD.myJem = 30000;
  Shot("gacha-tab");
  ASSERT_TRUE(Tap("G_HundredPullButton"));
  ASSERT_TRUE(Tap("G_PullYesButton"));
  Frames(5);
  Shot("gacha-lake");
  ASSERT_TRUE(Tap("G_StartButton"));
  Frames(90);
  Shot("gacha-reveal");
  int frames = 0;
  while (!screen->gachaFinishBool && frames < 900) Frames(1), ++frames;
  Frames(140);
  Shot("gacha-results");
  EXPECT_TRUE(screen->gachaFinishBool);
  EXPECT_TRUE(Tap("G_StoneDetailOpenButton:0"));
  Frames(10);
  Shot("gacha-detail");
  EXPECT_EQ(gm->selectedStoneId, screen->results.stone_IdBOX[0]);
}

TEST_F(GachaScreen, FreePullsGoThroughTheBonusGrantThenStop) {
  int grants = 0;
  context->links.requestReward = [&](int kind) {
    EXPECT_EQ(kind, RewardKind::FreeGacha);
    ++grants;
    screen->Ad_FreeGacha();
  };
  for (int i = 0; i < 3; ++i) {
    screen->G_FreePullButton();
    screen->G_CloseButton();
  }
  screen->G_FreePullButton();
  EXPECT_EQ(grants, 2);
  EXPECT_EQ(gm->SD.dailySuuBOX[0], 3);
  EXPECT_EQ(gm->SD.stoneGachaSuu, 3);
  EXPECT_EQ(sounds.Last(), UiSound::Bad);
}

}  // namespace
}  // namespace cardfort::testing

namespace cardfort::testing {
namespace {

// A ten-pull whose best tier is 13: two monsters that both hit, two colour changes, and the lake's
// light sounds 11, 12 and 13 in that order; then the results.
TEST_F(GachaScreen, ATierThirteenRevealLightsTheLakeTwice) {
  gm->SD.myJem = 3000;
  ASSERT_TRUE(Tap("G_TenPullButton"));
  ASSERT_TRUE(Tap("G_PullYesButton"));
  screen->GachaInit();
  screen->results.g_RareInfo = 13;
  screen->GachaStartSet();
  EXPECT_EQ(screen->balletStartFrameBOX, (std::array<int, 2>{27, 59}));
  EXPECT_EQ(screen->balletHitBoolBOX, (std::array<bool, 2>{true, true}));
  actionSounds.clear();
  ASSERT_TRUE(Tap("G_StartButton"));
  const std::pair<int, const char*> shots[] = {{31, "reveal-attack"},         {150, "reveal-first-light"},
                                               {183, "reveal-first-change"},  {255, "reveal-second-light"},
                                               {290, "reveal-second-change"}, {322, "reveal-closing-flash"},
                                               {372, "reveal-stones"},        {470, "reveal-stones-lit"}};
  int frame = 0;
  for (auto [at, name] : shots) {
    Frames(at - frame);
    frame = at;
    Shot(name);
  }
  while (!screen->gachaFinishBool && frame < 900) Frames(1), ++frame;
  EXPECT_TRUE(screen->gachaFinishBool);
  std::vector<int> lights;
  for (int n : actionSounds)
    if (n >= ActionSound::GachaLight && n <= ActionSound::GachaLight + 2) lights.push_back(n);
  EXPECT_EQ(lights, (std::vector<int>{11, 12, 13}));
}

}  // namespace
}  // namespace cardfort::testing

namespace cardfort::testing {
namespace {

// Every draw by taps: its price is paid from exactly that many gems, it pulls its number of stones, and
// its results end with the one pull-again button of the same kind.
TEST_F(GachaScreen, EachDrawPaysPullsAndOffersItselfAgain) {
  struct Draw {
    const char* button;
    int price, pulls;
  };
  const Draw kDraws[] = {{"G_OnePullButton", 300, 1},
                         {"G_TenPullButton", 2700, 10},
                         {"G_ThirtyPullButton", 8100, 30},
                         {"G_HundredPullButton", 27000, 100},
                         {"G_FreePullButton", 0, 1}};
  const char* const kAgain[] = {"G_OnePullButton", "G_TenPullButton", "G_FreePullButton",
                                "G_ThirtyPullButton", "G_HundredPullButton"};
  auto reachable = [this](const std::string& name) {
    engine::Node* found = nullptr;
    for (engine::Node* node : engine->DrawOrder()) {
      if (node->Tappable() && node->Name() == name) found = node;
    }
    return found != nullptr && engine->HitTest(found->CanvasRect().Centre()) == found;
  };
  int pulled = 0;
  for (const Draw& draw : kDraws) {
    SCOPED_TRACE(draw.button);
    gm->SD.myJem = draw.price;
    ASSERT_TRUE(Tap(draw.button));
    if (draw.price > 0) {
      ASSERT_TRUE(Tap("G_PullYesButton"));
    }
    EXPECT_EQ(gm->SD.myJem, 0);
    pulled += draw.pulls;
    EXPECT_EQ(gm->SD.stoneGachaSuu, pulled);
    EXPECT_EQ(screen->results.count, draw.pulls);
    Frames(2);
    ASSERT_TRUE(Tap("G_StartButton"));
    Frames(40);
    ASSERT_TRUE(Tap("G_SkipButton"));
    Frames(3 * draw.pulls + 40);  // the tiles come one after another
    Shot(std::string("gacha-again-") + draw.button);
    for (const char* again : kAgain) {
      EXPECT_EQ(reachable(again), again == std::string(draw.button)) << again;
    }
    ASSERT_TRUE(Tap("G_CloseButton"));
  }
}

}  // namespace
}  // namespace cardfort::testing

namespace cardfort::testing {
namespace {

// The odds as the window shows them: its grade, and each rarity's percent, Normal to God.
struct ShownOdds {
  std::string grade;
  std::vector<double> percents;
};

class GachaOddsWindow : public GachaScreen {
 protected:
  ShownOdds Shown() {
    ShownOdds odds;
    engine->DrawFrame();
    for (engine::Node* node : engine->DrawOrder()) {
      auto* label = dynamic_cast<engine::Label*>(node);
      if (label == nullptr || !label->ActiveInHierarchy()) continue;
      bool inWindow = false;
      for (engine::Node* up = label->Parent(); up != nullptr; up = up->Parent())
        inWindow |= up->Name() == "chanceInfoWindow";
      const std::string& text = label->Text();
      if (!inWindow || text.empty()) continue;
      if (text.rfind("Grade ", 0) == 0) odds.grade = text;
      if (text.back() == '%') odds.percents.push_back(std::stod(text.substr(0, text.size() - 1)));
    }
    return odds;
  }
};

// A large seeded draw at the grades the window is turned to, by its own buttons, lands within a few
// standard deviations of each percent that the window shows for that grade.
TEST_F(GachaOddsWindow, ALargeSeededDrawAgreesWithEachGradeTheWindowShows) {
  const GachaConfig config = Config();
  const int last = static_cast<int>(config.GData.size()) - 1;
  ASSERT_TRUE(Tap("G_I_InfoOpenButton"));
  // Grade 1, then one up, then down twice, round to the last grade; each grade is drawn once.
  const struct {
    const char* button;
    int grade;
    bool draw;
  } kTurns[] = {{nullptr, 1, true},
                {"G_I_UpButton", 2, true},
                {"G_I_DownButton", 1, false},
                {"G_I_DownButton", last, true}};
  for (const auto& turn : kTurns) {
    if (turn.button != nullptr) {
      ASSERT_TRUE(Tap(turn.button));
    }
    const ShownOdds odds = Shown();
    SCOPED_TRACE(odds.grade);
    ASSERT_EQ(odds.grade, fmt::format("Grade {}", turn.grade));
    ASSERT_EQ(odds.percents.size(), 7u);
    if (!turn.draw) continue;
    // Enough pulls that a tenth of a percent is seen some ten times; the lifetime count is put back before
    // every draw, so every pull is of this grade.
    constexpr int kDraws = 100;
    std::map<int, int> byRarity;
    screen->g_Mode = PullMode::Hundred;
    for (int d = 0; d < kDraws; ++d) {
      gm->SD.stoneGachaSuu = config.GData[turn.grade].requiredSuu;
      screen->GachaCalculation();
      for (int i = 0; i < 100; ++i) byRarity[screen->results.stone_RareBOX[i]]++;
    }
    for (int r = 0; r < 7; ++r) {
      const double p = odds.percents[r] / 100.0, n = kDraws * 100.0;
      const double sigma = std::sqrt(n * p * (1 - p)) + 1;
      EXPECT_NEAR(byRarity[r], n * p, 5 * sigma) << "rarity " << r;
    }
  }
}

}  // namespace
}  // namespace cardfort::testing
