/*
 * Applies the game's calendar to the save record and formats its countdowns. ApplyLoginCheck is
 * the centre: it compares the saved date with the server's, resets what belongs to a finished
 * month or week, presses the login stamp, and then clears the daily records. Its steps depend on
 * their order, since the resets clear counters that the stamp then raises. The remaining functions
 * are date tests and text helpers that change nothing.
 */
#include "home/calendar_rules.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "core/counters.h"
#include "core/gm.h"

namespace cardfort {
namespace {

using namespace std::chrono;

constexpr Date kWeekCycleOrigin{year{2026}, month{7}, day{20}};  // a Monday
constexpr Date kSilverWeekFirst{year{2026}, month{9}, day{19}};
constexpr Date kSilverWeekLast{year{2026}, month{9}, day{27}};
constexpr int kWeeksPerCycle = 12;
constexpr int kHappyNewMonthDays = 3;
constexpr long long kCountdownCapSeconds = 72 * 3600;

// Rounds down rather than towards zero, so a time before 1970 also falls on its own day.
Date DateOf(UtcTime time) { return Date{floor<days>(time)}; }
int DaysBetween(Date from, Date to) { return (sys_days{to} - sys_days{from}).count(); }

template <typename Flags>
void ClearAll(Flags& flags) {
  // Uses the container's own value type, so one helper serves flags and counters alike; the size
  // stays as it is.
  std::fill(flags.begin(), flags.end(), typename Flags::value_type{});
}

void MonthInit(SaveData& sd) {
  ClearAll(sd.quest_M_GetBool);
  ClearAll(sd.quest_M_CheckBool);
  ClearAll(sd.quest_M_IntBOX);
}

void WeekInit(SaveData& sd) {
  ClearAll(sd.Week_GetBool);
  ClearAll(sd.quest_W_GetBool);
  ClearAll(sd.quest_W_CheckBool);
  ClearAll(sd.quest_W_IntBOX);
  ClearAll(sd.weekSuuBOX);
  // The copy must precede the zeroing, or last week's kills would be lost and LastWeekDefeatCheck
  // would have nothing to reward.
  sd.weekKillEnemyBefore_Long = sd.weekKillEnemy_Long;
  sd.weekKillEnemy_Long = 0;
}

void DayInit(GM& gm) {
  ClearAll(gm.SD.quest_D_GetBool);
  ClearAll(gm.SD.quest_D_CheckBool);
  ClearAll(gm.SD.dailySuuBOX);
  // Comes after the clearing, which would otherwise wipe the login quest just marked.
  gm.QuestDailyClear(DailyQuest::Login);
}

// Pays the next stamp of the card and returns its index. loginStamp holds how many are pressed: at
// 3, entry 3 pays 200 coins, 4 is stored and 3 is returned.
int PressStamp(GM& gm) {
  SaveData& sd = gm.SD;
  // A full card (7) starts over at 0. Together with the test for negative values this keeps the
  // index inside kStampRewards.
  int stamp = sd.loginStamp >= kStampsPerCard || sd.loginStamp < 0 ? 0 : sd.loginStamp;
  const StampReward& reward = kStampRewards[stamp];
  if (reward.gems > 0) gm.GetJem(reward.gems);
  if (reward.coins > 0) gm.GetCoin(reward.coins);
  sd.loginStamp = stamp + 1;
  ++sd.loginCount;
  ++sd.quest_W_IntBOX[WeeklyCounter::Logins];
  ++sd.quest_M_IntBOX[MonthlyCounter::Logins];
  return stamp;
}

}  // namespace

// c_encoding counts from Sunday as 0; adding 6 modulo 7 turns Monday from 1 into 0 and Sunday from
// 0 into 6.
int WeekdayMonday0(Date date) { return static_cast<int>((weekday{sys_days{date}}.c_encoding() + 6) % 7); }

// Both ends are included and carry a year, so the same days of another year do not match.
bool IsSilverWeek(Date date) { return date >= kSilverWeekFirst && date <= kSilverWeekLast; }

int SilverWeekDayIndex(Date date) { return IsSilverWeek(date) ? DaysBetween(kSilverWeekFirst, date) : -1; }

int WeekCycleNumber(Date date) {
  int weeks = DaysBetween(kWeekCycleOrigin, date) / 7;  // truncated towards zero, as the rule says
  // Day 83 after the origin is still week 11 and day 84 wraps to 0. Dates before the origin are
  // held at 0, as the remainder of a negative number would be negative.
  return std::max(0, weeks) % kWeeksPerCycle;
}

bool IsHappyNewMonthDay(Date date) { return static_cast<unsigned>(date.day()) <= kHappyNewMonthDays; }

UtcTime RankingWeekEnd(UtcTime now) {
  sys_days today = floor<days>(now);
  // The result is later than now even on a Monday: Monday adds 7 days, Sunday adds 1.
  return UtcTime{today + days{7 - WeekdayMonday0(Date{today})}};
}

std::string RoundTripText(UtcTime time) {
  std::string text = FormatServerTime(time);  // ...THH:mm:ssZ
  // Replaces the final Z with a fraction of zeros and a new Z, so it relies on FormatServerTime
  // ending in that letter.
  return text.substr(0, text.size() - 1) + ".0000000Z";
}

std::optional<Date> ReadSavedDate(const std::string& text) {
  if (auto full = ParseStoredTime(text)) return DateOf(*full);
  // A bare date is given a midnight time so that the same parser can read it.
  if (auto midnight = ParseStoredTime(text + "T00:00:00")) return DateOf(*midnight);
  return std::nullopt;
}

std::string FormatSavedDate(Date date) {
  return fmt::format("{:04}-{:02}-{:02}", static_cast<int>(date.year()), static_cast<unsigned>(date.month()),
                     static_cast<unsigned>(date.day()));
}

LoginDay ApplyLoginCheck(GM& gm, UtcTime now) {
  SaveData& sd = gm.SD;
  LoginDay result;
  Date today = DateOf(now);
  int weekdayToday = WeekdayMonday0(today);
  std::string weekEnd = RoundTripText(RankingWeekEnd(now));

  // Without a readable saved date there is nothing to compare, so the month and week resets and
  // weekNum are skipped, but the day still counts as new and earns its stamp.
  if (auto last = ReadSavedDate(sd.saveDate)) {
    // A repeated arrival on the same day ends here, which keeps the stamp and presents to one per
    // day; only the ranking end is refreshed.
    if (*last == today) {
      sd.rankingWeekEndUtc = weekEnd;
      return result;
    }
    // The year is compared too, so a return in the same month a year later still resets.
    result.monthReset = last->year() != today.year() || last->month() != today.month();
    // Seven days or more always hold a Monday; within a week, an earlier weekday means one has passed.
    result.weekReset = DaysBetween(*last, today) >= 7 || weekdayToday < WeekdayMonday0(*last);
    // Both resets must run before PressStamp, because they clear the login counters that it raises
    // for the new week and month.
    if (result.monthReset) MonthInit(sd);
    if (result.weekReset) WeekInit(sd);
    sd.weekNum = WeekCycleNumber(today);
  }

  result.newDay = true;
  sd.rankingWeekEndUtc = weekEnd;
  sd.saveDate = FormatSavedDate(today);
  sd.weekDay = weekdayToday;
  if (IsSilverWeek(today)) {
    gm.PresentAdd(kSilverWeekPresent,
                  gm.language == 0 ? "シルバーウィーク\nログインボーナス！" : "Silver Week\nLogin Bonus!");
    result.silverWeekPresent = true;
  }
  result.stamp = PressStamp(gm);
  DayInit(gm);
  if (IsHappyNewMonthDay(today)) {
    gm.PresentAdd_StrNum(kHappyNewMonthPresent, kHappyNewMonthPresentText);
    result.happyNewMonth = true;
  }
  return result;
}

std::array<bool, 4> DateEvents(std::optional<UtcTime> now, const std::string& savedDate) {
  std::array<bool, 4> flags{};
  if (now) {
    Date date = DateOf(*now);
    flags[DateEvent::SilverWeek] = IsSilverWeek(date);
    flags[DateEvent::October] = date.month() == October;
    // From October 25 both October flags are set.
    flags[DateEvent::LateOctober] = flags[DateEvent::October] && static_cast<unsigned>(date.day()) >= 25;
  }
  if (auto saved = ReadSavedDate(savedDate)) flags[DateEvent::HappyNewMonth] = IsHappyNewMonthDay(*saved);
  return flags;
}

std::string HappyNewMonthCountdown(std::optional<UtcTime> now) {
  if (!now) return "00:00";
  sys_days today = floor<days>(*now);
  unsigned dayOfMonth = static_cast<unsigned>(Date{today}.day());
  // Time left today; days 1 and 2 then add the full days up to the end of day 3. On day 1 at 10:00
  // that is 14 + 48 = 62 hours.
  long long left = (today + days{1} - *now).count();
  if (dayOfMonth == 1) left += 48 * 3600;
  if (dayOfMonth == 2) left += 24 * 3600;
  left = std::clamp(left, 0LL, kCountdownCapSeconds);
  if (left >= 3600) return fmt::format("{}h", left / 3600);
  return fmt::format("{:02}:{:02}", left / 60, left % 60);
}

std::string EnergyFullText(int energy, int energyMax, double timerSeconds) {
  int missing = energyMax - energy;
  // The point now filling needs the rest of the timer and each further one 300 seconds: 27 of 30
  // with 120 seconds left gives 120 + 2 * 300 = 720, shown as "12:00".
  double remaining = missing <= 0 ? 0 : std::max(timerSeconds, 0.0) + (missing - 1) * 300.0;
  // Rounds up, so the text does not read zero while a fraction of a second remains.
  auto total = static_cast<long long>(std::ceil(remaining));
  long long hours = (total / 3600) % 24, minutes = (total / 60) % 60, seconds = total % 60;
  if (hours > 0) return fmt::format("{}:{:02}:{:02}", hours, minutes, seconds);
  return fmt::format("{:02}:{:02}", minutes, seconds);
}

std::string EnergyHealText(const std::string& fullIn, int energy, int energyMax, double timerSeconds) {
  const std::string time = EnergyFullText(energy, energyMax, timerSeconds);
  return energy >= energyMax ? time : fullIn + " " + time;
}

}  // namespace cardfort
