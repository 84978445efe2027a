#pragma once

#include <memory>
#include <string>

#include "engine/animator.h"
#include "engine/node.h"

namespace cardfort::engine {

class Assets;
class Image;

// A figure put together from three pictures drawn over each other: the body, the headgear and the weapon
// (a picture "P" gives "P.body", "P.headgear" and "P.weapon"). Its controller takes the bools "Run",
// "sword", "bow", "magic" and the triggers "attack", "skill", "Die"; it poses the pieces by moving, turning
// and scaling them. The whole figure is one drawing group whose order among its siblings can change, and
// it can be frozen where it stands.
class HumanoidRig : public Node {
 public:
  // `height` is the figure's drawn height in the parent's units; pictures keep their proportions.
  HumanoidRig(Assets& assets, const std::string& picture, float height);

  Animator& Controller() { return *animator_; }
  void SetBool(const std::string& flag, bool value) { animator_->SetBool(flag, value); }
  void SetTrigger(const std::string& trigger) { animator_->SetTrigger(trigger); }

  // The drawing group's place among its siblings.
  void SetGroupOrder(int groupOrder) { order = groupOrder; }
  // Stops every motion on its current pose, or lets it go on.
  void Freeze(bool frozen) { animator_->frozen = frozen; }
  bool Frozen() const { return animator_->frozen; }

  // The pieces, for tinting (hit flash, status colours).
  Image& Body() { return *body_; }
  Image& Headgear() { return *headgear_; }
  Image& Weapon() { return *weapon_; }

  // Seconds from the start of "attack" to the moment the blow lands or the shot leaves.
  static constexpr float kStrikeMoment = 0.25f;

 private:
  void BuildClips();
  void Pose(float lean, float lift, float weaponTurn, float squash, float fall);
  const char* Style() const;

  Image* body_ = nullptr;
  Image* headgear_ = nullptr;
  Image* weapon_ = nullptr;
  Animator* animator_ = nullptr;
  float height_;
};

}  // namespace cardfort::engine
