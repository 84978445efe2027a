/*
 * Declares the reusable enemy projectile, whose num decides between a flying shot and a beam. The
 * firing side sets power, then calls EnemyBalletStart or EnemyBeamStart_106; either call resets
 * the previous flight, so the same object can be launched again without being rebuilt.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "battle/units/enemy_template.h"
#include "engine/geometry.h"
#include "engine/node.h"
#include "engine/step.h"

namespace cardfort::engine {
class Assets;
}

namespace cardfort {

class Collider;

// An enemy's own shot or beam, made once and fired again at every attack.
class EnemyBallet : public engine::Node {
 public:
  static constexpr int kKeepsOrientation = 99;
  static constexpr int kBeam = 106;
  // Distance from the firing point to the centre of the beam's box.
  static constexpr float kBeamReach = 9.2f;

  EnemyBallet(engine::Assets& assets, const EnemyShotTemplate& look);
  ~EnemyBallet() override;

  int num;
  float speed;
  bool directionRight;
  // Handed to the monsters that are hit; the player's damage call takes no amount.
  std::int64_t power = 0;
  // Parking place between attacks.
  engine::Vec2 frameOutPosition{0, 100};
  std::vector<engine::Node*> collidedEnemies;  // monsters and the lord's base hit by this flight

  Collider& Box() { return *collider_; }

  void BalletInit();
  void EnemyBalletStart(engine::Vec2 start, engine::Vec2 target);
  static engine::Vec2 GetAttackDirection(engine::Vec2 start, engine::Vec2 target);
  void AdjustDirection(engine::Vec2 direction);
  void EnemyBeamStart_106(engine::Vec2 start, engine::Vec2 target, std::uint32_t monsterLayer,
                          std::uint32_t playerLayer);
  void OnContact(Collider& other);

 private:
  engine::Step EnemyBeamCoroutine_106(std::uint32_t monsterLayer, std::uint32_t playerLayer);
  std::vector<Collider*> OverlapBeam(std::uint32_t layerMask);
  void DamageMonstersInBeam_106(std::uint32_t monsterLayer);
  void DamagePlayerInBeam_106(std::uint32_t playerLayer);

  std::unique_ptr<Collider> collider_;
  engine::Node* picture_ = nullptr;
  // Handle of the running beam sequence, kept so that the next launch can stop it.
  engine::StepRef beam_;
};

}  // namespace cardfort
