/*
 * Animates node properties with coroutine steps that wake once a frame. ScaleTo, MoveTo, FadeTo
 * and TintTo read the starting value when they are called and hand Tween a lambda that blends from
 * it to the target. Tween adds up elapsed time, shapes it with Eased and feeds the result to that
 * lambda.
 */
#include "engine/tween.h"

#include <cmath>
#include <functional>

#include "engine/engine.h"

namespace cardfort::engine {
namespace {

// Without an engine no time passes, so a running tween waits rather than jumping ahead.
double Elapsed(Node* node, bool real) {
  Engine* engine = node->GetEngine();
  if (engine == nullptr) return 0;
  return real ? engine->Time().dt : engine->Time().scaledDt;
}

}  // namespace

float Eased(Ease ease, float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  switch (ease) {
    case Ease::Linear:
      return t;
    case Ease::OutCubic:
      return 1 - std::pow(1 - t, 3.0f);
    case Ease::InCubic:
      return t * t * t;
    case Ease::OutBack: {
      const float c1 = 1.70158f, c3 = c1 + 1;
      // Goes past the target before settling: t = 0.5 gives 1 - 0.338 + 0.425 = 1.088, so `apply`
      // must accept progress above 1.
      return 1 + c3 * std::pow(t - 1, 3.0f) + c1 * std::pow(t - 1, 2.0f);
    }
    case Ease::InOutSine:
      return -(std::cos(3.14159265f * t) - 1) / 2;
  }
  return t;
}

// Moves a piece from its state now to the target: `apply` is given the eased progress from 0 to 1,
// and is given exactly 1 at the end.
Step Tween(Node* node, float seconds, Ease ease, bool real, std::function<void(float)> apply) {
  double t = 0;
  // Zero seconds skips the loop, so nothing divides by zero and the target is applied without
  // waiting for a frame.
  while (t < seconds) {
    co_await NextFrame();
    t += Elapsed(node, real);
    apply(Eased(ease, static_cast<float>(t / seconds)));
  }
  apply(1);
}

Step ScaleTo(Node* node, Vec2 target, float seconds, Ease ease, bool real) {
  Vec2 from = node->scale;
  return Tween(node, seconds, ease, real, [=](float k) { node->scale = from + (target - from) * k; });
}

Step MoveTo(Node* node, Vec2 target, float seconds, Ease ease, bool real) {
  Vec2 from = node->position;
  return Tween(node, seconds, ease, real, [=](float k) { node->position = from + (target - from) * k; });
}

Step FadeTo(Node* node, float alpha, float seconds, Ease ease, bool real) {
  float from = node->tint.a;
  return Tween(node, seconds, ease, real, [=](float k) { node->tint.a = Lerp(from, alpha, k); });
}

Step TintTo(Node* node, Color target, float seconds, Ease ease, bool real) {
  Color from = node->tint;
  return Tween(node, seconds, ease, real, [=](float k) { node->tint = Lerp(from, target, k); });
}

Step PopIn(Node* node) {
  // Must come before the calls below, which take their starting values from the node.
  node->scale = {0.85f, 0.85f};
  node->tint.a = 0;
  node->Run(FadeTo(node, 1, 0.12f, Ease::Linear));
  Step grow = ScaleTo(node, Vec2(1, 1), 0.22f, Ease::OutBack);
  co_await grow;
}

void Bob::Update(float) {
  Engine* engine = GetEngine();
  t_ += engine != nullptr ? static_cast<float>(engine->Time().dt) : 0.0f;
  // Overwrites any other offset in y. With the defaults, t_ = 0.4 gives y = -2.12 and t_ = 0.8 the
  // peak of -3.
  position.y = -std::abs(std::sin(t_ * 3.14159265f / period_)) * height_;
  scale = {1 + 0.03f * std::sin(t_ * 6.2831853f / period_), 1 - 0.03f * std::sin(t_ * 6.2831853f / period_)};
}

}  // namespace cardfort::engine
