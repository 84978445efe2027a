// Dragon: bursts that knock enemies back near, standing beams far.
#include "battle/units/ballet.h"
#include "battle/units/enemy.h"
#include "battle/units/long_math.h"
#include "battle/units/monster.h"
#include "battle/units/unit_figure.h"
#include "engine/animator.h"
#include "engine/engine.h"

namespace cardfort {

void Monster::MonATK_11_N() { Launch(Coroutine_11_N()); }
void Monster::MonATK_11_F() { Launch(Coroutine_11_F()); }

engine::Step Monster::Coroutine_11_N() {
  // Power is read once before the wind-up, so a buff that starts or ends during the skill leaves
  // its bursts unchanged.
  std::int64_t power = SkillPower(Slot::N);
  const MonsterDB& record = Record();
  float v = record.monBadValue;
  int n = record.cycleSuu;
  GrowEffects(effectObjList_N, static_cast<std::size_t>(n), {0, -210}, false);
  co_await engine::Seconds(attackBeforeWait);
  ReleaseSound(-1);
  for (int i = 0; i < n; ++i) {
    Enemy* enemy = RandomOf(FindCircleAll_ColliderArray(position, eyeRadius_N, targetLayer));
    // An empty search uses up the round without its pause, so with nobody near the loop runs out
    // at once.
    if (enemy == nullptr) continue;
    // The burst goes off 60 percent of the way to the enemy: from (0, 0) towards an enemy at (2,
    // 0) it lands at (1.2, 0), 0.8 from that enemy and inside the radius of 1.
    engine::Vec2 q = position + 0.6f * (enemy->position - position);
    effectObjList_N[static_cast<std::size_t>(i)]->FireAt(q);
    AreaHit(q, 1, power, BadStatus::KnockBack, v, Attribute::None);
    co_await engine::Seconds(0.8);
  }
}

engine::Step Monster::Coroutine_11_F() {
  std::int64_t power = SkillPower(Slot::F);
  int n = Record().cycleSuu;
  GrowShots(static_cast<std::size_t>(n), {0, -211}, false);
  co_await engine::Seconds(attackBeforeWait);
  ReleaseSound(-1);
  for (int i = 0; i < n; ++i) {
    if (Enemy* enemy = RandomOf(FindCircleAll_ColliderArray(position, eyeRadius_F, targetLayer))) {
      Ballet& beam = *balletList[static_cast<std::size_t>(i)];
      beam.SetActive(true);
      beam.Ballet_11_F(power, Middle(), enemy->position - position);
    }
    co_await engine::Seconds(0.2);
  }
  // With magUnique2 at 3, the finish trigger comes 5 seconds after the loop's last pause.
  co_await engine::Seconds(Record().magUnique2 + 2);
  Anim().SetTrigger("finish");
}

}  // namespace cardfort
