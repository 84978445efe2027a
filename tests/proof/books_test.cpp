/*
 * Checks the two functions that judge a save record: LostProgress compares a record before and
 * after a change, and NegativeBalances reads a single record. The cases in the table start from
 * the same player and alter one thing, so a reported loss can only come from that change.
 */
#include <gtest/gtest.h>

#include <functional>

#include "playtest/monkey/books.h"

namespace cardfort::monkey {
namespace {

SaveData Player() {
  SaveData r;
  r.finishChapter = 20;
  r.finishStage = 24;
  r.playerLevelSD = 14;
  r.myJem = 300;
  r.monLevelBOX_SD[3] = 12;
  r.subMonBoolBOX_SD[2] = true;
  r.stoneInventory[1203] = 4;
  r.stoneObtainedHistory[1203] = true;
  return r;
}

struct Change {
  const char* name;
  std::function<void(SaveData&)> apply;
  // Passed on to LostProgress: the same drop from 4 stones to 1 is a loss when false and accepted
  // when true.
  bool stonesSpent;
  const char* lost;  // the start of the loss reported, or null when none
};

const Change kChanges[] = {
    {"a chapter undone", [](SaveData& r) { r.finishChapter = 19; }, false, "finishChapter: 20 → 19"},
    {"a monster's level fallen", [](SaveData& r) { r.monLevelBOX_SD[3] = 1; }, false,
     "monLevelBOX_SD[3]: 12 → 1"},
    {"a sub-monster lost", [](SaveData& r) { r.subMonBoolBOX_SD[2] = false; }, false,
     "subMonBoolBOX_SD[2] lost"},
    {"a stone forgotten", [](SaveData& r) { r.stoneObtainedHistory.erase(1203); }, false,
     "stoneObtainedHistory[1203] lost"},
    {"stones gone without a merge", [](SaveData& r) { r.stoneInventory[1203] = 1; }, false,
     "stones held: 4 → 1"},
    {"stones merged", [](SaveData& r) { r.stoneInventory[1203] = 1; }, true, nullptr},
    {"gems spent", [](SaveData& r) { r.myJem = 0; }, false, nullptr},
    {"a stage won", [](SaveData& r) { r.finishStage = 25; }, false, nullptr},
};

class Books : public ::testing::TestWithParam<Change> {};

TEST_P(Books, TellLostProgressFromSpending) {
  SaveData after = Player();
  GetParam().apply(after);
  auto losses = LostProgress(Player(), after, GetParam().stonesSpent);
  if (GetParam().lost == nullptr) {
    // The message is built only when the check fails, so front() is never called on an empty list.
    EXPECT_TRUE(losses.empty()) << losses.front();
  } else {
    // Stops the test here on an empty list, before losses[0] is read; a second loss from one
    // change fails too.
    ASSERT_EQ(losses.size(), 1u);
    EXPECT_EQ(losses[0], GetParam().lost);
  }
}

INSTANTIATE_TEST_SUITE_P(Changes, Books, ::testing::ValuesIn(kChanges), [](const auto& info) {
  std::string name = info.param.name;
  // Test names may hold only letters, digits and underscores: "a stage won" becomes "a_stage_won".
  for (char& c : name)
    if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
  return name;
});

TEST(Books, ListEveryBalanceBelowZero) {
  SaveData r = Player();
  EXPECT_TRUE(NegativeBalances(r).empty());
  r.myJem = -1;
  r.equipPaperBOX_SD[5] = -20;
  r.stoneInventory[1203] = -1;
  // The order counts as well: gems, then papers, then stones.
  EXPECT_EQ(NegativeBalances(r), (std::vector<std::string>{"myJem = -1", "equipPaperBOX_SD[5] = -20",
                                                           "stoneInventory[1203] = -1"}));
}

}  // namespace
}  // namespace cardfort::monkey
