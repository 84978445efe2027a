#pragma once

#include <string>

#include "engine/geometry.h"
#include "engine/node.h"

namespace cardfort::widgets {

// A rectangle in fractions of the screen (viewports and anchors), from its lower left corner.
struct ScreenRect {
  float x = 0, y = 0, width = 1, height = 1;
};

// The camera viewport that keeps the target's aspect: bars left and right on a wider screen,
// above and below on a taller one.
ScreenRect AspectViewport(float targetWidth, float targetHeight, float screenWidth, float screenHeight);

// The anchors of a panel whose chosen edges follow the safe area (all in pixels, y up from the
// screen's lower left corner).
struct SafeArea {
  float xMin = 0, yMin = 0, width = 0, height = 0;
};
struct SafeEdges {
  bool left = false, right = false, top = false, bottom = false;
};
struct Anchors {
  float minX = 0, minY = 0, maxX = 1, maxY = 1;
};
Anchors SafeAreaAnchors(const SafeArea& area, const SafeEdges& edges, float screenWidth, float screenHeight);

// Fits a camera's picture to a fixed aspect, every frame: the camera's box becomes the viewport of
// `aspectVec` on the screen, and what it shows is cut to that box.
//
// None of our scenes carries one. They widen the canvas instead of letterboxing it (540 wide or 960
// tall, whichever shows more), so a taller phone sees more sky and a tablet more of the sides, with
// no bars; the keeper is here for a scene whose picture must not grow.
class AspectKeeper : public engine::Node {
 public:
  AspectKeeper(std::string name, engine::Node& camera, engine::Vec2 aspect)
      : Node(std::move(name)), targetCamera(&camera), aspectVec(aspect) {}
  void Update(float dt) override;

  engine::Node* targetCamera;
  engine::Vec2 aspectVec;
};

// A panel whose chosen edges keep inside the device's safe area: put what must stay clear of a notch
// or a home bar inside it. It fills its parent's box (the scene's canvas) but for those edges. The
// anchors are taken once, when it starts; while the game is taking store screenshots it switches
// itself off and keeps the whole box.
class SafeAreaAdjuster : public engine::Node {
 public:
  explicit SafeAreaAdjuster(std::string name, SafeEdges edges = {false, false, false, false})
      : Node(std::move(name)), left(edges.left), right(edges.right), top(edges.top), bottom(edges.bottom) {}
  void Start() override;
  void Update(float dt) override;
  const Anchors& GetAnchors() const { return anchors_; }
  bool SwitchedOff() const { return off_; }

  bool left, right, top, bottom;

  // The game manager's screenshot flag, for as long as the game manager lives; null without one.
  static const bool* screenShotFlag;

 private:
  void Place();
  Anchors anchors_;
  bool off_ = false;
};

}  // namespace cardfort::widgets
