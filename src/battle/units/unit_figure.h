#pragma once

#include <string>
#include <vector>

#include "engine/geometry.h"
#include "engine/node.h"

namespace cardfort::engine {
class Animator;
class Assets;
class HumanoidRig;
class Image;
}  // namespace cardfort::engine

namespace cardfort {

// How an enemy is drawn: a one-piece sprite with its own controller ("near", "far", "charge", "attack",
// "finish", "death"), or a humanoid rig ("Run", "sword", "bow", "magic", "attack", "skill", "Die").
// Either way the figure bobs, leans into its attacks and squashes when it is hit.
class EnemyFigure : public engine::Node {
 public:
  EnemyFigure(engine::Assets& assets, const std::string& picture, bool sprite, float height);

  bool IsSprite() const { return rig_ == nullptr; }
  void SetBool(const std::string& flag, bool value);
  void SetTrigger(const std::string& trigger);
  void ResetTrigger(const std::string& trigger);
  // Replaces the sprite's look (the Lord's look by rank).
  void SetPicture(engine::Assets& assets, const std::string& picture);
  // The drawn pieces, whose colours the status tints and the hit flash change.
  const std::vector<engine::Node*>& Pieces() const { return pieces_; }
  void Freeze(bool frozen);
  engine::Animator& Controller() { return *animator_; }

 private:
  void BuildSpriteClips();

  engine::HumanoidRig* rig_ = nullptr;
  engine::Image* sprite_ = nullptr;
  engine::Animator* animator_ = nullptr;
  std::vector<engine::Node*> pieces_;
  float height_;
};

// A pooled visual effect: a picture that plays its "active" burst where it is put, then fades.
class Effect : public engine::Node {
 public:
  Effect(engine::Assets& assets, const std::string& picture, float size);
  // Moves to the point (z ignored) and plays the burst from its start.
  void FireAt(engine::Vec2 point);
  void Update(float dt) override;

 private:
  engine::Image* picture_ = nullptr;
  float size_;
  float age_ = 1e9f;
};

}  // namespace cardfort
