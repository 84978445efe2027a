/*
 * Decides what an arrival in the home scene leads to: a due story chapter, a level-up, or an idle
 * reward. EventCheck_SceneMove asks TutorialCheck whether a chapter is due and then writes the
 * chapter and battle settings into the game manager for the scene that follows. The level-up check
 * changes the save record directly and saves it only when the level rises.
 */
#include "home/arrival_rules.h"

#include <algorithm>

#include "core/gm.h"
#include "engine/log.h"

namespace cardfort {

bool TutorialCheck(const SaveData& sd, const std::vector<EventDB>& chapters) {
  int next = sd.finishChapter + 1;
  // The bounds come first because next indexes the list: once the last chapter is finished,
  // nothing more is due. Record 0 can never be due.
  bool due =
      next >= 1 && next < static_cast<int>(chapters.size()) && sd.finishStage >= chapters[next].finStage;
  engine::LogInfo("EventCheck開始 TutorialCheck = {}", due);
  return due;
}

ArrivalRoute EventCheck_SceneMove(GM& gm) {
  const auto& chapters = gm.db.tutorialData;
  if (!TutorialCheck(gm.SD, chapters)) return ArrivalRoute::Home;
  int chapter = gm.SD.finishChapter + 1;
  gm.nowChapter = chapter;
  int scene = chapters[chapter].scene;
  if (scene == ChapterScene::Home) return ArrivalRoute::HomeTutorial;
  engine::LogInfo("GM.ins.nowChapter = {} tutorialData[GM.ins.nowChapter].scene = {} ", chapter, scene);
  if (scene == ChapterScene::Story) return ArrivalRoute::Story;

  if (chapter >= kFirstTutorialBattleChapter && chapter <= kLastTutorialBattleChapter) {
    // With chapter 3 finished, chapter 4 is due, yet the battle is entered with nowChapter 2.
    gm.nowChapter = kFirstTutorialBattleChapter;
    gm.battleStage = 0;
  } else if (chapter == 8 || chapter == 9) {
    gm.battleStage = 1;
  }
  gm.battleMode = 0;
  return ArrivalRoute::TutorialBattle;
}

bool PlayerLevelUpCheck(GM& gm, const std::vector<int>& requiredExp) {
  SaveData& sd = gm.SD;
  int level = sd.playerLevelSD;
  // The table is indexed by the current level, so its size is also the level cap: with 100 entries
  // the last rise is from 99 to 100.
  if (level < 0 || level >= static_cast<int>(requiredExp.size()) || sd.playerExpSD < requiredExp[level]) {
    return false;
  }
  sd.playerLevelSD = level + 1;
  sd.playerExpSD = 0;
  gm.EnergyMaxCalculation();
  // Added on top of the energy left, so the meter may end above its maximum.
  sd.playerEnergy += gm.energyMax;
  gm.SaveOptionData();
  gm.usableMonsterSuu = std::min(sd.playerLevelSD, static_cast<int>(gm.db.MD.size()));
  return true;
}

int IdleRewardCoins(int minutes) { return 2 * minutes; }
// Divides first, so only full ten minutes pay: 59 minutes give 5 * 3 = 15.
int IdleRewardJem(int minutes) { return minutes / 10 * 3; }

}  // namespace cardfort
