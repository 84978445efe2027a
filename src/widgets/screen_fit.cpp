#include "widgets/screen_fit.h"

#include "engine/engine.h"

namespace cardfort::widgets {

const bool* SafeAreaAdjuster::screenShotFlag = nullptr;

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

namespace {

// Sets a node's box to fractions of its parent's box. The fractions count y up from the bottom; the
// canvas counts it down from the top.
void FitToFractions(engine::Node& node, float minX, float minY, float maxX, float maxY) {
  engine::Node* parent = node.Parent();
  if (parent == nullptr) return;
  node.anchor = {(minX + maxX) / 2, 1 - (minY + maxY) / 2};
  node.pivot = {0.5f, 0.5f};
  node.position = {0, 0};
  node.size = {parent->size.x * (maxX - minX), parent->size.y * (maxY - minY)};
}

}  // namespace

void AspectKeeper::Update(float) {
  engine::Engine* engine = GetEngine();
  if (engine == nullptr || targetCamera == nullptr) return;
  engine::Vec2 screen = engine->ScreenPixels();
  ScreenRect view = AspectViewport(aspectVec.x, aspectVec.y, screen.x, screen.y);
  FitToFractions(*targetCamera, view.x, view.y, view.x + view.width, view.y + view.height);
  targetCamera->clipChildren = true;
}

void SafeAreaAdjuster::Start() {
  if (screenShotFlag != nullptr && *screenShotFlag) {
    off_ = true;
  } else if (engine::Engine* engine = GetEngine(); engine != nullptr) {
    engine::Rect area = engine->SafeArea();
    engine::Vec2 screen = engine->ScreenPixels();
    anchors_ =
        SafeAreaAnchors({area.x, area.y, area.w, area.h}, {left, right, top, bottom}, screen.x, screen.y);
  }
  Place();
}

// The anchors stay as they were taken; the box follows the parent's, as the canvas may change size.
void SafeAreaAdjuster::Update(float) { Place(); }

void SafeAreaAdjuster::Place() {
  FitToFractions(*this, anchors_.minX, anchors_.minY, anchors_.maxX, anchors_.maxY);
}

}  // namespace cardfort::widgets
