// Golem: stomps that knock the crowd back near, falling rocks far.
#include "battle/units/ballet.h"
#include "battle/units/enemy.h"
#include "battle/units/long_math.h"
#include "battle/units/monster.h"
#include "battle/units/unit_figure.h"
#include "engine/engine.h"

namespace cardfort {

// Both attacks size a pool, wait out the wind-up, then strike picked enemies one after another.
// The near one deals its damage itself through AreaHit, with knock-back, while the far one places
// pooled rocks and leaves power and target position to Ballet_05_F.
void Monster::MonATK_05_N() { Launch(Coroutine_05_N()); }
void Monster::MonATK_05_F() { Launch(Coroutine_05_F()); }

engine::Step Monster::Coroutine_05_N() {
  std::int64_t power = SkillPower(Slot::N);
  const MonsterDB& record = Record();
  int n = record.cycleSuu;
  float area = uniqueValue;
  float push = record.monLevel <= 10 ? 1.0f : 4.0f;
  GrowEffects(effectObjList_N, static_cast<std::size_t>(n), {0, -150}, false);
  co_await engine::Seconds(attackBeforeWait);
  ReleaseSound(-1);
  for (int i = 0; i < n; ++i) {
    Enemy* picked = RandomOf(FindCircleAll_ColliderArray(position, eyeRadius_N, targetLayer));
    // An empty search skips the pause below as well, so with nobody in reach the remaining rounds
    // run through in the same frame.
    if (picked == nullptr) continue;
    engine::Vec2 at = picked->position;
    effectObjList_N[static_cast<std::size_t>(i)]->FireAt(at);
    AreaHit(at, area, power, BadStatus::KnockBack, push, Attribute::Earth);
    AttackSoundPlayCheck(voiceNumBOX[3]);
    co_await engine::Seconds(0.8);
  }
  co_await engine::NextFrame();
}

engine::Step Monster::Coroutine_05_F() {
  std::int64_t power = SkillPower(Slot::F);
  int n = Record().cycleSuu;
  GrowShots(static_cast<std::size_t>(2 * n), {0, -150}, true);
  co_await engine::Seconds(attackBeforeWait);
  ReleaseSound(-1);
  int s = TakePoolHalf(n);
  NearEnemyFind();
  // n is checked too because zero cycles may leave the pool empty, and index s would then be out
  // of range.
  if (closeEnemy != nullptr && n > 0) {
    Ballet& rock = *balletList[static_cast<std::size_t>(s)];
    rock.SetActive(true);
    rock.Ballet_05_F(power, closeEnemy->position);
  }
  for (int i = s + 1; i < s + n; ++i) {
    co_await engine::Seconds(1);
    // The pause comes before the search, so each later rock picks from the enemies present at that
    // moment, within 8 rather than an eye radius.
    Enemy* enemy = RandomOf(FindCircleAll_ColliderArray(position, 8, targetLayer));
    if (enemy == nullptr) continue;
    Ballet& rock = *balletList[static_cast<std::size_t>(i)];
    rock.SetActive(true);
    rock.Ballet_05_F(power, enemy->position);
  }
  co_await engine::NextFrame();
}

}  // namespace cardfort
