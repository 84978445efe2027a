#include "services/logic/leaderboard.h"

#include <algorithm>
#include <bit>
#include <map>

#include <SQLiteCpp/Statement.h>

namespace cardfort {
namespace {

constexpr const char* kEntryColumns =
    "SELECT v.value, v.player, p.display_name, p.backend_id FROM statistic_values v "
    "JOIN players p ON p.id = v.player ";

struct Row {
  std::int64_t value;
  std::int64_t player;
  std::string displayName;
  std::string backendId;
};

std::vector<Row> ReadRows(SQLite::Statement& query) {
  std::vector<Row> rows;
  while (query.executeStep()) {
    rows.push_back({query.getColumn(0).getInt64(), query.getColumn(1).getInt64(),
                    query.getColumn(2).getString(), query.getColumn(3).getString()});
  }
  return rows;
}

LeaderboardEntry ToEntry(const Row& row, std::int64_t position) {
  return {position, row.displayName, row.value, row.backendId};
}

// Values are counted in buckets, so that a player's rank is a sum over a few thousand buckets and a
// count inside one, not a count over everyone ahead. A bucket holds the values that share their bit
// length and their 8 leading bits: every value below 256 has its own, and a larger one shares it with
// values less than 1/128 apart. Keys rise with the values, negative ones included.
struct Bucket {
  std::int64_t key;
  std::int64_t highest;  // the largest value of the bucket
};

constexpr int kLeadingBits = 8;
constexpr std::int64_t kNonNegativeKeys = 8192;

// For x >= 0: its key among the non-negative values, and the range of x that shares it.
void Magnitude(std::int64_t x, std::int64_t& key, std::int64_t& low, std::int64_t& high) {
  const int bits = std::bit_width(static_cast<std::uint64_t>(x));
  if (bits <= kLeadingBits) {
    key = low = high = x;
    return;
  }
  const int shift = bits - kLeadingBits;
  key = std::int64_t(shift) << kLeadingBits | (x >> shift);
  low = (x >> shift) << shift;
  high = low + (std::int64_t{1} << shift) - 1;
}

Bucket BucketOf(std::int64_t value) {
  std::int64_t key = 0, low = 0, high = 0;
  if (value >= 0) {
    Magnitude(value, key, low, high);
    return {kNonNegativeKeys + key, high};
  }
  // -1 maps to 0, -2 to 1, ...: a more negative value takes a lower key.
  Magnitude(-(value + 1), key, low, high);
  return {kNonNegativeKeys - 1 - key, -(low + 1)};
}

void CountInBucket(SQLite::Database& db, const Statistic& statistic, std::int64_t version, std::int64_t value,
                   int change) {
  SQLite::Statement count(
      db,
      "INSERT INTO statistic_buckets(statistic, version, bucket, players) VALUES(?1, ?2, ?3, ?4) "
      "ON CONFLICT(statistic, version, bucket) DO UPDATE SET players = players + ?4");
  count.bind(1, statistic.id);
  count.bind(2, version);
  count.bind(3, BucketOf(value).key);
  count.bind(4, change);
  count.exec();
}

std::int64_t Count(SQLite::Statement& query) {
  query.executeStep();
  return query.getColumn(0).getInt64();
}

// How many entries stand before the player's: a higher value, or the same one from an earlier player.
std::int64_t PlayersAhead(SQLite::Database& db, const Statistic& statistic, std::int64_t version,
                          std::int64_t player, std::int64_t value) {
  const Bucket bucket = BucketOf(value);
  SQLite::Statement higherBuckets(db,
                                  "SELECT COALESCE(SUM(players), 0) FROM statistic_buckets "
                                  "WHERE statistic = ? AND version = ? AND bucket > ?");
  higherBuckets.bind(1, statistic.id);
  higherBuckets.bind(2, version);
  higherBuckets.bind(3, bucket.key);
  SQLite::Statement higherInBucket(db,
                                   "SELECT COUNT(*) FROM statistic_values "
                                   "WHERE statistic = ? AND version = ? AND value > ? AND value <= ?");
  higherInBucket.bind(1, statistic.id);
  higherInBucket.bind(2, version);
  higherInBucket.bind(3, value);
  higherInBucket.bind(4, bucket.highest);
  SQLite::Statement tied(db,
                         "SELECT COUNT(*) FROM statistic_values "
                         "WHERE statistic = ? AND version = ? AND value = ? AND player < ?");
  tied.bind(1, statistic.id);
  tied.bind(2, version);
  tied.bind(3, value);
  tied.bind(4, player);
  return Count(higherBuckets) + Count(higherInBucket) + Count(tied);
}

}  // namespace

std::optional<Statistic> FindStatistic(SQLite::Database& db, const std::string& name) {
  SQLite::Statement query(db, "SELECT id, weekly, first_week FROM statistics WHERE name = ?");
  query.bind(1, name);
  if (!query.executeStep()) return std::nullopt;
  return Statistic{query.getColumn(0).getInt64(), query.getColumn(1).getInt() != 0,
                   query.getColumn(2).getInt64()};
}

Statistic EnsureStatistic(SQLite::Database& db, const std::string& name, bool weekly, UtcTime now) {
  if (auto found = FindStatistic(db, name)) return *found;
  SQLite::Statement insert(db, "INSERT INTO statistics(name, weekly, first_week) VALUES(?, ?, ?)");
  insert.bind(1, name);
  insert.bind(2, weekly ? 1 : 0);
  insert.bind(3, WeekStartDay(now));
  insert.exec();
  return {db.getLastInsertRowid(), weekly, WeekStartDay(now)};
}

std::int64_t CurrentVersion(const Statistic& statistic, UtcTime now) {
  if (!statistic.weekly) return 0;
  return std::max<std::int64_t>(0, (WeekStartDay(now) - statistic.firstWeek) / 7);
}

void WriteStatistic(SQLite::Database& db, const Statistic& statistic, std::int64_t version,
                    std::int64_t player, std::int64_t value) {
  SQLite::Statement old(
      db, "SELECT value FROM statistic_values WHERE statistic = ? AND version = ? AND player = ?");
  old.bind(1, statistic.id);
  old.bind(2, version);
  old.bind(3, player);
  const bool had = old.executeStep();
  const std::int64_t before = had ? old.getColumn(0).getInt64() : 0;
  old.reset();
  if (had && before == value) return;

  SQLite::Statement upsert(
      db,
      "INSERT INTO statistic_values(statistic, version, player, value) VALUES(?, ?, ?, ?) "
      "ON CONFLICT(statistic, version, player) DO UPDATE SET value = excluded.value");
  upsert.bind(1, statistic.id);
  upsert.bind(2, version);
  upsert.bind(3, player);
  upsert.bind(4, value);
  upsert.exec();
  if (had && BucketOf(before).key == BucketOf(value).key) return;
  if (had) CountInBucket(db, statistic, version, before, -1);
  CountInBucket(db, statistic, version, value, +1);
}

void WriteStatistics(SQLite::Database& db, const Statistic& statistic, std::int64_t version,
                     const std::vector<PlayerValue>& values) {
  SQLite::Statement old(
      db, "SELECT value FROM statistic_values WHERE statistic = ? AND version = ? AND player = ?");
  SQLite::Statement upsert(
      db,
      "INSERT INTO statistic_values(statistic, version, player, value) VALUES(?, ?, ?, ?) "
      "ON CONFLICT(statistic, version, player) DO UPDATE SET value = excluded.value");
  std::map<std::int64_t, std::int64_t> moved;  // bucket key -> change of its count
  for (const PlayerValue& row : values) {
    old.bind(1, statistic.id);
    old.bind(2, version);
    old.bind(3, row.player);
    const bool had = old.executeStep();
    const std::int64_t before = had ? old.getColumn(0).getInt64() : 0;
    old.reset();
    if (had && before == row.value) continue;
    upsert.bind(1, statistic.id);
    upsert.bind(2, version);
    upsert.bind(3, row.player);
    upsert.bind(4, row.value);
    upsert.exec();
    upsert.reset();
    if (had) --moved[BucketOf(before).key];
    ++moved[BucketOf(row.value).key];
  }
  SQLite::Statement count(
      db,
      "INSERT INTO statistic_buckets(statistic, version, bucket, players) VALUES(?1, ?2, ?3, ?4) "
      "ON CONFLICT(statistic, version, bucket) DO UPDATE SET players = players + ?4");
  for (const auto& [key, change] : moved) {
    if (change == 0) continue;
    count.bind(1, statistic.id);
    count.bind(2, version);
    count.bind(3, key);
    count.bind(4, change);
    count.exec();
    count.reset();
  }
}

std::vector<LeaderboardEntry> TopList(SQLite::Database& db, const Statistic& statistic, std::int64_t version,
                                      std::int64_t start, std::int64_t count) {
  SQLite::Statement query(db, std::string(kEntryColumns) +
                                  "WHERE v.statistic = ? AND v.version = ? "
                                  "ORDER BY v.value DESC, v.player LIMIT ? OFFSET ?");
  query.bind(1, statistic.id);
  query.bind(2, version);
  query.bind(3, count);
  query.bind(4, start);
  std::vector<LeaderboardEntry> entries;
  std::int64_t position = start;
  for (const Row& row : ReadRows(query)) entries.push_back(ToEntry(row, position++));
  return entries;
}

std::vector<LeaderboardEntry> ListAroundPlayer(SQLite::Database& db, const Statistic& statistic,
                                               std::int64_t version, std::int64_t player,
                                               std::int64_t count) {
  SQLite::Statement own(
      db, std::string(kEntryColumns) + "WHERE v.statistic = ? AND v.version = ? AND v.player = ?");
  own.bind(1, statistic.id);
  own.bind(2, version);
  own.bind(3, player);
  const std::vector<Row> mine = ReadRows(own);
  if (mine.empty()) return {};
  const Row& me = mine.front();
  const std::int64_t position = PlayersAhead(db, statistic, version, player, me.value);

  // Rows just before the player's, nearest first, then rows just after it.
  auto neighbours = [&](const char* where, const char* order, std::int64_t limit) {
    SQLite::Statement query(db, std::string(kEntryColumns) +
                                    "WHERE v.statistic = ?1 AND v.version = ?2 AND " + where + " ORDER BY " +
                                    order + " LIMIT ?5");
    query.bind(1, statistic.id);
    query.bind(2, version);
    query.bind(3, me.value);
    query.bind(4, player);
    query.bind(5, limit);
    return ReadRows(query);
  };
  const std::int64_t wantedBefore = std::min(position, (count - 1) / 2);
  std::vector<Row> after = neighbours("(v.value < ?3 OR (v.value = ?3 AND v.player > ?4))",
                                      "v.value DESC, v.player ASC", count - 1 - wantedBefore);
  const std::int64_t before = std::min(position, count - 1 - std::int64_t(after.size()));
  std::vector<Row> ahead =
      neighbours("(v.value > ?3 OR (v.value = ?3 AND v.player < ?4))", "v.value ASC, v.player DESC", before);

  std::vector<LeaderboardEntry> entries;
  std::int64_t at = position - std::int64_t(ahead.size());
  for (auto row = ahead.rbegin(); row != ahead.rend(); ++row) entries.push_back(ToEntry(*row, at++));
  entries.push_back(ToEntry(me, at++));
  for (const Row& row : after) entries.push_back(ToEntry(row, at++));
  return entries;
}

}  // namespace cardfort
