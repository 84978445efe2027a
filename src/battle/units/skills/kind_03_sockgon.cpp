// Sockgon: rings that grow around it, a big one and smaller ones beside it.
#include "battle/units/ballet.h"
#include "battle/units/long_math.h"
#include "battle/units/monster.h"
#include "engine/engine.h"

namespace cardfort {

void Monster::MonATK_03_M() { Launch(Coroutine_03_M()); }

engine::Step Monster::Coroutine_03_M() {
  std::int64_t power = SkillPower(Slot::F);
  const MonsterDB& record = Record();
  float r = eyeRadius_M * record.magUnique;
  int k = record.attackSuu, v = record.cycleSuu;
  GrowShots(static_cast<std::size_t>(k * v), {0, -100}, false);
  co_await engine::Seconds(attackBeforeWait);
  ReleaseSound(voiceNumBOX[2]);
  // A record with no rings (zero shots) has grown no pool and sends nothing.
  for (int c = 0; c < v && k > 0; ++c) {
    balletList[static_cast<std::size_t>(c * k)]->Ballet_03_M(power, position, r);
    co_await engine::Seconds(0.2);
    if (k >= 2) {
      std::int64_t half = CeilToLong(static_cast<double>(power) * 0.5);
      for (int j = 1; j < k; ++j) {
        engine::Vec2 offset{k == 2 ? 0.0f : (j % 2 == 1 ? -0.3f : 0.3f), -0.35f};
        balletList[static_cast<std::size_t>(j + k * c)]->Ballet_03_M(half, position + offset, r * 0.6f);
        co_await engine::NextFrame();
      }
    }
    co_await engine::Seconds(1);
  }
  co_await engine::NextFrame();
}

}  // namespace cardfort
