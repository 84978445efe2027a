/*
 * Keeps the player's energy and its recovery timer in the save data. EnergySet settles a whole
 * absence from two clock readings, while EnergyCheck counts down one second per call. EnergyUse
 * remembers the balance from before a spend so that EnergyReturn can undo it; only the latest
 * spend is remembered.
 */
#include "core/energy.h"

#include <algorithm>
#include <cmath>

#include "engine/log.h"

namespace cardfort {
namespace {

// The timer as it is stored: single precision, rounded up to a whole number.
std::string StoredTimer(double seconds) {
  return std::to_string(static_cast<long long>(std::ceil(static_cast<float>(seconds))));
}

}  // namespace

void EnergyClock::EnergySet() {
  SaveData& sd = state_.SD;
  sd.playerEnergy = std::max(sd.playerEnergy, 0);
  EnergyMaxCalculation();
  double timer = ParseInvariantDouble(sd.nextEnergyTime).value_or(0);
  // A missing, unreadable or used-up timer starts a full interval.
  if (timer <= 0) timer = kSecondsPerPoint;

  auto last = ParseStoredTime(sd.homeCheckTime);
  if (!last) {
    // With no readable earlier time the energy is filled up, and a surplus above the maximum is
    // kept.
    sd.playerEnergy = std::max(sd.playerEnergy, energyMax);
    sd.nextEnergyTime = std::to_string(kSecondsPerPoint);
    sd.homeCheckTime = clock_.GetTimeSTR();
    idleTime = "0";
    return;
  }
  std::string nowText = clock_.GetTimeSTR();
  auto now = nowText == kServerTimeUnavailable ? std::nullopt : ParseStoredTime(nowText);
  if (!now) {
    // The unavailable text is an expected state, not a damaged time.
    if (nowText != kServerTimeUnavailable)
      engine::LogWarning("[Energy] Failed to parse server time. Skip energy calc.");
    // Nothing is counted, and the idle reward is not paid again for the same absence.
    idleTime = "0";
    if (state_.hooks.InScene("HomeScene") && state_.hooks.home != nullptr) {
      state_.hooks.home->PopUpText_num(kHomeMessageNoServerTime);
    }
    return;
  }
  // Stored only after the new time has parsed. The failure path keeps the old time, so the next
  // readable arrival counts from there.
  sd.homeCheckTime = nowText;
  double elapsed = static_cast<double>((*now - *last).count());
  idleTime = FormatInvariantDouble(std::max(elapsed, 0.0));

  double next = timer;
  // A clock that stood still or went back leaves timer and energy alone.
  if (elapsed <= 0) {
    next = timer;
  } else if (sd.playerEnergy >= energyMax) {
    next = kSecondsPerPoint;
  } else {
    // With 100 s on the timer, 750 s away and energy 10 of 50, rest is −650. One point comes for
    // the first 100 s and two more for 600 s, making 13; the 50 s left over leave 250 s on the
    // timer.
    double rest = timer - elapsed;
    if (rest > 0) {
      next = rest;
    } else {
      ++sd.playerEnergy;
      double overshoot = -rest;
      if (sd.playerEnergy < energyMax && rest < 0) {
        int more =
            std::min(energyMax - sd.playerEnergy, static_cast<int>(std::floor(overshoot / kSecondsPerPoint)));
        sd.playerEnergy += more;
        overshoot -= static_cast<double>(kSecondsPerPoint) * more;
      }
      if (sd.playerEnergy < energyMax) {
        next = kSecondsPerPoint - overshoot;
        if (next <= 0) next = kSecondsPerPoint;
      } else {
        next = kSecondsPerPoint;
      }
    }
  }
  sd.nextEnergyTime = StoredTimer(next);
}

bool EnergyClock::EnergyCheck() {
  SaveData& sd = state_.SD;
  EnergyMaxCalculation();
  if (sd.playerEnergy >= energyMax) {
    sd.nextEnergyTime = std::to_string(kSecondsPerPoint);
    return false;
  }
  bool rose = false;
  double timer;
  if (auto stored = ParseInvariantDouble(sd.nextEnergyTime)) {
    // The rate holds only if this runs once a second. A stored 1 drops to 0, which grants a point
    // and restarts at 300.
    timer = *stored - 1;
    while (timer <= 0 && sd.playerEnergy < energyMax) {
      ++sd.playerEnergy;
      timer += kSecondsPerPoint;
      rose = true;
    }
  } else {
    timer = kSecondsPerPoint - 1;
  }
  if (sd.playerEnergy >= energyMax) timer = kSecondsPerPoint;
  sd.nextEnergyTime = StoredTimer(std::max(timer, 0.0));
  return rose;
}

// Makes no balance check of its own, so the caller has to ensure that n is covered.
void EnergyClock::EnergyUse(int n) {
  energyUse = n;
  energyReturnBool = false;
  energyUseBefore = state_.SD.playerEnergy;
  state_.SD.playerEnergy -= n;
}

void EnergyClock::EnergyReturn() {
  EnergyMaxCalculation();
  // Points recovered since the spend are kept up to the maximum: 48 of 50, minus 5, plus 3
  // recovered is 46, and the return gives 50. A balance that began at or above the maximum is
  // restored exactly, surplus included.
  if (energyUseBefore < energyMax) {
    state_.SD.playerEnergy = std::min(state_.SD.playerEnergy + energyUse, energyMax);
  } else {
    state_.SD.playerEnergy = energyUseBefore;
  }
  energyReturnBool = false;
}

int EnergyClock::IdleTimeCheck() const {
  double seconds = ParseInvariantDouble(idleTime).value_or(0);
  // Capped before it becomes an integer: a long enough absence has more minutes than an int holds.
  double minutes = std::floor(std::max(seconds, 0.0) / 60);
  // 29 minutes 59 seconds floors to 29 and pays nothing; 700 minutes count as 600.
  if (minutes < kIdleMinimumMinutes) return 0;
  return static_cast<int>(std::min(minutes, static_cast<double>(kIdleMaximumMinutes)));
}

}  // namespace cardfort
