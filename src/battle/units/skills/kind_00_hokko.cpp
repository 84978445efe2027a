// Hokko: quick multi-hit strikes near, fan volleys far.
#include "battle/units/ballet.h"
#include "battle/units/enemy.h"
#include "battle/units/long_math.h"
#include "battle/units/monster.h"
#include "battle/units/unit_figure.h"
#include "engine/engine.h"

namespace cardfort {

void Monster::MonATK_00_N() { Launch(Coroutine_00_N()); }
void Monster::MonATK_00_F() { Launch(Coroutine_00_F()); }

// The angle of bullet j of a fan aimed along a vector whose x is dx.
float FanAngle(float dx, int j) {
  if (j == 0) return 0;
  if (dx > 1) return 10.0f * j;
  if (dx < -1) return -10.0f * j;
  bool odd = j % 2 == 1;
  float sign = dx > 0 ? 1.0f : -1.0f;
  return odd ? sign * 10.0f * (j / 2 + 1) : -sign * 10.0f * (j / 2);
}

// Kind 0's and kind 1's strikes differ only in their count and spacing.
engine::Step Monster::MultiStrike(int hits, float spacing) {
  std::int64_t power = SkillPower(Slot::N);
  GrowEffects(effectObjList_N, static_cast<std::size_t>(hits), {0, -100}, false);
  // Each run keeps its own gathered list, so an overlapping run cannot empty it.
  std::vector<Enemy*> gathered = FindCircleAll_ColliderArray(position, eyeRadius_N, targetLayer);
  targets_collider = gathered;
  co_await engine::Seconds(attackBeforeWait);
  ReleaseSound(-1);
  for (int i = 0; i < hits && !gathered.empty(); ++i) {
    Enemy* enemy = RandomOf(gathered);
    int a = RandomBetween(-3, 3), b = RandomBetween(-3, 3);
    Hit(*enemy, power);
    effectObjList_N[static_cast<std::size_t>(i)]->FireAt(enemy->position +
                                                         engine::Vec2{a / 10.0f, 0.4f + b / 10.0f});
    AttackSoundPlayCheck(voiceNumBOX[2]);
    co_await engine::Seconds(spacing);
  }
  co_await engine::NextFrame();
}

engine::Step Monster::Coroutine_00_N() {
  const MonsterDB& record = Record();
  int hits = record.penetrateSuu + record.attackSuu * record.cycleSuu + 2;
  engine::Step strikes = MultiStrike(hits, 0.1f);
  co_await strikes;
}

engine::Step Monster::Coroutine_00_F() {
  std::int64_t power = SkillPower(Slot::F);
  const MonsterDB& record = Record();
  int k = record.attackSuu, v = record.cycleSuu;
  GrowShots(static_cast<std::size_t>(2 * k * v), {0, -100}, false);
  co_await engine::Seconds(attackBeforeWait);
  int s = TakePoolHalf(k * v);
  ReleaseSound(voiceNumBOX[3]);
  for (int c = 0; c < v; ++c) {
    engine::Vec2 d = NearEnemyFind();
    // With no enemy on the field there is nothing to aim at: this volley is skipped.
    if (closeEnemy != nullptr) {
      for (int j = 0; j < k; ++j) {
        Ballet& shot = *balletList[static_cast<std::size_t>(s + c * k + j)];
        shot.SetActive(true);
        shot.Ballet_00_F(power, Middle(), d, FanAngle(d.x, j));
      }
    }
    co_await engine::Seconds(0.5);
  }
  co_await engine::NextFrame();
}

}  // namespace cardfort
