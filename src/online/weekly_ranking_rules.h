#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "services/clock.h"

namespace cardfort {

// The rules of the weekly kill leaderboard. A ranking week runs from Monday 00:00 UTC to the next
// Monday 00:00 UTC; the first hour of each Monday settles the week that has just ended, and nothing is
// uploaded or paid out in it.
class WeeklyRankingRules {
 public:
  static constexpr const char* StatisticName = "weekKillEnemy";
  // Above this many kills per cleared battle a week's count is held back as implausible.
  static constexpr std::int64_t kMaxKillsPerBattle = 3000;

  // 00:00 of the first Monday strictly after the date of `utc` (a Monday gives the next Monday).
  static UtcTime WeekEnd(UtcTime utc);
  // Reads a date-time written in the invariant culture's round-trip or sortable forms, with or
  // without fractions and a zone; a text without a zone is UTC. Nothing for anything else.
  static std::optional<UtcTime> TryUtc(std::string_view text);
  static bool IsSettling(UtcTime utc);
  // Whether this week's kill count may go to the leaderboard: outside the settling hour, with counters
  // that belong to the current week, at least one kill and one cleared battle, and fewer than
  // kMaxKillsPerBattle kills a battle.
  static bool CanUpload(UtcTime now, std::string_view weekEnd, std::int64_t kills, std::int64_t battles);
  static int RewardForPosition(int position);
  // The uploaded name without its trailing id suffix ("#" and 6 or 8 of [A-Za-z0-9_-]).
  static std::string DisplayName(std::string_view uploadedName);

  // `utc` as the round-trip form "yyyy-MM-ddTHH:mm:ss.fffffffZ".
  static std::string RoundTrip(UtcTime utc);
};

}  // namespace cardfort
