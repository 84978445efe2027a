#pragma once

#include <array>
#include <string>

#include "core/save_data.h"

namespace cardfort {

inline constexpr int kStagesPerGroup = 5;
inline constexpr int kChestsPerStage = 3;
inline constexpr int kGroupChests = kStagesPerGroup * kChestsPerStage;
inline constexpr int kNextGroupStarEntry = 5;  // finishStageStarBOX: the next group's first stage

// The stages the stage select offers, from the best stage cleared.
struct StageRange {
  int battleStage = 1;         // the centre stage, played by the start button
  int startStage = 1;          // the lowest stage the down step reaches
  int startStage_Star = 1;     // the first stage of the group whose stars and chests are recorded
  int lastStage = 1;           // the highest open stage
  bool nextStageBool = false;  // the up step at lastStage shows the next-group card
  bool maxStageBool = false;   // every stage offered is cleared
  bool groupSlid = false;      // the group moved on: its stars and chests started again
};

// The range for the record's best stage. When the first stage of the next group has been cleared
// after every stage of the group had three stars, the group's stars and chests start again first.
StageRange BattleStageSet(SaveData& sd, int settingStageMax);

// What one stage window shows.
// The energy a battle costs: a stage, an event stage and a dangerous event stage.
inline constexpr int kBattleEnergy = 10, kEventEnergy = 15, kDangerEnergy = 20;

struct StageWindowView {
  int stage = 0;
  std::array<bool, kChestsPerStage> starEarned{};
  std::array<bool, kChestsPerStage> chestOpen{};
  std::array<bool, kChestsPerStage> chestUsable{};
};
StageWindowView DrawStageWindow(const SaveData& sd, int stage, int startStage_Star);

bool CanStepUp(const StageRange& range, int battleStage);
bool CanStepDown(const StageRange& range, int battleStage);

// The counts on the next-group card.
struct NextGroupCard {
  bool maxMode = false;
  int firstStage = 0, lastStage = 0;
  int stars = 0, chests = 0;  // of 15 each
};
NextGroupCard ReadNextGroupCard(const SaveData& sd, bool maxMode);

// A drop chance in per mille as the stage information writes it: "2.5%", "10%".
std::string ChanceText(int perMille);

}  // namespace cardfort
