#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "engine/geometry.h"

namespace cardfort::engine {
class Node;
}

namespace cardfort {

class Monster;

// What the battle's units read of the battle and report to it: the blackboard of the battle controller.
// The battle scene installs one over its controller (`ins`); a test installs its own. Positions are
// world units, y up.
class UnitBoard {
 public:
  static UnitBoard* ins;

  UnitBoard() = default;
  virtual ~UnitBoard() = default;
  UnitBoard(const UnitBoard&) = delete;
  UnitBoard& operator=(const UnitBoard&) = delete;

  // The battle's clock and state.
  virtual float BMDelta() const = 0;          // the last frame's scaled time, seconds
  virtual float GameTime() const = 0;         // battle time, which runs only while the battle plays
  virtual bool BattleAwakeTime() const = 0;   // the introduction runs: units stand still
  virtual bool EnemyInstantiate() const = 0;  // the enemy pool is being filled
  virtual int ClearWave() const = 0;
  virtual int PlayerLife() const = 0;
  // [0] the power factor, [1] the speed factor of the battle-wide buffs.
  virtual std::array<float, 2>& BuffValues() = 0;
  // The monster standing in a slot (0 to 4), or null.
  virtual Monster* MonsterInSlot(int slot) = 0;

  // The lord's base, found by its tag "Player".
  virtual bool PlayerDown(engine::Node& base) = 0;
  virtual void PlayerDamageRcv(engine::Node& base) = 0;

  // Reports.
  virtual void AddCoin(std::int64_t coins) = 0;
  virtual void AddJem(int gems) = 0;
  virtual void BossDeathPendingAdd() = 0;
  virtual void KilledBoss(int rank) = 0;
  virtual void BossChestFinish() = 0;

  // Floating numbers.
  virtual void DamageOnBM(const std::string& text, engine::Vec2 position) = 0;
  virtual void DamageOnBM_Critical(const std::string& text, engine::Vec2 position) = 0;
  virtual void DamageOnBM_Mon(std::int64_t damage, engine::Vec2 position) = 0;
  virtual void DamageOnBM_Mon_Miss(engine::Vec2 position) = 0;
  virtual void DamageOnBM_Mon_Shield(engine::Vec2 position) = 0;
  virtual void DamageOnBM_Heal(std::int64_t amount, engine::Vec2 position) = 0;

  // Sounds by number: action sounds, monster sounds (droppable, always, the event set) and human voices.
  virtual void PlaySE2_Action_Super(int number) = 0;
  virtual void PlaySE2_MonsterAction(int number) = 0;
  virtual void PlaySE2_MonsterAction_Super(int number) = 0;
  virtual void PlaySE2_MonsterAction_HNM(int number) = 0;
  virtual void PlaySE2_HumanAction_Super(int number) = 0;
};

// The board in force; the battle's units are only made while one is installed.
inline UnitBoard& Board() { return *UnitBoard::ins; }

}  // namespace cardfort
