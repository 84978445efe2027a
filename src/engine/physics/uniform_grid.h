#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

#include "engine/physics/sweep.h"

namespace cardfort::engine::physics {

// The broad phase: square cells of one size, hashed into a table of buckets so that far-away bodies
// (parked pool objects hundreds of units off the field) cost nothing. Items are the caller's dense
// indices; two items filed under one cell are candidates, and every search is in a fixed order.
class UniformGrid {
 public:
  struct Cell {
    std::int32_t x;
    std::int32_t y;
    bool operator==(const Cell&) const = default;
  };
  // The cells a box covers, both corners included.
  struct CellRange {
    Cell low;
    Cell high;
    // Saturating, so that huge boxes can be kept out of the grid.
    std::uint64_t Count() const;
  };

  explicit UniformGrid(float cellSize);

  void Clear();
  CellRange CellsOf(const Aabb& box) const;
  // Files the item under every cell of `cells`, the range of `box`. Insert items in increasing order. The
  // tag, below kTags, is the caller's: ForEachPair passes over every pair of tags it does not want at once,
  // so a crowd of bodies that never meet each other (shots leaving one muzzle) costs nothing.
  static constexpr std::uint32_t kTags = 64;
  void Insert(std::uint32_t item, const Aabb& box, const CellRange& cells, std::uint32_t tag);
  // Sorts what was filed; call after the last Insert and before searching.
  void Finish();

  // Calls pair(i, j) once for every two items whose tags `wanted` accepts and whose boxes overlap.
  template <typename Wanted, typename Visit>
  void ForEachPair(Wanted&& wanted, Visit&& pair) const;
  // Calls near(i) once for every item whose tag `wanted` accepts, filed under a cell that the box covers.
  template <typename Wanted, typename Visit>
  void ForEachNear(const Aabb& box, Wanted&& wanted, Visit&& near) const;

 private:
  struct Entry {
    Cell cell;
    std::uint32_t item;
    std::uint16_t tag;
    std::uint16_t bucket;  // of the cell, kept so that the hash is taken once
  };
  struct Filed {
    Aabb box;
    Cell low;  // the cell of the box's lowest corner
  };

  std::uint32_t BucketOf(Cell cell) const;

  float inverseCellSize_;
  std::vector<Entry> pending_;         // in insertion order
  std::vector<Entry> entries_;         // grouped by bucket, then by tag, then in insertion order
  std::vector<std::uint32_t> starts_;  // first entry of each bucket, and one past the last
  std::vector<std::uint32_t> next_;    // the sort's write position in each bucket
  std::vector<Filed> items_;           // by item
  std::uint32_t bucketShift_ = 26;
};

template <typename Wanted, typename Visit>
void UniformGrid::ForEachPair(Wanted&& wanted, Visit&& pair) const {
  const auto meet = [&](const Entry& first, const Entry& second) {
    if (second.item == first.item || !(second.cell == first.cell)) return;
    const Filed& a = items_[first.item];
    const Filed& b = items_[second.item];
    // Two items share every cell of their overlap; only the cell of its lowest corner reports them.
    if (std::max(a.low.x, b.low.x) != first.cell.x || std::max(a.low.y, b.low.y) != first.cell.y) return;
    if (Overlap(a.box, b.box)) pair(first.item, second.item);
  };
  for (std::uint32_t bucket = 0; bucket + 1 < starts_.size(); ++bucket) {
    const std::uint32_t end = starts_[bucket + 1];
    // Runs of one tag: [groupStart, groupEnd) against every later run, and against itself.
    for (std::uint32_t groupStart = starts_[bucket], groupEnd; groupStart < end; groupStart = groupEnd) {
      const std::uint32_t tag = entries_[groupStart].tag;
      for (groupEnd = groupStart + 1; groupEnd < end && entries_[groupEnd].tag == tag; ++groupEnd) {
      }
      for (std::uint32_t otherStart = groupStart, otherEnd; otherStart < end; otherStart = otherEnd) {
        const std::uint32_t otherTag = entries_[otherStart].tag;
        for (otherEnd = otherStart + 1; otherEnd < end && entries_[otherEnd].tag == otherTag; ++otherEnd) {
        }
        if (!wanted(tag, otherTag)) continue;
        for (std::uint32_t i = groupStart; i < groupEnd; ++i) {
          for (std::uint32_t j = otherStart == groupStart ? i + 1 : otherStart; j < otherEnd; ++j) {
            meet(entries_[i], entries_[j]);
          }
        }
      }
    }
  }
}

template <typename Wanted, typename Visit>
void UniformGrid::ForEachNear(const Aabb& box, Wanted&& wanted, Visit&& near) const {
  if (starts_.empty()) return;
  const CellRange cells = CellsOf(box);
  for (std::int32_t y = cells.low.y; y <= cells.high.y; ++y) {
    for (std::int32_t x = cells.low.x; x <= cells.high.x; ++x) {
      const Cell cell{x, y};
      const std::uint32_t bucket = BucketOf(cell);
      for (std::uint32_t i = starts_[bucket]; i < starts_[bucket + 1]; ++i) {
        const Entry& entry = entries_[i];
        if (!(entry.cell == cell) || !wanted(entry.tag)) continue;
        // The item and the box share every cell of their overlap; only its lowest corner reports it.
        const Cell low = items_[entry.item].low;
        if (std::max(low.x, cells.low.x) != x || std::max(low.y, cells.low.y) != y) continue;
        near(entry.item);
      }
    }
  }
}

}  // namespace cardfort::engine::physics
