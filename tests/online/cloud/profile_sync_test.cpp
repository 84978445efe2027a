/*
 * Runs the profile sync of one installed device against the test backend and reads back what
 * reached the leaderboard. The fixture adds a ProfileSync to the persistent scene, replaces its
 * real-time clock with a number the tests move by hand, and starts from 500 kills in 2 battles. A
 * test changes the save data, starts a sync and lets frames pass so that the callbacks can run.
 */
#include "online/profile_sync.h"

#include <gtest/gtest.h>

#include "cloud_fixture.h"
#include "online/weekly_ranking_rules.h"

namespace cardfort::testing {
namespace {

class ProfileSyncTest : public CloudTest {
 protected:
  void SetUp() override {
    Install(0);
    sync = &engine.engine.Scenes().Persistent().Add<ProfileSync>(*PF, *gm);
    sync->realTime = [this] { return now; };
    ThisWeeksKills(500, 2);
  }
  void TearDown() override { sync->Destroy(); }

  // Sets the kills and battles together with the end of the current week, because a week end from
  // another week would keep the kills out of the statistics.
  void ThisWeeksKills(std::int64_t kills, int battles) {
    gm->SD.weekKillEnemy_Long = kills;
    gm->SD.quest_W_IntBOX[3] = battles;
    gm->SD.rankingWeekEndUtc = WeeklyRankingRules::RoundTrip(WeeklyRankingRules::WeekEnd(clock->Now()));
  }
  // "ok", an error report, or "" while neither callback has run.
  std::string Sync() {
    // Both callbacks write to this local by reference, so the 20 frames have to be enough for a
    // started sync to finish before the return.
    std::string outcome;
    sync->SyncProfileToPlayFab([&] { outcome = "ok"; }, [&](std::string e) { outcome = e; });
    Frames(20);
    return outcome;
  }
  std::vector<LeaderboardEntry> Top() {
    std::vector<LeaderboardEntry> top;
    PF->GetLeaderboard(WeeklyRankingRules::StatisticName, 0, 10,
                       [&](std::vector<LeaderboardEntry> entries, int) { top = std::move(entries); }, {});
    Frames(3);
    return top;
  }
  std::int32_t Statistic(const std::string& name) {
    for (const auto& [key, value] : sync->StatisticsFromSaveData())
      if (key == name) return value;
    // -1 means that the statistic is not sent at all, which is different from sending 0.
    return -1;
  }

  ProfileSync* sync = nullptr;
  double now = 100;
};

TEST_F(ProfileSyncTest, TheLeaderboardShowsTheSyncedNameAndKills) {
  gm->SD.playerNameSD = "Taro";
  ASSERT_EQ(Sync(), "ok");
  const auto top = Top();
  ASSERT_EQ(top.size(), 1u);
  EXPECT_EQ(top[0].DisplayName, "Taro#" + gm->SD.playerIdSD.substr(0, 8));
  EXPECT_EQ(WeeklyRankingRules::DisplayName(top[0].DisplayName), "Taro");
  EXPECT_EQ(top[0].StatValue, 500);
}

TEST_F(ProfileSyncTest, SyncsStartAtMostOnceAMinuteAndNeverBesideANameChange) {
  ASSERT_EQ(Sync(), "ok");
  // The first sync starts at 100. The try at 159 is refused and the one at 160 is accepted, so a
  // refused try does not restart the minute.
  now += 59;
  EXPECT_EQ(Sync(), "");  // refused by the cooldown: neither callback runs
  now += 1;
  EXPECT_EQ(Sync(), "ok");

  now += 60;
  std::string changed;
  sync->ChangeRankingName(
      "Hanako", [&] { changed = "ok"; }, [&](std::string e) { changed = e; });
  EXPECT_EQ(Sync(), "");  // a name change runs
  Frames(20);
  EXPECT_EQ(changed, "ok");
  EXPECT_EQ(gm->SD.playerNameSD, "Hanako");

  // The last accepted sync was at 160 and the clock reads 220, so this one starts. No frame passes
  // before the name change, which is therefore refused within the call itself.
  sync->SyncProfileToPlayFab();
  std::string second;
  sync->ChangeRankingName(
      "Jiro", [&] { second = "ok"; }, [&](std::string e) { second = e; });
  EXPECT_EQ(second, "Profile sync is in progress. Please retry.");
  Frames(20);
  EXPECT_EQ(gm->SD.playerNameSD, "Hanako");
}

TEST_F(ProfileSyncTest, TheDisplayNameIsCutFlaggedOrGuest) {
  const std::string player = gm->SD.playerIdSD;
  // An id shorter than eight characters is filled up with zeros, so AB12 becomes #AB120000.
  gm->SD.playerIdSD = "AB12";
  EXPECT_EQ(sync->WithIdSuffix("User_Guest"), "User_Guest#AB120000");
  gm->SD.playerIdSD = player;
  const std::string suffix = "#" + player.substr(0, 8);
  struct Case {
    const char* name;
    bool flagged;
    const char* base;
  };
  const Case cases[] = {{"", false, "User_Guest"},
                        {"  ", false, "User_Guest"},
                        {"ABCDEFGHIJKLMNOPQRST", false, "ABCDEFGHIJKLMNOP"},
                        {"Taro", true, "****"}};
  for (const Case& c : cases) {
    gm->SD.playerNameSD = c.name;
    // The flag is read from the backend at each sync; set it there.
    PF->UpdateUserData({{PlayfabManager::RankingNameNGKey, std::string(c.flagged ? "TRUE" : "0")}}, {}, {});
    now += 60;
    ASSERT_EQ(Sync(), "ok") << c.name;
    const auto top = Top();
    ASSERT_EQ(top.size(), 1u);
    EXPECT_EQ(top[0].DisplayName, c.base + suffix) << c.name;
  }
}

TEST_F(ProfileSyncTest, TheWeeksKillsAreSentOnlyThroughTheGate) {
  EXPECT_EQ(Statistic("weekKillEnemy"), 500);
  // 3,000,000,000 kills in 2,000,000 battles are 1500 a battle and pass the gate, but the
  // statistic is 32 bits wide, so the value stops at its maximum.
  ThisWeeksKills(3'000'000'000, 2'000'000);
  EXPECT_EQ(Statistic("weekKillEnemy"), 2147483647);
  // 6000 kills in 2 battles are exactly 3000 a battle, the first ratio that is refused.
  ThisWeeksKills(6000, 2);
  EXPECT_EQ(Statistic("weekKillEnemy"), -1);
  ThisWeeksKills(500, 2);
  gm->SD.rankingParticipation = false;
  EXPECT_EQ(Statistic("weekKillEnemy"), -1);
  gm->SD.rankingParticipation = true;
  gm->SD.rankingNG = true;
  EXPECT_EQ(Statistic("weekKillEnemy"), -1);
  // The icon statistics keep their names: "iconSprite" is the colour, "iconColor" the picture.
  gm->SD.iconNumBOX_SD = {4, 7};
  EXPECT_EQ(Statistic("iconSprite"), 4);
  EXPECT_EQ(Statistic("iconColor"), 7);
}

}  // namespace
}  // namespace cardfort::testing
