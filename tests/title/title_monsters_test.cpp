/*
 * Checks which monsters the title shows for a player's level and the appearances reached, and
 * which picture each one gets. The choice is random, so the tests seed the generator and look at
 * sizes, limits and distinct places over repeated runs. An entry packs a kind and an appearance
 * into one number, kind * 100 + appearance, so 1102 is appearance 2 of kind 11.
 */
#include "title/title_monsters.h"

#include <gtest/gtest.h>

#include <set>

namespace cardfort {
namespace {

// Three unnamed appearances a kind, so twelve kinds give at most 36 entries.
std::vector<MonsterDB> Records(int kinds) {
  std::vector<MonsterDB> records(kinds);
  for (auto& record : records) record.prefab.resize(3);
  return records;
}

TEST(TitleMonsters, ALevelOnePlayerShowsTheOneMonsterReached) {
  Random random(7);
  std::vector<int> reached(12, 0);
  reached[0] = 1;
  for (int run = 0; run < 20; ++run) {
    auto choice = ChooseTitleMonsters(1, reached, Records(12), random);
    EXPECT_EQ(choice.monList, std::vector<int>{0});
    ASSERT_EQ(choice.places.size(), 1u);
    EXPECT_EQ(choice.entries, std::vector<int>{0});
    EXPECT_TRUE(choice.monSpawnBoolBOX[choice.places[0]]);
  }
}

TEST(TitleMonsters, LevelTwelveFillsTwelveToEighteenDistinctPlaces) {
  Random random(11);
  std::set<std::size_t> counts;
  for (int run = 0; run < 200; ++run) {
    auto choice = ChooseTitleMonsters(12, std::vector<int>(12, 3), Records(12), random);
    ASSERT_EQ(choice.monList.size(), 36u);
    // A set drops duplicates, so equal sizes mean that no place was taken twice.
    EXPECT_EQ(std::set<int>(choice.places.begin(), choice.places.end()).size(), choice.places.size());
    counts.insert(choice.places.size());
  }
  // Both ends of the range must really turn up within the 200 runs, not just bound them.
  EXPECT_EQ(*counts.begin(), 12u);
  EXPECT_EQ(*counts.rbegin(), 18u);
}

TEST(TitleMonsters, AHighLevelOrStrayCountsNeverReachPastTheRecords) {
  Random random(3);
  // Nine is cut to the three appearances a record holds: 12 * 3 = 36 entries, not 108.
  std::vector<int> reached(12, 9);  // more appearances than any kind has
  for (int level : {13, 40, 999}) {
    auto choice = ChooseTitleMonsters(level, reached, Records(12), random);
    EXPECT_EQ(choice.monList.size(), 36u);
    EXPECT_LE(choice.places.size(), 20u);
    for (int entry : choice.monList) {
      EXPECT_LT(entry / 100, 12);
      EXPECT_LT(entry % 100, 3);
    }
  }
  auto none = ChooseTitleMonsters(5, std::vector<int>(12, 0), Records(12), random);
  EXPECT_TRUE(none.places.empty());
}

TEST(TitleMonsters, APictureComesFromTheTemplateOrTheKindsOwnArt) {
  auto records = Records(12);
  records[2].prefab[1].name = "monster/02-1";
  EXPECT_EQ(TitleMonsterPicture(records, 2, 1), "monster/02-1");
  // This appearance has no template name, so the name is built from the two-digit kind and the
  // appearance.
  EXPECT_EQ(TitleMonsterPicture(records, 4, 2), "monster/04-2");
  // An empty record list must fall back to the built name too, not be indexed.
  EXPECT_EQ(TitleMonsterPicture({}, 11, 0), "monster/11-0");
}

}  // namespace
}  // namespace cardfort
