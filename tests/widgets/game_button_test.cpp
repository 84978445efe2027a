#include "widgets/game_button.h"

#include <gtest/gtest.h>

#include "engine/support/headless_engine.h"
#include "widgets/palette.h"

namespace cardfort::widgets {
namespace {

// A tab or a result button that turns gold takes the gold face's ink label, and gives it back when it
// turns again: cream on gold, or ink on violet, can hardly be read.
TEST(GameButtonKind, TheLabelTakesTheColoursOfTheFace) {
  engine::HeadlessEngine headless;
  auto& button = headless.scene().Add<GameButton>(headless.engine, "Tab", "Home", ButtonKind::Violet,
                                                  engine::Vec2{200, 58});
  const engine::TextStyle violet = button.TextLabel().Style();
  button.SetKind(ButtonKind::Gold);
  EXPECT_EQ(button.TextLabel().Style().color.r, palette::kInk.r);
  EXPECT_EQ(button.TextLabel().Style().outlineWidth, 0);
  button.SetKind(ButtonKind::Violet);
  EXPECT_EQ(button.TextLabel().Style().color.r, violet.color.r);
  EXPECT_EQ(button.TextLabel().Style().outlineWidth, violet.outlineWidth);

  // Between two faces with cream labels a colour of the caller's own stays.
  button.TextLabel().EditStyle().color = palette::kGold;
  button.SetKind(ButtonKind::Blue);
  EXPECT_EQ(button.TextLabel().Style().color.r, palette::kGold.r);
}

}  // namespace
}  // namespace cardfort::widgets
