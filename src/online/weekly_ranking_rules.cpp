/*
 * Holds the rules of the ranking week: when it ends in UTC, when results are settling, which
 * counts may be uploaded, what a position pays and how an uploaded name is shown. The end of the
 * week serves as its identity: RoundTrip writes it as text, TryUtc reads such text back, and
 * CanUpload refuses counts whose stored end differs from the current one. The functions keep no
 * state and take the time from their caller.
 */
#include "online/weekly_ranking_rules.h"

#include <array>
#include <cctype>
#include <chrono>

#include <fmt/format.h>

namespace cardfort {
namespace {

using std::chrono::days;
using std::chrono::floor;
using std::chrono::sys_days;
using std::chrono::weekday;

// rankFrom is zero-based, so 0 is first place.
struct Position {
  int rankFrom;
  int gems;
};
// From the best position down; the first row whose start the position reaches pays.
constexpr std::array<Position, 6> kRewards = {
    {{100, 1000}, {10, 3000}, {3, 5000}, {2, 7000}, {1, 8000}, {0, 10000}}};

// Reads `count` digits at `at`; false when they are not all there.
bool Digits(std::string_view text, std::size_t& at, int count, int& value) {
  // The position moves on only after all digits were read, so a failed call leaves it where it
  // was.
  if (at + count > text.size()) return false;
  value = 0;
  for (int i = 0; i < count; ++i) {
    const char c = text[at + i];
    if (!std::isdigit(static_cast<unsigned char>(c))) return false;
    value = value * 10 + (c - '0');
  }
  at += count;
  return true;
}

bool Expect(std::string_view text, std::size_t& at, char c) {
  if (at >= text.size() || text[at] != c) return false;
  ++at;
  return true;
}

// Excludes '#', so in DisplayName a suffix can't contain a second mark.
bool IdChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-'; }

}  // namespace

UtcTime WeeklyRankingRules::WeekEnd(UtcTime utc) {
  const sys_days date = floor<days>(utc);
  // c_encoding gives Sunday 0 and Monday 1; the shift makes Monday 0 and Sunday 6. A Wednesday
  // becomes 2 and the end lies 5 days on. A Monday gives 7, so even at 00:00 the end is the
  // following Monday.
  const unsigned sinceMonday = (weekday(date).c_encoding() + 6) % 7;
  return UtcTime(date + days(7 - sinceMonday));
}

bool WeeklyRankingRules::IsSettling(UtcTime utc) {
  const sys_days date = floor<days>(utc);
  // The first hour of Monday: 00:59:59 is still settling, 01:00:00 is not.
  return weekday(date) == std::chrono::Monday && utc - date < std::chrono::hours(1);
}

std::optional<UtcTime> WeeklyRankingRules::TryUtc(std::string_view text) {
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
  std::size_t at = 0;
  int year, month, day, hour = 0, minute = 0, second = 0;
  if (!Digits(text, at, 4, year) || !Expect(text, at, '-') || !Digits(text, at, 2, month) ||
      !Expect(text, at, '-') || !Digits(text, at, 2, day))
    return std::nullopt;
  const std::chrono::year_month_day date{std::chrono::year(year), std::chrono::month(month),
                                         std::chrono::day(day)};
  // Catches dates that have the right digits but don't exist, such as the 30th of February.
  if (!date.ok()) return std::nullopt;
  int offsetMinutes = 0;
  // A date without a time means midnight, and a time without a zone is read as UTC.
  if (at < text.size()) {
    if (text[at] != 'T' && text[at] != ' ') return std::nullopt;
    ++at;
    if (!Digits(text, at, 2, hour) || !Expect(text, at, ':') || !Digits(text, at, 2, minute))
      return std::nullopt;
    if (at < text.size() && text[at] == ':') {
      ++at;
      if (!Digits(text, at, 2, second)) return std::nullopt;
      if (at < text.size() && text[at] == '.') {
        ++at;
        const std::size_t from = at;
        while (at < text.size() && std::isdigit(static_cast<unsigned char>(text[at]))) ++at;
        // A point needs one to seven digits after it, enough for the seven that RoundTrip writes.
        if (at == from || at - from > 7) return std::nullopt;  // fractions below a second are dropped
      }
    }
    if (hour > 23 || minute > 59 || second > 59) return std::nullopt;
    if (at < text.size()) {
      if (text[at] == 'Z') {
        ++at;
      } else if (text[at] == '+' || text[at] == '-') {
        const int sign = text[at] == '-' ? -1 : 1;
        ++at;
        int zoneHours, zoneMinutes = 0;
        if (!Digits(text, at, 2, zoneHours)) return std::nullopt;
        if (at < text.size() && text[at] == ':') ++at;
        if (at < text.size() && !Digits(text, at, 2, zoneMinutes)) return std::nullopt;
        if (zoneHours > 14 || zoneMinutes > 59) return std::nullopt;
        offsetMinutes = sign * (zoneHours * 60 + zoneMinutes);
      } else {
        return std::nullopt;
      }
    }
  }
  // Anything left over after a complete time makes the whole text invalid.
  if (at != text.size()) return std::nullopt;
  // The offset is subtracted to get UTC. For 08:30+09:00 it is 540 minutes, so 8 hours plus 30 -
  // 540 minutes gives 23:30 on the day before.
  return UtcTime(sys_days(date)) + std::chrono::hours(hour) + std::chrono::minutes(minute - offsetMinutes) +
         std::chrono::seconds(second);
}

bool WeeklyRankingRules::CanUpload(UtcTime now, std::string_view weekEnd, std::int64_t kills,
                                   std::int64_t battles) {
  if (IsSettling(now)) return false;
  const auto end = TryUtc(weekEnd);
  if (!end || *end != WeekEnd(now)) return false;
  // Ensures positive numbers for the division below. With 2 battles, 5999 kills give 1 and pass,
  // while 6000 give 2 and fail.
  if (kills < 1 || battles < 1) return false;
  // kills < battles × 3000, asked without forming a product that could overflow.
  return kills / kMaxKillsPerBattle < battles;
}

int WeeklyRankingRules::RewardForPosition(int position) {
  // Needs the rows in falling order of rankFrom. Position 5 fails 100 and 10, reaches 3 and pays
  // 5000; position 250 pays 1000, as there is no lower limit. A negative position reaches no row
  // and pays 0.
  for (const auto& row : kRewards)
    if (position >= row.rankFrom) return row.gems;
  return 0;
}

std::string WeeklyRankingRules::DisplayName(std::string_view uploadedName) {
  std::string name(uploadedName);
  // Cuts a trailing '#' with exactly 8 or 6 id characters: Bob#a1b2c3 has its mark at 10 - 6 - 1 =
  // 3 and becomes Bob. Bob#12 has another length and stays whole.
  for (const std::size_t length : {8u, 6u}) {
    if (name.size() < length + 1) continue;
    const std::size_t mark = name.size() - length - 1;
    if (name[mark] != '#') continue;
    bool suffix = true;
    for (std::size_t i = mark + 1; i < name.size(); ++i) suffix = suffix && IdChar(name[i]);
    if (suffix) return name.substr(0, mark);
  }
  return name;
}

std::string WeeklyRankingRules::RoundTrip(UtcTime utc) {
  const sys_days date = floor<days>(utc);
  const std::chrono::year_month_day ymd(date);
  const std::chrono::hh_mm_ss clock(utc - date);
  // The fraction is written as zeros, so any part below a second is lost; a week's end falls on
  // midnight and loses nothing.
  return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}.0000000Z", static_cast<int>(ymd.year()),
                     static_cast<unsigned>(ymd.month()), static_cast<unsigned>(ymd.day()),
                     clock.hours().count(), clock.minutes().count(), clock.seconds().count());
}

}  // namespace cardfort
