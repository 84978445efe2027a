/*
 * Turns whole-second UTC times into text of one fixed shape and back, and finds the Monday that
 * begins a week.
 */
#include "services/clock.h"

#include <fmt/format.h>

namespace cardfort {

using namespace std::chrono;

UtcTime SystemClock::Now() const { return floor<seconds>(system_clock::now()); }

std::string FormatUtc(UtcTime time) {
  const sys_days day = floor<days>(time);
  const year_month_day date{day};
  const hh_mm_ss clock{time - day};
  return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}Z", int(date.year()), unsigned(date.month()),
                     unsigned(date.day()), clock.hours().count(), clock.minutes().count(),
                     clock.seconds().count());
}

std::optional<UtcTime> ParseUtc(std::string_view text) {
  // A 'd' stands for one digit and any other character for itself. Once this check has passed,
  // number() can subtract '0' from its characters without looking at them.
  constexpr std::string_view kShape = "dddd-dd-ddTdd:dd:ddZ";
  if (text.size() != kShape.size()) return std::nullopt;
  for (std::size_t i = 0; i < kShape.size(); ++i) {
    const bool digit = text[i] >= '0' && text[i] <= '9';
    if (kShape[i] == 'd' ? !digit : text[i] != kShape[i]) return std::nullopt;
  }
  auto number = [&](std::size_t at, std::size_t count) {
    int value = 0;
    for (std::size_t i = at; i < at + count; ++i) value = value * 10 + (text[i] - '0');
    return value;
  };
  const year_month_day date{year(number(0, 4)), month(unsigned(number(5, 2))), day(unsigned(number(8, 2)))};
  const int hour = number(11, 2), minute = number(14, 2), second = number(17, 2);
  // The shape alone would admit 2026-02-30 or 25:00:00; a second of 60 is refused as well.
  if (!date.ok() || hour > 23 || minute > 59 || second > 59) return std::nullopt;
  return sys_days(date) + hours(hour) + minutes(minute) + seconds(second);
}

std::int64_t WeekStartDay(UtcTime time) {
  const sys_days day = floor<days>(time);
  // Days since Monday: 1970-01-01 was a Thursday.
  const unsigned sinceMonday = (weekday(day).c_encoding() + 6) % 7;
  // A Sunday is encoded as 0 and goes back (0 + 6) % 7 = 6 days, a Monday as 1 and goes back none.
  return (day - days(sinceMonday)).time_since_epoch().count();
}

}  // namespace cardfort
