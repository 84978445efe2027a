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
  void Update(float dt) override;

 private:
  void BuildSpriteClips();

  engine::HumanoidRig* rig_ = nullptr;
  engine::Image* sprite_ = nullptr;
  engine::Animator* animator_ = nullptr;
  std::vector<engine::Node*> pieces_;
  float height_;
  float squash_ = 0;
};

// Colours of the buff markers and the HP bar.
inline constexpr engine::Color kPowerAura{1, 0.45f, 0.3f, 0.6f};
inline constexpr engine::Color kSpeedAura{0.45f, 0.8f, 1, 0.6f};
inline constexpr engine::Color kHpGreen{0.42f, 0.81f, 0.5f, 1};

// The motions of a monster or sub-monster figure: it bobs, leans into "ATK_N"/"ATK_M"/"ATK_F"/"attack",
// crouches on "charge", hops aside on "Avoid", squashes on "Hit", sinks on "Down" and cheers on "Win".
void BuildMonsterClips(engine::Animator& animator, engine::Node& picture, float height);

// A pooled visual effect: a picture that plays its "active" burst where it is put, then fades.
class Effect : public engine::Node {
 public:
  Effect(engine::Assets& assets, const std::string& picture, float size);
  // Moves to the point (z ignored) and plays the burst from its start.
  void FireAt(engine::Vec2 point);
  // Plays the burst as a ring around the point whose edge, at its widest, stands `reach` away: the
  // reach of an area hit made there.
  void FireAcross(engine::Vec2 point, float reach);
  // The least radius a ring is drawn at, so that a hit of no reach still shows where it lands.
  static constexpr float kLeastReach = 0.3f;
  // Shows it at the point and keeps it glowing there until it is hidden (a charge).
  void Hold(engine::Vec2 point);
  // Turns it into a soft glow of one colour that stays while it is shown (a buff marker).
  void MakeAura(engine::Color colour);
  void Start() override;
  void Update(float dt) override;

 private:
  engine::Assets& assets_;
  std::string name_;
  engine::Color glow_{1, 0.9f, 0.6f, 0.9f};
  engine::Image* picture_ = nullptr;
  float size_;
  float age_ = 1e9f;
  bool holding_ = false;
  bool ring_ = false;
};

// A shot's drawing: its picture, or a glowing disc of its colour while the picture is missing. A rock
// shakes on landing.
class ShotPicture : public engine::Node {
 public:
  ShotPicture(engine::Assets& assets, const std::string& picture, engine::Vec2 size, engine::Color colour);
  void Start() override;
  void Update(float dt) override;
  void Land() { landed_ = 0.25f; }

 private:
  engine::Image* image_ = nullptr;
  bool drawn_;
  engine::Vec2 size_;
  engine::Color colour_;
  float time_ = 0, landed_ = 0;
};

}  // namespace cardfort
