// The frame every monster skill shares: power read once, pools grown on need, hits that count.
#include <algorithm>

#include "battle/units/ballet.h"
#include "battle/units/enemy.h"
#include "battle/units/long_math.h"
#include "battle/units/m_bomb.h"
#include "battle/units/monster.h"
#include "battle/units/unit_board.h"
#include "battle/units/unit_figure.h"
#include "battle/units/unit_templates.h"
#include "engine/engine.h"

namespace cardfort {

std::int64_t Monster::SkillPower(Slot slot) const {
  const MonsterDB& record = Record();
  // Slot::N alone reads monPower_N; every other slot falls to monPower_F.
  std::int64_t power = slot == Slot::N ? record.monPower_N : record.monPower_F;
  if (buffBoolBOX[0]) power = RoundToLong(static_cast<double>(power) * Board().BuffValues()[0]);
  return power;
}

void Monster::GrowEffects(std::vector<Effect*>& pool, std::size_t count, engine::Vec2 parkedAt, bool middle) {
  const std::string& picture = middle ? look_.effectPrefab_M : look_.effectPrefab_N;
  // The pool only grows, so later skills reuse its effects. The parent test also ends the loop for
  // a monster outside the tree, where nothing can be added.
  while (pool.size() < count && Parent() != nullptr) {
    auto& effect = Parent()->Add<Effect>(assets_, EffectPictureFor(picture), EffectSizeFor(picture));
    effect.position = parkedAt;
    effect.order = 500;
    pool.push_back(&effect);
  }
}

void Monster::GrowShots(std::size_t count, engine::Vec2 parkedAt, bool armWithOwnBlast) {
  while (balletList.size() < count && Parent() != nullptr) {
    auto& shot = Parent()->Add<Ballet>(assets_, ShotTemplateFor(look_.balletPrefab));
    shot.position = parkedAt;
    // Shots wait inactive, so a skill has to call SetActive(true) on one before launching it.
    shot.SetActive(false);
    if (armWithOwnBlast) shot.BombOBJSet();
    balletList.push_back(&shot);
  }
}

// Hands out the halves of a pool of 2 * count in turn: with count 6 the first call returns 6 and
// the next 0, so a new volley does not take the shots of the one before it.
int Monster::TakePoolHalf(int count) {
  if (attackSetNum == 0) {
    attackSetNum = 1;
    return count;
  }
  attackSetNum = 0;
  return 0;
}

std::int64_t Monster::Hit(Enemy& enemy, std::int64_t power, int badType, float badValue, int attribute) {
  // A hit without status or attribute takes the short overload; a badType of 0 or more, or a
  // nonzero attribute, needs the full one.
  std::int64_t dealt = badType < 0 && attribute == 0
                           ? enemy.EnemyDamageRcv(power)
                           : enemy.EnemyDamageRcv(power, badType, badValue, attribute);
  // The total grows by what the enemy reports as dealt, not by the power sent.
  Record().sumDamage += dealt;
  return dealt;
}

void Monster::AreaHit(engine::Vec2 centre, float radius, std::int64_t power, int badType, float badValue,
                      int attribute) {
  // Each enemy found takes the full power whatever its distance from the centre, and counts
  // towards sumDamage through Hit.
  for (Enemy* enemy : FindCircleAll_ColliderArray(centre, radius, targetLayer)) {
    Hit(*enemy, power, badType, badValue, attribute);
  }
}

Enemy* Monster::RandomOf(const std::vector<Enemy*>& found) {
  // Stops before RandomBelow is asked to draw from 0 entries; callers have to be ready for null.
  if (found.empty()) return nullptr;
  return found[static_cast<std::size_t>(RandomBelow(static_cast<int>(found.size())))];
}

engine::Step Monster::OneFrame() { co_await engine::NextFrame(); }

// A skill with nothing to do still takes one frame, so Launch gets a coroutine as it does for the
// others.
engine::Step Monster::EmptySkill() { co_await engine::NextFrame(); }

// The empty entries of the attack tables: the slot's cycle still runs around them.
void Monster::MonATK_00_M() { Launch(EmptySkill()); }
void Monster::MonATK_01_M() { Launch(EmptySkill()); }
void Monster::MonATK_01_F() { Launch(EmptySkill()); }
void Monster::MonATK_02_N() { Launch(EmptySkill()); }
void Monster::MonATK_02_M() { Launch(EmptySkill()); }
void Monster::MonATK_03_N() { Launch(EmptySkill()); }
void Monster::MonATK_03_F() { Launch(EmptySkill()); }
void Monster::MonATK_04_F() { Launch(EmptySkill()); }
void Monster::MonATK_05_M() { Launch(EmptySkill()); }
void Monster::MonATK_06_N() { Launch(EmptySkill()); }
void Monster::MonATK_06_F() { Launch(EmptySkill()); }
void Monster::MonATK_07_F() { Launch(EmptySkill()); }
void Monster::MonATK_08_F() { Launch(EmptySkill()); }
void Monster::MonATK_09_F() { Launch(EmptySkill()); }
void Monster::MonATK_10_F() { Launch(EmptySkill()); }
void Monster::MonATK_11_M() { Launch(EmptySkill()); }

}  // namespace cardfort
