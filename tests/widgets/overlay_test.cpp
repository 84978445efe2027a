// The toast and the dim behind windows: where they stand on the screen.
#include <gtest/gtest.h>

#include "engine/support/headless_engine.h"
#include "widgets/screen_dim.h"
#include "widgets/toast.h"
#include "widgets/window.h"

namespace cardfort::widgets {
namespace {

using engine::Rect;
using engine::Vec2;

TEST(ToastPlace, StaysClearOfTheWindowsItWouldCover) {
  const Rect toast{70, 370, 400, 60};  // centred at y 400
  struct Case {
    const char* what;
    std::vector<Rect> windows;
    float centre;
  };
  const Case cases[] = {
      {"no window", {}, 400},
      {"a window elsewhere", {{35, 600, 470, 300}}, 400},
      {"below a window with room under it", {{35, 280, 470, 400}}, 680 + 16 + 30},
      {"above a window that reaches the bottom", {{35, 300, 470, 640}}, 300 - 16 - 30},
      {"below the lowest of two it covers", {{35, 350, 470, 100}, {35, 380, 470, 320}}, 700 + 16 + 30},
      {"at the bottom edge when neither side has room and more is below",
       {{35, 20, 470, 880}},
       960 - 16 - 30},
      {"at the top edge when neither side has room and more is above", {{35, 60, 470, 860}}, 16 + 30},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_FLOAT_EQ(ToastCentreClearOf(toast, c.windows, 960), c.centre);
  }
}

// In the game: the toast shown over an open window lands below it, and back in its usual place once
// the window is closed.
TEST(ToastPlace, MovesOffAnOpenWindowInTheScene) {
  engine::HeadlessEngine headless;
  auto& toast = headless.engine.Scenes().Persistent().Add<Toast>(headless.engine);
  auto& window = headless.scene().Add<Window>(headless.engine, "Notice", "Notice", Vec2{470, 400});
  window.Open();
  headless.Frames(10);
  toast.Show("This page is not available yet.");
  headless.Frames(1);
  const Rect frame = window.Frame().CanvasRect(), shown = toast.Find("Back")->CanvasRect();
  EXPECT_FALSE(shown.Intersects(frame)) << shown.y << " against " << frame.y << ".." << frame.y + frame.h;
  EXPECT_LE(shown.y + shown.h, 960);

  window.Close();
  toast.Show("Again");
  headless.Frames(10);
  EXPECT_NEAR(toast.Find("Back")->CanvasRect().Centre().y, 960 * 0.42f, 1);
}

// A window that opens while the toast is still up (a claim's message, then the card it speaks of)
// pushes the toast off it, and its closing lets the toast back.
TEST(ToastPlace, MovesOffAWindowThatOpensUnderIt) {
  engine::HeadlessEngine headless;
  auto& toast = headless.engine.Scenes().Persistent().Add<Toast>(headless.engine);
  auto& window = headless.scene().Add<Window>(headless.engine, "Stamps", "Stamps", Vec2{470, 460});
  toast.Show("Seven login days fill a card");
  headless.Frames(2);
  window.Open();
  headless.Frames(2);
  const Rect frame = window.Frame().CanvasRect(), shown = toast.Find("Back")->CanvasRect();
  EXPECT_FALSE(shown.Intersects(frame)) << shown.y << " against " << frame.y << ".." << frame.y + frame.h;

  window.Close();
  headless.Frames(2);
  EXPECT_NEAR(toast.Find("Back")->CanvasRect().Centre().y, 960 * 0.42f, 1);
}

// A window that carries its title in its body shows no empty ribbon at its top.
TEST(WindowTitle, ItsRibbonShowsOnlyWithATitle) {
  engine::HeadlessEngine headless;
  auto& window = headless.scene().Add<Window>(headless.engine, "Invite", "", Vec2{460, 380});
  window.Open();
  headless.Frames(1);
  EXPECT_FALSE(window.Frame().Find("Header")->ActiveInHierarchy());
  window.SetTitle("Community");
  headless.Frames(1);
  EXPECT_TRUE(window.Frame().Find("Header")->ActiveInHierarchy());
}

TEST(ScreenDim, CoversTheScreenOnceWhereverItsParentStands) {
  engine::HeadlessEngine headless;
  auto& holder = headless.scene().Add<engine::Node>("Holder");
  holder.anchor = {0.5f, 1};
  holder.position = {40, -120};
  holder.scale = {0.85f, 0.85f};
  auto& dim = holder.Add<ScreenDim>();
  for (Vec2 screen : {Vec2{540, 960}, Vec2{540, 1200}, Vec2{720, 960}}) {
    SCOPED_TRACE(testing::Message() << screen.x << " x " << screen.y);
    headless.engine.SetScreen(static_cast<int>(screen.x), static_cast<int>(screen.y));
    headless.Frames(1);
    const Vec2 canvas = headless.engine.CanvasSize();
    const Rect covered = dim.CanvasRect();
    EXPECT_NEAR(covered.x, 0, 0.5);
    EXPECT_NEAR(covered.y, 0, 0.5);
    EXPECT_NEAR(covered.w, canvas.x, 0.5);
    EXPECT_NEAR(covered.h, canvas.y, 0.5);
  }
}

}  // namespace
}  // namespace cardfort::widgets
