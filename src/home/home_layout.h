#pragma once

#include "engine/node.h"

namespace cardfort::home_layout {

// The header above every tab and the tab bar below; the hosted screens leave the same room.
inline constexpr float kHeaderHeight = 116;
inline constexpr float kBarHeight = 92;

inline void Place(engine::Node& node, engine::Vec2 anchor, engine::Vec2 pivot, engine::Vec2 position) {
  node.anchor = anchor;
  node.pivot = pivot;
  node.position = position;
}

}  // namespace cardfort::home_layout
