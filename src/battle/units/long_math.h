#pragma once

#include "core/battle_numbers.h"
#include "core/gm.h"

namespace cardfort {

// The battle's random draws come from the game manager's source, so a seed gives the same battle.
inline int RandomBetween(int low, int high) { return GM::ins->random.Between(low, high); }
inline int RandomBelow(int n) { return GM::ins->random.Below(n); }
inline float RandomFloat(float low, float high) { return GM::ins->random.BetweenFloat(low, high); }
// Uniform integer 1 to n, both included.
inline int RandomFrom1(int n) { return n <= 1 ? 1 : GM::ins->random.Between(1, n); }

}  // namespace cardfort
