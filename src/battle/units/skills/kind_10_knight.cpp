// Knight: heavy strikes that knock enemies back near, sweeping waves middle.
#include "battle/units/ballet.h"
#include "battle/units/enemy.h"
#include "battle/units/long_math.h"
#include "battle/units/monster.h"
#include "battle/units/unit_board.h"
#include "battle/units/unit_figure.h"
#include "engine/engine.h"

namespace cardfort {

void Monster::MonATK_10_N() { Launch(Coroutine_10_N()); }
void Monster::MonATK_10_M() { Launch(Coroutine_10_M()); }

// Rounds after each factor, so both knight skills deal whole numbers: a base of 100 with magUnique
// at 1.5 gives 150, and a power buff factor of 1.5 then gives 225.
std::int64_t Monster::KnightPower(std::int64_t base) const {
  std::int64_t power = RoundToLong(static_cast<double>(base) * Record().magUnique);
  if (buffBoolBOX[0]) power = RoundToLong(static_cast<double>(power) * Board().BuffValues()[0]);
  return power;
}

engine::Step Monster::Coroutine_10_N() {
  const MonsterDB& record = Record();
  std::int64_t power = KnightPower(record.monPower_N);
  float v = 3 * record.monBadValue;
  int n = record.cycleSuu;
  GrowEffects(effectObjList_N, static_cast<std::size_t>(n), {0, -200}, false);
  // The targets are fixed here, before the wind-up, so enemies who come near later are not struck.
  // The rounds draw from this local list, which later changes to targets_collider cannot touch.
  std::vector<Enemy*> gathered = FindCircleAll_ColliderArray(position, eyeRadius_N, targetLayer);
  targets_collider = gathered;
  co_await engine::Seconds(attackBeforeWait);
  ReleaseSound(-1);
  if (gathered.empty()) co_return;
  for (int i = 0; i < n; ++i) {
    Enemy* enemy = RandomOf(gathered);
    // The float division turns the whole draws into tenths of a unit: dx 1 and dy -1 put the
    // effect at an offset of (0.1, 0.3) from the enemy.
    int dx = RandomBetween(-1, 1), dy = RandomBetween(-1, 1);
    Hit(*enemy, power, BadStatus::KnockBack, v, Attribute::None);
    effectObjList_N[static_cast<std::size_t>(i)]->FireAt(enemy->position +
                                                         engine::Vec2{dx / 10.0f, 0.4f + dy / 10.0f});
    co_await engine::Seconds(0.1);
  }
}

engine::Step Monster::Coroutine_10_M() {
  const MonsterDB& record = Record();
  std::int64_t power = KnightPower(record.monPower_F);
  int n = record.cycleSuu;
  GrowShots(static_cast<std::size_t>(n * record.attackSuu), {0, -201}, false);
  co_await engine::Seconds(attackBeforeWait);
  ReleaseSound(-1);
  for (int i = 0; i < n && i < static_cast<int>(balletList.size()); ++i) {
    // The aim is taken anew for each wave, and a round without a close enemy still waits its 1.5
    // seconds.
    engine::Vec2 d = NearEnemyFind();
    if (closeEnemy != nullptr) {
      Ballet& wave = *balletList[static_cast<std::size_t>(i)];
      wave.SetActive(true);
      wave.Ballet_10_M(power, Middle(), d);
    }
    co_await engine::Seconds(1.5);
  }
}

}  // namespace cardfort
