/*
 * Records stage clears, finished chapters and daily quest marks in the save record. StageFinish
 * counts the clear, may finish a chapter, and passes the matching daily quest to QuestDailyClear.
 * ChapterFinish saves and sends out its notices only when the chapter is new to the record.
 */
#include "core/progress.h"

#include <algorithm>

#include "core/counters.h"
#include "engine/log.h"

namespace cardfort {
namespace {

constexpr int kTutorialEndChapter = 13;
constexpr int kPartyTutorialChapter = 18;
constexpr int kFirstSavedChapter = 6;  // chapters up to 5 are stored by the next save
constexpr int kChapterFinishedByClear = 8;
constexpr int kStarGroup = 5;
constexpr int kNextGroupStarSlot = 5;
constexpr int kTutorialGiftId = 2002700;  // 2700 gems
constexpr const char* kTutorialGiftKey = "tutorial-completion:chapter13";

}  // namespace

void Progress::StageFinish(int mode, int stage, int star) {
  SaveData& sd = state_.SD;
  ++sd.finishStageTotal;
  ++sd.quest_W_IntBOX[WeeklyCounter::AllClears];
  ++sd.quest_M_IntBOX[MonthlyCounter::AllClears];
  if (sd.finishChapter == kChapterFinishedByClear) ChapterFinish();
  if (mode == Mode::Normal) {
    ++sd.quest_W_IntBOX[WeeklyCounter::NormalClears];
    QuestDailyClear(DailyQuest::NormalClear);
    // Taken before finishStage is raised, because the choice of the star slot below depends on it.
    bool newBest = stage > sd.finishStage;
    if (newBest) sd.finishStage = stage;
    if (stage < startStage_Star) return;
    auto& stars = sd.finishStageStarBOX;
    auto full = std::count(stars.begin(), stars.end(), 3);
    // Stages share slots by their remainder. If five entries already hold 3 stars and stage 21 is
    // a new best, its result goes to slot 5; in slot 1 the old 3 would hide it.
    int slot = full >= 5 && newBest && stage % kStarGroup == 1 ? kNextGroupStarSlot : stage % kStarGroup;
    stars[slot] = std::max(stars[slot], star);
  } else if (mode == Mode::Event) {
    ++sd.quest_W_IntBOX[WeeklyCounter::EventClears];
    QuestDailyClear(DailyQuest::EventClear);
  }
}

void Progress::ChapterFinish() {
  SaveData& sd = state_.SD;
  if (sd.finishChapter < nowChapter) {
    sd.finishChapter = nowChapter;
    if (nowChapter == kTutorialEndChapter) {
      const char* message = state_.language == 0 ? "チュートリアル完了ボーナス！\nガチャ10連分"
                                                 : "Tutorial Completion Bonus!\nGems for 10 Gacha Pulls";
      // Queued before DataSave so that the gift is in the record when the save is requested; the
      // key keeps it from being queued twice.
      presents_.QueuePresent(kTutorialGiftId, message, kTutorialGiftKey);
    }
    if (sd.finishChapter >= kFirstSavedChapter) {
      engine::LogInfo("ChapterFinish内 Save nowChapter = {}", nowChapter);
      saves_.DataSave();
    }
    if ((sd.finishChapter == kTutorialEndChapter || sd.finishChapter == kPartyTutorialChapter) &&
        state_.hooks.PF != nullptr) {
      state_.hooks.PF->SendEvent_FinishChapter(sd.finishChapter);
    }
    if (sd.finishChapter == kTutorialEndChapter && state_.hooks.notifications != nullptr) {
      state_.hooks.notifications->RequestPermission();
    }
  }
  // Advances even when the chapter was already recorded.
  ++nowChapter;
}

void Progress::QuestDailyClear(int num) {
  auto& marks = state_.SD.quest_D_CheckBool;
  if (marks[num]) return;
  marks[num] = true;
  // The count includes FiveDone. Five quests set that mark and make six, so the sixth quest brings
  // the count to 7 and sets SevenDone.
  auto count = std::count(marks.begin(), marks.end(), true);
  if (count >= 7) {
    marks[DailyQuest::SevenDone] = true;
    marks[DailyQuest::FiveDone] = true;
  } else if (count >= 5) {
    marks[DailyQuest::FiveDone] = true;
  }
  if (state_.hooks.InScene("HomeScene") && state_.hooks.home != nullptr) state_.hooks.home->BadgeCheck();
}

}  // namespace cardfort
