/*
 * Runs the players' backend calls (login, stored data, statistics, leaderboards, events and
 * account links), along with setters that are called directly with a custom id. Handle sends Login
 * on its own way, because that call hands out the ticket; the other operations come from a table
 * and receive the player id their ticket stands for. Field helpers and operations refuse bad input
 * by throwing BadRequest, which Handle turns into an error response. Statistics are read and
 * written per version, which CurrentVersion works out from the time. Changes that span several
 * rows share one transaction, so leaving early or throwing undoes them.
 */
#include "services/logic/backend_service.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include <SQLiteCpp/Statement.h>
#include <SQLiteCpp/Transaction.h>
#include <nlohmann/json.hpp>

#include "services/crypto.h"
#include "services/errors.h"
#include "services/logic/body_fields.h"
#include "services/logic/leaderboard.h"
#include "services/logic/tickets.h"

namespace cardfort {

using nlohmann::json;

namespace {

constexpr std::size_t kBackendIdLength = 16;
constexpr TextLimits kCustomId{1, 128};
constexpr TextLimits kKey{1, 128};
constexpr TextLimits kStatisticName{1, 64};
constexpr std::size_t kUserValueBytes = 64 * 1024;
constexpr std::size_t kMaxKeysPerCall = 64;
constexpr std::size_t kMaxStatisticsPerCall = 64;
constexpr std::size_t kMaxDisplayNameCharacters = 25;
constexpr std::int64_t kMaxListEntries = 100;
constexpr std::size_t kMaxEventBodyBytes = 16 * 1024;
constexpr TextLimits kIdentityToken{1, 16 * 1024};

json EntriesJson(const std::vector<LeaderboardEntry>& entries) {
  json list = json::array();
  for (const auto& entry : entries) {
    list.push_back({{"position", entry.position},
                    {"displayName", entry.displayName},
                    {"value", entry.value},
                    {"backendId", entry.backendId}});
  }
  return list;
}

// The limit counts characters, not bytes. The cast is needed where char is signed: the bytes of a
// multi-byte character would be negative there, compare below 0x20 and be refused as control
// characters.
bool ValidDisplayName(const std::string& name) {
  const std::size_t characters = CountCharacters(name);
  if (characters < 1 || characters > kMaxDisplayNameCharacters) return false;
  return std::none_of(name.begin(), name.end(), [](char c) { return static_cast<unsigned char>(c) < 0x20; });
}

}  // namespace

// Maps the operation name of a request, matched exactly, to its handler. The handlers share one
// signature, so a new operation that needs a ticket takes one line here. Login is absent because
// it runs without a ticket and has no player id yet.
const BackendService::Operation BackendService::kOperations[] = {
    {"GetServerTime", &BackendService::GetServerTime},
    {"GetTitleData", &BackendService::GetTitleData},
    {"GetUserData", &BackendService::GetUserData},
    {"UpdateUserData", &BackendService::UpdateUserData},
    {"UpdateStatistics", &BackendService::UpdateStatistics},
    {"UpdateDisplayName", &BackendService::UpdateDisplayName},
    {"GetTopList", &BackendService::GetTopList},
    {"GetListAroundPlayer", &BackendService::GetListAroundPlayer},
    {"WritePlayerEvent", &BackendService::WritePlayerEvent},
    {"LinkApple", &BackendService::LinkApple},
};

Response BackendService::Handle(const Request& request) {
  try {
    if (request.operation == "Login") return Login(request.body);
    const Operation* operation =
        std::find_if(std::begin(kOperations), std::end(kOperations),
                     [&](const Operation& o) { return request.operation == o.name; });
    // An unknown name is refused before the ticket is looked at, so it gets this answer with or
    // without one.
    if (operation == std::end(kOperations)) return ErrorResponse(backend_error::kUnknownOperation);

    if (request.ticket.empty()) return ErrorResponse(backend_error::kNotAuthorized, "no valid ticket");
    std::int64_t player = 0;
    {
      // The braces let go of the session statement before the operation runs, and just the player
      // id leaves the block. A ticket is already invalid in the second it expires, which matches
      // the <= of the cleanup in Login.
      auto session = context_.Prepare(
          "SELECT t.player, p.banned FROM backend_tickets t JOIN players p ON p.id = t.player "
          "WHERE t.hash = ? AND t.expires_at > ?");
      session->bind(1, TicketDigest(request.ticket));
      session->bind(2, context_.NowSeconds());
      if (!session->executeStep()) return ErrorResponse(backend_error::kNotAuthorized, "no valid ticket");
      // The flag is read on each call, so a ban also takes hold for tickets handed out before it.
      if (session->getColumn(1).getInt() != 0) return ErrorResponse(backend_error::kAccountBanned);
      player = session->getColumn(0).getInt64();
    }
    return (this->*operation->run)(player, request.body);
  } catch (const BadRequest& bad) {
    return ErrorResponse(backend_error::kInvalidParams, bad.what());
  } catch (const json::exception&) {
    // This handler must come before the one for std::exception, from which json::exception
    // derives; otherwise such input would be answered as a failure of the service. One way here is
    // dump() in WritePlayerEvent, which throws on text that is not valid UTF-8.
    return ErrorResponse(backend_error::kInvalidParams, "the body does not hold JSON text");
  } catch (const std::exception&) {
    return ErrorResponse(backend_error::kServiceUnavailable, "the backend could not complete the call");
  }
}

// Finds the player by custom id, or creates one when the body asks for it. For a known id the
// createAccount flag makes no difference; for an unknown one, leaving it out means
// kAccountNotFound.
Response BackendService::Login(const json& body) {
  const std::string customId = TextField(body, "customId", kCustomId);
  const bool create = BoolField(body, "createAccount", false);
  const std::int64_t now = context_.NowSeconds();

  // Covers the new player and the ticket together, so a failure while granting the ticket leaves
  // no player row behind.
  SQLite::Transaction transaction(context_.db);
  SQLite::Statement find(context_.db, "SELECT id, backend_id, banned FROM players WHERE custom_id = ?");
  find.bind(1, customId);
  std::int64_t player = 0;
  std::string backendId;
  bool created = false;
  if (find.executeStep()) {
    if (find.getColumn(2).getInt() != 0) return ErrorResponse(backend_error::kAccountBanned);
    player = find.getColumn(0).getInt64();
    backendId = find.getColumn(1).getString();
    find.reset();
  } else if (!create) {
    return ErrorResponse(backend_error::kAccountNotFound);
  } else {
    backendId = RandomHex(kBackendIdLength);
    SQLite::Statement insert(context_.db,
                             "INSERT INTO players(custom_id, backend_id, created_at) VALUES(?, ?, ?)");
    insert.bind(1, customId);
    insert.bind(2, backendId);
    insert.bind(3, now);
    insert.exec();
    player = context_.db.getLastInsertRowid();
    created = true;
  }

  // Each login that gets this far clears the expired tickets of all players. The player's earlier
  // tickets that are still in time stay valid beside the new one.
  SQLite::Statement expired(context_.db, "DELETE FROM backend_tickets WHERE expires_at <= ?");
  expired.bind(1, now);
  expired.exec();
  const std::string ticket = NewTicket();
  SQLite::Statement grant(context_.db,
                          "INSERT INTO backend_tickets(hash, player, expires_at) VALUES(?, ?, ?)");
  grant.bind(1, TicketDigest(ticket));
  grant.bind(2, player);
  // The lifetime is converted to seconds to match NowSeconds: one hour granted at 1000 expires at
  // 4600.
  grant.bind(3, now + std::chrono::seconds(context_.settings.backendTicketLifetime).count());
  grant.exec();
  transaction.commit();
  return OkResponse({{"backendId", backendId}, {"ticket", ticket}, {"newlyCreated", created}});
}

// Returns false when no player has the custom id. SQLite counts matched rows, not altered values,
// so banning a player who is already banned still returns true. Tickets are left in place, since
// Login and Handle check the flag themselves.
bool BackendService::SetBanned(const std::string& customId, bool banned) {
  SQLite::Statement update(context_.db, "UPDATE players SET banned = ? WHERE custom_id = ?");
  update.bind(1, banned ? 1 : 0);
  update.bind(2, customId);
  return update.exec() == 1;
}

void BackendService::SetTitleData(const std::string& key, const std::string& value) {
  SQLite::Statement upsert(context_.db,
                           "INSERT INTO title_data(key, value) VALUES(?, ?) "
                           "ON CONFLICT(key) DO UPDATE SET value = excluded.value");
  upsert.bind(1, key);
  upsert.bind(2, value);
  upsert.exec();
}

bool BackendService::SetUserData(const std::string& customId, const std::string& key,
                                 const std::string& value) {
  // The player id comes from the SELECT, so an unknown custom id inserts no row and the method
  // returns false. The WHERE clause is also needed by the parser: without it SQLite could read ON
  // CONFLICT as the start of a join condition.
  SQLite::Statement upsert(
      context_.db,
      "INSERT INTO user_data(player, key, value) SELECT id, ?, ? FROM players WHERE custom_id = ? "
      "ON CONFLICT(player, key) DO UPDATE SET value = excluded.value");
  upsert.bind(1, key);
  upsert.bind(2, value);
  upsert.bind(3, customId);
  return upsert.exec() == 1;
}

// Loads many values into one statistic's current version. Rows with an unknown custom id create a
// player under the given display name, while existing players keep the name they have. It is all
// one transaction, so a failure midway leaves neither players nor values behind.
void BackendService::LoadStatistic(const std::string& name,
                                   const std::vector<ServiceHost::StatisticRow>& rows) {
  const UtcTime now = context_.Now();
  const auto& weekly = context_.settings.weeklyStatistics;
  SQLite::Transaction transaction(context_.db);
  const bool isWeekly = std::find(weekly.begin(), weekly.end(), name) != weekly.end();
  const Statistic statistic = EnsureStatistic(context_.db, name, isWeekly, now);
  const std::int64_t version = CurrentVersion(statistic, now);
  SQLite::Statement find(context_.db, "SELECT id FROM players WHERE custom_id = ?");
  SQLite::Statement insert(
      context_.db, "INSERT INTO players(custom_id, backend_id, display_name, created_at) VALUES(?, ?, ?, ?)");
  std::vector<PlayerValue> values;
  values.reserve(rows.size());
  for (const auto& row : rows) {
    // A custom id that appears twice in the rows creates one player: the second lookup already
    // sees the insert made by the first, and both values are passed on for that player.
    find.bind(1, row.customId);
    std::int64_t player = 0;
    if (find.executeStep()) {
      player = find.getColumn(0).getInt64();
    } else {
      insert.bind(1, row.customId);
      insert.bind(2, RandomHex(kBackendIdLength));
      insert.bind(3, row.displayName);
      insert.bind(4, context_.NowSeconds());
      insert.exec();
      // A statement that has been stepped must be reset before it can be bound again, so both
      // statements are reset on their way to the next row.
      insert.reset();
      player = context_.db.getLastInsertRowid();
    }
    find.reset();
    values.push_back({player, row.value});
  }
  WriteStatistics(context_.db, statistic, version, values);
  transaction.commit();
}

Response BackendService::GetServerTime(std::int64_t, const json&) {
  return OkResponse({{"time", FormatUtc(context_.Now())}});
}

// Reads the whole table and filters in memory. Without "keys" everything is returned, and a
// requested key that does not exist is simply missing from the answer.
Response BackendService::GetTitleData(std::int64_t, const json& body) {
  const auto keys = OptionalTextList(body, "keys", kMaxKeysPerCall, kKey);
  json data = json::object();
  SQLite::Statement query(context_.db, "SELECT key, value FROM title_data");
  while (query.executeStep()) {
    std::string key = query.getColumn(0).getString();
    if (!keys || std::find(keys->begin(), keys->end(), key) != keys->end()) {
      data[key] = query.getColumn(1).getString();
    }
  }
  return OkResponse({{"data", data}});
}

// Filters like GetTitleData, but over the rows of the ticket's player. Each value is wrapped in an
// object, {"value": "..."}, where title data gives the plain string, so clients cannot read both
// the same way.
Response BackendService::GetUserData(std::int64_t player, const json& body) {
  const auto keys = OptionalTextList(body, "keys", kMaxKeysPerCall, kKey);
  json data = json::object();
  auto query = context_.Prepare("SELECT key, value FROM user_data WHERE player = ?");
  query->bind(1, player);
  while (query->executeStep()) {
    std::string key = query->getColumn(0).getString();
    if (!keys || std::find(keys->begin(), keys->end(), key) != keys->end()) {
      data[key] = {{"value", query->getColumn(1).getString()}};
    }
  }
  return OkResponse({{"data", data}});
}

// Applies a set of changes in which null deletes a key and text stores it: {"a": "1", "b": null}
// writes a and removes b. Deleting a key that is not there is no error.
Response BackendService::UpdateUserData(std::int64_t player, const json& body) {
  const json& data = ObjectField(body, "data");
  if (data.size() > kMaxKeysPerCall) throw BadRequest("too many keys");
  // Check everything before writing anything, so a refused call changes nothing.
  for (const auto& [key, value] : data.items()) {
    // The key is wrapped in a json value so that it can go through the same checker as the values.
    CheckedText(json(key), "key", kKey);
    if (!value.is_null()) CheckedText(value, "value", {0, kUserValueBytes});
  }
  SQLite::Transaction transaction(context_.db);
  for (const auto& [key, value] : data.items()) {
    auto statement =
        context_.Prepare(value.is_null() ? "DELETE FROM user_data WHERE player = ? AND key = ?"
                                         : "INSERT INTO user_data(player, key, value) VALUES(?, ?, ?) "
                                           "ON CONFLICT(player, key) DO UPDATE SET value = excluded.value");
    statement->bind(1, player);
    statement->bind(2, key);
    // The DELETE text has two placeholders and the INSERT three; binding a third value to the
    // DELETE would throw.
    if (!value.is_null()) statement->bind(3, value.get_ref<const std::string&>());
    statement->exec();
  }
  transaction.commit();
  return OkResponse();
}

Response BackendService::UpdateStatistics(std::int64_t player, const json& body) {
  // The order of the tests matters: on a const json, operator[] with a missing key is undefined,
  // so contains has to come first.
  if (!body.contains("statistics") || !body["statistics"].is_array() ||
      body["statistics"].size() > kMaxStatisticsPerCall) {
    throw BadRequest("statistics must be a short list");
  }
  struct Update {
    std::string name;
    std::int64_t value;
  };
  // The list is read in full before the transaction opens, so a bad item at the end refuses the
  // call before any value is written.
  std::vector<Update> updates;
  for (const json& item : body["statistics"]) {
    updates.push_back({TextField(item, "name", kStatisticName),
                       IntField(item, "value", std::numeric_limits<std::int32_t>::min(),
                                std::numeric_limits<std::int32_t>::max())});
  }
  // The time is taken once for the whole call, so a week that turns midway cannot spread one
  // call's updates over two versions.
  const UtcTime now = context_.Now();
  const auto& weekly = context_.settings.weeklyStatistics;
  SQLite::Transaction transaction(context_.db);
  for (const Update& update : updates) {
    const bool isWeekly = std::find(weekly.begin(), weekly.end(), update.name) != weekly.end();
    // Writing goes through EnsureStatistic, while the list calls use FindStatistic and can come
    // away with nothing. Whether a name is weekly is decided by the settings, not by the caller.
    const Statistic statistic = EnsureStatistic(context_.db, update.name, isWeekly, now);
    WriteStatistic(context_.db, statistic, CurrentVersion(statistic, now), player, update.value);
  }
  transaction.commit();
  return OkResponse();
}

Response BackendService::UpdateDisplayName(std::int64_t player, const json& body) {
  // A first bound in bytes: UTF-8 takes at most four per character, so 25 characters fit in 100
  // bytes. A name of 100 plain letters passes this and is then refused by ValidDisplayName.
  const std::string name = TextField(body, "displayName", {1, kMaxDisplayNameCharacters * 4});
  if (!ValidDisplayName(name)) throw BadRequest("a display name has 1 to 25 characters");
  SQLite::Statement update(context_.db, "UPDATE players SET display_name = ? WHERE id = ?");
  update.bind(1, name);
  update.bind(2, player);
  update.exec();
  return OkResponse({{"displayName", name}});
}

Response BackendService::GetTopList(std::int64_t, const json& body) {
  const std::string name = TextField(body, "statisticName", kStatisticName);
  const std::int64_t start = IntField(body, "startPosition", 0, std::numeric_limits<std::int32_t>::max());
  const std::int64_t count = IntField(body, "maxResultsCount", 1, kMaxListEntries);
  const auto statistic = FindStatistic(context_.db, name);
  // A statistic that does not exist yet is answered as an empty list with version 0, not as an
  // error.
  if (!statistic) return OkResponse({{"entries", json::array()}, {"version", 0}});
  const std::int64_t version = CurrentVersion(*statistic, context_.Now());
  return OkResponse({{"entries", EntriesJson(TopList(context_.db, *statistic, version, start, count))},
                     {"version", version}});
}

Response BackendService::GetListAroundPlayer(std::int64_t player, const json& body) {
  const std::string name = TextField(body, "statisticName", kStatisticName);
  const std::int64_t count = IntField(body, "maxResultsCount", 1, kMaxListEntries);
  const auto asked = OptionalIntField(body, "version", 0, std::numeric_limits<std::int32_t>::max());
  const auto statistic = FindStatistic(context_.db, name);
  if (!statistic) return OkResponse({{"entries", json::array()}, {"version", asked.value_or(0)}});
  const std::int64_t current = CurrentVersion(*statistic, context_.Now());
  // Without a version in the body the current one is used. If the current version is 5, asking for
  // 3 reads that older list, while asking for 7 gets an empty list labelled 7.
  const std::int64_t version = asked.value_or(current);
  if (version > current) return OkResponse({{"entries", json::array()}, {"version", version}});
  return OkResponse(
      {{"entries", EntriesJson(ListAroundPlayer(context_.db, *statistic, version, player, count))},
       {"version", version}});
}

Response BackendService::WritePlayerEvent(std::int64_t player, const json& body) {
  const std::string name = TextField(body, "eventName", {1, 64});
  const json& eventBody = ObjectField(body, "body");
  const std::string text = eventBody.dump();
  // The limit applies to the compact text that is stored, so spacing in the request does not count
  // towards it.
  if (text.size() > kMaxEventBodyBytes) throw BadRequest("the event body is too large");
  SQLite::Statement insert(context_.db,
                           "INSERT INTO player_events(player, name, body, at) VALUES(?, ?, ?, ?)");
  insert.bind(1, player);
  insert.bind(2, name);
  insert.bind(3, text);
  insert.bind(4, context_.NowSeconds());
  insert.exec();
  return OkResponse();
}

// Ties a player to the subject that the configured verifier reads from the token. A subject
// belongs to one player and a player has one subject; the two lookups below enforce one side each.
Response BackendService::LinkApple(std::int64_t player, const json& body) {
  const std::string token = TextField(body, "identityToken", kIdentityToken);
  const auto& verifier = context_.settings.appleTokenVerifier;
  if (!verifier) return ErrorResponse(backend_error::kAppleLinkNotConfigured);
  // The verifier runs before the transaction opens, so however long it takes, no transaction is
  // held open meanwhile.
  const std::optional<std::string> subject = verifier(token);
  if (!subject || subject->empty()) return ErrorResponse(backend_error::kInvalidIdentityToken);

  SQLite::Transaction transaction(context_.db);
  // The subject is looked up before the player. The other way round, repeating an existing link
  // would be answered with kAccountAlreadyLinked instead of success.
  SQLite::Statement bySubject(context_.db, "SELECT player FROM apple_links WHERE subject = ?");
  bySubject.bind(1, *subject);
  if (bySubject.executeStep()) {
    // Linking again what is already linked changes nothing.
    if (bySubject.getColumn(0).getInt64() == player) return OkResponse();
    return ErrorResponse(backend_error::kLinkedAccountAlreadyClaimed);
  }
  SQLite::Statement byPlayer(context_.db, "SELECT 1 FROM apple_links WHERE player = ?");
  byPlayer.bind(1, player);
  if (byPlayer.executeStep()) return ErrorResponse(backend_error::kAccountAlreadyLinked);
  SQLite::Statement link(context_.db, "INSERT INTO apple_links(subject, player) VALUES(?, ?)");
  link.bind(1, *subject);
  link.bind(2, player);
  link.exec();
  transaction.commit();
  return OkResponse();
}

}  // namespace cardfort
