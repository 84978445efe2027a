#pragma once

#include "engine/animator.h"
#include "engine/engine.h"
#include "engine/geometry.h"
#include "engine/node.h"
#include "engine/renderer.h"
#include "engine/ui/image.h"
#include "story/event_detail.h"

namespace cardfort {

// Canvas units of one stage unit, across and up. Across is wider so that two busts side by side,
// placed a unit or so apart by the scripts, overlap only at their shoulders.
inline constexpr engine::Vec2 kStageUnit = {110, 50};

// Where a stage position (y up, from the middle of the screen) lies on the stage node (y down).
inline engine::Vec2 StageToCanvas(engine::Vec2 stage) {
  return {stage.x * kStageUnit.x, -stage.y * kStageUnit.y};
}

// A picture on the cutscene stage that the scripts place, show, hide and fade. The fade is the
// piece's own alpha; its motion works on the parts below it, so the two never fight.
class StoryPiece : public engine::Node {
 public:
  explicit StoryPiece(std::string name) : Node(std::move(name)) {}

  // The picture that a fade needs; null when the piece has none.
  engine::Image* sprite = nullptr;

  void PlaceAt(engine::Vec2 stagePosition);
  engine::Vec2 StagePosition() const { return stagePosition_; }
  void SetAlpha(float alpha) { tint.a = alpha; }
  float Alpha() const { return tint.a; }

 private:
  engine::Vec2 stagePosition_{0, 0};
};

// What an animation state asks of a figure's bust; the bust eases towards it, so that a change of
// state never jumps.
struct FigurePose {
  engine::Vec2 offset{0, 0};  // canvas units, y down
  engine::Vec2 scale{1, 1};
  float rotation = 0;
  float glow = 0;  // 0 to 1: the warm light of a spell
};

// A bust portrait with its animation controller. Every figure knows the same states; each script
// uses those of its own figure: "move" (bool, walking), the old king's "magic", "laugh", "open" and
// "return", the prince's "rcv", "move" (a startled hop), "updown" and "up", the hero's "attack".
class StoryFigure : public StoryPiece {
 public:
  StoryFigure(engine::Engine& engine, std::string name, const CharacterData& data);

  engine::Animator& Anim() { return *anim_; }
  // An animation controller switched off keeps its last pose; switched on it starts from idle.
  void SetAnimatorOn(bool on);
  const FigurePose& Pose() const { return pose_; }

  void OnEnable() override;
  void Update(float dt) override;

  static constexpr float kBustSize = 240;

 private:
  void AddBust(std::shared_ptr<engine::Texture> picture);
  void AddStates();

  engine::Animator* anim_;
  engine::Node* body_;
  engine::Image* halo_;
  FigurePose pose_;     // what the state asks for
  FigurePose current_;  // what shows now
  float appear_ = 1;
};

// An effect mark beside a figure: it pops in, keeps moving in its own way and, when it has a
// lifetime, fades away by itself.
class StoryEffect : public StoryPiece {
 public:
  StoryEffect(engine::Engine& engine, std::string name, const EventObjData& data);

  void OnEnable() override;
  void Update(float dt) override;

  static constexpr float kMarkSize = 96;

 private:
  engine::Node* mark_;
  EffectMotion motion_;
  float lifetime_;
  float age_ = 0;
};

}  // namespace cardfort
