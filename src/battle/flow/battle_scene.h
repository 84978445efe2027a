#pragma once

#include <memory>

#include "engine/scene.h"

namespace cardfort {

class BattleManager;
class BattlePhysics;
class BattleView;
class Collider;
class FieldUnits;
class ManagerBoard;
class SoundPlayer;

// The battle: a world view of the field, the units on it, the controller and the screen over it.
// The stage is the one chosen on GM (battleMode, battleStage); the controller starts on the first frame.
class BattleScene : public engine::Scene {
 public:
  static constexpr const char* kName = "BattleScene";
  explicit BattleScene(engine::Engine& engine);
  ~BattleScene() override;

  BattleManager& Battle() { return *battle_; }
  BattleView& View() { return *view_; }

 private:
  std::unique_ptr<BattlePhysics> physics_;
  std::unique_ptr<FieldUnits> units_;
  std::unique_ptr<SoundPlayer> sounds_;
  std::unique_ptr<ManagerBoard> board_;
  std::unique_ptr<Collider> lordCollider_;
  BattleManager* battle_ = nullptr;
  BattleView* view_ = nullptr;
};

}  // namespace cardfort
