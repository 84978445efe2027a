// EleCatFish: paralysing pulses around itself (drawn as far as they reach), bolts at the nearest enemy, and a
// pulse back when hit.
#include "battle/units/ballet.h"
#include "battle/units/enemy.h"
#include "battle/units/long_math.h"
#include "battle/units/monster.h"
#include "battle/units/unit_figure.h"
#include "engine/engine.h"

namespace cardfort {

// The near attack and the counter-pulse both strike the area around the monster, one as a timed
// series and the other at once without the wind-up. They share effectObjList_N and pass one area
// to both drawing and damage. The middle attack instead sends pooled bolts that carry the power
// with them. AtkRcv_07 decides whether a counter-pulse is launched.
void Monster::MonATK_07_N() { Launch(Coroutine_07_N()); }
void Monster::MonATK_07_M() { Launch(Coroutine_07_M()); }

engine::Step Monster::Coroutine_07_N() {
  std::int64_t power = SkillPower(Slot::N);
  const MonsterDB& record = Record();
  float area = record.magUnique * uniqueValue;
  float v = record.monBadValue;
  int n = record.cycleSuu;
  GrowEffects(effectObjList_N, static_cast<std::size_t>(n), {0, -170}, false);
  co_await engine::Seconds(attackBeforeWait);
  ReleaseSound(-1);
  for (int i = 0; i < n; ++i) {
    effectObjList_N[static_cast<std::size_t>(i)]->FireAcross(position, area);
    AreaHit(position, area, power, BadStatus::Paralysis, v, Attribute::Thunder);
    co_await engine::Seconds(0.5);
  }
}

engine::Step Monster::Coroutine_07_M() {
  std::int64_t power = SkillPower(Slot::F);
  const MonsterDB& record = Record();
  int n = record.cycleSuu;
  GrowShots(static_cast<std::size_t>(n * record.attackSuu), {0, -170}, false);
  co_await engine::Seconds(attackBeforeWait);
  // The pool size is checked as well because attackSuu 0 may leave it empty while n is positive. A
  // run uses only the first n shots.
  for (int i = 0; i < n && i < static_cast<int>(balletList.size()); ++i) {
    engine::Vec2 d = NearEnemyFind();
    if (closeEnemy != nullptr) {
      Ballet& bolt = *balletList[static_cast<std::size_t>(i)];
      bolt.SetActive(true);
      bolt.Ballet_07_M(power, Middle(), d, 0);
    }
    co_await engine::Seconds(0.5);
  }
}

void Monster::AtkRcv_07() {
  const MonsterDB& record = Record();
  if (record.monLevel < 10) return;
  // A downed monster passes without a roll, so its pulse is certain; otherwise magUnique2 is the
  // chance, so 0.3 lets about three in ten through.
  if (!downState && RandomFloat(0, 1) >= record.magUnique2) return;
  Launch(Coroutine_07_AtkRcv());
}

engine::Step Monster::Coroutine_07_AtkRcv() {
  std::int64_t power = SkillPower(Slot::N);
  const MonsterDB& record = Record();
  float area = record.magUnique * uniqueValue;
  // The counter may come before any near attack has grown this pool, and index 0 is needed below.
  GrowEffects(effectObjList_N, 1, {0, -170}, false);
  if (!downState) AttackSoundPlayCheck(voiceNumBOX[2]);
  effectObjList_N[0]->FireAcross(position, area);
  AreaHit(position, area, power, BadStatus::Paralysis, record.monBadValue, Attribute::Thunder);
  co_await engine::Seconds(0.5);
}

}  // namespace cardfort
