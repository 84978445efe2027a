#pragma once

#include <array>
#include <string>

#include "engine/geometry.h"
#include "engine/node.h"

namespace cardfort::engine {
class Assets;
class Label;
}  // namespace cardfort::engine

namespace cardfort {

// A thin bar in world units: a dark back and a fill that shows a share from 0 to 1.
class UnitGauge : public engine::Node {
 public:
  UnitGauge(engine::Vec2 size, engine::Color fill, std::string name);
  void SetValue(float value);
  float Value() const { return value_; }
  engine::Color fill;
  void Draw(engine::DrawState& state) override;

 private:
  float value_ = 1;
};

// A unit's gauges at its feet: the HP bar, the attack gauge and the level in a round badge at their left
// end, with the power, speed and shield icons above them. The whole group is narrower than the closest
// spacing of a row, so neighbours' gauges never run into each other. It keeps its rest place and shakes
// around it when the unit is hit.
//
// Rows stand one unit apart and a figure is about as tall, so a figure one row lower reaches up to the
// feet of the one above it: the pieces stand above the rest place, across the unit's own feet and
// shadow, and the group is drawn at its unit's depth, behind the figures that stand lower on the field.
class SlotGauges : public engine::Node {
 public:
  // The widest the group reaches on either side of its centre, in world units.
  static constexpr float kLeftReach = 0.48f, kRightReach = 0.37f;
  // How far above the rest place the pieces are laid out, in world units.
  static constexpr float kAboveRest = 0.28f;

  SlotGauges(engine::Assets& assets, bool withHp);

  UnitGauge* hpSlider = nullptr;
  UnitGauge* attackSlider = nullptr;
  engine::Node* levelText = nullptr;
  std::array<engine::Node*, 3> buffIconBOX{};

  void SetLevel(int level);
  void SetPosition(engine::Vec2 rest);
  // Draws the group just in front of the figure of that drawing order.
  void FollowDepth(int figureOrder) { order = figureOrder + 1; }
  void StartShake(float seconds, float strength, float vibrato);
  void Update(float dt) override;

 private:
  engine::Assets& assets_;
  engine::Vec2 rest_{0, 0};
  float shakeLeft_ = 0, shakeStrength_ = 0, shakeTime_ = 0;
};

}  // namespace cardfort
