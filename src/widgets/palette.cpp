/*
 * Builds the shared text styles; the ink style is the outlined one with its outline width set to
 * zero.
 */
#include "widgets/palette.h"

namespace cardfort::widgets {

engine::TextStyle TextOf(float size, Color colour, engine::Align align) {
  engine::TextStyle style;
  style.size = size;
  style.color = colour;
  style.outline = palette::kInk;
  style.outlineWidth = size >= 28 ? 3 : 2;
  style.horizontal = align;
  // Size 20 may shrink to 14, while size 10 stays at 10.
  style.minSize = std::min(14.0f, size);
  return style;
}

engine::TextStyle InkTextOf(float size, engine::Align align) {
  engine::TextStyle style = TextOf(size, palette::kInk, align);
  style.outlineWidth = 0;
  return style;
}

}  // namespace cardfort::widgets
