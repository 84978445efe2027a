// Ninja: a flurry of paralysing strikes near, chains of lightning that hop between enemies middle.
#include <algorithm>

#include "battle/units/enemy.h"
#include "battle/units/long_math.h"
#include "battle/units/m_bomb.h"
#include "battle/units/monster.h"
#include "battle/units/unit_board.h"
#include "battle/units/unit_figure.h"
#include "battle/units/unit_templates.h"
#include "engine/engine.h"

namespace cardfort {

namespace {
// Runs a quick series of strikes on enemies gathered once, and chains that jump from enemy to
// enemy. For the chains, Coroutine_08_M first fills the pools it needs, then launches one
// AttackController_08 per chain. Each controller walks its own block of pool indexes and strikes
// through ChainStrike, so the chains of one run do not take each other's effects or bombs. From
// level 21 both attacks add a weaker second hit.
constexpr int kEventStrikeClip = 18;
constexpr engine::Vec2 kMarkerParked{0, -185};
}  // namespace

void Monster::MonATK_08_N() { Launch(Coroutine_08_N()); }
void Monster::MonATK_08_M() { Launch(Coroutine_08_M()); }

void Monster::NinjaStrikeSound() {
  if (GM::ins->eventBool[DateEvent::HappyNewMonth]) {
    AttackSoundPlayCheck_HNM(kEventStrikeClip);
  } else {
    AttackSoundPlayCheck(voiceNumBOX[2]);
  }
}

engine::Step Monster::Coroutine_08_N() {
  std::int64_t power = SkillPower(Slot::N);
  const MonsterDB& record = Record();
  bool extra = record.monLevel > 20;
  // Integer halving: attackSuu 3 and penetrateSuu 5 give 7 strikes.
  int n = record.attackSuu * record.penetrateSuu / 2;
  GrowEffects(effectObjList_N, static_cast<std::size_t>(n), {0, -180}, false);
  if (extra) GrowEffects(effectObjList_M, static_cast<std::size_t>(n), {0, -181}, true);
  std::vector<Enemy*> gathered = FindCircleAll_ColliderArray(position, eyeRadius_N, targetLayer);
  targets_collider = gathered;
  if (gathered.empty()) co_return;
  std::vector<Enemy*> struck;
  co_await engine::Seconds(attackBeforeWait);
  for (int i = 0; i < n; ++i) {
    Enemy* enemy = RandomOf(gathered);
    // Only the first strike on an enemy carries paralysis of 0.5; later picks of the same enemy
    // pass 0, and the extra hit below reuses the value.
    bool first = std::find(struck.begin(), struck.end(), enemy) == struck.end();
    if (first) struck.push_back(enemy);
    float v = first ? 0.5f : 0;
    int dx = RandomBetween(-3, 3), dy = RandomBetween(-3, 3);
    Hit(*enemy, power, BadStatus::Paralysis, v, Attribute::None);
    effectObjList_N[static_cast<std::size_t>(i)]->FireAt(enemy->position +
                                                         engine::Vec2{dx / 10.0f, 0.4f + dy / 10.0f});
    NinjaStrikeSound();
    co_await engine::Seconds(0.02);
    if (extra) {
      dx = RandomBetween(-2, 2), dy = RandomBetween(-2, 2);
      Hit(*enemy, RoundToLong(static_cast<double>(power) * 0.8), BadStatus::Paralysis, v, Attribute::None);
      effectObjList_M[static_cast<std::size_t>(i)]->FireAt(enemy->position +
                                                           engine::Vec2{dx / 10.0f, 0.4f + dy / 10.0f});
    }
    co_await engine::Seconds(0.01);
  }
}

engine::Step Monster::Coroutine_08_M() {
  const MonsterDB& record = Record();
  int a = record.attackSuu, h = record.penetrateSuu, n = a * h;
  bool special = specialBool;
  bool extra = record.monLevel > 20;
  // Creation is spread over frames: eleven objects in the first, then ten a frame.
  int made = 0;
  // One counter spans all four loops, so the limit covers the whole build-up and not each pool by
  // itself. It turns true at 11, 21, 31 and so on.
  auto pace = [&made]() { return ++made == 11 || (made > 11 && (made - 11) % 10 == 0); };
  // The size is read again after each pause, so objects that an overlapping run added meanwhile
  // are counted and not made twice.
  while (effectObjList_N.size() < static_cast<std::size_t>(n)) {
    GrowEffects(effectObjList_N, effectObjList_N.size() + 1, {0, -180}, false);
    if (pace()) co_await engine::Seconds(Board().BMDelta());
  }
  while (extra && effectObjList_M.size() < static_cast<std::size_t>(n)) {
    GrowEffects(effectObjList_M, effectObjList_M.size() + 1, {0, -181}, true);
    if (pace()) co_await engine::Seconds(Board().BMDelta());
  }
  // Without a parent nothing can be added and the size would never grow, so the loop must end
  // there.
  while (boltMarkers.size() < static_cast<std::size_t>(a) && Parent() != nullptr) {
    auto& marker = Parent()->Add<Effect>(assets_, EffectPictureFor(look_.balletPrefab), 0.6f);
    marker.position = {0, -182};
    marker.order = 510;
    boltMarkers.push_back(&marker);
    if (pace()) co_await engine::Seconds(Board().BMDelta());
  }
  while (special && bombScriptList.size() < static_cast<std::size_t>(n) && Parent() != nullptr) {
    auto& bomb = Parent()->Add<M_Bomb>(assets_, BlastTemplateFor(look_.bombPrefab));
    bomb.position = {0, -182};
    bomb.BombInit(8);
    bombScriptList.push_back(&bomb);
    if (pace()) co_await engine::Seconds(Board().BMDelta());
  }
  co_await engine::Seconds(attackBeforeWait);
  for (int c = 0; c < a; ++c) {
    Launch(AttackController_08(h, c, special, extra));
    co_await engine::Seconds(Board().BMDelta());
  }
}

// Lands one hit of a chain: effect, sound, damage, then the bomb on a special attack. An index
// beyond a pool drops only that effect or bomb; the damage still lands.
void Monster::ChainStrike(Enemy& target, engine::Vec2 at, std::size_t index, std::int64_t power, float w,
                          bool special) {
  if (index < effectObjList_N.size()) effectObjList_N[index]->FireAt(at + engine::Vec2{0, 0.4f});
  NinjaStrikeSound();
  Hit(target, power, BadStatus::Paralysis, w, Attribute::None);
  if (special && index < bombScriptList.size()) bombScriptList[index]->BombStart(at);
}

// Walks one chain, with i counting the steps spent out of penetrate. A new enemy costs one step, a
// repeat on the last one costs two. For a lone enemy that survives, penetrate 5 gives strikes at i
// 0, 1 and 3, with paralysis 0.5, 0.1 and 0.1.
engine::Step Monster::AttackController_08(int penetrate, int now, bool special, bool lv21over) {
  // Start of this chain's block: with penetrate 5, chain 2 owns indexes 10 to 14.
  std::size_t s = static_cast<std::size_t>(penetrate * now);
  std::int64_t power = SkillPower(Slot::F);
  float radius = eyeRadius_M;
  engine::Vec2 origin = position;
  Enemy* last = nullptr;
  std::vector<Enemy*> hit;
  engine::Node* marker = static_cast<std::size_t>(now) < boltMarkers.size()
                             ? boltMarkers[static_cast<std::size_t>(now)]
                             : nullptr;
  int i = 0;
  while (i < penetrate) {
    if (i >= 1) radius = 1.5f;
    std::vector<Enemy*> found = FindCircleAll_ColliderArray(origin, radius, targetLayer);
    Enemy* next = nullptr;
    // Draws may repeat, so their number is capped at the number found. An enemy not yet hit can be
    // missed: with two in range and one already hit, both draws may land on that one, and the
    // chain takes the repeat branch.
    for (std::size_t pick = 0; pick < found.size() && next == nullptr; ++pick) {
      Enemy* candidate = RandomOf(found);
      if (std::find(hit.begin(), hit.end(), candidate) == hit.end()) next = candidate;
    }
    engine::Vec2 at;
    float w;
    std::size_t index = s + static_cast<std::size_t>(i);
    if (next != nullptr) {
      float f = RandomFloat(0.3f, 0.7f);
      if (marker != nullptr) static_cast<Effect*>(marker)->Hold(origin + f * (next->position - origin));
      co_await engine::Seconds(0.1);
      // Read again after the pause, because the enemy may have moved since the marker was placed.
      at = next->position;
      if (marker != nullptr) static_cast<Effect*>(marker)->Hold(at);
      co_await engine::Seconds(0.1);
      w = 0.5f;
      hit.push_back(next);
      last = next;
      origin = at;
      i += 1;
    } else {
      if (last == nullptr) break;
      // A fallen target still uses up a step, which keeps the loop finite while the search repeats
      // from the same origin without a pause.
      if (last->hp < 0) {
        i += 1;
        continue;
      }
      at = last->position;
      if (marker != nullptr) static_cast<Effect*>(marker)->Hold(at);
      co_await engine::Seconds(0.1);
      w = 0.1f;
      origin = at;
      i += 2;
    }
    Enemy& target = *last;
    ChainStrike(target, at, index, power, w, special);
    if (lv21over) {
      co_await engine::NextFrame();
      int dx = RandomBetween(-2, 2), dy = RandomBetween(-2, 2);
      Hit(target, RoundToLong(static_cast<double>(power) * 0.8), BadStatus::Paralysis, w, Attribute::None);
      if (index < effectObjList_M.size())
        effectObjList_M[index]->FireAt(at + engine::Vec2{dx / 10.0f, 0.4f + dy / 10.0f});
    }
  }
  // The marker stays in boltMarkers and is put away, not destroyed, so that a later run can use
  // it.
  if (marker != nullptr) {
    marker->position = kMarkerParked;
    marker->SetActive(false);
  }
}

}  // namespace cardfort
