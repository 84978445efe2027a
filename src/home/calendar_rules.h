#pragma once

#include <array>
#include <optional>
#include <string>

#include "core/server_time.h"

namespace cardfort {

class GM;

// The game's calendar runs on the server's UTC date; weeks start on Monday.
int WeekdayMonday0(Date date);
bool IsSilverWeek(Date date);
// Days from the first Silver Week day, 0 to 8, or -1 outside it.
int SilverWeekDayIndex(Date date);
// The week of the twelve-week cycle that began on Monday 2026-07-20.
int WeekCycleNumber(Date date);
bool IsHappyNewMonthDay(Date date);
// The end of the ranking week that holds `now`: the next Monday 00:00 UTC.
UtcTime RankingWeekEnd(UtcTime now);
// A stored date-time in the round-trip form "yyyy-MM-ddTHH:mm:ss.0000000Z".
std::string RoundTripText(UtcTime time);

// The saved login date ("yyyy-MM-dd", read leniently), or none when it does not read.
std::optional<Date> ReadSavedDate(const std::string& text);
std::string FormatSavedDate(Date date);

// The reward of each stamp of the seven-day login card.
struct StampReward {
  int gems = 0;
  int coins = 0;
};
inline constexpr int kStampsPerCard = 7;
inline constexpr std::array<StampReward, kStampsPerCard> kStampRewards = {
    {{50, 0}, {0, 100}, {100, 0}, {0, 200}, {200, 0}, {0, 500}, {500, 0}}};

inline constexpr int kSilverWeekPresent = 2000500;     // 500 gems
inline constexpr int kHappyNewMonthPresent = 2001000;  // 1000 gems
inline constexpr int kHappyNewMonthPresentText = 2;    // GM.presentSTR
inline constexpr int kHappyNewMonthMusic = 22;

// What a login check did to the record, for the screens that show it afterwards.
struct LoginDay {
  bool newDay = false;
  bool monthReset = false;
  bool weekReset = false;
  int stamp = -1;  // the stamp pressed on the card, 0 to 6
  bool silverWeekPresent = false;
  bool happyNewMonth = false;  // the Happy New Month present was given and its show is due
};

// The whole login check of one home arrival, applied to the record at once: on a new server day the
// month and week resets, the week number, the saved date, the Silver Week present, the login stamp
// with its reward, the daily reset and the Happy New Month present happen together, so that no save
// can hold the new date without the stamp and the resets of that day. The date-event flags are left
// to DateEvents. No save.
LoginDay ApplyLoginCheck(GM& gm, UtcTime now);

// The four date-event flags: Happy New Month follows the saved login date, the others the server time.
std::array<bool, 4> DateEvents(std::optional<UtcTime> now, const std::string& savedDate);

// The Happy New Month countdown: hours ("62h") or, within the last hour, "mm:ss".
std::string HappyNewMonthCountdown(std::optional<UtcTime> now);

// The time until the energy meter is full: "h:mm:ss" when the hour component is above 0, else "mm:ss".
std::string EnergyFullText(int energy, int energyMax, double timerSeconds);
// The meter's timer line: the words before the time and the time while the meter fills; a meter at or
// above its maximum reads only "00:00".
std::string EnergyHealText(const std::string& fullIn, int energy, int energyMax, double timerSeconds);

}  // namespace cardfort
