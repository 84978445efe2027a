/*
 * Keeps the nine-slice borders of the interface pictures in one table and makes panels from it.
 * AddArtPanel looks its picture up through SliceOf and hands the borders to the new panel along
 * with the picture, so a caller names a picture and a size and never deals with borders.
 */
#include "widgets/art_panel.h"

#include "engine/assets.h"

namespace cardfort::widgets {
namespace {

// The names are views of string literals, which live as long as the program, so the constant table
// copies no text.
struct Slice {
  std::string_view picture;
  // A pressed button moves 12 pixels of border from bottom to top: 32 + 48 and 44 + 36 both make
  // 80, so the two states leave the same height for the middle.
  engine::Insets insets;
};

// left, top, right, bottom, as the art was drawn.
constexpr Slice kSlices[] = {
    {"ui/window", {60, 60, 60, 60}},
    {"ui/window-light", {60, 60, 60, 60}},
    {"ui/panel-inner", {36, 36, 36, 36}},
    {"ui/panel-cream", {32, 32, 32, 32}},
    {"ui/header-bar", {48, 8, 48, 56}},
    {"ui/tab-bar", {8, 24, 8, 8}},
    {"ui/tab-selected", {48, 48, 48, 8}},
    {"ui/amount-pill", {40, 36, 40, 36}},
    {"ui/dim", {4, 4, 4, 4}},
    {"ui/button-gold", {40, 32, 40, 48}},
    {"ui/button-gold-pressed", {40, 44, 40, 36}},
    {"ui/button-blue", {40, 32, 40, 48}},
    {"ui/button-blue-pressed", {40, 44, 40, 36}},
    {"ui/button-violet", {40, 32, 40, 48}},
    {"ui/button-violet-pressed", {40, 44, 40, 36}},
    {"ui/button-grey", {40, 32, 40, 48}},
    {"ui/button-grey-pressed", {40, 44, 40, 36}},
    {"ui/button-red", {40, 32, 40, 48}},
    {"ui/button-red-pressed", {40, 44, 40, 36}},
    {"ui/gauge-frame", {24, 22, 24, 22}},
    {"ui/gauge-fill-green", {16, 14, 16, 14}},
    {"ui/gauge-fill-gold", {16, 14, 16, 14}},
    {"ui/gauge-fill-red", {16, 14, 16, 14}},
    {"ui/gauge-fill-blue", {16, 14, 16, 14}},
    {"ui/gauge-fill-violet", {16, 14, 16, 14}},
    {"ui/gauge-fill-ice", {16, 14, 16, 14}},
    {"ui/ribbon", {200, 0, 200, 0}},
    {"ui/slider-track", {20, 18, 20, 18}},
    {"ui/slider-fill", {12, 10, 12, 10}},
    {"ui/input-field", {36, 36, 36, 36}},
    {"ui/scroll-track", {0, 20, 0, 20}},
    {"ui/scroll-thumb", {0, 20, 0, 20}},
    {"ui/selection-glow", {60, 60, 60, 60}},
};

}  // namespace

engine::Insets SliceOf(std::string_view picture) {
  // The whole name must match, so "ui/window" does not pick up "ui/window-light"; were a name
  // listed twice, the first entry would win.
  for (const Slice& slice : kSlices)
    if (slice.picture == picture) return slice.insets;
  return {};
}

engine::Panel& AddArtPanel(engine::Engine& engine, engine::Node& parent, const std::string& picture,
                           engine::Vec2 size, std::string name) {
  auto& panel = parent.Add<engine::Panel>(engine.GetAssets(), picture, SliceOf(picture), std::move(name));
  panel.size = size;
  return panel;
}

}  // namespace cardfort::widgets
