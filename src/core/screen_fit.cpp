/*
 * Computes two timed display offsets, each clamped to a bound.
 */
#include "core/screen_fit.h"

#include <algorithm>

namespace cardfort {

namespace {
constexpr float kSlideUpDistance = 20;
constexpr float kSlideUpSeconds = 1;
}  // namespace

float ShakeOffset(float noise01, float strength, float vibrato, float t, float duration) {
  float offset = (noise01 - 0.5f) * 2 * strength;
  // Shrinks linearly: vibrato 10 at t 1 of 4 gives 7.5. Requires t within duration.
  float limit = vibrato * (1 - t / duration);
  return std::clamp(offset, -limit, limit);
}

float SlideUpOffset(float elapsed) {
  return kSlideUpDistance * std::clamp(elapsed / kSlideUpSeconds, 0.0f, 1.0f);
}

}  // namespace cardfort
