#pragma once

#include <cstdint>

#include <SQLiteCpp/Database.h>

#include "services/clock.h"
#include "services/service_host.h"
#include "services/store/statement_cache.h"

namespace cardfort {

// What every service works with: the database with its kept statements, the clock and the settings.
struct ServiceContext {
  SQLite::Database& db;
  StatementCache& statements;
  const ServiceClock& clock;
  const ServiceSettings& settings;

  // A kept statement, for the statements that most calls run.
  StatementCache::Lent Prepare(const std::string& sql) const { return statements.Get(sql); }

  UtcTime Now() const { return clock.Now(); }
  std::int64_t NowSeconds() const { return clock.Now().time_since_epoch().count(); }
};

}  // namespace cardfort
