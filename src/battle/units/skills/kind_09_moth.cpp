// Moth: heals every ally near, quickens every ally middle; now and then it adds a shield to either.
#include "battle/units/long_math.h"
#include "battle/units/monster.h"
#include "battle/units/unit_board.h"
#include "battle/units/unit_figure.h"
#include "engine/engine.h"

namespace cardfort {

// Serves allies slot by slot with a heal or a timed speed buff, pausing a frame after each one
// served. Both attacks ask MothShieldTurn once per run whether to add a shield, and they share its
// counter, so near and middle attacks advance the same countdown. The near one calls the heal on
// downed allies too, while the middle one passes them over.
void Monster::MonATK_09_N() { Launch(Coroutine_09_N()); }
void Monster::MonATK_09_M() { Launch(Coroutine_09_M()); }

// Asking changes the state, so call it once per attack: a due turn reloads the counter, another
// takes one off. With penetrateSuu 2, two attacks without a shield follow each one with it. Up to
// level 10 the counter is left alone.
bool Monster::MothShieldTurn(bool strictlyBelowOne) {
  if (Record().monLevel <= 10) return false;
  bool due = strictlyBelowOne ? attackUniqueCoolNum < 1 : attackUniqueCoolNum <= 0;
  if (due) {
    attackUniqueCoolNum = Record().penetrateSuu;
    return true;
  }
  attackUniqueCoolNum -= 1;
  return false;
}

engine::Step Monster::Coroutine_09_N() {
  const MonsterDB& record = Record();
  std::int64_t p = record.monPower_N;
  int per = static_cast<int>(RoundToLong(record.magUnique2 - 1));
  // Read once, so the loop's slots and the pool grown for them agree even if a monster joins
  // during the wait.
  int m = GM::ins->nowMonsterSuu;
  GrowEffects(effectObjList_N, static_cast<std::size_t>(m), {0, -190}, false);
  co_await engine::Seconds(attackBeforeWait);
  ReleaseSound(-1);
  bool shield = MothShieldTurn(true);
  for (int j = 0; j < m; ++j) {
    if (Monster* ally = Board().MonsterInSlot(j)) {
      ally->MonsterHealRcv(p, per);
      effectObjList_N[static_cast<std::size_t>(j)]->FireAt(ally->Middle());
      if (shield) ally->MonsterEnhanceRcv_Shield();
    }
    co_await engine::NextFrame();
  }
}

engine::Step Monster::Coroutine_09_M() {
  const MonsterDB& record = Record();
  float t = record.addBadValue + uniqueValue;
  int m = GM::ins->nowMonsterSuu;
  Board().BuffValues()[1] = record.magUnique + 1;
  GrowBuffMarkers(1);
  co_await engine::Seconds(attackBeforeWait);
  ReleaseSound(-1);
  bool shield = MothShieldTurn(false);
  for (int j = 0; j < m; ++j) {
    Monster* ally = Board().MonsterInSlot(j);
    if (ally == nullptr || ally->downState) continue;
    ally->MonsterEnhanceRcv(1, t);
    if (shield) ally->MonsterEnhanceRcv_Shield();
    co_await engine::NextFrame();
  }
}

}  // namespace cardfort
