/*
 * Turns the best cleared stage and the recorded stars and chests into what the stage select can
 * show. Stages come in groups of five, and the record holds the details of one group plus the
 * stars of the next group's first stage. BattleStageSet comes first, since it may move the record
 * on to the next group; its startStage_Star then tells DrawStageWindow which stages the recorded
 * details belong to.
 */
#include "home/stage_rules.h"

#include <algorithm>

#include <fmt/format.h>

namespace cardfort {
namespace {

int FullStars(const SaveData& sd) {
  return static_cast<int>(std::count(sd.finishStageStarBOX.begin(), sd.finishStageStarBOX.end(), 3));
}

// Counts over the whole box; a finished group has kGroupChests open.
int OpenChests(const SaveData& sd) {
  return static_cast<int>(std::count(sd.openStageChestBOX.begin(), sd.openStageChestBOX.end(), true));
}

}  // namespace

StageRange BattleStageSet(SaveData& sd, int settingStageMax) {
  StageRange range;
  const int best = sd.finishStage;
  // At the top there is no further stage to open, so the window stays on the best one and the
  // record is left untouched.
  if (best >= settingStageMax) {
    range.battleStage = best;
    range.startStage_Star = best - 4;
    range.startStage = std::max(1, best - 9);
    range.lastStage = best;
    range.nextStageBool = true;
    range.maxStageBool = true;
    return range;
  }

  int threes = FullStars(sd);
  int complete = std::min(threes, kStagesPerGroup);
  int chests = OpenChests(sd);
  int place = best % kStagesPerGroup;

  // A remainder of 1 means the first stage of a new group is the latest clear, for example stage 6
  // after stages 1 to 5.
  if (place == 1 && threes >= kStagesPerGroup) {
    auto& stars = sd.finishStageStarBOX;
    // Saved before the fill and put into entry 1, because stage 6 is read as 6 % 5 = 1 once its
    // group is the recorded one.
    int nextGroupFirst = stars[kNextGroupStarEntry];
    std::fill(stars.begin(), stars.begin() + kStagesPerGroup, 0);
    stars[1] = nextGroupFirst;
    stars[kNextGroupStarEntry] = 0;
    std::fill(sd.openStageChestBOX.begin(), sd.openStageChestBOX.end(), false);
    complete -= kStagesPerGroup;
    range.groupSlid = true;
  }

  // Partway through a group the next stage is open and the down step reaches back one whole group:
  // best 13 has place 3, so the window is on 14, the recorded group starts at 11 and the lowest
  // stage is 6.
  if (place != 0) {
    range.battleStage = range.lastStage = best + 1;
    if (best <= 4) {
      range.startStage = range.startStage_Star = 1;
    } else {
      range.startStage = best - place - 4;
      range.startStage_Star = range.startStage + kStagesPerGroup;
    }
  } else if (best == 0) {
    range.battleStage = range.startStage_Star = range.startStage = range.lastStage = 1;
  } else if (complete >= kStagesPerGroup && chests == kGroupChests) {
    // With best 10 and everything collected, stage 11 opens while 6 to 10 stay the recorded group.
    range.battleStage = range.lastStage = best + 1;
    range.startStage_Star = range.startStage = best - 4;
  } else {
    // With stars or chests still to collect, best 10 stays in the centre, and stepping up from it
    // shows the next-group card.
    range.battleStage = range.lastStage = best;
    range.startStage_Star = best - 4;
    range.startStage = best - 9;
    range.nextStageBool = true;
  }
  // The first group has none before it: best 5 would otherwise start at -4.
  range.startStage = std::max(range.startStage, 1);
  return range;
}

StageWindowView DrawStageWindow(const SaveData& sd, int stage, int startStage_Star) {
  StageWindowView view;
  view.stage = stage;
  if (stage < startStage_Star) {  // an earlier group: done
    view.starEarned.fill(true);
    view.chestOpen.fill(true);
    view.chestUsable.fill(false);
    return view;
  }
  int stars;
  // The stage just after the recorded group has its own star entry and no saved chests, so its
  // chests start closed.
  if (stage - startStage_Star == kStagesPerGroup) {
    view.chestOpen.fill(false);
    view.chestUsable.fill(true);
    stars = sd.finishStageStarBOX[kNextGroupStarEntry];
  } else {
    // The last stage of a group has place 0: stage 10 uses chest entries 0 to 2, stage 7 uses 6 to
    // 8.
    int place = stage % kStagesPerGroup;
    for (int i = 0; i < kChestsPerStage; ++i) {
      view.chestOpen[i] = sd.openStageChestBOX[place * kChestsPerStage + i];
      view.chestUsable[i] = !view.chestOpen[i];
    }
    stars = sd.finishStageStarBOX[place];
  }
  // Chest i opens with star i + 1.
  for (int i = 0; i < kChestsPerStage; ++i) {
    view.starEarned[i] = i < stars;
    if (!view.starEarned[i]) view.chestUsable[i] = false;
  }
  return view;
}

bool CanStepUp(const StageRange& range, int battleStage) {
  return battleStage < range.lastStage || (battleStage == range.lastStage && range.nextStageBool);
}

bool CanStepDown(const StageRange& range, int battleStage) { return range.startStage < battleStage; }

NextGroupCard ReadNextGroupCard(const SaveData& sd, bool maxMode) {
  NextGroupCard card;
  card.maxMode = maxMode;
  card.firstStage = sd.finishStage - 4;
  card.lastStage = sd.finishStage;
  // Only the five entries of the group are added, leaving out the next group's entry.
  for (int i = 0; i < kStagesPerGroup; ++i) card.stars += sd.finishStageStarBOX[i];
  card.chests = OpenChests(sd);
  return card;
}

std::string ChanceText(int perMille) { return fmt::format("{}%", static_cast<float>(perMille) / 10.0f); }

}  // namespace cardfort
