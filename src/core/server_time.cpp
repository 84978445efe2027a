/*
 * Converts times, dates and numbers to and from text, and reads the current day from the server's
 * clock. ParseServerTime accepts one exact form and ParseStoredTime several, but both pass through
 * ParseCore and Compose, which hold the shared layout and range checks. GameClock fetches and
 * parses the server text anew on each call. Its notion of today is the server's instant seen in
 * the device's time zone.
 */
#include "core/server_time.h"

#include <charconv>
#include <cmath>
#include <ctime>
#include <stdexcept>

#include <fmt/format.h>

namespace cardfort {
namespace {

using namespace std::chrono;

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

std::string_view Trim(std::string_view text) {
  while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
  return text;
}

// Digits at [at, at + count) as a number, or -1.
int Digits(std::string_view text, std::size_t at, std::size_t count) {
  // The -1 needs no check in ParseCore, since Compose refuses negative parts.
  if (at + count > text.size()) return -1;
  int value = 0;
  for (std::size_t i = at; i < at + count; ++i) {
    if (text[i] < '0' || text[i] > '9') return -1;
    value = value * 10 + (text[i] - '0');
  }
  return value;
}

std::optional<UtcTime> Compose(int y, int mo, int d, int h, int mi, int s) {
  // Negative parts must be caught before the casts to unsigned below. Month and day limits are
  // left to date.ok(), which refuses February 30 and a zero month or day.
  if (y < 0 || mo < 0 || d < 0 || h < 0 || h > 23 || mi < 0 || mi > 59 || s < 0 || s > 59)
    return std::nullopt;
  year_month_day date{year{y}, month{static_cast<unsigned>(mo)}, day{static_cast<unsigned>(d)}};
  if (!date.ok()) return std::nullopt;
  return sys_days{date} + hours{h} + minutes{mi} + seconds{s};
}

// "yyyy-MM-dd?HH:mm:ss" at the start of text, the separator being one of `separators`.
std::optional<UtcTime> ParseCore(std::string_view text, std::string_view separators) {
  // The length is tested first so that the fixed positions after it can be read.
  if (text.size() < 19 || text[4] != '-' || text[7] != '-' ||
      separators.find(text[10]) == std::string_view::npos || text[13] != ':' || text[16] != ':') {
    return std::nullopt;
  }
  return Compose(Digits(text, 0, 4), Digits(text, 5, 2), Digits(text, 8, 2), Digits(text, 11, 2),
                 Digits(text, 14, 2), Digits(text, 17, 2));
}

}  // namespace

std::optional<UtcTime> ParseServerTime(std::string_view text) {
  if (text.size() != 20 || text[19] != 'Z') return std::nullopt;
  return ParseCore(text, "T");
}

std::string FormatServerTime(UtcTime time) {
  // Rounding down rather than toward zero keeps times before 1970 on the right day, with a clock
  // part that is not negative.
  auto day = floor<days>(time);
  year_month_day date{day};
  hh_mm_ss clock{time - day};
  return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}Z", static_cast<int>(date.year()),
                     static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                     clock.hours().count(), clock.minutes().count(), clock.seconds().count());
}

std::optional<UtcTime> ParseStoredTime(std::string_view text) {
  text = Trim(text);
  auto core = ParseCore(text, "T ");
  if (!core) return std::nullopt;
  // ParseCore has already guaranteed 19 characters. What may follow is a fraction, then nothing, Z
  // or an offset.
  std::string_view rest = text.substr(19);
  if (!rest.empty() && rest.front() == '.') {
    rest.remove_prefix(1);
    std::size_t digits = 0;
    while (digits < rest.size() && rest[digits] >= '0' && rest[digits] <= '9') ++digits;
    if (digits == 0) return std::nullopt;
    rest.remove_prefix(digits);  // fractions of a second are dropped
  }
  if (rest.empty() || rest == "Z") return core;
  if (rest.size() == 6 && (rest[0] == '+' || rest[0] == '-') && rest[3] == ':') {
    int h = Digits(rest, 1, 2), m = Digits(rest, 4, 2);
    if (h < 0 || m < 0 || h > 14 || m > 59) return std::nullopt;
    auto offset = hours{h} + minutes{m};
    // An offset ahead of UTC is subtracted: 12:00:00+02:00 becomes 10:00:00 UTC.
    return rest[0] == '+' ? *core - offset : *core + offset;
  }
  return std::nullopt;
}

std::optional<double> ParseInvariantDouble(std::string_view text) {
  text = Trim(text);
  std::string plain;
  bool inExponent = false, point = false;
  for (char c : text) {
    // "1,234.5" becomes 1234.5. A comma after the point or exponent is kept, which makes the parse
    // below stop early and the text be refused.
    if (c == ',' && !point && !inExponent) continue;  // thousands separator
    if (c == '.') point = true;
    if (c == 'e' || c == 'E') inExponent = true;
    plain += c;
  }
  // std::from_chars does not accept a leading plus sign.
  if (!plain.empty() && plain.front() == '+') plain.erase(0, 1);
  if (plain.empty()) return std::nullopt;
  double value = 0;
  auto [end, error] = std::from_chars(plain.data(), plain.data() + plain.size(), value);
  // The finite test is needed because from_chars also reads "inf" and "nan".
  if (error != std::errc() || end != plain.data() + plain.size() || !std::isfinite(value))
    return std::nullopt;
  return value;
}

std::string FormatInvariantDouble(double value) {
  char buffer[64];
  // Without a precision, to_chars gives the shortest text that reads back as the same double,
  // whatever the locale.
  auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
  return error == std::errc() ? std::string(buffer, end) : std::string("0");
}

// Packs 7 March 2024 as 20240307, so packed dates sort in calendar order.
int DateToIntYyyyMmDd(Date date) {
  return static_cast<int>(date.year()) * 10000 + static_cast<int>(static_cast<unsigned>(date.month())) * 100 +
         static_cast<int>(static_cast<unsigned>(date.day()));
}

// Undoes the packing: 20240307 gives 2024, then 202403 - 202400 = 3, then 7. The parts are not
// checked, so 20240230 yields a Date whose ok() is false.
Date IntYyyyMmDdToDate(int yyyymmdd) {
  int y = yyyymmdd / 10000;
  int m = yyyymmdd / 100 - y * 100;
  int d = yyyymmdd % 100;
  return Date{year{y}, month{static_cast<unsigned>(m)}, day{static_cast<unsigned>(d)}};
}

Date LocalDateAt(UtcTime time) {
  std::time_t seconds = static_cast<std::time_t>(time.time_since_epoch().count());
  std::tm local{};
  localtime_r(&seconds, &local);
  // The C library counts years from 1900 and months from 0.
  return Date{year{local.tm_year + 1900}, month{static_cast<unsigned>(local.tm_mon + 1)},
              day{static_cast<unsigned>(local.tm_mday)}};
}

std::string GameClock::GetTimeSTR() const {
  return hooks_.PF != nullptr ? hooks_.PF->GetServerTimeSTR() : std::string(kServerTimeUnavailable);
}

std::optional<UtcTime> GameClock::ServerTimeIfUsable() const { return ParseServerTime(GetTimeSTR()); }

// For callers that cannot go on without the time; it throws where ServerTimeIfUsable returns
// empty. GetTodayLocalByServerTime passes the exception on, while TodayIfKnown returns an empty
// value instead.
UtcTime GameClock::GetServerTimeUtc() const {
  auto time = ServerTimeIfUsable();
  if (!time) throw std::logic_error("no usable server time");
  return *time;
}

Date GameClock::GetTodayLocalByServerTime() const { return LocalDateAt(GetServerTimeUtc()); }

std::optional<Date> GameClock::TodayIfKnown() const {
  auto time = ServerTimeIfUsable();
  if (!time) return std::nullopt;
  return LocalDateAt(*time);
}

}  // namespace cardfort
