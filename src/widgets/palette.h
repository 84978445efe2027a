#pragma once

#include "engine/geometry.h"
#include "engine/text.h"

namespace cardfort::widgets {

using engine::Color;

// The game's colours.
namespace palette {
inline constexpr Color kInk = Color::Hex(0x2a1b3d);
inline constexpr Color kNight = Color::Hex(0x241a3a);
inline constexpr Color kPanel = Color::Hex(0x3a2a5c);
inline constexpr Color kViolet = Color::Hex(0x6b4fb0);
inline constexpr Color kGold = Color::Hex(0xffc94d);
inline constexpr Color kCream = Color::Hex(0xfff3d6);
inline constexpr Color kBlue = Color::Hex(0x4dabf7);
inline constexpr Color kRed = Color::Hex(0xf0506e);
inline constexpr Color kGreen = Color::Hex(0x6bcf7f);
inline constexpr Color kIce = Color::Hex(0x7ff5ff);
}  // namespace palette

// Bold outlined text of 14 units or more.
engine::TextStyle TextOf(float size, Color colour = palette::kCream,
                         engine::Align align = engine::Align::Centre);
// Dark text on a light panel, without an outline.
engine::TextStyle InkTextOf(float size, engine::Align align = engine::Align::Centre);

}  // namespace cardfort::widgets
