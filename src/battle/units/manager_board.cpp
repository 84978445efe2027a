/*
 * Answers the units' questions and passes on their reports by forwarding to the battle controller,
 * its player or the sound player. It keeps no battle state of its own, so a value read here is the
 * controller's at that moment. The lookups and calls that may meet an empty slot, a missing player
 * or no sound player are guarded here, which spares the units those checks.
 */
#include "battle/units/manager_board.h"

#include "battle/flow/battle_manager.h"
#include "battle/flow/player.h"
#include "core/sound_manager.h"

namespace cardfort {

// Neither object is owned; the controller is held by reference and must outlive the board, while
// sounds may be null.
ManagerBoard::ManagerBoard(BattleManager& battle, SoundManager* sounds) : battle_(battle), sounds_(sounds) {}

float ManagerBoard::BMDelta() const { return battle_.BMDelta; }
float ManagerBoard::GameTime() const { return battle_.gameTime; }
bool ManagerBoard::BattleAwakeTime() const { return battle_.battleAwakeTimeBool; }
bool ManagerBoard::EnemyInstantiate() const { return battle_.enemyInstantiateBool; }
int ManagerBoard::ClearWave() const { return battle_.clearWave; }
int ManagerBoard::PlayerLife() const { return battle_.playerLife; }
// Hands out the controller's own array, so a write through the reference changes the buff strength
// for the whole battle.
std::array<float, 2>& ManagerBoard::BuffValues() { return battle_.buffValueBOX; }

// An index outside 0 to kMonsterSlots - 1 gives null, so callers can't tell it from a slot that
// holds null and need just one check.
Monster* ManagerBoard::MonsterInSlot(int slot) {
  if (slot < 0 || slot >= BattleManager::kMonsterSlots) return nullptr;
  return battle_.monsterScriptBOX[static_cast<std::size_t>(slot)];
}

// The lord's base is the battle's one Player; whatever node was found, the blow goes to him.
bool ManagerBoard::PlayerDown(engine::Node&) {
  // With no player the base counts as down, the same answer as for a beaten one.
  return battle_.playerScript == nullptr || battle_.playerScript->downState;
}
void ManagerBoard::PlayerDamageRcv(engine::Node&) {
  if (battle_.playerScript != nullptr) battle_.playerScript->DamageRcv();
}

void ManagerBoard::AddCoin(std::int64_t coins) { battle_.gameGetCoin += coins; }
void ManagerBoard::AddJem(int gems) { battle_.gameGetJem += gems; }
void ManagerBoard::BossDeathPendingAdd() { battle_.BossDeathPendingAdd(); }
void ManagerBoard::KilledBoss(int rank) { battle_.KilledBoss(rank); }
void ManagerBoard::BossChestFinish() { battle_.BossChestFinish(); }

void ManagerBoard::DamageOnBM(const std::string& text, engine::Vec2 position) {
  battle_.DamageOnBM(text, position);
}
void ManagerBoard::DamageOnBM_Critical(const std::string& text, engine::Vec2 position) {
  battle_.DamageOnBM_Critical(text, position);
}
void ManagerBoard::DamageOnBM_Mon(std::int64_t damage, engine::Vec2 position) {
  battle_.DamageOnBM_Mon(damage, position);
}
void ManagerBoard::DamageOnBM_Mon_Miss(engine::Vec2 position) { battle_.DamageOnBM_Mon_Miss(position); }
void ManagerBoard::DamageOnBM_Mon_Shield(engine::Vec2 position) { battle_.DamageOnBM_Mon_Shield(position); }
void ManagerBoard::DamageOnBM_Heal(std::int64_t amount, engine::Vec2 position) {
  battle_.DamageOnBM_Heal(amount, position);
}

void ManagerBoard::PlaySE2_Action_Super(int number) {
  // A null sound player makes this and the other sound calls do nothing, so a battle can run
  // silently.
  if (sounds_ != nullptr) sounds_->PlaySE2_Action_Super(number);
}
void ManagerBoard::PlaySE2_MonsterAction(int number) {
  if (sounds_ != nullptr) sounds_->PlaySE2_MonsterAction(number);
}
void ManagerBoard::PlaySE2_MonsterAction_Super(int number) {
  if (sounds_ != nullptr) sounds_->PlaySE2_MonsterAction_Super(number);
}
void ManagerBoard::PlaySE2_MonsterAction_HNM(int number) {
  if (sounds_ != nullptr) sounds_->PlaySE2_MonsterAction_HNM(number);
}
void ManagerBoard::PlaySE2_HumanAction_Super(int number) {
  if (sounds_ != nullptr) sounds_->PlaySE2_HumanAction_Super(number);
}

}  // namespace cardfort
