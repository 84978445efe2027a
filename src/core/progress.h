#pragma once

#include "core/gm_state.h"
#include "core/present_box.h"

namespace cardfort {

// Indices of SaveData::quest_D_CheckBool.
struct DailyQuest {
  enum : int {
    Login = 0,
    NormalClear = 1,
    Sweep = 2,
    Merge = 3,
    Gacha = 4,
    FiveDone = 5,
    EventClear = 6,
    SevenDone = 7
  };
};

// Stage and chapter bookkeeping, and the daily quest marks.
class Progress {
 public:
  Progress(GMState& state, PresentBox& presents, SaveRequester& saves)
      : state_(state), presents_(presents), saves_(saves) {}

  int nowChapter = 0;
  int startStage_Star = 0;

  // Modes of StageFinish.
  struct Mode {
    enum : int { Normal = 0, Event = 1 };
  };

  void StageFinish(int mode, int stage, int star);
  void ChapterFinish();
  void QuestDailyClear(int num);

 private:
  GMState& state_;
  PresentBox& presents_;
  SaveRequester& saves_;
};

}  // namespace cardfort
