/*
 * Drives pointer input and drawing through a headless engine and checks which nodes respond.
 * Buttons made by the fixture push their names onto one shared list when clicked, so a test reads
 * from it what was hit and how often. Each press, move and release is followed by a frame before
 * the outcome is checked.
 */
#include <gtest/gtest.h>

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "support/headless_engine.h"

namespace cardfort::engine {
namespace {

class Input : public ::testing::Test {
 protected:
  Button& AddButton(Node& parent, const std::string& name, Vec2 at) {
    auto& button = parent.Add<Button>(name);
    button.size = {100, 50};
    button.anchor = {0, 0};
    button.position = at;
    // The name is captured by copy, since the parameter is a reference that may be gone by the
    // time of a click.
    button.onClick = [this, name] { clicks.push_back(name); };
    return button;
  }
  void Tap(Vec2 at) {
    headless.engine.Press(at);
    headless.Frames(1);
    headless.engine.Release(at);
    headless.Frames(1);
  }
  HeadlessEngine headless;
  std::vector<std::string> clicks;
};

TEST_F(Input, ATapReachesTheTopmostControlOnly) {
  AddButton(headless.scene(), "Below", {100, 100});
  Tap({100, 100});
  auto& blocker = headless.scene().Add<Blocker>();
  blocker.size = {2000, 2000};
  Tap({100, 100});
  // Once inactive, the blocker lets taps through again: the first and third tap count, the second
  // does not.
  blocker.SetActive(false);
  Tap({100, 100});
  EXPECT_EQ(clicks, (std::vector<std::string>{"Below", "Below"}));
}

TEST_F(Input, AReleaseOutsideThePressedControlIsNoClick) {
  AddButton(headless.scene(), "A", {100, 100});
  headless.engine.Press({100, 100});
  headless.Frames(1);
  headless.engine.Release({400, 400});
  headless.Frames(1);
  EXPECT_TRUE(clicks.empty());
}

TEST_F(Input, DraggingAScrollViewCancelsThePressAndScrolls) {
  auto& view = headless.scene().Add<ScrollView>("List");
  view.size = {300, 200};
  view.anchor = {0, 0};
  view.pivot = {0, 0};
  view.SetContentHeight(1000);
  for (int i = 0; i < 10; ++i) {
    auto& row =
        AddButton(view.Content(), "Row" + std::to_string(i), {150, 50.0f + 100 * static_cast<float>(i)});
    row.anchor = {0, 0};
  }
  headless.Frames(1);
  headless.engine.Press({150, 150});
  headless.Frames(1);
  // Five moves, from 140 down to 60, carry the pointer 90 units from the press at 150; the offset
  // must then exceed 80.
  for (int y = 140; y >= 60; y -= 20) {
    headless.engine.Move({150, static_cast<float>(y)});
    headless.Frames(1);
  }
  headless.engine.Release({150, 60});
  headless.Frames(1);
  EXPECT_TRUE(clicks.empty());
  EXPECT_GT(view.Offset(), 80);
  // No click has been recorded up to here, so one found below can come only from this tap.
  Tap({150, 20});
  EXPECT_FALSE(clicks.empty());
  // Rows scrolled above the view are clipped away and cannot be hit.
  EXPECT_EQ(headless.engine.HitTest({150, 250}), nullptr);
}

// A row that counts how often it is drawn.
class CountedRow : public Node {
 public:
  using Node::Node;
  void Draw(DrawState& /*state*/) override { ++draws; }
  int draws = 0;
};

// A long list draws only the rows in and near its view, and draws them again as they scroll in.
TEST_F(Input, AScrollViewDrawsOnlyTheRowsInView) {
  auto& view = headless.scene().Add<ScrollView>("List");
  view.size = {300, 200};
  view.anchor = {0, 0};
  view.pivot = {0, 0};
  view.SetContentHeight(100 * 100);
  std::vector<CountedRow*> rows;
  for (int i = 0; i < 100; ++i) {
    auto& row = view.Content().Add<CountedRow>("Row" + std::to_string(i));
    row.size = {280, 90};
    row.anchor = {0, 0};
    // Rows 0 and 1 stand at 50 and 150, within the view's height of 200; row 50 stands at 5050.
    row.position = {150, 50.0f + 100 * static_cast<float>(i)};
    rows.push_back(&row);
  }
  headless.engine.DrawFrame();
  EXPECT_EQ(rows[0]->draws, 1);
  EXPECT_EQ(rows[1]->draws, 1);
  EXPECT_EQ(rows[50]->draws, 0) << "far below the view";
  EXPECT_EQ(rows[99]->draws, 0);
  view.SetOffset(view.MaxOffset());
  headless.engine.DrawFrame();
  EXPECT_EQ(rows[99]->draws, 1) << "scrolled into view";
  // The count runs on over both frames, so 1 means the second frame left this row out.
  EXPECT_EQ(rows[0]->draws, 1) << "scrolled out of it";
}

}  // namespace
}  // namespace cardfort::engine
