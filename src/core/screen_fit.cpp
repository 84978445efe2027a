#include "core/screen_fit.h"

#include <algorithm>

namespace cardfort {

namespace {
constexpr float kSlideUpDistance = 20;
constexpr float kSlideUpSeconds = 1;
}  // namespace

ScreenRect AspectViewport(float targetWidth, float targetHeight, float screenWidth, float screenHeight) {
  float r = (targetWidth / targetHeight) / (screenWidth / screenHeight);
  if (r < 1) return {0.5f - r / 2, 0, r, 1};
  float height = 1 / r;
  return {0, 0.5f - height / 2, 1, height};
}

Anchors SafeAreaAnchors(const SafeArea& area, const SafeEdges& edges, float screenWidth, float screenHeight) {
  return {edges.left ? area.xMin / screenWidth : 0, edges.bottom ? area.yMin / screenHeight : 0,
          edges.right ? (area.xMin + area.width) / screenWidth : 1,
          edges.top ? (area.yMin + area.height) / screenHeight : 1};
}

float ShakeOffset(float noise01, float strength, float vibrato, float t, float duration) {
  float offset = (noise01 - 0.5f) * 2 * strength;
  float limit = vibrato * (1 - t / duration);
  return std::clamp(offset, -limit, limit);
}

float SlideUpOffset(float elapsed) {
  return kSlideUpDistance * std::clamp(elapsed / kSlideUpSeconds, 0.0f, 1.0f);
}

}  // namespace cardfort
