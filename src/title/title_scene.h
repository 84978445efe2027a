#pragma once

#include "engine/scene.h"
#include "engine/ui/label.h"

namespace cardfort {

// The first scene of every run: the game's name over the demon castle, and a tap to begin.
class TitleScene : public engine::Scene {
 public:
  static constexpr const char* kName = "TitleScene";
  explicit TitleScene(engine::Engine& engine);

  void TapStartButton();
  void Update(float dt) override;

 private:
  engine::Label* startText_;
  engine::Label* waitText_;
  engine::Node* backButtonBlock_;
  float time_ = 0;
};

}  // namespace cardfort
