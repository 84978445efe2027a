#pragma once

#include <cstdint>

#include <glm/vec2.hpp>

namespace cardfort::engine::physics {

// A shape at its place in the world. A box's y axis is its x axis turned a quarter turn counter-clockwise.
struct PlacedShape {
  enum class Kind : std::uint8_t { Circle, Box };
  Kind kind = Kind::Circle;
  glm::vec2 centre{};
  float radius = 0;      // circles
  glm::vec2 half{};      // boxes: half the size along the box's own axes
  glm::vec2 axis{1, 0};  // boxes: the box's x axis, a unit vector
};

struct Aabb {
  glm::vec2 min;
  glm::vec2 max;
};

Aabb Bounds(const PlacedShape& shape);
Aabb Union(const Aabb& a, const Aabb& b);
bool Overlap(const Aabb& a, const Aabb& b);

// A span of times; empty when lo > hi or either end is NaN.
struct TimeSpan {
  double lo;
  double hi;
  bool Empty() const { return !(lo <= hi); }
};

// The times t, on the whole line, at which `a` moved by `motion` × t touches or overlaps `b` (touching
// counts). Both shapes are convex, so those times form one span. Zero motion gives the whole line or none.
TimeSpan TouchSpan(const PlacedShape& a, const PlacedShape& b, glm::vec2 motion);

// The same for the shapes' bounding boxes: a cheap outer bound of TouchSpan.
TimeSpan BoundsTouchSpan(const Aabb& a, const Aabb& b, glm::vec2 motion);
// BoundsTouchSpan, and the first time of the same with both boxes grown by `grow` on every side.
struct BoundsSpans {
  TimeSpan span;
  double grownFirst;
};
BoundsSpans BoundsTouchSpans(const Aabb& a, const Aabb& b, glm::vec2 motion, double grow);

// Whether the shapes touch or overlap where they stand.
bool Touch(const PlacedShape& a, const PlacedShape& b);

// The point of `shape` nearest to `point`; the point itself when it lies inside.
glm::vec2 NearestPoint(const PlacedShape& shape, glm::vec2 point);

}  // namespace cardfort::engine::physics
