#pragma once

#include <cstdint>

#include <SQLiteCpp/Database.h>

#include "services/clock.h"
#include "services/service_host.h"

namespace cardfort {

// What every service works with: the database, the clock and the settings.
struct ServiceContext {
  SQLite::Database& db;
  const ServiceClock& clock;
  const ServiceSettings& settings;

  UtcTime Now() const { return clock.Now(); }
  std::int64_t NowSeconds() const { return clock.Now().time_since_epoch().count(); }
};

}  // namespace cardfort
