/*
 * Moves a monster picture about the home hill, with a coroutine deciding when and where it walks
 * while Update only animates the figure on top. Wander, run from Start, picks a direction and an
 * end point and waits for MoveStep, which shifts world frame by frame and calls Place to turn it
 * into canvas position and draw order. MoveStep also sets moving_, which switches Update from
 * standing to hopping.
 */
#include "home/home_monster.h"

#include <algorithm>
#include <cmath>

#include "engine/assets.h"
#include "engine/shapes.h"

namespace cardfort {

using engine::Vec2;

HomeMonster::HomeMonster(engine::Engine& engine, const std::string& picture, Vec2 at, engine::Random& random)
    : Node("HomeMonster"), world(at), random_(random) {
  size = {84, 84};
  auto& shadow =
      Add<engine::Image>(engine::MakeDisc(engine.GetRenderer(), engine::Color::Hex(0x000000, 0.25f),
                                          engine::Color::Hex(0, 0), 60, 0),
                         "Shadow");
  shadow.size = {56, 14};
  shadow.position = {0, 36};
  figure_ = &Add<engine::Image>(engine.GetAssets(), picture, "Figure");
  figure_->size = size;
  figure_->preserveAspect = true;
  // The pivot is at the feet: y 42 is the bottom edge of the 84 high box, so the breathing scale
  // stretches the figure upwards and its feet stay put.
  figure_->pivot = {0.5f, 1.0f};
  figure_->position = {0, 42};
  time_ = random_.Range(0.0f, 6.0f);
  Place();
}

Vec2 HomeMonster::ChooseDirection(Vec2 at, int randomFour) {
  // x is tested before y, so in a corner the monster first turns back sideways.
  if (at.x < kTurnLeftOf) return {1, 0};
  if (at.x > kTurnRightOf) return {-1, 0};
  if (at.y < kTurnBelow) return {0, 1};
  if (at.y > kTurnAbove) return {0, -1};
  static constexpr Vec2 kFour[] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
  return kFour[std::clamp(randomFour, 0, 3)];
}

Vec2 HomeMonster::StepEnd(Vec2 at, Vec2 direction) {
  // From x 2.5, not yet past the turning line, a step right reaches 3.0 and is cut to 2.6; the
  // next step then goes left.
  Vec2 end = at + direction * 0.5f;
  return {std::clamp(end.x, kMinX, kMaxX), std::clamp(end.y, kMinY, kMaxY)};
}

void HomeMonster::Start() { Run(Wander()); }

void HomeMonster::Place() {
  // World (1, -2) lands at canvas (58, 3) with order 200.
  position = {world.x * kUnit.x, kOriginY - world.y * kUnit.y};
  order = static_cast<int>(-world.y * 100);  // lower on the hill is nearer
}

// A breath while standing, a hop while walking: nothing stands frozen.
void HomeMonster::Update(float dt) {
  time_ += dt;
  float hop = moving_ ? std::abs(std::sin(time_ * 14.0f)) * 6.0f : 0.0f;
  float breath = 1.0f + 0.03f * std::sin(time_ * 3.0f);
  figure_->position = {0, 42 - hop};
  figure_->scale = {2.0f - breath, breath};
}

engine::Step HomeMonster::MoveStep(Vec2 to, float seconds) {
  Vec2 from = world;
  if (to.x != from.x) figure_->flipX = to.x > from.x;
  moving_ = true;
  float t = 0;
  while (t < seconds) {
    co_await engine::NextFrame();
    t += static_cast<float>(GetEngine()->Time().scaledDt);
    // The cap at 1 makes a long last frame end on the target, not beyond it.
    world = from + (to - from) * std::min(t / seconds, 1.0f);
    Place();
  }
  moving_ = false;
}

engine::Step HomeMonster::Wander() {
  const float pause = random_.Range(1.0f, 2.0f);
  for (;;) {
    co_await engine::Seconds(pause);
    if (random_.Range(0, 10) > 1) continue;  // two chances in ten to move
    int steps = random_.Range(1, 4);
    for (int i = 0; i < steps; ++i) {
      Vec2 direction = ChooseDirection(world, random_.Range(0, 4));
      Vec2 end = StepEnd(world, direction);
      float seconds = direction.y > 0 ? 0.4f : direction.y < 0 ? 0.7f : 0.5f;
      engine::Step move = MoveStep(end, seconds);
      co_await move;
      co_await engine::Seconds(0.5);
    }
    co_await engine::NextFrame();
  }
}

}  // namespace cardfort
