#pragma once

#include <string>

#include "core/gm_state.h"
#include "core/server_time.h"

namespace cardfort {

// Energy comes back one point every 300 s of server time, up to 2 × level + 30; the time between two
// home arrivals also gives the idle minutes of the idle reward.
class EnergyClock {
 public:
  EnergyClock(GMState& state, GameClock& clock) : state_(state), clock_(clock) {}

  int energyMax = 0;
  int energyUse = 0;
  int energyUseBefore = 0;
  bool energyReturnBool = false;
  std::string idleTime = "0";  // seconds between the last two home arrivals

  static constexpr int kSecondsPerPoint = 300;
  static constexpr int kIdleMinimumMinutes = 30;
  static constexpr int kIdleMaximumMinutes = 600;
  static constexpr int kHomeMessageNoServerTime = 51;

  void EnergyMaxCalculation() { energyMax = 2 * state_.SD.playerLevelSD + 30; }
  int EnergyMax() const { return energyMax; }
  void EnergySet();
  bool EnergyCheck();
  void EnergyUse(int n);
  void EnergyReturn();
  int IdleTimeCheck() const;

 private:
  GMState& state_;
  GameClock& clock_;
};

}  // namespace cardfort
