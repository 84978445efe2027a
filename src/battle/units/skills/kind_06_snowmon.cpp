// Snowmon: freezing strikes, and from level 11 a lingering blizzard now and then.
#include "battle/units/ballet.h"
#include "battle/units/enemy.h"
#include "battle/units/long_math.h"
#include "battle/units/monster.h"
#include "battle/units/unit_board.h"
#include "battle/units/unit_figure.h"
#include "engine/engine.h"

namespace cardfort {

// Strikes the nearest enemy first, then random ones within 8 at half-second steps, freezing an
// area around each. Above level 10 a run may first place a blizzard, paced by attackUniqueCoolNum
// and rotated through three pooled shots by attackSetNum. Both outlast the run, so they carry the
// rhythm from one attack to the next.
void Monster::MonATK_06_M() { Launch(Coroutine_06_M()); }

engine::Step Monster::Coroutine_06_M() {
  std::int64_t power = SkillPower(Slot::F);
  const MonsterDB& record = Record();
  float area = record.magUnique * uniqueValue;
  float v = record.monBadValue;
  int n = record.cycleSuu;
  bool blizzard = record.monLevel > 10;
  GrowEffects(effectObjList_M, static_cast<std::size_t>(n), {0, -150}, true);
  if (blizzard) GrowShots(3, {10, -150}, false);
  co_await engine::Seconds(attackBeforeWait);
  ReleaseSound(-1);
  if (blizzard) {
    if (attackUniqueCoolNum <= 0) {
      if (Enemy* enemy = RandomOf(FindCircleAll_ColliderArray(position, eyeRadius_M, targetLayer))) {
        balletList[static_cast<std::size_t>(attackSetNum)]->Ballet_06S_M(enemy->position);
        Board().PlaySE2_MonsterAction(voiceNumBOX[3]);
      }
      attackSetNum = (attackSetNum + 1) % 3;
      // The countdown restarts even when no enemy was found for the blizzard. With penetrateSuu 3,
      // a cast is followed by three attacks that count 3 down to 0, and the fourth casts again.
      attackUniqueCoolNum = record.penetrateSuu;
    } else {
      attackUniqueCoolNum -= 1;
    }
  }
  NearEnemyFind();
  // Without a cycle there may be no effect 0 to fire.
  if (closeEnemy != nullptr && n > 0) {
    engine::Vec2 at = closeEnemy->position;
    effectObjList_M[0]->FireAt(at);
    AreaHit(at, area, power, BadStatus::Freeze, v, Attribute::Ice);
    AttackSoundPlayCheck(voiceNumBOX[2]);
  }
  for (int i = 1; i < n; ++i) {
    co_await engine::Seconds(0.5);
    Enemy* enemy = RandomOf(FindCircleAll_ColliderArray(position, 8, targetLayer));
    if (enemy == nullptr) continue;
    engine::Vec2 at = enemy->position;
    effectObjList_M[static_cast<std::size_t>(i)]->FireAt(at);
    AreaHit(at, area, power, BadStatus::Freeze, v, Attribute::Ice);
    AttackSoundPlayCheck(voiceNumBOX[2]);
  }
}

}  // namespace cardfort
