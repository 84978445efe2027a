/*
 * Checks the date and number rules behind the weekly ranking with tables of fixed inputs, with no
 * backend and no running game. The times are UTC and are passed in, so the result does not depend
 * on the day of the run. The tables concentrate on the edges: the turn of the week, the settling
 * hour, the kill limit and the reward steps.
 */
#include "online/weekly_ranking_rules.h"

#include <gtest/gtest.h>

namespace cardfort {
namespace {

// Meant for literals that ParseUtc can read, because the result is dereferenced without a check.
UtcTime At(const char* text) { return *ParseUtc(text); }

TEST(WeeklyRankingRules, TheWeekEndsAtTheNextMonday) {
  // The end does not belong to the week it closes: Monday 00:00:00 already counts towards the
  // following Monday.
  const std::pair<const char*, const char*> cases[] = {
      {"2026-01-11T23:59:00Z", "2026-01-12T00:00:00Z"},  // Sunday: one minute later
      {"2026-01-12T00:00:00Z", "2026-01-19T00:00:00Z"},  // Monday: a week later
      {"2026-01-10T12:00:00Z", "2026-01-12T00:00:00Z"},  // Saturday: two days later
      {"2026-01-07T10:00:00Z", "2026-01-12T00:00:00Z"},
  };
  for (const auto& [now, end] : cases) EXPECT_EQ(WeeklyRankingRules::WeekEnd(At(now)), At(end)) << now;
}

TEST(WeeklyRankingRules, OnlyMondaysFirstHourSettles) {
  EXPECT_TRUE(WeeklyRankingRules::IsSettling(At("2026-01-12T00:00:00Z")));
  EXPECT_TRUE(WeeklyRankingRules::IsSettling(At("2026-01-12T00:59:59Z")));
  EXPECT_FALSE(WeeklyRankingRules::IsSettling(At("2026-01-12T01:00:00Z")));
  // Half past midnight on a Sunday has the right hour but the wrong day, so the weekday must be
  // tested too.
  EXPECT_FALSE(WeeklyRankingRules::IsSettling(At("2026-01-11T00:30:00Z")));
}

TEST(WeeklyRankingRules, ReadsTheStoredWeekEndInItsForms) {
  const char* end = "2026-01-12T00:00:00Z";
  // A text without a zone is read as UTC, and an offset is converted: 09:00 at +09:00 and 19:00 on
  // the 11th at -05:00 are both midnight UTC on the 12th.
  for (const char* text :
       {"2026-01-12T00:00:00.0000000Z", "2026-01-12T00:00:00Z", "2026-01-12T00:00:00", "2026-01-12 00:00:00",
        "2026-01-12", "2026-01-12T09:00:00+09:00", "2026-01-11T19:00:00-05:00"}) {
    EXPECT_EQ(WeeklyRankingRules::TryUtc(text), At(end)) << text;
  }
  // Impossible dates and hours are refused and not carried over, so February 30 does not turn into
  // a day in March.
  for (const char* text : {"", "SERVER_TIME_UNAVAILABLE", "2026-13-01", "2026-02-30", "2026-01-12T25:00:00",
                           "2026-01-12T00:00:00Q"}) {
    EXPECT_FALSE(WeeklyRankingRules::TryUtc(text)) << text;
  }
  EXPECT_EQ(WeeklyRankingRules::TryUtc(WeeklyRankingRules::RoundTrip(At(end))), At(end));
}

TEST(WeeklyRankingRules, TheWeeksKillsGoUpOnlyWhenTheyArePlausibleAndCurrent) {
  const UtcTime wednesday = At("2026-01-07T10:00:00Z");
  const char* thisWeek = "2026-01-12T00:00:00.0000000Z";
  struct Case {
    const char* what = nullptr;
    UtcTime now;
    const char* weekEnd = nullptr;
    std::int64_t kills = 0, battles = 0;
    bool upload = false;
  };
  // Each refused row breaks one rule while its other values would pass. The two settling rows
  // share their counters and week end and differ only in the time. In the last row, battles times
  // 3000 would not fit into 64 bits, although the ratio is only about 2 kills a battle.
  const Case cases[] = {
      {"no kills", wednesday, thisWeek, 0, 3, false},
      {"no battles", wednesday, thisWeek, 10, 0, false},
      {"3000 a battle", wednesday, thisWeek, 9000, 3, false},
      {"just under 3000 a battle", wednesday, thisWeek, 8999, 3, true},
      {"last week's counters", wednesday, "2026-01-05T00:00:00.0000000Z", 100, 1, false},
      {"unreadable week end", wednesday, "", 100, 1, false},
      {"settling", At("2026-01-12T00:30:00Z"), "2026-01-19T00:00:00Z", 100, 1, false},
      {"after settling", At("2026-01-12T01:00:00Z"), "2026-01-19T00:00:00Z", 100, 1, true},
      {"huge counts do not overflow", wednesday, thisWeek, INT64_MAX, INT64_MAX / 2, true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(WeeklyRankingRules::CanUpload(c.now, c.weekEnd, c.kills, c.battles), c.upload) << c.what;
  }
}

TEST(WeeklyRankingRules, RewardsByPosition) {
  // Positions count from zero, so 9 is tenth place, and -1 earns nothing. The pairs 9 and 10, and
  // 99 and 100, mark both sides of a step.
  const std::pair<int, int> cases[] = {{-1, 0},   {0, 10000}, {1, 8000},  {2, 7000},   {3, 5000},
                                       {9, 5000}, {10, 3000}, {99, 3000}, {100, 1000}, {5000, 1000}};
  for (const auto& [position, gems] : cases) EXPECT_EQ(WeeklyRankingRules::RewardForPosition(position), gems);
}

TEST(WeeklyRankingRules, ShownNamesLoseOnlyTheIdSuffix) {
  // Only the last # part is removed, so A#B#12345678 keeps its first #, and a name made of nothing
  // but the suffix becomes empty. Markup in a name is left as it is.
  const std::pair<const char*, const char*> cases[] = {
      {"Taro#ab12CD34", "Taro"},
      {"Taro#ab12-_", "Taro"},
      {"Taro#ab12", "Taro#ab12"},
      {"Taro#abcdefg", "Taro#abcdefg"},
      {"<b>x</b>#AB120000", "<b>x</b>"},
      {"", ""},
      {"#12345678", ""},
      {"A#B#12345678", "A#B"},
  };
  for (const auto& [uploaded, shown] : cases) EXPECT_EQ(WeeklyRankingRules::DisplayName(uploaded), shown);
}

}  // namespace
}  // namespace cardfort
