#pragma once

#include "engine/geometry.h"
#include "engine/node.h"
#include "engine/step.h"

namespace cardfort::engine {

enum class Ease { Linear, OutCubic, InCubic, OutBack, InOutSine };
float Eased(Ease ease, float t);

// Timed steps that move a node's pieces. Run them on the node (or an owner that outlives it).
// Each takes real seconds when `real`, else game seconds; each ends on the exact target.
Step ScaleTo(Node* node, Vec2 target, float seconds, Ease ease, bool real = true);
Step MoveTo(Node* node, Vec2 target, float seconds, Ease ease, bool real = true);
Step FadeTo(Node* node, float alpha, float seconds, Ease ease, bool real = true);
Step TintTo(Node* node, Color target, float seconds, Ease ease, bool real = true);
// A window's entrance: from a little small and clear to full size with a slight overshoot.
Step PopIn(Node* node);

// A gentle up-and-down bob, for figures that must never stand frozen.
class Bob : public Node {
 public:
  explicit Bob(float height = 3, float period = 1.6f, float phase = 0)
      : height_(height), period_(period), t_(phase) {}
  void Update(float dt) override;

 private:
  float height_, period_, t_;
};

}  // namespace cardfort::engine
