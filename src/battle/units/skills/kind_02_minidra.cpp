// MiniDra: fire bullets that burst, with side bullets from its second evolution.
#include "battle/units/ballet.h"
#include "battle/units/enemy.h"
#include "battle/units/long_math.h"
#include "battle/units/monster.h"
#include "engine/engine.h"

namespace cardfort {

// Fires salvos of bullets from a pool that the monster keeps between attacks. The coroutine sizes
// the pool and reserves a block of it, then hands each salvo's first index and direction to
// MiniDraSalvo. The first salvo goes at the nearest enemy, later ones at random enemies within 10,
// after pauses of 0.3 seconds.
void Monster::MonATK_02_F() { Launch(Coroutine_02_F()); }

void Monster::MiniDraSalvo(std::int64_t power, int first, engine::Vec2 d, int evolution) {
  auto fire = [&](int index, float angle, float factor) {
    // A record with no volley (zero shots or cycles) grows no pool: there is nothing to fire.
    if (index < 0 || static_cast<std::size_t>(index) >= balletList.size()) return;
    Ballet& shot = *balletList[static_cast<std::size_t>(index)];
    shot.SetActive(true);
    shot.Ballet_02_F(power, Middle(), d, angle, factor);
  };
  fire(first, 0, 1);
  if (evolution >= 1) {
    float factor = evolution == 1 ? 0.5f : 0.75f;
    fire(first + 1, 15, factor);
    fire(first + 2, -15, factor);
  }
}

engine::Step Monster::Coroutine_02_F() {
  std::int64_t power = SkillPower(Slot::F);
  const MonsterDB& record = Record();
  int e = (record.monLevel - 1) / 10;
  // Pool slots per salvo: one straight bullet plus pairs of side bullets. At level 15, e is 1 and
  // q is 3; with attackSuu 2 and cycleSuu 2, count is 12 and the salvos start at s, s+3, s+6 and
  // s+9.
  int q = 2 * ((e + 1) / 2) + 1;
  int count = record.attackSuu * record.cycleSuu * q;
  GrowShots(static_cast<std::size_t>(2 * count), {0, -130}, true);
  co_await engine::Seconds(attackBeforeWait);
  ReleaseSound(voiceNumBOX[2]);
  int s = TakePoolHalf(count);
  engine::Vec2 d = NearEnemyFind();
  if (closeEnemy != nullptr) MiniDraSalvo(power, s, d, e);
  for (int i = s + q; i < s + count; i += q) {
    co_await engine::Seconds(0.3);
    Enemy* enemy = RandomOf(FindCircleAll_ColliderArray(position, 10, targetLayer));
    if (enemy != nullptr) MiniDraSalvo(power, i, enemy->position - position, e);
  }
  co_await engine::NextFrame();
}

}  // namespace cardfort
