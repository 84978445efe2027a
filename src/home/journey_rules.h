#pragma once

#include <array>
#include <optional>

#include "core/server_time.h"

namespace cardfort {

inline constexpr int kEventPanels = 15;

// Event stages with a place of their own in the tab's rules.
struct EventPanel {
  enum : int {
    Always = 0,
    WeekdayFirst = 1,    // panels 1 to 3 come on three weekdays each
    ThirdWeekFirst = 4,  // panels 4 to 6 come every third week
    SpiritFirst = 7,     // panels 7 to 10: one a week, one a day in Silver Week
    Master = 11,
    Paper = 12,
    Money = 13,
    October = 14
  };
};

// Which schedule line a panel shows.
enum class ScheduleLine {
  None,
  Always,         // the permanent label
  Weekdays,       // its three weekday names
  AlternateWeek,  // the alternate-week label
  OncePerDay,     // the once-a-day label
  SilverWeekDaily,
  October,
  OctoberDouble,
  MasterAlways,  // the permanent label and a label in red
};

struct PanelState {
  bool shown = false;
  bool covered = false;  // visible but not usable before enough stages are cleared
  ScheduleLine line = ScheduleLine::None;
};

struct JourneyInputs {
  int finishStage = 0;
  int weekDay = 0;  // Monday 0
  int weekNum = 0;
  bool paperPlayedToday = false;
  bool moneyPlayedToday = false;
  std::array<bool, 4> eventBool{};
  std::optional<Date> serverDate;  // for the Silver Week rotation
};

// The weekdays (Monday 0) on which panels 1, 2 and 3 are on offer.
inline constexpr std::array<std::array<int, 3>, 3> kWeekdayPanelDays = {{{2, 5, 6}, {0, 3, 6}, {1, 4, 6}}};
// The week slot of spirit panels 7 to 10.
inline constexpr std::array<int, 4> SpiritRotationOffsets = {2, 1, 0, 3};

std::array<PanelState, kEventPanels> StagePanelEdit(const JourneyInputs& in);

}  // namespace cardfort
