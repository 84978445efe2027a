/*
 * Fills one weekly statistic with five players and checks ranking, windows around a player, weekly
 * versions and limits. Names turns an answer into text such as "b0 d1 ", each name with its
 * zero-based position, so one comparison covers both order and numbering. Tickets are kept by
 * player in tickets_, where the helpers look them up. Moving clock_ into a new week starts a new
 * version, and moving it further also outlasts the tickets.
 */
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "service_fixture.h"

namespace cardfort {
namespace {

using nlohmann::json;

// Players a to e, registered in that order, with their weekly kills.
class Leaderboard : public ServiceTest {
 protected:
  Leaderboard() {
    const std::vector<std::pair<std::string, int>> kills = {
        {"a", 50}, {"b", 300}, {"c", 120}, {"d", 300}, {"e", 10}};
    for (const auto& [name, value] : kills) {
      tickets_[name] = Login("player-" + name);
      Backend("UpdateDisplayName", tickets_[name], {{"displayName", name}});
      Write(name, "weekKillEnemy", value);
    }
  }
  // Tickets last a week, so a test that moves further logs everyone in again.
  void LogInAgain() {
    for (auto& [name, ticket] : tickets_) ticket = Login("player-" + name);
  }
  void Write(const std::string& player, const std::string& statistic, int value) {
    // A failed ASSERT returns only from Write, not from the test that called it, and it compiles
    // only in a function returning void.
    ASSERT_TRUE(Backend("UpdateStatistics", tickets_[player],
                        {{"statistics", {{{"name", statistic}, {"value", value}}}}})
                    .ok());
  }
  Response Top(int start, int count, const std::string& statistic = "weekKillEnemy") {
    return Backend("GetTopList", tickets_["a"],
                   {{"statisticName", statistic}, {"startPosition", start}, {"maxResultsCount", count}});
  }
  Response Around(const std::string& player, int count, json version = nullptr,
                  const std::string& statistic = "weekKillEnemy") {
    json body = {{"statisticName", statistic}, {"maxResultsCount", count}};
    if (!version.is_null()) body["version"] = version;
    return Backend("GetListAroundPlayer", tickets_[player], body);
  }
  static std::string Names(const Response& answer) {
    std::string names;
    for (const json& entry : answer.body["entries"]) {
      names += entry["displayName"].get<std::string>() + std::to_string(entry["position"].get<int>()) + " ";
    }
    return names;
  }

  std::map<std::string, std::string> tickets_;
};

TEST_F(Leaderboard, RanksByValueWithTiesToTheEarlierPlayer) {
  // Players b and d both have 300; b registered first and gets position 0, d gets 1.
  EXPECT_EQ(Names(Top(0, 10)), "b0 d1 c2 a3 e4 ");
  EXPECT_EQ(Names(Top(1, 2)), "d1 c2 ");
  EXPECT_EQ(Names(Top(5, 3)), "");
  const Response top = Top(0, 1);
  EXPECT_EQ(top.body["entries"][0]["value"], 300);
  EXPECT_EQ(top.body["entries"][0]["backendId"].get<std::string>().size(), 16u);
  EXPECT_EQ(top.body["version"], 0);
}

TEST_F(Leaderboard, ListsAroundThePlayer) {
  EXPECT_EQ(Names(Around("c", 1)), "c2 ");
  // A window of 3 puts one player on either side of c, which stands at 2, giving positions 1 to 3.
  EXPECT_EQ(Names(Around("c", 3)), "d1 c2 a3 ");
  EXPECT_EQ(Names(Around("b", 3)), "b0 d1 c2 ") << "the top end shifts the window down";
  EXPECT_EQ(Names(Around("e", 3)), "c2 a3 e4 ") << "the bottom end shifts it up";
  EXPECT_EQ(Names(Around("d", 10)), "b0 d1 c2 a3 e4 ");

  tickets_["f"] = Login("player-f");
  EXPECT_EQ(Names(Around("f", 1)), "") << "a player without a value has no entry";
  Write("a", "weekKillEnemy", 301);
  EXPECT_EQ(Names(Around("a", 1)), "a0 ") << "the latest value counts";
}

TEST_F(Leaderboard, StartsAWeeklyVersionEachMondayAndKeepsLastWeek) {
  clock_->Set(At("2026-01-11T23:59:59Z"));
  EXPECT_EQ(Top(0, 1).body["version"], 0);

  clock_->Set(At("2026-01-12T00:00:00Z"));
  const Response fresh = Top(0, 10);
  EXPECT_EQ(fresh.body["version"], 1);
  EXPECT_EQ(Names(fresh), "");
  Write("e", "weekKillEnemy", 999);
  EXPECT_EQ(Names(Top(0, 10)), "e0 ");
  EXPECT_EQ(Names(Around("c", 1, 0)), "c2 ") << "last week stays readable";
  EXPECT_EQ(Around("e", 1, 0).body["entries"][0]["value"], 10) << "this week's write left last week alone";
  EXPECT_EQ(Names(Around("c", 1, 5)), "") << "a week still to come is empty";

  clock_->Set(At("2026-01-26T12:00:00Z"));
  LogInAgain();
  // The Mondays of the 12th, 19th and 26th have come since version 0, giving 3: a week in which
  // nobody wrote counts too.
  EXPECT_EQ(Top(0, 1).body["version"], 3);
}

TEST_F(Leaderboard, OtherStatisticsKeepOneVersion) {
  Write("a", "loginCount", 4);
  clock_->Set(At("2026-02-20T12:00:00Z"));
  LogInAgain();
  const Response later = Top(0, 5, "loginCount");
  EXPECT_EQ(later.body["version"], 0);
  EXPECT_EQ(Names(later), "a0 ");
  EXPECT_EQ(Top(0, 5, "neverWritten").body["entries"], json::array());
}

TEST_F(Leaderboard, OwnPositionsMatchASortAcrossTheWholeRange) {
  // Values near each other, far apart, negative, tied and at the 32-bit ends; some players write
  // twice, so a value moves between buckets.
  const std::vector<int> values = {
      0,     1,     255, 256, 257,  383,  384,   1000,       1000,       65535,
      65536, 65537, -1,  -2,  -256, -257, -1000, 2147483647, 2147483646, -2147483647 - 1,
      77777, 77776, 3,   1000};
  std::vector<std::pair<std::int64_t, int>> expected;  // (-value, registration) sorts into rank order
  for (std::size_t i = 0; i < values.size(); ++i) {
    const std::string name = "r" + std::to_string(i);
    tickets_[name] = Login("player-" + name);
    // Every third player first writes the value seven places further on; r0, for instance, writes
    // 1000 and then 0. The earlier value must leave no trace in the positions.
    if (i % 3 == 0) Write(name, "ranked", values[(i + 7) % values.size()]);
    Write(name, "ranked", values[i]);
    // The negation is done in 64 bits, as the lowest value, -2147483648, has no positive
    // counterpart in 32.
    expected.emplace_back(-std::int64_t(values[i]), int(i));
  }
  std::sort(expected.begin(), expected.end());
  for (std::size_t rank = 0; rank < expected.size(); ++rank) {
    const std::string name = "r" + std::to_string(expected[rank].second);
    const Response own = Around(name, 1, nullptr, "ranked");
    ASSERT_EQ(own.body["entries"].size(), 1u) << name;
    // The value 1000 belongs to r7, r8 and r23, and seven values are higher, so these three must
    // stand at 7, 8 and 9.
    EXPECT_EQ(own.body["entries"][0]["position"], rank) << "value " << -expected[rank].first;
  }
}

TEST_F(Leaderboard, ABulkLoadRanksAsSingleWritesWould) {
  // Two newcomers and two known players, one of them moved to another bucket and back.
  host_->LoadStatistic(
      "weekKillEnemy",
      {{"player-f", "f", 200}, {"player-b", "", 5000}, {"player-g", "g", 300}, {"player-c", "", 10}});
  host_->LoadStatistic("weekKillEnemy", {{"player-b", "", 400}});
  // Player b ends at 400, g ties with d at 300 and c with e at 10. The earlier registration wins
  // both ties, and the empty names in the load left b and c with their own.
  EXPECT_EQ(Names(Top(0, 10)), "b0 d1 g2 f3 a4 c5 e6 ");
  // Logging in as player-g reaches the account the load made, so its own position can be asked
  // for.
  tickets_["g"] = Login("player-g");
  EXPECT_EQ(Names(Around("g", 1)), "g2 ");
  EXPECT_EQ(Names(Around("c", 1)), "c5 ");
  EXPECT_EQ(Names(Around("e", 1)), "e6 ");
}

TEST_F(Leaderboard, RefusesListsOutsideTheLimits) {
  EXPECT_EQ(Top(0, 0).error, "InvalidParams");
  EXPECT_EQ(Top(0, 101).error, "InvalidParams");
  EXPECT_EQ(Top(-1, 5).error, "InvalidParams");
  // A negative version is an error, unlike a week still to come, such as 5 above, which answers
  // with an empty list.
  EXPECT_EQ(Around("a", 1, -1).error, "InvalidParams");
}

}  // namespace
}  // namespace cardfort
