#include "engine/physics/uniform_grid.h"

namespace cardfort::engine::physics {
namespace {

// Cell coordinates are clamped so that any position, however far or broken, maps to a cell, and a run of
// cells from one end to the other still fits the loop counters.
constexpr std::int32_t kCellLimit = 1 << 30;

std::int32_t CellCoordinate(float scaled) {
  if (!(scaled > -kCellLimit)) return -kCellLimit;
  if (scaled >= kCellLimit) return kCellLimit;
  // The floor, without a library call: conversion truncates towards zero.
  const auto truncated = static_cast<std::int32_t>(scaled);
  return truncated - (scaled < static_cast<float>(truncated) ? 1 : 0);
}

}  // namespace

std::uint64_t UniformGrid::CellRange::Count() const {
  if (high.x < low.x || high.y < low.y) return 0;
  return std::uint64_t(std::int64_t{high.x} - low.x + 1) * std::uint64_t(std::int64_t{high.y} - low.y + 1);
}

UniformGrid::UniformGrid(float cellSize) : inverseCellSize_(1.0f / cellSize) {}

void UniformGrid::Clear() {
  pending_.clear();
  entries_.clear();
  starts_.clear();
  items_.clear();
}

UniformGrid::CellRange UniformGrid::CellsOf(const Aabb& box) const {
  return {{CellCoordinate(box.min.x * inverseCellSize_), CellCoordinate(box.min.y * inverseCellSize_)},
          {CellCoordinate(box.max.x * inverseCellSize_), CellCoordinate(box.max.y * inverseCellSize_)}};
}

std::uint32_t UniformGrid::BucketOf(Cell cell) const {
  // Multiplicative hashing: the high bits of the products mix both coordinates best.
  const auto x = static_cast<std::uint32_t>(cell.x);
  const auto y = static_cast<std::uint32_t>(cell.y);
  return ((x * 0x9E3779B1u) ^ (y * 0x85EBCA77u)) >> bucketShift_;
}

void UniformGrid::Insert(std::uint32_t item, const Aabb& box, const CellRange& cells, std::uint32_t tag) {
  if (items_.size() <= item) items_.resize(item + 1);
  items_[item] = {box, cells.low};
  for (std::int32_t y = cells.low.y; y <= cells.high.y; ++y) {
    for (std::int32_t x = cells.low.x; x <= cells.high.x; ++x) {
      pending_.push_back({{x, y}, item, static_cast<std::uint16_t>(tag), 0});
    }
  }
}

void UniformGrid::Finish() {
  // Twice as many buckets as entries keeps unrelated cells apart; a power of two lets the hash shift. The
  // buckets stop at 2^16, which the entries' bucket field holds; beyond that cells only share more.
  std::uint32_t buckets = 64;
  bucketShift_ = 26;
  while (buckets < 2 * pending_.size() && buckets < (1u << 16)) {
    buckets *= 2;
    --bucketShift_;
  }
  for (Entry& entry : pending_) entry.bucket = static_cast<std::uint16_t>(BucketOf(entry.cell));

  // A counting sort by bucket, stable so that each bucket keeps the insertion order...
  starts_.assign(buckets + 1, 0);
  for (const Entry& entry : pending_) ++starts_[entry.bucket + 1];
  for (std::uint32_t bucket = 0; bucket < buckets; ++bucket) starts_[bucket + 1] += starts_[bucket];
  entries_.resize(pending_.size());
  next_.assign(starts_.begin(), starts_.end() - 1);
  for (const Entry& entry : pending_) entries_[next_[entry.bucket]++] = entry;
  pending_.clear();

  // ...then a stable insertion sort by tag within each bucket, which holds a few entries.
  for (std::uint32_t bucket = 0; bucket < buckets; ++bucket) {
    const auto first = entries_.begin() + starts_[bucket];
    const auto last = entries_.begin() + starts_[bucket + 1];
    if (last - first < 2) continue;
    for (auto i = first + 1; i < last; ++i) {
      const Entry moving = *i;
      auto j = i;
      for (; j > first && (j - 1)->tag > moving.tag; --j) *j = *(j - 1);
      *j = moving;
    }
  }
}

}  // namespace cardfort::engine::physics
