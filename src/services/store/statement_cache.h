#pragma once

#include <memory>
#include <string>
#include <unordered_map>

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>

namespace cardfort {

// Prepared statements kept for the life of the connection. Preparing a statement costs more than
// running most of the services' statements, so the calls that every request makes (the ticket check,
// the user-data and statistics writes, the leaderboard reads) prepare theirs once. One thread at a
// time, as the database itself.
class StatementCache {
 public:
  explicit StatementCache(SQLite::Database& db) : db_(db) {}
  StatementCache(const StatementCache&) = delete;
  StatementCache& operator=(const StatementCache&) = delete;

  // A statement lent out: ready to bind, and reset with its bindings cleared when it goes, so that it
  // never holds a read of the database open between calls.
  class Lent {
   public:
    Lent(Lent&& other) noexcept
        : statement_(other.statement_), inUse_(other.inUse_), own_(std::move(other.own_)) {
      other.statement_ = nullptr;
      other.inUse_ = nullptr;
    }
    Lent(const Lent&) = delete;
    Lent& operator=(const Lent&) = delete;
    Lent& operator=(Lent&&) = delete;
    ~Lent();
    SQLite::Statement& operator*() const { return *statement_; }
    SQLite::Statement* operator->() const { return statement_; }

   private:
    friend class StatementCache;
    Lent(SQLite::Statement* statement, bool* inUse, std::unique_ptr<SQLite::Statement> own)
        : statement_(statement), inUse_(inUse), own_(std::move(own)) {}
    SQLite::Statement* statement_;
    bool* inUse_;                             // the cached entry's flag, or null for a one-off
    std::unique_ptr<SQLite::Statement> own_;  // a one-off, when the cached one is already lent out
  };

  // The statement for `sql`. While the cached one is lent out (the same text used twice at once), a
  // fresh one is prepared for this use only.
  Lent Get(const std::string& sql);

 private:
  struct Entry {
    std::unique_ptr<SQLite::Statement> statement;
    bool inUse = false;
  };
  SQLite::Database& db_;
  std::unordered_map<std::string, Entry> entries_;
};

}  // namespace cardfort
