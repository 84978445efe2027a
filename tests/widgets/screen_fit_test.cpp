#include "widgets/screen_fit.h"

#include <gtest/gtest.h>

#include <optional>

#include "engine/support/headless_engine.h"

namespace cardfort::widgets {
namespace {

using engine::Rect;
using engine::Vec2;

TEST(AspectViewport, PutsBarsOnTheSidesThatAreTooLong) {
  struct Case {
    Vec2 screen;
    ScreenRect expected;
  };
  for (const Case& c : {Case{{1080, 2400}, {0, 0.1f, 1, 0.8f}}, Case{{1536, 2048}, {0.125f, 0, 0.75f, 1}},
                        Case{{900, 1600}, {0, 0, 1, 1}}}) {
    SCOPED_TRACE(testing::Message() << c.screen.x << " x " << c.screen.y);
    ScreenRect view = AspectViewport(9, 16, c.screen.x, c.screen.y);
    EXPECT_NEAR(view.x, c.expected.x, 1e-6);
    EXPECT_NEAR(view.y, c.expected.y, 1e-6);
    EXPECT_NEAR(view.width, c.expected.width, 1e-6);
    EXPECT_NEAR(view.height, c.expected.height, 1e-6);
  }
}

class SafeAreaFit : public ::testing::Test {
 protected:
  void TearDown() override { SafeAreaAdjuster::screenShotFlag = nullptr; }
  // A panel started on a 1080 x 2400 phone with the given safe area.
  SafeAreaAdjuster& Started(SafeEdges edges, std::optional<Rect> area) {
    headless.engine.SetScreen(1080, 2400);
    if (area) headless.engine.SetSafeArea(*area);
    auto& panel = headless.scene().Add<SafeAreaAdjuster>("Panel", edges);
    headless.Frames(1);
    return panel;
  }
  engine::HeadlessEngine headless;
};

TEST_F(SafeAreaFit, AnchorsFollowOnlyTheChosenEdges) {
  // A notch of 100 px at the top, a home bar of 60 px at the bottom and 30 px taken on each side.
  const Rect notched{30, 60, 1020, 2240};
  struct Case {
    SafeEdges edges;
    std::optional<Rect> area;
    Anchors expected;
  };
  const Case cases[] = {
      {{true, true, true, true}, std::nullopt, {0, 0, 1, 1}},
      {{true, true, true, true}, Rect{0, 0, 1080, 2400}, {0, 0, 1, 1}},
      {{false, false, false, false}, notched, {0, 0, 1, 1}},
      {{false, false, true, false}, notched, {0, 0, 1, 2300.0f / 2400}},
      {{false, false, false, true}, notched, {0, 60.0f / 2400, 1, 1}},
      {{true, true, false, false}, notched, {30.0f / 1080, 0, 1050.0f / 1080, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "left " << c.edges.left << " right " << c.edges.right << " top "
                                    << c.edges.top << " bottom " << c.edges.bottom);
    SafeAreaAdjuster& panel = Started(c.edges, c.area);
    EXPECT_NEAR(panel.GetAnchors().minX, c.expected.minX, 1e-6);
    EXPECT_NEAR(panel.GetAnchors().minY, c.expected.minY, 1e-6);
    EXPECT_NEAR(panel.GetAnchors().maxX, c.expected.maxX, 1e-6);
    EXPECT_NEAR(panel.GetAnchors().maxY, c.expected.maxY, 1e-6);
    panel.Destroy();
    headless.Frames(1);
  }
}

TEST_F(SafeAreaFit, ThePanelsBoxLeavesTheInsetsAndKeepsItsAnchorsOnceStarted) {
  // The canvas is 540 x 1200: half a pixel a unit.
  SafeAreaAdjuster& panel = Started({false, false, true, true}, Rect{0, 60, 1080, 2240});
  Rect box = panel.CanvasRect();
  EXPECT_NEAR(box.y, 50, 1e-3);
  EXPECT_NEAR(box.y + box.h, 1170, 1e-3);
  EXPECT_NEAR(box.w, 540, 1e-3);

  // A later safe area is not read again; a later canvas is followed by the same anchors.
  headless.engine.SetSafeArea(Rect{0, 0, 1080, 2400});
  headless.engine.SetScreen(1080, 2160);
  headless.Frames(1);
  box = panel.CanvasRect();
  EXPECT_NEAR(box.y, 1080 * 100.0f / 2400, 1e-3);
  EXPECT_NEAR(box.y + box.h, 1080 * (1 - 60.0f / 2400), 1e-3);
}

TEST_F(SafeAreaFit, TheScreenshotFlagSwitchesItOffWithTheWholeBox) {
  bool screenShot = true;
  SafeAreaAdjuster::screenShotFlag = &screenShot;
  SafeAreaAdjuster& panel = Started({true, true, true, true}, Rect{30, 60, 1020, 2240});
  EXPECT_TRUE(panel.SwitchedOff());
  Rect box = panel.CanvasRect();
  EXPECT_NEAR(box.y, 0, 1e-3);
  EXPECT_NEAR(box.h, 1200, 1e-3);
  EXPECT_NEAR(box.w, 540, 1e-3);

  // With the flag down (or no game manager) it follows the safe area.
  screenShot = false;
  panel.Destroy();
  EXPECT_FALSE(Started({true, true, true, true}, Rect{30, 60, 1020, 2240}).SwitchedOff());
}

TEST(AspectKeeperOnACamera, CutsTheCamerasPictureToTheTargetAspect) {
  engine::HeadlessEngine headless;
  headless.engine.SetScreen(1080, 2400);
  auto& camera = headless.scene().Add<engine::Node>("Camera");
  headless.scene().Add<AspectKeeper>("Keeper", camera, Vec2{9, 16});
  headless.Frames(1);
  // 540 x 1200 canvas: a 9:16 picture is 960 tall, with bars of 120 above and below.
  Rect box = camera.CanvasRect();
  EXPECT_NEAR(box.x, 0, 1e-3);
  EXPECT_NEAR(box.y, 120, 1e-3);
  EXPECT_NEAR(box.w, 540, 1e-3);
  EXPECT_NEAR(box.h, 960, 1e-3);
  EXPECT_TRUE(camera.clipChildren);
}

}  // namespace
}  // namespace cardfort::widgets
