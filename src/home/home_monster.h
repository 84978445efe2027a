#pragma once

#include <string>

#include "engine/engine.h"
#include "engine/geometry.h"
#include "engine/random.h"
#include "engine/step.h"
#include "engine/ui/image.h"

namespace cardfort {

// A monster that wanders over the home view in small steps. Its position is in world units on the
// home's hill (x from -2.6 to 2.6, y from -3.6 to 2.1, y upwards); lower ones are drawn in front.
class HomeMonster : public engine::Node {
 public:
  HomeMonster(engine::Engine& engine, const std::string& picture, engine::Vec2 at, engine::Random& random);

  engine::Vec2 world;
  // Canvas units per world unit on the hill (it is seen at a slant, so y is shorter), and where world
  // y 0 stands on the canvas, so that the whole range lies on the grass above the stage select.
  static constexpr engine::Vec2 kUnit{58, 16};
  static constexpr float kOriginY = -29;
  // Where a step may end.
  static constexpr float kMinX = -2.6f, kMaxX = 2.6f, kMinY = -3.6f, kMaxY = 2.1f;
  // Beyond these a monster turns back towards the middle.
  static constexpr float kTurnLeftOf = -2.5f, kTurnRightOf = 2.5f, kTurnBelow = -3.5f, kTurnAbove = 2.0f;

  // The direction of the next move: back towards the middle near an edge, else any of four.
  static engine::Vec2 ChooseDirection(engine::Vec2 at, int randomFour);
  static engine::Vec2 StepEnd(engine::Vec2 at, engine::Vec2 direction);

  void Start() override;
  void Update(float dt) override;

 private:
  engine::Step Wander();
  engine::Step MoveStep(engine::Vec2 to, float seconds);
  void Place();

  engine::Random& random_;
  engine::Image* figure_;
  float time_ = 0;
  bool moving_ = false;
};

}  // namespace cardfort
