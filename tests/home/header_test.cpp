#include <limits>

#include "home/amount_text.h"
#include "home/home_scene_fixture.h"
#include "home/home_text.h"

namespace cardfort::testing {
namespace {

struct Amount {
  int64_t amount;
  const char* japanese;
  const char* english;
};

const Amount kAmounts[] = {
    {0, "0", "0"},
    {9'999'999, "9999999", "9999999"},
    {10'000'000, "1000万", "10M"},
    {12'345'678, "1234万", "12.3M"},
    {123'456'789, "1.23億", "123M"},
    {999'999'999, "9.99億", "999M"},  // cut down: never more than is held
    {1'500'000'000, "15億", "1.5B"},
    {std::numeric_limits<int>::max(), "21.4億", "2.14B"},
    {1'000'000'000'000, "1兆", "1T"},
    {std::numeric_limits<int64_t>::max(), "922京", "9.22Qi"},
    {-12'345'678, "-1234万", "-12.3M"},
    {std::numeric_limits<int64_t>::min(), "-922京", "-9.22Qi"},
};

TEST(HeaderAmounts, ShowEveryDigitUpToSevenThenAShortFormInEachLanguage) {
  for (const Amount& a : kAmounts) {
    SCOPED_TRACE(a.amount);
    EXPECT_EQ(HeaderAmountText(a.amount, 0), a.japanese);
    EXPECT_EQ(HeaderAmountText(a.amount, 1), a.english);
  }
}

class Header : public HomeSceneTest {
 protected:
  void Veteran() {
    PastTheTutorials();
    gm->SD.finishStage = 3;
  }
  engine::Label* Named(const std::string& name) {
    engine->DrawFrame();
    for (engine::Node* node : engine->DrawOrder())
      if (auto* label = dynamic_cast<engine::Label*>(node); label != nullptr && label->Name() == name)
        return label;
    return nullptr;
  }
  engine::Label* AmountOf(const std::string& holder) {
    engine->DrawFrame();
    for (engine::Node* node : engine->DrawOrder())
      if (node->Name() == "Value" && node->Parent() != nullptr && node->Parent()->Name() == holder)
        return dynamic_cast<engine::Label*>(node);
    return nullptr;
  }
};

// The largest coins and gems the wallet holds stay on one line inside their pills in both languages (the
// pills are as wide on every shape of screen).
TEST_F(Header, TheWalletsLargestAmountsFitTheirPills) {
  for (int language : {0, 1}) {
    SCOPED_TRACE(language);
    Veteran();
    gm->language = language;
    gm->SD.myMoney_Long = std::numeric_limits<int64_t>::max();
    gm->SD.myJem = std::numeric_limits<int>::max();
    Arrive(240);
    Shot("header-largest-" + std::to_string(language));
    engine::Label* coins = AmountOf("myMoneyText");
    engine::Label* gems = AmountOf("myJemText");
    ASSERT_NE(coins, nullptr);
    ASSERT_NE(gems, nullptr);
    EXPECT_EQ(coins->Text(), HeaderAmountText(gm->SD.myMoney_Long, language));
    EXPECT_EQ(gems->Text(), HeaderAmountText(gm->SD.myJem, language));
    for (engine::Label* amount : {coins, gems}) {
      EXPECT_FALSE(amount->Clipped()) << amount->Text();
      EXPECT_LT(amount->TextSize().y, 2 * amount->Style().size) << amount->Text() << " is on one line";
    }
  }
}

// Above its maximum the meter is full and its timer reads 00:00 alone, also as the tick goes on; below
// it the words come back before the time.
TEST_F(Header, EnergyAboveTheMaximumShowsAFullMeterAndAZeroTimer) {
  Veteran();
  gm->SD.homeCheckTime = backend.now;
  gm->SD.playerEnergy = 100;
  Arrive(240);
  ASSERT_GT(gm->SD.playerEnergy, gm->energyMax);
  engine::Label* timer = Named("energyHealText");
  ASSERT_NE(timer, nullptr);
  EXPECT_EQ(timer->Text(), "00:00");
  Frames(90);  // the tick keeps it so
  EXPECT_EQ(timer->Text(), "00:00");
  EXPECT_EQ(gm->SD.playerEnergy, 100);
  gm->SD.playerEnergy = gm->energyMax - 1;
  Frames(31);
  EXPECT_EQ(timer->Text().rfind(home().Text(HomeText::EnergyFullIn) + " ", 0), 0u) << timer->Text();
}

}  // namespace
}  // namespace cardfort::testing
