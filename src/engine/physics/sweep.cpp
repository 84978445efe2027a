#include "engine/physics/sweep.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include <glm/geometric.hpp>
#include <glm/vec2.hpp>

namespace cardfort::engine::physics {
namespace {

// The tests run in double precision: parked bodies stand hundreds of units away from small ones, and a
// quadratic in single precision would lose the small radii there.
using Vec = glm::dvec2;

constexpr double kInfinity = std::numeric_limits<double>::infinity();
constexpr TimeSpan kAlways{-kInfinity, kInfinity};
constexpr TimeSpan kNever{kInfinity, -kInfinity};

Vec Perpendicular(Vec v) { return {-v.y, v.x}; }

TimeSpan Intersect(TimeSpan a, TimeSpan b) { return {std::max(a.lo, b.lo), std::min(a.hi, b.hi)}; }

// The hull of two spans, which is their union when the caller knows they meet or one is empty.
TimeSpan Join(TimeSpan a, TimeSpan b) {
  if (a.Empty()) return b;
  if (b.Empty()) return a;
  return {std::min(a.lo, b.lo), std::max(a.hi, b.hi)};
}

// When |start + rate × t| <= reach.
TimeSpan Slab(double start, double rate, double reach) {
  if (rate == 0) return std::abs(start) <= reach ? kAlways : kNever;
  const double first = (-reach - start) / rate;
  const double second = (reach - start) / rate;
  return first <= second ? TimeSpan{first, second} : TimeSpan{second, first};
}

// When the length of start + rate × t is at most reach.
TimeSpan Disc(Vec start, Vec rate, double reach) {
  const double a = glm::dot(rate, rate);
  const double c = glm::dot(start, start) - reach * reach;
  if (a == 0) return c <= 0 ? kAlways : kNever;
  const double b = glm::dot(start, rate);
  const double discriminant = b * b - a * c;
  if (!(discriminant >= 0)) return kNever;
  const double root = std::sqrt(discriminant);
  return {(-b - root) / a, (-b + root) / a};
}

// A circle against a box. Seen from the box, the circle's centre runs along a line, and the set it must
// enter is the box grown by the radius with rounded corners: two crossed rectangles and four corner discs.
// That set is convex, so the line meets it in one span, the hull of what it meets of each piece.
TimeSpan CircleAgainstBox(const PlacedShape& circle, const PlacedShape& box, Vec motion) {
  const Vec axisX{box.axis};
  const Vec axisY = Perpendicular(axisX);
  const Vec offset = Vec{circle.centre} - Vec{box.centre};
  const Vec start{glm::dot(offset, axisX), glm::dot(offset, axisY)};
  const Vec rate{glm::dot(motion, axisX), glm::dot(motion, axisY)};
  const Vec half{box.half};
  const double radius = circle.radius;

  // Every piece lies within the box grown by the radius on all four sides. A line that misses that by more
  // than rounding could blur meets none of them, which is most pairs that the bounds let through.
  const double slack = 1e-6 * (std::abs(start.x) + std::abs(start.y) + std::abs(rate.x) + std::abs(rate.y) +
                               half.x + half.y + radius);
  const TimeSpan grown = Intersect(Slab(start.x, rate.x, half.x + radius + slack),
                                   Slab(start.y, rate.y, half.y + radius + slack));
  if (grown.lo > grown.hi) return kNever;

  TimeSpan span = Intersect(Slab(start.x, rate.x, half.x + radius), Slab(start.y, rate.y, half.y));
  span = Join(span, Intersect(Slab(start.x, rate.x, half.x), Slab(start.y, rate.y, half.y + radius)));
  const std::array<Vec, 4> corners{
      {{half.x, half.y}, {-half.x, half.y}, {half.x, -half.y}, {-half.x, -half.y}}};
  for (const Vec& corner : corners) span = Join(span, Disc(start - corner, rate, radius));
  return span;
}

double ProjectedReach(const PlacedShape& box, Vec onto) {
  const Vec axisX{box.axis};
  return box.half.x * std::abs(glm::dot(axisX, onto)) +
         box.half.y * std::abs(glm::dot(Perpendicular(axisX), onto));
}

// Two boxes: their difference set is a convex polygon whose sides face along the four box axes, so the
// motion must keep them overlapping along all four at once.
TimeSpan BoxAgainstBox(const PlacedShape& a, const PlacedShape& b, Vec motion) {
  const Vec offset = Vec{a.centre} - Vec{b.centre};
  const std::array<Vec, 4> axes{Vec{a.axis}, Perpendicular(Vec{a.axis}), Vec{b.axis},
                                Perpendicular(Vec{b.axis})};
  TimeSpan span = kAlways;
  for (const Vec& axis : axes) {
    const double reach = ProjectedReach(a, axis) + ProjectedReach(b, axis);
    span = Intersect(span, Slab(glm::dot(offset, axis), glm::dot(motion, axis), reach));
  }
  return span;
}

}  // namespace

Aabb Bounds(const PlacedShape& shape) {
  if (shape.kind == PlacedShape::Kind::Circle) {
    const glm::vec2 reach{shape.radius, shape.radius};
    return {shape.centre - reach, shape.centre + reach};
  }
  const glm::vec2 cosSin{std::abs(shape.axis.x), std::abs(shape.axis.y)};
  const glm::vec2 reach{shape.half.x * cosSin.x + shape.half.y * cosSin.y,
                        shape.half.x * cosSin.y + shape.half.y * cosSin.x};
  return {shape.centre - reach, shape.centre + reach};
}

Aabb Union(const Aabb& a, const Aabb& b) {
  return {{std::min(a.min.x, b.min.x), std::min(a.min.y, b.min.y)},
          {std::max(a.max.x, b.max.x), std::max(a.max.y, b.max.y)}};
}

bool Overlap(const Aabb& a, const Aabb& b) {
  return a.min.x <= b.max.x && b.min.x <= a.max.x && a.min.y <= b.max.y && b.min.y <= a.max.y;
}

TimeSpan TouchSpan(const PlacedShape& a, const PlacedShape& b, glm::vec2 motion) {
  using Kind = PlacedShape::Kind;
  const Vec rate{motion};
  if (a.kind == Kind::Circle && b.kind == Kind::Circle) {
    return Disc(Vec{a.centre} - Vec{b.centre}, rate, double{a.radius} + double{b.radius});
  }
  if (a.kind == Kind::Circle) return CircleAgainstBox(a, b, rate);
  if (b.kind == Kind::Circle) return CircleAgainstBox(b, a, -rate);
  return BoxAgainstBox(a, b, rate);
}

TimeSpan BoundsTouchSpan(const Aabb& a, const Aabb& b, glm::vec2 motion) {
  const auto along = [](float aMin, float aMax, float bMin, float bMax, float rate) {
    const double reach = (double{aMax} - aMin + bMax - bMin) * 0.5;
    const double start = (double{aMin} + aMax - bMin - bMax) * 0.5;
    return Slab(start, rate, reach);
  };
  return Intersect(along(a.min.x, a.max.x, b.min.x, b.max.x, motion.x),
                   along(a.min.y, a.max.y, b.min.y, b.max.y, motion.y));
}

BoundsSpans BoundsTouchSpans(const Aabb& a, const Aabb& b, glm::vec2 motion, double grow) {
  struct Along {
    TimeSpan plain, grown;
  };
  const auto along = [grow](float aMin, float aMax, float bMin, float bMax, float rate) {
    const double reach = (double{aMax} - aMin + bMax - bMin) * 0.5;
    const double start = (double{aMin} + aMax - bMin - bMax) * 0.5;
    return Along{Slab(start, rate, reach), Slab(start, rate, reach + 2 * grow)};
  };
  const Along x = along(a.min.x, a.max.x, b.min.x, b.max.x, motion.x);
  const Along y = along(a.min.y, a.max.y, b.min.y, b.max.y, motion.y);
  return {Intersect(x.plain, y.plain), Intersect(x.grown, y.grown).lo};
}

bool Touch(const PlacedShape& a, const PlacedShape& b) { return !TouchSpan(a, b, {}).Empty(); }

glm::vec2 NearestPoint(const PlacedShape& shape, glm::vec2 point) {
  if (shape.kind == PlacedShape::Kind::Circle) {
    const glm::vec2 away = point - shape.centre;
    const float distance = glm::length(away);
    if (distance <= shape.radius) return point;
    return shape.centre + away * (shape.radius / distance);
  }
  const glm::vec2 axisY{-shape.axis.y, shape.axis.x};
  const glm::vec2 offset = point - shape.centre;
  const float x = glm::dot(offset, shape.axis);
  const float y = glm::dot(offset, axisY);
  if (std::abs(x) <= shape.half.x && std::abs(y) <= shape.half.y) return point;
  return shape.centre + shape.axis * std::clamp(x, -shape.half.x, shape.half.x) +
         axisY * std::clamp(y, -shape.half.y, shape.half.y);
}

}  // namespace cardfort::engine::physics
