/*
 * Keeps the panel's pickers inside the content tables: each top is read from its table at the
 * moment of the call, and the result of a game manager step is checked against that range before
 * it is returned.
 */
#include "debug/debug_ranges.h"

#include <algorithm>

#include "core/gm.h"

namespace cardfort {
namespace {

// Casting before subtracting makes an empty table give -1, below either bottom, so the pickers
// leave the value alone.
int Last(std::size_t size) { return static_cast<int>(size) - 1; }

}  // namespace

int PickUp(int now, int max, bool zero) {
  int bottom = zero ? 0 : 1;
  if (max < bottom) return now;
  int next = GM::Button_NumSelectUp(now, max, zero);
  // In a range of 1 to 5, a step that yields 9 becomes 1 here and 5 in PickDown.
  return next < bottom || next > max ? bottom : next;
}

int PickDown(int now, int max, bool zero) {
  int bottom = zero ? 0 : 1;
  if (max < bottom) return now;
  int next = GM::Button_NumSelectDown(now, max, zero);
  return next < bottom || next > max ? max : next;
}

int StageMax(const GM& gm) {
  return gm.battleMode == 1 ? Last(gm.db.stageData_Event.size()) : Last(gm.db.stageData.size());
}

int StageLevelMax(const GM& gm) {
  if (gm.battleMode != 1) return 0;
  const auto& stages = gm.db.stageData_Event;
  if (gm.battleStage < 0 || gm.battleStage >= static_cast<int>(stages.size())) return 0;
  return std::max(0, Last(stages[gm.battleStage].hpMagBOX.size()));
}

int MonsterMax(const GM& gm) { return Last(gm.db.MD.size()); }

int MonsterLevelMax(const GM& gm, int monster) {
  if (monster < 0 || monster >= static_cast<int>(gm.db.MD.size())) return -1;
  return std::min(kLevelPickerTop, Last(gm.db.MD[monster].baseHP.size()));
}

int ChapterMax(const GM& gm) { return std::min(kChapterPickerTop, Last(gm.db.tutorialData.size())); }

// An empty list gives -1, clamped to 0.
int FirstStage(const GM& gm) { return std::clamp(StageMax(gm), 0, 1); }

}  // namespace cardfort
