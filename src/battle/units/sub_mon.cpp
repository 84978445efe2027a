/*
 * Runs a sub-monster's attack loop. Update looks for an enemy in range and starts Attack_F, which
 * schedules the end of the charge and the end of the cooldown and starts one of three volley
 * coroutines beside them. attackWaitBool keeps Update from attacking again until the cooldown
 * ends. The volleys draw shots from pools that grow on need, and take their power and counts from
 * the kind's database record, which StatusCheck also reads to refresh the cooldown and gauge.
 */
#include "battle/units/sub_mon.h"

#include <algorithm>
#include <cmath>

#include "battle/units/ballet.h"
#include "battle/units/battle_physics.h"
#include "battle/units/enemy.h"
#include "battle/units/long_math.h"
#include "battle/units/monster.h"
#include "battle/units/slot_gauges.h"
#include "battle/units/unit_board.h"
#include "battle/units/unit_figure.h"
#include "battle/units/unit_templates.h"
#include "engine/animator.h"
#include "engine/engine.h"
#include "engine/ui/image.h"

namespace cardfort {

namespace {
// The kinds that get a volley coroutine of their own in Attack_F; the others share
// Coroutine_Ballet.
constexpr int kLuckyCat = 4, kBeamEye = 11;
constexpr engine::Vec2 kShotsWait{100, -100};
}  // namespace

SubMon::SubMon(engine::Assets& assets, const SubMonTemplate& look, int unitRank)
    : Node("SubMon"),
      num(look.num),
      rank(unitRank),
      start_x(look.start_x),
      start_y(look.start_y),
      badType(look.badType),
      eyeRadius_F(look.eyeRadius_F),
      attackBeforeWait(look.attackBeforeWait),
      attackWait(look.attackWait),
      attackAfterWait(look.attackAfterWait),
      chargeBool(look.chargeBool),
      chargePositionBool(look.chargePositionBool),
      chargeObjNoneBool(look.chargeObjNoneBool),
      chargeAnimBool(look.chargeAnimBool),
      attackAnimBool(look.attackAnimBool),
      chargePosition(look.chargePosition),
      voiceNumBOX(look.voiceNumBOX),
      buffBoolBOX(look.buffBoolBOX),
      targetLayer(BattleLayer::Mask(BattleLayer::Enemy)),
      assets_(assets),
      look_(look) {
  layer = BattleLayer::SubMon;
  auto& picture = Add<engine::Image>(assets, SubMonPictureFor(num, unitRank));
  picture.preserveAspect = true;
  picture.size = {look.height, look.height};
  // Raised by half its height so that the node's position lies at the feet: a height of 1 puts the
  // picture's centre at 0.5.
  picture.position = {0, look.height * 0.5f};
  picture_ = &picture;
  animator_ = &Add<engine::Animator>();
  BuildMonsterClips(*animator_, picture, look.height);
}

// Returns the shared entry itself, even from a const method, so writes such as the soundSuu reset
// change the database.
SubMonDB& SubMon::Record() const { return GM::ins->db.subMD[static_cast<std::size_t>(num)]; }

void SubMon::Start() {
  MaxPowerCheck();
  // The charge effect hangs on the parent, so there must be one by now; the null test on
  // attackChargeObj keeps a repeated Start from adding a second.
  if (chargeBool && !chargeObjNoneBool && attackChargeObj == nullptr && Parent() != nullptr) {
    auto& charge = Parent()->Add<Effect>(assets_, ChargePictureFor(look_.attackChargePrefab), 0.8f);
    charge.order = 520;
    charge.SetActive(false);
    attackChargeObj = &charge;
  }
}

void SubMon::MaxPowerCheck() { power = std::max<std::int64_t>(0, Record().monPower_F); }

void SubMon::SliderGet(SlotGauges& gauges) {
  attackSliderObj = &gauges;
  SliderSet();
}

void SubMon::SliderSet() {
  if (attackSliderObj == nullptr) return;
  attackSliderObj->SetPosition({position.x, position.y - 0.6f});
  attackSliderObj->FollowDepth(order);
}

void SubMon::StatusCheck() {
  // A cooldown already running keeps its length, since Attack_F fixed its end when the attack
  // began; the new value counts from the next attack.
  attackAfterWait = Record().attackSpeed;
  if (attackSliderObj != nullptr) attackSliderObj->SetLevel(Record().battleLevel);
  MaxPowerCheck();
}

void SubMon::ShowGauge() {
  // Shows the share of the cooldown that has passed, 1.5 of 3 seconds as half. A cooldown of 0
  // counts as full, which avoids dividing by it.
  if (attackSliderObj != nullptr && attackSliderObj->attackSlider != nullptr)
    attackSliderObj->attackSlider->SetValue(attackAfterWait > 0 ? attackWaitTime / attackAfterWait : 1);
}

void SubMon::Update(float /*dt*/) {
  if (Board().BattleAwakeTime()) return;
  if (attackWaitBool) {
    attackWaitTime += Board().BMDelta();
    ShowGauge();
    return;
  }
  target = nullptr;
  std::vector<Collider*> found = BattlePhysics::ins->CircleCast(position, eyeRadius_F, targetLayer);
  if (found.empty()) return;
  target = &found.front()->Owner();
  // Set before the attack starts, so the next Update only counts time; AttackWaitFinish clears it.
  attackWaitBool = true;
  Attack_F();
}

engine::Vec2 SubMon::ChargePoint() const {
  return position + (chargePositionBool ? chargePosition : engine::Vec2{start_x, start_y});
}

void SubMon::Attack_F() {
  if (chargeAnimBool) animator_->SetTrigger("charge");
  engine::Engine& engine = *GetEngine();
  engine::Scheduler& steps = engine.Steps();
  const engine::FrameTime& time = engine.Time();
  // The speed buff cuts the cooldown by a tenth, 3 seconds to 2.7. It is read only here, so a
  // change during the cooldown waits for the next attack.
  float w = buffBoolBOX[1] ? 0.9f * attackAfterWait : attackAfterWait;
  // The time taken back comes off the cooldown, and the gauge starts that far along.
  const double back = cycle_.Begin(time.frame, time.scaledTime, w);
  // Counted from the cycle's start, not from now: with a start of 9.95, a charge of 0.4 and a
  // cooldown of 3, the end is 13.35, which is 3.35 seconds away if now is 10.
  const double due = cycle_.Start() + attackBeforeWait + w;
  // AttackWaitStart zeroes attackWaitTime, so the time taken back has to be written after it.
  steps.Invoke(*this, attackBeforeWait, engine::Clock::Scaled, [this, back] {
    AttackWaitStart();
    attackWaitTime = static_cast<float>(back);
    ShowGauge();
  });
  // Released is given the planned end, not the time of the frame that happens to run this.
  steps.Invoke(*this, due - time.scaledTime, engine::Clock::Scaled, [this, due] {
    AttackWaitFinish();
    if (engine::Engine* e = GetEngine()) cycle_.Released(e->Time().frame, due);
  });
  if (chargeBool && !chargeObjNoneBool && attackChargeObj != nullptr)
    static_cast<Effect*>(attackChargeObj)->Hold(ChargePoint());
  Record().soundSuu = 0;
  if (num == kLuckyCat) {
    steps.Start(*this, Coroutine_Ballet_04());
  } else if (num == kBeamEye) {
    steps.Start(*this, Coroutine_Beam_11());
  } else {
    steps.Start(*this, Coroutine_Ballet());
  }
}

void SubMon::AttackWaitStart() {
  attackWaitTime = 0;
  ShowGauge();
  if (chargeBool && !chargeObjNoneBool && attackChargeObj != nullptr) attackChargeObj->SetActive(false);
  if (attackAnimBool) animator_->SetTrigger("attack");
}

// Reopens Update's search and fills the gauge, which under the speed buff has only counted to
// about nine tenths.
void SubMon::AttackWaitFinish() {
  attackWaitBool = false;
  if (attackSliderObj != nullptr && attackSliderObj->attackSlider != nullptr)
    attackSliderObj->attackSlider->SetValue(1);
}

void SubMon::GrowPool(std::vector<Ballet*>& pool, std::size_t count, engine::Vec2 at,
                      const std::string& shot) {
  while (pool.size() < count && Parent() != nullptr) {
    auto& ballet = Parent()->Add<Ballet>(assets_, ShotTemplateFor(shot));
    ballet.position = at;
    ballet.SetActive(false);
    pool.push_back(&ballet);
  }
}

// Works like the monsters' version: a volley of n shots starts at n, the next at 0, which is why
// the pools are grown to twice the volley.
int SubMon::TakePoolHalf(int count) {
  if (attackSetNum <= 0) {
    attackSetNum = 1;
    return count;
  }
  attackSetNum = 0;
  return 0;
}

// Coroutines call this once at their start, so a buff that ends in mid-volley does not weaken the
// later shots. With the buff, 100 becomes 150.
std::int64_t SubMon::VolleyPower() const {
  std::int64_t p = Record().monPower_F;
  if (buffBoolBOX[0]) p = RoundToLong(static_cast<double>(p) * 1.5);
  return p;
}

// The namespace prefix is needed: without it the call would find this member again and never end.
float SubMon::FanAngle(float dx, int j) { return cardfort::FanAngle(dx, j); }

engine::Vec2 SubMon::NearEnemyFind() {
  Enemy* best = nullptr;
  float bestDistance = 1000;
  for (Enemy* enemy : Monster::EnemiesOnField()) {
    engine::Vec2 d = enemy->position - position;
    float distance = std::hypot(d.x, d.y);
    if (distance < bestDistance) best = enemy, bestDistance = distance;
  }
  // With nobody nearer than 1000 units the last closeEnemy stays and is still aimed at; the zero
  // vector comes back only when there is none.
  if (best != nullptr) closeEnemy = best;
  return closeEnemy != nullptr ? closeEnemy->position - position : engine::Vec2{0, 0};
}

void SubMon::FindCircleAll(engine::Vec2 centre, float radius, std::uint32_t mask) {
  targets_collider.clear();
  for (Collider* c : BattlePhysics::ins->OverlapCircle(centre, radius, mask)) {
    // Colliders whose owner is not an Enemy are dropped by the cast.
    if (auto* enemy = dynamic_cast<Enemy*>(&c->Owner())) targets_collider.push_back(enemy);
  }
}

engine::Step SubMon::Coroutine_Ballet() {
  std::int64_t p = VolleyPower();
  const SubMonDB& record = Record();
  float v = record.monBadValue;
  // Copied before the wait, so a record that changes during it cannot move the shot indexes past
  // the pool grown here.
  int a = record.attackSuu, c = record.cycleSuu, n = c * a;
  GrowPool(balletList, static_cast<std::size_t>(2 * n), kShotsWait, look_.balletPrefab);
  co_await engine::Seconds(attackBeforeWait + attackWait);
  int base = TakePoolHalf(n);
  for (int i = 0; i < c; ++i) {
    engine::Vec2 origin = position + engine::Vec2{start_x, start_y};
    engine::Vec2 d = NearEnemyFind();
    if (closeEnemy != nullptr) {
      for (int j = 0; j < a; ++j) {
        // With a 3, c 2 and base 6, the last shot of the second round is 6 + 3 + 2 = 11, the end
        // of a pool of 12.
        Ballet& shot = *balletList[static_cast<std::size_t>(base + i * a + j)];
        shot.SetActive(true);
        shot.Ballet_SubMon(p, badType, v, origin, d, FanAngle(d.x, j));
      }
    }
    co_await engine::Seconds(0.5);
  }
  co_await engine::NextFrame();
}

engine::Step SubMon::Coroutine_Ballet_04() {
  std::int64_t p = VolleyPower();
  const SubMonDB& record = Record();
  float v = record.monBadValue;
  int a = record.attackSuu;
  int c = RandomFrom1(7);
  int n = c * a;
  GrowPool(balletList, static_cast<std::size_t>(2 * n), kShotsWait, look_.balletPrefab);
  GrowPool(balletList_2, static_cast<std::size_t>(2 * a), kShotsWait, look_.effectPrefab_M);
  co_await engine::Seconds(attackBeforeWait);
  int base = TakePoolHalf(n);
  // The voice follows the number of rounds; entry 0 is left to MonsterWinVoice, and the cap keeps
  // the index inside the eight entries.
  Board().PlaySE2_MonsterAction(voiceNumBOX[static_cast<std::size_t>(std::min(c, 7))]);
  for (int i = 0; i < c; ++i) {
    engine::Vec2 origin = position + engine::Vec2{start_x, start_y};
    engine::Vec2 d = NearEnemyFind();
    if (closeEnemy != nullptr) {
      for (int j = 0; j < a; ++j) {
        // Only a draw of seven rounds gets here: its last round fires from the second pool at
        // triple power.
        bool big = i == 6;
        // TakePoolHalf has just set attackSetNum, so it also picks the half here: with a at 2,
        // shots 2 and 3 when it is 1, otherwise 0 and 1.
        Ballet& shot = big ? *balletList_2[static_cast<std::size_t>(attackSetNum * a + j)]
                           : *balletList[static_cast<std::size_t>(base + i * a + j)];
        shot.SetActive(true);
        shot.Ballet_SubMon(big ? 3 * p : p, badType, v, origin, d, FanAngle(d.x, j));
      }
    }
    co_await engine::Seconds(c == 7 ? 0.2 : 0.1);
  }
  co_await engine::NextFrame();
}

engine::Step SubMon::Coroutine_Beam_11() {
  std::int64_t p = VolleyPower();
  int n = Record().cycleSuu;
  GrowPool(balletList, static_cast<std::size_t>(n), {0, -211}, look_.balletPrefab);
  co_await engine::Seconds(attackBeforeWait + attackWait);
  for (int i = 0; i < n; ++i) {
    // Searched anew for each beam, so each one picks at random among the enemies in range at that
    // moment.
    FindCircleAll(position, eyeRadius_F, targetLayer);
    if (!targets_collider.empty()) {
      Enemy* enemy =
          targets_collider[static_cast<std::size_t>(RandomBelow(static_cast<int>(targets_collider.size())))];
      Ballet& beam = *balletList[static_cast<std::size_t>(i)];
      beam.SetActive(true);
      beam.Ballet_SubMon_11_Beam(p, position, enemy->position - position);
    }
    co_await engine::Seconds(0.2);
  }
  // The loop's last pause has already spent 0.2 seconds: with magUnique2 at 3 this waits 4.8, and
  // the finish comes 5 seconds after the last round.
  co_await engine::Seconds(std::max(0.0f, GM::ins->db.subMD[kBeamEye].magUnique2 + 2 - 0.2f));
  if (attackAnimBool) animator_->SetTrigger("finish");
  co_await engine::NextFrame();
}

void SubMon::MonsterWinVoice() {
  Board().PlaySE2_MonsterAction_Super(voiceNumBOX[0]);
  animator_->SetTrigger("Win");
}

void SubMon::MonsterEnhanceRcv(int type, float time) {
  // Only types 0 (power) and 1 (speed) have a flag in buffBoolBOX.
  if (downState || type < 0 || type > 1 || GetEngine() == nullptr) return;
  buffBoolBOX[static_cast<std::size_t>(type)] = true;
  GetEngine()->Steps().Start(*this, BuffFinishCoroutine(type, time));
}

engine::Step SubMon::BuffFinishCoroutine(int type, float time) {
  // Runs down by battle time, and going down ends the buff early; either way the flag is cleared
  // below.
  while (time > 0 && !downState) {
    float dt = Board().BMDelta();
    time -= dt;
    co_await engine::Seconds(dt);
  }
  buffBoolBOX[static_cast<std::size_t>(type)] = false;
}

}  // namespace cardfort
