#pragma once

namespace cardfort {

// A rectangle in fractions of the screen (viewports and anchors), from its lower left corner.
struct ScreenRect {
  float x = 0, y = 0, width = 1, height = 1;
};

// The camera viewport that keeps the target's aspect: bars left and right on a wider screen,
// above and below on a taller one.
ScreenRect AspectViewport(float targetWidth, float targetHeight, float screenWidth, float screenHeight);

// The anchors of a panel whose chosen edges follow the safe area (all in pixels).
struct SafeArea {
  float xMin, yMin, width, height;
};
struct SafeEdges {
  bool left, right, top, bottom;
};
struct Anchors {
  float minX, minY, maxX, maxY;
};
Anchors SafeAreaAnchors(const SafeArea& area, const SafeEdges& edges, float screenWidth, float screenHeight);

// A decaying noise shake: the offset of one axis at time t of a shake. noise01 is the noise sampled
// at (strength × t + offset, 0), in 0 to 1.
float ShakeOffset(float noise01, float strength, float vibrato, float t, float duration);

// The slide-up effect: the height reached after `elapsed` seconds (20 units over one second).
float SlideUpOffset(float elapsed);

}  // namespace cardfort
