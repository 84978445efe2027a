#pragma once

#include "engine/node.h"

namespace cardfort::engine {

struct Spacing {
  float gap = 8;
  float padding = 0;
};

// Stacks the active children from the top of `parent`, centred, and returns the height they take.
float LayoutColumn(Node& parent, Spacing spacing = {});
// Places the active children side by side, centred on the parent's middle, and returns their width.
float LayoutRow(Node& parent, Spacing spacing = {});
// Places the active children in a grid of `columns` cells of `cell` size from the top; returns its height.
float LayoutGrid(Node& parent, int columns, Vec2 cell, Spacing spacing = {});

}  // namespace cardfort::engine
