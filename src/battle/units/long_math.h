#pragma once

#include <cmath>
#include <cstdint>
#include <limits>

#include "core/gm.h"

namespace cardfort {

// Double to signed 64-bit by ceiling or by rounding halves to even; NaN gives 0, values beyond the range
// saturate.
inline std::int64_t SaturatedLong(double x) {
  if (std::isnan(x)) return 0;
  if (x >= 9.2233720368547758e18) return std::numeric_limits<std::int64_t>::max();
  if (x <= -9.2233720368547758e18) return std::numeric_limits<std::int64_t>::min();
  return static_cast<std::int64_t>(x);
}
inline std::int64_t CeilToLong(double x) { return SaturatedLong(std::ceil(x)); }
inline std::int64_t RoundToLong(double x) { return SaturatedLong(std::nearbyint(x)); }

// The battle's random draws come from the game manager's source, so a seed gives the same battle.
inline int RandomBetween(int low, int high) { return GM::ins->random.Between(low, high); }
inline int RandomBelow(int n) { return GM::ins->random.Below(n); }
inline float RandomFloat(float low, float high) { return GM::ins->random.BetweenFloat(low, high); }
// Uniform integer 1 to n, both included.
inline int RandomFrom1(int n) { return n <= 1 ? 1 : GM::ins->random.Between(1, n); }

}  // namespace cardfort
