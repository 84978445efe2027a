/*
 * Plays out one attack at a time as a timed sequence: charge, strike or shot, then recovery.
 * EnemyAttack starts the sequence for the enemy's type and separately schedules the release of the
 * lock that Update set. The sequences share the charge effect, the shot and the target fields, and
 * can be stopped at any wait. The lord's aura uses that to cancel an attack before it holds the
 * enemy and pushes it back.
 */
#include <cmath>

#include "battle/units/enemy.h"
#include "battle/units/enemy_ballet.h"
#include "battle/units/monster.h"
#include "battle/units/unit_board.h"
#include "battle/units/unit_figure.h"
#include "battle/units/unit_templates.h"
#include "engine/engine.h"

namespace cardfort {

void Enemy::EnemyAttack() {
  if (isCounted) return;
  // A new attack ends whatever is left of the last one, so two never share the shot.
  coroutine.Stop();
  engine::Engine& engine = *GetEngine();
  const engine::FrameTime& time = engine.Time();
  // Time taken back comes off the recovery: the hit stays inside the lock.
  cycle_.Begin(time.frame, time.scaledTime, attackAfterWait);
  const double start = cycle_.Start();
  const bool beam = num == kBeamKind;
  // Waits of 0.5, 0.3 and 1 lock the enemy for 1.8 seconds, or 4.8 for the beam, whose sequence
  // waits 3 seconds after firing.
  const double lock = beam ? attackAfterWait + (attackBeforeWait + attackWait + 3)
                           : attackBeforeWait + attackWait + attackAfterWait;
  const double due = start + lock;
  if (beam) {
    coroutine = engine.Steps().Start(*this, EnemyAttack_Beam_106(start));
  } else {
    coroutine =
        engine.Steps().Start(*this, attackType_Sword ? EnemyAttack_Near(start) : EnemyAttack_Far(start));
  }
  // The count rises for shots at monsters alone, and the sixth is the first to cut the range, say
  // from 4 to 3.75. The range test keeps fmax from lifting a range already under 1.5.
  if (!attackType_Sword && !beam && targetIsMonster && ++shotsAtMonsters > kShotsBeforeClosingIn &&
      attackRange > kClosestReach)
    attackRange = std::fmax(kClosestReach, attackRange - kCloseInStep);
  // Runs apart from the coroutine, so stopping the attack does not free the enemy early.
  engine.Steps().Invoke(*this, due - time.scaledTime, engine::Clock::Scaled, [this, due] {
    AttackWaitFinish();
    if (engine::Engine* e = GetEngine()) cycle_.Released(e->Time().frame, due);
  });
}

// Negative once the moment has passed, so callers wait only on a positive result.
double Enemy::SecondsUntil(double time) const {
  const engine::Engine* engine = GetEngine();
  return engine != nullptr ? time - engine->Time().scaledTime : 0;
}

void Enemy::EndCharge() {
  if (attackChargeBool && !chargeObjNoneBool && chargeOBJ != nullptr) chargeOBJ->SetActive(false);
}

void Enemy::CancelAttack() {
  coroutine.Stop();
  EndCharge();
  if (monsterBool) figure_->SetTrigger("finish");
}

engine::Step Enemy::EnemyAttack_Near(double start) {
  double wait = SecondsUntil(start + attackBeforeWait);
  if (wait > 0) {
    co_await engine::Seconds(wait);
  }
  figure_->SetTrigger("attack");
  wait = SecondsUntil(start + attackBeforeWait + attackWait);
  // Only a monster figure waits between swing and hit; for the others the damage lands in the same
  // step as the trigger.
  if (monsterBool && wait > 0) {
    co_await engine::Seconds(wait);
  }
  if (targetIsMonster) {
    if (monster != nullptr) monster->MonsterDamageRcv(power, position);
  } else if (player != nullptr) {
    Board().PlayerDamageRcv(*player);
  }
  co_await engine::NextFrame();
}

void Enemy::ShowCharge() {
  if (attackChargeBool && !chargeObjNoneBool && chargeOBJ != nullptr) {
    if (bossEnemyBool) chargeOBJ->scale = {enemySize, enemySize};
    static_cast<Effect*>(chargeOBJ)->Hold(position + balletPosition * enemySize);
  }
  if (monsterBool && chargeAnimBool) {
    // A "finish" left over from an earlier or cancelled attack could otherwise cut the new charge
    // short.
    figure_->ResetTrigger("finish");
    figure_->SetTrigger("charge");
  }
}

void Enemy::ReadyShot() {
  if (balletScript == nullptr && !balletPrefab.empty() && Parent() != nullptr) {
    balletScript = &Parent()->Add<EnemyBallet>(assets_, EnemyShotTemplateFor(balletPrefab));
    balletScript->position = {0, 400};
    balletScript->SetActive(false);
  }
  if (balletScript != nullptr) {
    // The shot takes its power here, before the last wait, not when it is fired.
    balletScript->power = power;
    if (bossEnemyBool) balletScript->scale = {enemySize, enemySize};
  }
  figure_->SetTrigger("attack");
}

engine::Vec2 Enemy::AimPoint() const {
  // Without a target the shot goes straight down the field, as the beam does.
  return target != nullptr ? target->position : position + engine::Vec2{0, -1};
}

engine::Step Enemy::EnemyAttack_Far(double start) {
  ShowCharge();
  double wait = SecondsUntil(start + attackBeforeWait);
  if (wait > 0) {
    co_await engine::Seconds(wait);
  }
  ReadyShot();
  wait = SecondsUntil(start + attackBeforeWait + attackWait);
  if (wait > 0) {
    co_await engine::Seconds(wait);
  }
  // The aim is read after both waits, so the shot goes to where the target is now, not where it
  // was when the charge began.
  if (balletScript != nullptr)
    balletScript->EnemyBalletStart(position + balletPosition * enemySize, AimPoint());
  EndCharge();
  if (monsterBool) figure_->SetTrigger("finish");
  co_await engine::NextFrame();
}

engine::Step Enemy::EnemyAttack_Beam_106(double start) {
  ShowCharge();
  double wait = SecondsUntil(start + attackBeforeWait);
  if (wait > 0) {
    co_await engine::Seconds(wait);
  }
  ReadyShot();
  wait = SecondsUntil(start + attackBeforeWait + attackWait);
  if (wait > 0) {
    co_await engine::Seconds(wait);
  }
  if (balletScript != nullptr) {
    balletScript->EnemyBeamStart_106(position + balletPosition * enemySize, AimPoint(), monsterLayer,
                                     playerLayer);
  }
  EndCharge();
  co_await engine::Seconds(3);
  if (monsterBool) figure_->SetTrigger("finish");
  co_await engine::NextFrame();
}

void Enemy::MaouHakiRcv(float time, float nockBack) {
  CancelAttack();
  // Replaces what is left of an earlier hold instead of adding to it. With hakiRcvMag 1 and time
  // 2, a boss is held for 1.
  hakiTime = hakiRcvMag * time * (bossEnemyBool ? 0.5f : 1.0f);
  KnockBack(nockBack);
}

// Spreads the push over three frames: 0.9 moves the enemy up 0.3 at once and 0.3 in each of the
// next two steps.
void Enemy::KnockBack(float value) {
  position.y += value / 3;
  Run(KnockBackSteps(value / 3));
}

engine::Step Enemy::KnockBackSteps(float step) {
  co_await engine::NextFrame();
  position.y += step;
  co_await engine::NextFrame();
  position.y += step;
}

}  // namespace cardfort
