/*
 * Rounds first and saturates afterwards, because casting an out-of-range double to int64_t is
 * undefined behaviour.
 */
#include "core/battle_numbers.h"

#include <cmath>
#include <limits>

namespace cardfort {
namespace {

// Exactly representable as a double, unlike the largest int64_t, 2^63 − 1.
constexpr double kTwoTo63 = 9223372036854775808.0;

int64_t Saturated(double whole) {
  if (std::isnan(whole)) return 0;
  if (whole >= kTwoTo63) return std::numeric_limits<int64_t>::max();
  if (whole <= -kTwoTo63) return std::numeric_limits<int64_t>::min();
  return static_cast<int64_t>(whole);
}

}  // namespace

int64_t CeilToLong(double x) { return Saturated(std::ceil(x)); }

int64_t RoundToLong(double x) { return Saturated(std::nearbyint(x)); }

}  // namespace cardfort
