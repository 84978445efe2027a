/*
 * Works out which event panels are offered, their schedule line and whether they are covered,
 * purely from the inputs passed in. Each group sets its covers by progress whether or not it is
 * offered, and the final pass removes covers from hidden panels.
 */
#include "home/journey_rules.h"

#include <algorithm>

#include "core/battle_choice.h"
#include "home/calendar_rules.h"

namespace cardfort {
namespace {

constexpr int kSilverWeekLastDay = 8;

}  // namespace

std::array<PanelState, kEventPanels> StagePanelEdit(const JourneyInputs& in) {
  std::array<PanelState, kEventPanels> panels{};
  const int best = in.finishStage;
  if (best < 10) return panels;  // nothing before ten normal stages are cleared
  const bool happyNewMonth = in.eventBool[DateEvent::HappyNewMonth];
  auto offer = [&panels](int k, ScheduleLine line) {
    panels[k].shown = true;
    panels[k].line = line;
  };

  offer(EventPanel::Always, ScheduleLine::Always);
  if (in.eventBool[DateEvent::October]) {
    offer(EventPanel::October,
          in.eventBool[DateEvent::LateOctober] ? ScheduleLine::OctoberDouble : ScheduleLine::October);
  }
  if (!in.paperPlayedToday) offer(EventPanel::Paper, ScheduleLine::OncePerDay);
  if (!in.moneyPlayedToday) offer(EventPanel::Money, ScheduleLine::OncePerDay);

  for (int i = 0; i < 3; ++i) {
    int k = EventPanel::WeekdayFirst + i;
    const auto& days = kWeekdayPanelDays[i];
    // Happy New Month opens all three, whatever the weekday.
    if (happyNewMonth || std::find(days.begin(), days.end(), in.weekDay) != days.end()) {
      offer(k, ScheduleLine::Weekdays);
    }
    panels[k].covered = best < 20;
  }

  for (int i = 0; i < 3; ++i) {
    int k = EventPanel::ThirdWeekFirst + i;
    // Week 7 offers the second panel, as 7 % 3 = 1.
    if (happyNewMonth || in.weekNum % 3 == i) offer(k, ScheduleLine::AlternateWeek);
    panels[k].covered = best < 30;
  }

  // Stays -1 without the event or a date, which selects the weekly rotation below.
  int silverDay = -1;
  if (in.eventBool[DateEvent::SilverWeek] && in.serverDate) silverDay = SilverWeekDayIndex(*in.serverDate);
  for (int i = 0; i < 4; ++i) {
    int k = EventPanel::SpiritFirst + i;
    int slot = SpiritRotationOffsets[i];
    // During Silver Week the slot changes daily: day 5 offers slot 1, while day 8 offers all four.
    if (silverDay < 0) {
      if (happyNewMonth || slot == in.weekNum % 4) offer(k, ScheduleLine::AlternateWeek);
    } else if (slot == silverDay % 4 || silverDay == kSilverWeekLastDay) {
      offer(k, ScheduleLine::SilverWeekDaily);
    }
    panels[k].covered = best < 40;
  }

  // Appears before it can be played: at 45 cleared stages it is shown but covered.
  if (best >= 40) offer(EventPanel::Master, ScheduleLine::MasterAlways);
  panels[EventPanel::Master].covered = best < 50;
  // A cover only matters on a panel that is shown.
  for (auto& panel : panels) panel.covered = panel.covered && panel.shown;
  return panels;
}

}  // namespace cardfort
