/*
 * Declares a reusable area blast and the template it is built from. The constructor copies the
 * template's values into the node, an init call sets the kind, and a start call fires it from
 * there.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/geometry.h"
#include "engine/node.h"
#include "engine/step.h"

namespace cardfort::engine {
class Assets;
}

namespace cardfort {

class Enemy;

// A blast template.
struct BlastTemplate {
  std::string name;
  std::string picture;
  float baseRadius = 0.8f;
  engine::Vec2 baseScaleXY{1, 1};
  int soundNum = 30;
  bool SEBool = true;
  bool codeAnimBool = false;
};

// One pooled area blast: when it goes off it gathers every enemy inside its radius and hits them 0.2 s
// later.
class M_Bomb : public engine::Node {
 public:
  static constexpr engine::Vec2 kParked{0, -150};

  M_Bomb(engine::Assets& assets, const BlastTemplate& look);

  float radius;
  // Unscaled size from the template; radius and scale are recomputed from the base values when the
  // blast is resized.
  float baseRadius;
  engine::Vec2 baseScaleXY;
  int soundNum;
  bool SEBool;
  bool codeAnimBool;
  std::int64_t power = 0;
  int monNum = 0;
  int badType = -1;
  float badValue = 0;
  int attributeType = 0;
  std::uint32_t enemyLayer;
  // Enemies caught by the latest search, not owned; each search clears the list first.
  std::vector<Enemy*> targets_collider;

  void BombInit(int kind);
  void BombObjSizeSet(float size);
  void FindCircleAll(engine::Vec2 centre, float radius);
  void BombStart(engine::Vec2 at);
  void BombStart_Sub(engine::Vec2 at);
  void AttackSoundPlayCheck(int number);
  void AttackSoundPlayCheck_Sub(int number);

 private:
  engine::Step BombAttack();
  engine::Step BombAttack_Sub();
  void HitGathered(bool subMon);
  void ShowBurst();

  engine::Node* picture_ = nullptr;
  engine::StepRef sequence_;
};

}  // namespace cardfort
