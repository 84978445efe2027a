#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

#include "core/hooks.h"

namespace cardfort {

inline constexpr std::string_view kServerTimeUnavailable = "SERVER_TIME_UNAVAILABLE";

using UtcTime = std::chrono::sys_seconds;
using Date = std::chrono::year_month_day;

// Reads exactly "yyyy-MM-ddTHH:mm:ssZ" (a real calendar date and time of day).
std::optional<UtcTime> ParseServerTime(std::string_view text);
std::string FormatServerTime(UtcTime time);
// Reads a date and time more loosely, as stored times are read: "yyyy-MM-dd[T ]HH:mm:ss" with an
// optional fraction and an optional "Z" or offset, surrounded by white space. Taken as UTC.
std::optional<UtcTime> ParseStoredTime(std::string_view text);
// Reads a number as the invariant culture does: white space, sign, thousands separators, a point, an
// exponent. No NaN or infinity.
std::optional<double> ParseInvariantDouble(std::string_view text);
// The shortest text that reads back as the same double.
std::string FormatInvariantDouble(double value);

int DateToIntYyyyMmDd(Date date);
Date IntYyyyMmDdToDate(int yyyymmdd);
// The calendar date at a UTC time in the device's time zone.
Date LocalDateAt(UtcTime time);

// The game manager's server-time operations: every date rule of the game asks here.
class GameClock {
 public:
  explicit GameClock(const GMHooks& hooks) : hooks_(hooks) {}

  // The backend's server-time text, or the unavailable text when there is no backend.
  std::string GetTimeSTR() const;
  // The server time, when it is usable and reads.
  std::optional<UtcTime> ServerTimeIfUsable() const;
  // Requires a usable server time (callers check first); throws std::logic_error otherwise.
  UtcTime GetServerTimeUtc() const;
  Date GetTodayLocalByServerTime() const;
  std::optional<Date> TodayIfKnown() const;

 private:
  const GMHooks& hooks_;
};

}  // namespace cardfort
