/*
 * Drives the login check with fixed UTC times and checks what each one does to the record: the
 * new-day, week and month resets, the stamp card, presents and event panels. The tests built on
 * the fixture set the backend's clock and apply the check to one game manager, so each login is
 * judged against the date the login before it left in the record. The order of logins therefore
 * matters, and state is marked only after the login that sets the starting date. The last test
 * needs no record and calls the countdown, energy and week functions directly.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include "core/counters.h"
#include "home/calendar_rules.h"
#include "home/home_fixture.h"
#include "home/journey_rules.h"

namespace cardfort::testing {
namespace {

class Calendar : public HomeTest {
 protected:
  // Moves the backend's clock as well as applying the check. The string must be a valid time,
  // because At dereferences the parse result without testing it.
  LoginDay Login(const std::string& time) { return ApplyLoginCheck(*gm, At(time)); }
  // Marks every period's state so that a reset shows.
  void MarkPeriods() {
    gm->SD.quest_W_IntBOX[WeeklyCounter::NormalClears] = 9;
    gm->SD.quest_M_IntBOX[MonthlyCounter::AllClears] = 9;
    gm->SD.dailySuuBOX[DailyCount::Sweeps] = 4;
    // A week reset moves this total into weekKillEnemyBefore_Long, so it needs a value that can be
    // recognised there.
    gm->SD.weekKillEnemy_Long = 7000;
  }
};

struct Rollover {
  const char* name;
  const char* last;
  const char* now;
  bool newDay, weekReset, monthReset;
};

// Weeks begin on Monday and are judged by the calendar, not by days elapsed: 12 to 18 August is
// only six days but crosses Monday the 17th, while 11 to 15 August stays inside one week. 31
// January and 1 February 2026 are a Saturday and a Sunday, so only the month changes. A clock set
// back from Thursday to Tuesday still counts as a new day and resets the week.
const Rollover kRollovers[] = {
    {"same day", "2026-08-05T00:01:00Z", "2026-08-05T23:59:00Z", false, false, false},
    {"over midnight", "2026-08-05T23:50:00Z", "2026-08-06T00:10:00Z", true, false, false},
    {"Sunday to Monday", "2026-08-09T12:00:00Z", "2026-08-10T12:00:00Z", true, true, false},
    {"Monday to next Monday", "2026-08-10T12:00:00Z", "2026-08-17T12:00:00Z", true, true, false},
    {"Wednesday to Tuesday six days on", "2026-08-12T12:00:00Z", "2026-08-18T12:00:00Z", true, true, false},
    {"Tuesday to Saturday", "2026-08-11T12:00:00Z", "2026-08-15T12:00:00Z", true, false, false},
    {"month end", "2026-01-31T12:00:00Z", "2026-02-01T12:00:00Z", true, false, true},
    {"year end", "2026-12-31T12:00:00Z", "2027-01-01T12:00:00Z", true, false, true},
    {"clock moved back", "2026-08-13T12:00:00Z", "2026-08-11T12:00:00Z", true, true, false},
};

class Rollovers : public Calendar, public ::testing::WithParamInterface<Rollover> {};

TEST_P(Rollovers, ResetWhatTheirPeriodsSay) {
  const Rollover& r = GetParam();
  Login(r.last);
  // Must follow the first login, which is itself a new day and would clear the daily count marked
  // here.
  MarkPeriods();
  int stamps = gm->SD.loginStamp;
  LoginDay day = Login(r.now);

  EXPECT_EQ(day.newDay, r.newDay);
  EXPECT_EQ(day.weekReset, r.weekReset);
  EXPECT_EQ(day.monthReset, r.monthReset);
  EXPECT_EQ(gm->SD.loginStamp, stamps + (r.newDay ? 1 : 0));
  EXPECT_EQ(gm->SD.dailySuuBOX[DailyCount::Sweeps], r.newDay ? 0 : 4);
  EXPECT_EQ(gm->SD.quest_W_IntBOX[WeeklyCounter::NormalClears], r.weekReset ? 0 : 9);
  EXPECT_EQ(gm->SD.quest_M_IntBOX[MonthlyCounter::AllClears], r.monthReset ? 0 : 9);
  // The new record starts with 0 here and its first login resets no week, so 7000 can only come
  // from the second login's reset.
  EXPECT_EQ(gm->SD.weekKillEnemyBefore_Long, r.weekReset ? 7000 : 0);
  // The login of a new day counts into the new period's login counters.
  if (r.weekReset) {
    // Shows the order inside the check: the counters are cleared first and the login is counted
    // afterwards. The other way round this would read 0.
    EXPECT_EQ(gm->SD.quest_W_IntBOX[WeeklyCounter::Logins], 1);
  }
  // The stored date is the first ten characters of the time, and it follows the clock backwards
  // too.
  EXPECT_EQ(gm->SD.saveDate, std::string(r.now).substr(0, 10));
}

INSTANTIATE_TEST_SUITE_P(Login, Rollovers, ::testing::ValuesIn(kRollovers), [](const auto& info) {
  std::string name = info.param.name;
  // GoogleTest accepts no spaces in parameter names, so "month end" becomes "month_end". The cast
  // is needed because isalnum is undefined for negative char values.
  for (char& c : name) c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
  return name;
});

TEST_F(Calendar, ANewRecordStampsDayOneWithoutPeriodResets) {
  MarkPeriods();
  // Differs from 2, the cycle number of 5 August, so an overwritten week number would show.
  gm->SD.weekNum = 5;
  LoginDay day = Login("2026-08-05T09:00:00Z");
  EXPECT_TRUE(day.newDay);
  EXPECT_FALSE(day.weekReset || day.monthReset);
  EXPECT_EQ(gm->SD.myJem, 50);
  EXPECT_EQ(gm->SD.weekNum, 5) << "a new record keeps its week number";
  EXPECT_EQ(gm->SD.quest_W_IntBOX[WeeklyCounter::NormalClears], 9);
  EXPECT_TRUE(gm->SD.quest_D_CheckBool[DailyQuest::Login]);
  // Days count from Monday as 0, which makes this Wednesday 2.
  EXPECT_EQ(gm->SD.weekDay, 2);
}

TEST_F(Calendar, TheCardFillsWithLoginDaysAndStartsAgainAfterTheSeventh) {
  // Odd stamps pay gems and even ones coins. The eighth entry repeats the first, since the card
  // has started again.
  const int gems[] = {50, 0, 100, 0, 200, 0, 500, 50};
  const int coins[] = {0, 100, 0, 200, 0, 500, 0, 0};
  for (int i = 0; i < 8; ++i) {
    int64_t coinsBefore = gm->SD.myMoney_Long;
    // Taken before the login so that the reward is checked as a difference, whatever the earlier
    // days paid.
    int gemsBefore = gm->SD.myJem;
    // Every other day: a missed day neither resets nor advances the card.
    Login(fmt::format("2026-08-{:02}T10:00:00Z", 2 + 2 * i));
    EXPECT_EQ(gm->SD.myJem - gemsBefore, gems[i]) << "login day " << i + 1;
    EXPECT_EQ(gm->SD.myMoney_Long - coinsBefore, coins[i]) << "login day " << i + 1;
  }
  // The stamp wraps after 7, so eight logins leave it at 1, while loginCount goes on counting.
  EXPECT_EQ(gm->SD.loginStamp, 1);
  EXPECT_EQ(gm->SD.loginCount, 8);
}

// A save made in the frame of the login check holds the whole new day or none of it.
TEST_F(Calendar, NoSaveHoldsTheNewDateWithoutItsStampAndResets) {
  Login("2026-08-05T10:00:00Z");
  // Marks day one's login quest as claimed. After the restart the claim must be gone, while the
  // done flag is set again by the second day's own login.
  gm->SD.quest_D_GetBool[DailyQuest::Login] = true;
  Login("2026-08-06T10:00:00Z");
  gm->DataSave();
  ASSERT_TRUE(Restart());
  EXPECT_EQ(gm->SD.saveDate, "2026-08-06");
  EXPECT_EQ(gm->SD.loginStamp, 2);
  EXPECT_FALSE(gm->SD.quest_D_GetBool[DailyQuest::Login]);
  EXPECT_TRUE(gm->SD.quest_D_CheckBool[DailyQuest::Login]);
}

// The clock walks over midnight, a Monday, a month's first days, Silver Week and October.
TEST_F(Calendar, AWalkThroughTheYearFindsTheRightResetsStampsPresentsAndPanels) {
  gm->SD.finishStage = 45;
  struct Visit {
    const char* time;
    bool newDay, weekReset, monthReset;
    std::vector<int> presents;  // added on this visit
    // In order: Happy New Month, Silver Week, October, and October's doubled reward from the 25th.
    std::array<bool, 4> events;
    std::vector<int> panels;  // event panels on offer
  };
  // One record lives through all rows, so each row's resets depend on the row before: 1 September
  // is a Tuesday, yet it resets the week because the last visit was on 10 August. Adding or moving
  // a row can change what the next one expects.
  const Visit kVisits[] = {
      // A new record's first day keeps week number 0.
      {"2026-08-04T12:00:00Z", true, false, false, {}, {}, {0, 3, 4, 9, 11, 12, 13}},
      // Wednesday of cycle week 2: the worked example of the tab.
      {"2026-08-05T12:00:00Z", true, false, false, {}, {}, {0, 1, 6, 7, 11, 12, 13}},
      {"2026-08-05T23:59:59Z", false, false, false, {}, {}, {0, 1, 6, 7, 11, 12, 13}},
      // Over midnight into Thursday.
      {"2026-08-06T00:00:01Z", true, false, false, {}, {}, {0, 2, 6, 7, 11, 12, 13}},
      // Monday of week 3: a week reset.
      {"2026-08-10T08:00:00Z", true, true, false, {}, {}, {0, 2, 4, 10, 11, 12, 13}},
      // The first of September: a month reset, and Happy New Month opens every rotating panel.
      {"2026-09-01T08:00:00Z",
       true,
       true,
       true,
       {2001000},
       {true, false, false, false},
       {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}},
      {"2026-09-03T08:00:00Z",
       true,
       false,
       false,
       {2001000},
       {true, false, false, false},
       {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}},
      {"2026-09-04T08:00:00Z", true, false, false, {}, {}, {0, 3, 4, 7, 11, 12, 13}},
      // Silver Week: a present a login day and a spirit panel a day, all four on its last day.
      {"2026-09-20T08:00:00Z",
       true,
       true,
       false,
       {2000500},
       {false, true, false, false},
       {0, 1, 2, 3, 6, 8, 11, 12, 13}},
      {"2026-09-27T08:00:00Z",
       true,
       true,
       false,
       {2000500},
       {false, true, false, false},
       {0, 1, 2, 3, 4, 7, 8, 9, 10, 11, 12, 13}},
      {"2026-09-28T08:00:00Z", true, true, false, {}, {}, {0, 2, 5, 7, 11, 12, 13}},
      // October: its own panel, twice the reward from the 25th.
      {"2026-10-24T08:00:00Z",
       true,
       true,
       true,
       {},
       {false, false, true, false},
       {0, 1, 5, 8, 11, 12, 13, 14}},
      {"2026-10-25T08:00:00Z",
       true,
       false,
       false,
       {},
       {false, false, true, true},
       {0, 1, 2, 3, 5, 8, 11, 12, 13, 14}},
  };
  for (const Visit& v : kVisits) {
    SCOPED_TRACE(v.time);
    std::size_t presentsBefore = gm->SD.presentItemID.size();
    int stamp = gm->SD.loginStamp;
    UtcTime now = At(v.time);
    LoginDay day = ApplyLoginCheck(*gm, now);
    // Runs after the login check, so the saved date it receives is already this visit's.
    auto events = DateEvents(now, gm->SD.saveDate);

    EXPECT_EQ(day.newDay, v.newDay);
    EXPECT_EQ(day.weekReset, v.weekReset);
    EXPECT_EQ(day.monthReset, v.monthReset);
    // Stamps run from 1 to 7: 3 becomes 4 and 7 becomes 1. The walk reaches 7 on 4 September and
    // wraps on the 20th.
    EXPECT_EQ(gm->SD.loginStamp, v.newDay ? stamp % 7 + 1 : stamp);
    // New presents join the end of the list. The old size is kept rather than an iterator, which
    // growth of the vector could invalidate.
    std::vector<int> added(gm->SD.presentItemID.begin() + presentsBefore, gm->SD.presentItemID.end());
    EXPECT_EQ(added, v.presents);
    EXPECT_EQ(events, v.events);

    // Built after the login check, so the weekday and week number are those of this visit.
    JourneyInputs in{gm->SD.finishStage,
                     gm->SD.weekDay,
                     gm->SD.weekNum,
                     false,
                     false,
                     events,
                     Date{std::chrono::floor<std::chrono::days>(now)}};
    auto panels = StagePanelEdit(in);
    std::vector<int> offered;
    for (int k = 0; k < kEventPanels; ++k)
      if (panels[k].shown) offered.push_back(k);
    std::vector<int> expected = v.panels;
    // The offered panels are collected in ascending order, so sorting lets a row list its panels
    // in any order.
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(offered, expected);
  }
}

TEST(CalendarRules, CountdownsAndWeekNumbers) {
  // Counts to midnight at the start of the 4th: 14 hours left of the 1st plus two whole days make
  // 62. Within the last hour it changes to minutes and seconds.
  EXPECT_EQ(HappyNewMonthCountdown(ParseServerTime("2026-03-01T10:00:00Z")), "62h");
  EXPECT_EQ(HappyNewMonthCountdown(ParseServerTime("2026-03-03T23:30:00Z")), "30:00");
  EXPECT_EQ(HappyNewMonthCountdown(std::nullopt), "00:00");

  // The third argument is the seconds left until the next point, and each further point takes 300.
  // Ten are missing here: 9 * 300 + 120 = 2820 seconds, or 47:00.
  EXPECT_EQ(EnergyFullText(40, 50, 120), "47:00");
  EXPECT_EQ(EnergyFullText(30, 50, 300), "1:40:00");
  EXPECT_EQ(EnergyFullText(55, 50, 120), "00:00");
  EXPECT_EQ(EnergyHealText("Full in", 40, 50, 120), "Full in 47:00");
  EXPECT_EQ(EnergyHealText("Full in", 50, 50, 300), "00:00") << "a full meter shows only the time";
  EXPECT_EQ(EnergyHealText("Full in", 500, 44, 300), "00:00");

  using namespace std::chrono;
  EXPECT_EQ(WeekCycleNumber(Date{year{2026}, month{7}, day{19}}), 0) << "before the origin";
  EXPECT_EQ(WeekCycleNumber(Date{year{2026}, month{8}, day{5}}), 2);
  // 12 October is 84 days after Monday 20 July, exactly twelve weeks, so the number wraps to 0.
  EXPECT_EQ(WeekCycleNumber(Date{year{2026}, month{10}, day{12}}), 0) << "the twelfth week starts over";
  // A time exactly on Monday midnight belongs to the week it opens, so the end is the following
  // Monday.
  EXPECT_EQ(RoundTripText(RankingWeekEnd(*ParseServerTime("2026-08-10T00:00:00Z"))),
            "2026-08-17T00:00:00.0000000Z");
}

}  // namespace
}  // namespace cardfort::testing
