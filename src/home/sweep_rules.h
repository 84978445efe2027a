#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/save_data.h"

namespace cardfort {

class GM;

inline constexpr int kSweepEnergy = 10;
inline constexpr int kPlainSweepsPerDay = 3;
inline constexpr int kSweepsPerDay = 5;
inline constexpr int kSweepStonesAtMost = 3;

// The counter beside the sweep button: plain sweeps left, then (with the bonus mark) bonus sweeps left.
std::string SweepCounterText(int sweepsToday);
bool SweepShowsBonusMark(int sweepsToday);

enum class SweepDecision {
  NoStageCleared,  // nothing to replay yet
  DailyLimit,
  NotEnoughEnergy,
  Plain,  // paid at once
  Bonus,  // through a bonus grant
};
SweepDecision DecideSweep(const SaveData& sd);

// One sweep's reward for the best normal stage.
struct SweepResult {
  int stage = 0;
  int64_t coins = 0;
  int exp = 0;
  std::array<int, 2> paperKinds{};
  std::array<int, 2> monsterPapers{};
  std::array<int, 6> equipPapers{};
  std::vector<int> stones;
  float multiplier = 1;
};

// Computes the reward of the best stage as a battle clear would (clear coins, boss coins and stones,
// monster and equipment papers, experience) and pays it into the record. No save.
SweepResult SweepCalculation(GM& gm);

}  // namespace cardfort
