// Hyena: a few hard bites near; its dodge lives in the damage intake.
#include "battle/units/long_math.h"
#include "battle/units/monster.h"
#include "engine/engine.h"

namespace cardfort {

void Monster::MonATK_01_N() { Launch(Coroutine_01_N()); }

engine::Step Monster::Coroutine_01_N() {
  engine::Step strikes = MultiStrike(Record().attackSuu, 0.2f);
  co_await strikes;
}

}  // namespace cardfort
