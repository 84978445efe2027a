/*
 * Positions a node's active children in a column, a centred row or a grid by writing each child's
 * anchor, pivot and position. Inactive children are skipped and leave no hole. Child sizes are
 * read but not changed, so they must be final before the call, and the returned extent is left for
 * the caller to apply. Nothing is remembered between calls: after a child changes size or is
 * switched on or off, the layout has to be run again.
 */
#include "engine/ui/layout.h"

namespace cardfort::engine {

float LayoutColumn(Node& parent, Spacing spacing) {
  float y = spacing.padding;
  bool first = true;
  for (auto& child : parent.Children()) {
    if (!child->ActiveSelf()) continue;
    if (!first) y += spacing.gap;
    first = false;
    child->anchor = {0.5f, 0};
    child->pivot = {0.5f, 0};
    child->position = {0, y};
    y += child->size.y;
  }
  return y + spacing.padding;
}

float LayoutRow(Node& parent, Spacing spacing) {
  float total = 0;
  int count = 0;
  // The widths are summed first because the left edge depends on the total: two children 100 wide
  // with a gap of 8 make 208, so the first starts at x = -104.
  for (auto& child : parent.Children()) {
    if (!child->ActiveSelf()) continue;
    total += child->size.x;
    ++count;
  }
  if (count > 1) total += spacing.gap * static_cast<float>(count - 1);
  float x = -total / 2;
  for (auto& child : parent.Children()) {
    if (!child->ActiveSelf()) continue;
    child->anchor = {0.5f, 0.5f};
    child->pivot = {0, 0.5f};
    child->position = {x, 0};
    x += child->size.x + spacing.gap;
  }
  return total;
}

float LayoutGrid(Node& parent, int columns, Vec2 cell, Spacing spacing) {
  // Keeps the division and remainder by columns below from dividing by zero.
  if (columns < 1) columns = 1;
  float rowWidth = cell.x * static_cast<float>(columns) + spacing.gap * static_cast<float>(columns - 1);
  int index = 0;
  for (auto& child : parent.Children()) {
    if (!child->ActiveSelf()) continue;
    int row = index / columns, column = index % columns;
    child->anchor = {0.5f, 0};
    child->pivot = {0.5f, 0.5f};
    // Positions are cell centres, to match the pivot. Three columns of 100 with a gap of 10 make a
    // row of 320, so the centres fall at -110, 0 and 110.
    child->position = {-rowWidth / 2 + cell.x / 2 + static_cast<float>(column) * (cell.x + spacing.gap),
                       spacing.padding + cell.y / 2 + static_cast<float>(row) * (cell.y + spacing.gap)};
    ++index;
  }
  // Rounds up so that a partly filled last row counts: 7 children in 3 columns give (7 + 2) / 3 =
  // 3 rows.
  int rows = (index + columns - 1) / columns;
  return rows == 0 ? 0
                   : spacing.padding * 2 + static_cast<float>(rows) * cell.y +
                         static_cast<float>(rows - 1) * spacing.gap;
}

}  // namespace cardfort::engine
