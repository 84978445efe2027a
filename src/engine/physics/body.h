#pragma once

#include <cstdint>
#include <variant>

#include <glm/vec2.hpp>

namespace cardfort::engine {

// Names a body for the whole life of its world: an id is never handed out twice, so a stale id can
// never reach another body.
using BodyId = std::uint32_t;

// Layers are 0 to 31; a layer mask has bit n set for layer n.
inline constexpr int kLayerCount = 32;

// Shapes are given at scale 1 around the body's position; the offset turns and scales with the body.
struct Circle {
  float radius;
  glm::vec2 offset{};
};
struct Box {
  glm::vec2 size;  // full width and height, centred on the offset
  glm::vec2 offset{};
};
using BodyShape = std::variant<Circle, Box>;

struct BodyDesc {
  BodyShape shape;
  int layer = 0;
  // Triggers report the bodies they start to touch. Two bodies that are both not triggers never report
  // each other; every body, trigger or not, is found by the queries.
  bool trigger = true;
  std::uint64_t user = 0;  // the owner's own value, handed back by User()
};

// Two bodies started to touch. a < b.
struct Contact {
  BodyId a;
  BodyId b;
  bool operator==(const Contact&) const = default;
};

}  // namespace cardfort::engine
