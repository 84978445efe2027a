// Servant: heals the most hurt allies near, lends its power to the strongest far.
#include <algorithm>

#include "battle/units/long_math.h"
#include "battle/units/monster.h"
#include "battle/units/unit_board.h"
#include "battle/units/unit_figure.h"
#include "engine/engine.h"

namespace cardfort {

void Monster::MonATK_04_N() { Launch(Coroutine_04_N()); }
void Monster::MonATK_04_M() { Launch(Coroutine_04_M()); }

engine::Step Monster::Coroutine_04_N() {
  const MonsterDB& record = Record();
  std::int64_t p = record.monPower_N;
  int h = static_cast<int>(RoundToLong(record.magUnique2));
  int n = record.attackSuu;
  GrowEffects(effectObjList_N, static_cast<std::size_t>(n), {0, -100}, false);
  // Each run keeps its own list of the allies it served, so an overlapping run cannot reset it.
  std::vector<int> served;
  finishEnemiesNum.clear();
  co_await engine::Seconds(attackBeforeWait);
  for (int i = 0; i < n; ++i) {
    targetMon = 0;
    float best = 1.0f;
    for (int j = 0; j < GM::ins->nowMonsterSuu; ++j) {
      Monster* ally = Board().MonsterInSlot(j);
      if (ally == nullptr || ally->downState || ally->hpMax <= 0) continue;
      if (std::find(served.begin(), served.end(), j) != served.end()) continue;
      float ratio = static_cast<float>(ally->hp) / static_cast<float>(ally->hpMax);
      if (ratio < best) targetMon = j, best = ratio;
    }
    // With no one left below full, the spare heal goes to slot 0.
    if (Monster* healed = Board().MonsterInSlot(targetMon)) {
      healed->MonsterHealRcv(p, h);
      effectObjList_N[static_cast<std::size_t>(i)]->FireAt(healed->Middle());
    }
    served.push_back(targetMon);
    finishEnemiesNum = served;
    co_await engine::NextFrame();
  }
}

engine::Step Monster::Coroutine_04_M() {
  const MonsterDB& record = Record();
  float t = record.addBadValue + uniqueValue;
  int n = record.attackSuu;
  Board().BuffValues()[0] = record.magUnique + 1;
  GrowBuffMarkers(0);
  std::vector<int> served;
  finishEnemiesNum.clear();
  co_await engine::Seconds(attackBeforeWait);
  ReleaseSound(-1);
  for (int i = 0; i < n; ++i) {
    targetMon = -1;
    std::int64_t best = 0;
    for (int j = 0; j < GM::ins->nowMonsterSuu; ++j) {
      Monster* ally = Board().MonsterInSlot(j);
      if (ally == nullptr || ally->downState || ally->num == 4) continue;
      if (std::find(served.begin(), served.end(), j) != served.end()) continue;
      if (ally->Record().sumDamage > best) targetMon = j, best = ally->Record().sumDamage;
    }
    Monster* buffed = targetMon >= 0 ? Board().MonsterInSlot(targetMon) : this;
    if (buffed != nullptr) buffed->MonsterEnhanceRcv(0, t);
    served.push_back(targetMon);
    finishEnemiesNum = served;
    co_await engine::NextFrame();
  }
}

// Gives every monster on the field the effect that shows buff `type` on it. A monster that joined after
// the pool grew gets its own, so a buff never finds it without one.
void Monster::GrowBuffMarkers(int type) {
  auto& pool = effectObjList_M;  // every buff type shows on the same markers
  std::size_t count = static_cast<std::size_t>(std::max(0, GM::ins->nowMonsterSuu));
  std::size_t before = pool.size();
  GrowEffects(pool, count, {0, -100}, true);
  for (std::size_t k = 0; k < count; ++k) {
    Monster* ally = Board().MonsterInSlot(static_cast<int>(k));
    if (ally == nullptr) continue;
    auto index = static_cast<std::size_t>(type);
    if (k >= before || ally->buffUpObjBOX[index] == nullptr) {
      pool[k]->MakeAura(type == 0 ? kPowerAura : kSpeedAura);
      ally->buffUpObjBOX[index] = pool[k];
      pool[k]->SetActive(false);
    }
  }
}

}  // namespace cardfort
