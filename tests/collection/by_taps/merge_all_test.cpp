#include <gtest/gtest.h>

#include <fmt/format.h>

#include <map>
#include <memory>
#include <string>

#include "collection/by_taps/game_by_taps.h"
#include "core/gm.h"
#include "playtest/driver.h"
#include "support/first_run.h"
#include "support/installation.h"
#include "support/temp_folder.h"

namespace cardfort::playtest {
namespace {

// The whole game by taps through the test driver, a player past the tutorials on the equipment tab.
class MergeAllByTaps : public GameByTaps {
 protected:
  MergeAllByTaps() : GameByTaps("en", 7) {}

  bool Shows(const std::string& text) {
    const auto look = driver->Execute("look");
    for (const auto& shown : look["texts"])
      if (shown["text"] == text) return true;
    return false;
  }
  bool CanTap(const std::string& control) {
    const auto look = driver->Execute("look");
    for (const auto& button : look["buttons"])
      if (button["name"] == control) return true;
    return false;
  }
  // Loads the home and closes what greets the player until its start button can be tapped.
  void ComeHome() {
    Run("scene HomeScene");
    CloseWhatGreetsAtHome();
  }
  std::string Merges(int n) const {
    return GM::ins->language == 0 ? fmt::format("合成対象数：{}", n) : fmt::format("Total merges: {}", n);
  }
  int Count(int id) { return gm().GetStoneCount(id); }
};

// Merge-all, reached by taps from the single-merge window, makes every merge that the spare copies
// allow once over, never spends the equipped copy, counts its merges, saves, and once nothing is left to
// merge it refuses and changes nothing.
TEST_F(MergeAllByTaps, MergesEverySpareFiveOnceKeepsTheEquippedCopyAndRefusesWhenNoneAreLeft) {
  TapThroughTheFirstRun(*driver);
  sd().finishChapter = static_cast<int>(gm().db.tutorialData.size()) - 1;
  sd().finishStage = 12;
  const int a = gm().stoneListBOX[Rarity::Normal][0], b = gm().stoneListBOX[Rarity::Normal][1],
            c = gm().stoneListBOX[Rarity::Normal][2], legend = gm().stoneListBOX[Rarity::Legend][0];
  const std::map<int, int> owned = {{a, 12}, {a + 100, 4}, {b, 7}, {c, 4}, {legend, 6}};
  for (auto [id, count] : owned) sd().stoneInventory[id] = count, sd().stoneObtainedHistory[id] = true;
  sd().equipStonePresetNum_SD = 1;
  const int slot = (b / 1000) * 10;  // the first slot of b's part
  sd().equipStoneBOX_SD[slot] = b;
  ComeHome();
  const int64_t coins = sd().myMoney_Long;
  const int gems = sd().myJem, merges = sd().batchCount, weekly = sd().quest_W_IntBOX[4];

  Run("tap Home_HomeCanvasChange:1");
  Run("wait 15");
  Run("tap Button_SingleMarge_Open");
  Run("wait 15");
  Run("tap SingleMarge_OpenAllConfirm");
  Run("wait 15");
  // a: two fives of twelve; b: one five of the six beside its equipped copy; c and the Legend: none.
  EXPECT_TRUE(Shows(Merges(3)));
  Run("tap SingleMarge_PlayAll");
  Run("wait 20");
  EXPECT_TRUE(CanTap("MargeList_Select:2")) << "the three made stones are shown";
  EXPECT_FALSE(CanTap("MargeList_Select:3"));
  EXPECT_EQ(Count(a), 2);
  EXPECT_EQ(Count(a + 100), 6) << "the Good copies made are not merged again in the same run";
  EXPECT_EQ(Count(b), 2);
  EXPECT_EQ(Count(b + 100), 1);
  EXPECT_EQ(Count(c), 4);
  EXPECT_EQ(Count(legend), 6);
  EXPECT_EQ(sd().equipStoneBOX_SD[slot], b) << "the equipped copy stays";
  EXPECT_EQ(sd().batchCount, merges + 3);
  EXPECT_EQ(sd().quest_W_IntBOX[4], weekly + 3);
  EXPECT_EQ(sd().myMoney_Long, coins);
  EXPECT_EQ(sd().myJem, gems);

  // Again: the six Good copies of a's kind now make one. Closing the result shows the first stone
  // left to merge, whose detail the player closes first.
  Run("tap Button_MargeResult_Close");
  Run("wait 15");
  Run("tap Close");
  Run("wait 15");
  Run("tap SingleMarge_OpenAllConfirm");
  Run("wait 15");
  EXPECT_TRUE(Shows(Merges(1)));
  Run("tap SingleMarge_PlayAll");
  Run("wait 20");
  EXPECT_EQ(Count(a + 100), 1);
  EXPECT_EQ(Count(a + 200), 1);
  Run("tap Button_MargeResult_Close");
  Run("wait 15");

  // Nothing is left to merge: the confirmation says so and a tap on it changes nothing.
  const auto before = sd().stoneInventory;
  const int counted = sd().batchCount;
  Run("tap SingleMarge_OpenAllConfirm");
  Run("wait 15");
  EXPECT_TRUE(Shows(Merges(0)));
  Run("tap SingleMarge_PlayAll");
  Run("wait 15");
  EXPECT_TRUE(Shows(Merges(0)));
  EXPECT_FALSE(CanTap("MargeList_Select:0")) << "no result window";
  EXPECT_EQ(sd().stoneInventory, before);
  EXPECT_EQ(sd().batchCount, counted);
  sd().stoneInventory.ForEach([](int id, int count) { EXPECT_GT(count, 0) << id; });

  // The merges were saved: the game started anew on the same folder owns what they made.
  Run("kill");
  Run("wait 30");
  EXPECT_EQ(Count(a), 2);
  EXPECT_EQ(Count(a + 200), 1);
  EXPECT_EQ(Count(b), 2);
  EXPECT_EQ(Count(b + 100), 1);
}

}  // namespace
}  // namespace cardfort::playtest
