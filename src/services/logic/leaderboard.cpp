#include "services/logic/leaderboard.h"

#include <algorithm>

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

// How many entries stand before the player's: a higher value, or the same one from an earlier player.
std::int64_t PlayersAhead(SQLite::Database& db, const Statistic& statistic, std::int64_t version,
                          std::int64_t player, std::int64_t value) {
  SQLite::Statement higher(
      db, "SELECT COUNT(*) FROM statistic_values WHERE statistic = ? AND version = ? AND value > ?");
  higher.bind(1, statistic.id);
  higher.bind(2, version);
  higher.bind(3, value);
  higher.executeStep();
  SQLite::Statement tied(db,
                         "SELECT COUNT(*) FROM statistic_values "
                         "WHERE statistic = ? AND version = ? AND value = ? AND player < ?");
  tied.bind(1, statistic.id);
  tied.bind(2, version);
  tied.bind(3, value);
  tied.bind(4, player);
  tied.executeStep();
  return higher.getColumn(0).getInt64() + tied.getColumn(0).getInt64();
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
  SQLite::Statement upsert(
      db,
      "INSERT INTO statistic_values(statistic, version, player, value) VALUES(?, ?, ?, ?) "
      "ON CONFLICT(statistic, version, player) DO UPDATE SET value = excluded.value");
  upsert.bind(1, statistic.id);
  upsert.bind(2, version);
  upsert.bind(3, player);
  upsert.bind(4, value);
  upsert.exec();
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
