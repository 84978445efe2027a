#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <SQLiteCpp/Database.h>

#include "services/clock.h"

// Statistics and their leaderboards. A weekly statistic keeps one version a week: version 0 is the
// week of its first write, and each Monday 00:00 UTC starts the next, so older weeks stay readable.
namespace cardfort {

struct Statistic {
  std::int64_t id = 0;
  bool weekly = false;
  std::int64_t firstWeek = 0;  // days since 1970-01-01 of the Monday that began version 0
};

struct LeaderboardEntry {
  std::int64_t position = 0;  // 0-based; ties go to the player who registered first
  std::string displayName;
  std::int64_t value = 0;
  std::string backendId;
};

std::optional<Statistic> FindStatistic(SQLite::Database& db, const std::string& name);
Statistic EnsureStatistic(SQLite::Database& db, const std::string& name, bool weekly, UtcTime now);
std::int64_t CurrentVersion(const Statistic& statistic, UtcTime now);

void WriteStatistic(SQLite::Database& db, const Statistic& statistic, std::int64_t version,
                    std::int64_t player, std::int64_t value);

// The same for many players at once, with the statements prepared once and the bucket counts moved
// together at the end; for filling a large leaderboard inside one transaction.
struct PlayerValue {
  std::int64_t player = 0;
  std::int64_t value = 0;
};
void WriteStatistics(SQLite::Database& db, const Statistic& statistic, std::int64_t version,
                     const std::vector<PlayerValue>& values);

std::vector<LeaderboardEntry> TopList(SQLite::Database& db, const Statistic& statistic, std::int64_t version,
                                      std::int64_t start, std::int64_t count);
// Up to `count` entries with the player's own in the middle (or as near to it as the ends allow);
// nothing when the player has no value in that version.
std::vector<LeaderboardEntry> ListAroundPlayer(SQLite::Database& db, const Statistic& statistic,
                                               std::int64_t version, std::int64_t player, std::int64_t count);

}  // namespace cardfort
