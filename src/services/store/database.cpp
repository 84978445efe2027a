/*
 * Opens the SQLite file, sets up the connection and brings the schema up to date. The file's
 * user_version counts the schema entries it has already run, so it serves as the index of the next
 * one. The pending entries and the new number are committed together, and the ready connection is
 * handed to the caller.
 */
#include "services/store/database.h"

#include <SQLiteCpp/Statement.h>
#include <SQLiteCpp/Transaction.h>

namespace cardfort {
namespace {

// One entry a schema version; a database runs the entries past its own version, in order.
// Times are whole seconds since 1970-01-01 UTC.
constexpr const char* kSchema[] = {
    R"sql(
CREATE TABLE players(
  id INTEGER PRIMARY KEY,
  custom_id TEXT NOT NULL UNIQUE,
  backend_id TEXT NOT NULL UNIQUE,
  display_name TEXT NOT NULL DEFAULT '',
  banned INTEGER NOT NULL DEFAULT 0,
  created_at INTEGER NOT NULL);
CREATE TABLE backend_tickets(
  hash TEXT PRIMARY KEY,
  player INTEGER NOT NULL REFERENCES players(id) ON DELETE CASCADE,
  expires_at INTEGER NOT NULL) WITHOUT ROWID;
CREATE INDEX backend_tickets_by_expiry ON backend_tickets(expires_at);
CREATE TABLE title_data(key TEXT PRIMARY KEY, value TEXT NOT NULL) WITHOUT ROWID;
CREATE TABLE user_data(
  player INTEGER NOT NULL REFERENCES players(id) ON DELETE CASCADE,
  key TEXT NOT NULL,
  value TEXT NOT NULL,
  PRIMARY KEY(player, key)) WITHOUT ROWID;
CREATE TABLE statistics(
  id INTEGER PRIMARY KEY,
  name TEXT NOT NULL UNIQUE,
  weekly INTEGER NOT NULL,
  first_week INTEGER NOT NULL);
CREATE TABLE statistic_values(
  statistic INTEGER NOT NULL REFERENCES statistics(id),
  version INTEGER NOT NULL,
  player INTEGER NOT NULL REFERENCES players(id) ON DELETE CASCADE,
  value INTEGER NOT NULL,
  PRIMARY KEY(statistic, version, player)) WITHOUT ROWID;
CREATE INDEX statistic_ranks ON statistic_values(statistic, version, value DESC, player);
CREATE TABLE statistic_buckets(
  statistic INTEGER NOT NULL,
  version INTEGER NOT NULL,
  bucket INTEGER NOT NULL,
  players INTEGER NOT NULL,
  PRIMARY KEY(statistic, version, bucket)) WITHOUT ROWID;
CREATE TABLE player_events(
  id INTEGER PRIMARY KEY,
  player INTEGER NOT NULL REFERENCES players(id) ON DELETE CASCADE,
  name TEXT NOT NULL,
  body TEXT NOT NULL,
  at INTEGER NOT NULL);
CREATE TABLE accounts(
  id INTEGER PRIMARY KEY,
  uid TEXT NOT NULL UNIQUE,
  email TEXT UNIQUE,
  password_hash TEXT,
  created_at INTEGER NOT NULL);
CREATE TABLE auth_tickets(
  hash TEXT PRIMARY KEY,
  account INTEGER NOT NULL REFERENCES accounts(id) ON DELETE CASCADE) WITHOUT ROWID;
CREATE INDEX auth_tickets_by_account ON auth_tickets(account);
CREATE TABLE sign_in_failures(
  email TEXT PRIMARY KEY,
  failures INTEGER NOT NULL,
  last_at INTEGER NOT NULL) WITHOUT ROWID;
CREATE TABLE documents(
  collection TEXT NOT NULL,
  id TEXT NOT NULL,
  owner TEXT NOT NULL,
  version INTEGER NOT NULL,
  fields TEXT NOT NULL,
  PRIMARY KEY(collection, id)) WITHOUT ROWID;
CREATE TABLE files(
  path TEXT PRIMARY KEY,
  owner TEXT NOT NULL,
  bytes BLOB NOT NULL,
  updated_at INTEGER NOT NULL);
)sql",
    R"sql(
CREATE TABLE apple_links(
  subject TEXT PRIMARY KEY,
  player INTEGER NOT NULL UNIQUE REFERENCES players(id) ON DELETE CASCADE) WITHOUT ROWID;
)sql",
};

}  // namespace

SQLite::Database OpenServiceDatabase(const std::filesystem::path& file) {
  SQLite::Database db(file.string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
  // This mode is recorded in the file itself, while the three settings after it belong to the
  // connection and must be made at every opening.
  db.exec("PRAGMA journal_mode=WAL");
  // With the write-ahead log, NORMAL loses nothing when the process dies; only a power cut may take the
  // last commits, and never corrupts the file.
  db.exec("PRAGMA synchronous=NORMAL");
  // SQLite enforces REFERENCES and ON DELETE CASCADE only with this on; otherwise deleting a
  // player would leave its tickets and values behind. It has no effect inside a transaction, so it
  // comes before the upgrade.
  db.exec("PRAGMA foreign_keys=ON");
  // A lock held by another connection is waited for up to 5 seconds before a statement fails as
  // busy.
  db.exec("PRAGMA busy_timeout=5000");

  // A newly created file reports 0, so it runs every entry.
  const int current = db.execAndGet("PRAGMA user_version").getInt();
  // The version is the number of entries, so a schema change is a new entry at the end. Editing an
  // earlier one would not reach databases that have already run it, and reordering would break the
  // count.
  const int latest = static_cast<int>(std::size(kSchema));
  // An older program could not know what later entries did to the tables, so it stops before using
  // them.
  if (current > latest) throw SQLite::Exception("the services' database is newer than this program");
  if (current < latest) {
    // Both the table changes and user_version are transactional in SQLite, so a failed entry rolls
    // everything back and the next opening starts again from the same version.
    SQLite::Transaction upgrade(db);
    // A database at version 1 runs only kSchema[1], which adds apple_links, and ends at version 2.
    for (int version = current; version < latest; ++version) db.exec(kSchema[version]);
    db.exec("PRAGMA user_version=" + std::to_string(latest));
    upgrade.commit();
  }
  return db;
}

}  // namespace cardfort
