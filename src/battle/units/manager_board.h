#pragma once

#include "battle/units/unit_board.h"

namespace cardfort {

class BattleManager;
class SoundManager;

// The board the battle scene installs: it answers the units from the battle controller and plays
// their monster and human sounds through the game's sound player (none in a silent test).
class ManagerBoard : public UnitBoard {
 public:
  ManagerBoard(BattleManager& battle, SoundManager* sounds);

  float BMDelta() const override;
  float GameTime() const override;
  bool BattleAwakeTime() const override;
  bool EnemyInstantiate() const override;
  int ClearWave() const override;
  int PlayerLife() const override;
  std::array<float, 2>& BuffValues() override;
  Monster* MonsterInSlot(int slot) override;

  bool PlayerDown(engine::Node& base) override;
  void PlayerDamageRcv(engine::Node& base) override;

  void AddCoin(std::int64_t coins) override;
  void AddJem(int gems) override;
  void BossDeathPendingAdd() override;
  void KilledBoss(int rank) override;
  void BossChestFinish() override;

  void DamageOnBM(const std::string& text, engine::Vec2 position) override;
  void DamageOnBM_Critical(const std::string& text, engine::Vec2 position) override;
  void DamageOnBM_Mon(std::int64_t damage, engine::Vec2 position) override;
  void DamageOnBM_Mon_Miss(engine::Vec2 position) override;
  void DamageOnBM_Mon_Shield(engine::Vec2 position) override;
  void DamageOnBM_Heal(std::int64_t amount, engine::Vec2 position) override;

  void PlaySE2_Action_Super(int number) override;
  void PlaySE2_MonsterAction(int number) override;
  void PlaySE2_MonsterAction_Super(int number) override;
  void PlaySE2_MonsterAction_HNM(int number) override;
  void PlaySE2_HumanAction_Super(int number) override;

 private:
  BattleManager& battle_;
  SoundManager* sounds_;
};

}  // namespace cardfort
