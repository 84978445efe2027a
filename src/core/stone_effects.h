#pragma once

namespace cardfort {

class GM;

// The equipped stones' effects on a battle. Resets the battle modifiers to their defaults, applies
// every stone of the preset in use once, recomputes every monster and sub-monster kind, then applies
// the critical factors. Runs once per battle, inside the battle set-up.
void StoneAddCalculation(GM& gm);
// Every stone of the preset in use, then every kind's stats again.
void StoneApply(GM& gm);
// One stone's effect; an id that names no catalogue kind does nothing.
void StoneApplyDetail(GM& gm, int stoneNum);

// Near and far power of a monster kind, and far power of a sub-monster kind, each += value / 100.
void MonPowerPlus(GM& gm, int monNum, float value);
void SubMonPowerPlus(GM& gm, int monNum, float value);
inline float ReturnPer100FLOAT(float f) { return f / 100.0f; }

}  // namespace cardfort
