#pragma once

#include <vector>

#include "engine/node.h"

namespace cardfort {

class BattleManager;
class Enemy;
class Monster;

// The lord's aura wave: a ring that grows from him, pushes back and stops every enemy it touches and
// halts every ally monster it touches, each at most once a wave.
class PlayerBallet : public engine::Node {
 public:
  explicit PlayerBallet(BattleManager& battle);

  // The two presets: a hit that leaves lives (mode 0), and the reborn (mode 1).
  struct Preset {
    float enemyTime, monsterTime, nockBackValue;
  };
  static constexpr Preset kNormal{3, 1.5f, 3};
  static constexpr Preset kReborn{5, 2.5f, 8};
  static constexpr float kMaxSize = 15;

  float enemyTime = kNormal.enemyTime;
  float monsterTime = kNormal.monsterTime;
  float nockBackValue = kNormal.nockBackValue;
  std::vector<const void*> collidedEnemies;  // enemies and monsters touched by the current wave

  // Any mode other than 0 and 1 keeps the current values.
  void MaouHakiStart(float speed, engine::Vec2 position, int mode);
  void HakiStsSet_Normal();
  void HakiStsSet_Reborn();
  float Size() const { return size_; }
  bool Growing() const { return growing_; }

  void Update(float dt) override;
  void Draw(engine::DrawState& state) override;

 private:
  void Touch();

  BattleManager& battle_;
  engine::Vec2 centre_{0, -500};
  float size_ = 0;
  float speed_ = 0;
  bool growing_ = false;
};

// The lord at the bottom of the field: three hearts, down (and so untouchable) for a while after a hit.
class Player : public engine::Node {
 public:
  explicit Player(BattleManager& battle);

  float invincibleTime = 2.5f;  // game seconds down after a hit
  float downTime = 0;
  bool downState = false;
  float hakiSpeed = 12;  // size units a second of battle time
  PlayerBallet* balletScript = nullptr;

  // An enemy's blow, shot or beam reached the lord; ignored while he is down.
  void DamageRcv();
  void HPObjectUpdate();
  void DownStateOn();
  void DownStateOff();
  void MaouHakiAttack();
  void MaouHakiAttack_Reborn();
  void HealPlayer();
  // Where the lord stands, in world units.
  engine::Vec2 Position() const { return position; }

  void Update(float dt) override;

 private:
  BattleManager& battle_;
};

}  // namespace cardfort
