/*
 * Drives one ally monster through its battle states: held by the aura, down, cooling down, or
 * looking for a target. Update checks these in that order each frame and, when free, tries the
 * near, middle and far slots until one sets target. Detect then passes to Attack, which schedules
 * the cooldown's end and calls the kind's skill from the slot's table. Hits, heals and buffs
 * arrive from outside between frames and change the same flags. Base values come from the kind's
 * record, and StatusCheck must run after that record changes.
 */
#include "battle/units/monster.h"

#include <cmath>

#include "battle/units/ballet.h"
#include "battle/units/battle_physics.h"
#include "battle/units/enemy.h"
#include "battle/units/long_math.h"
#include "battle/units/m_bomb.h"
#include "battle/units/slot_gauges.h"
#include "battle/units/unit_board.h"
#include "battle/units/unit_figure.h"
#include "battle/units/unit_templates.h"
#include "engine/animator.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/ui/image.h"

namespace cardfort {

namespace {
constexpr int kSupportHeal = 4, kSupportSpeed = 9;
constexpr int kHyena = 1, kDragon = 11, kEleCatFish = 7;
constexpr int kShieldSound = 43;
constexpr float kRevivalFromAura = 40;
bool IsSupport(int kind) { return kind == kSupportHeal || kind == kSupportSpeed; }
}  // namespace

Monster::Monster(engine::Assets& assets, const MonsterTemplate& look, int unitRank)
    : Node("Monster"),
      num(look.num),
      rank(unitRank),
      eyeRadius_N(look.eyeRadius_N),
      eyeRadius_M(look.eyeRadius_M),
      eyeRadius_F(look.eyeRadius_F),
      attackBool_N(look.attackBool_N),
      attackBool_M(look.attackBool_M),
      attackBool_F(look.attackBool_F),
      attackBeforeWait(look.attackBeforeWait),
      attackAfterWait(look.attackAfterWait),
      uniqueValue(look.uniqueValue),
      voiceNumBOX(look.voiceNumBOX),
      hakiRcvMag(look.hakiRcvMag),
      targetLayer(BattleLayer::Mask(BattleLayer::Enemy)),
      assets_(assets),
      look_(look) {
  tag = "Monster";
  layer = BattleLayer::MonsterUp;
  // The figure stands a little below the unit's place, so that its gauges sit right under its feet.
  auto& stand = Add<engine::Node>("Figure");
  stand.position = {0, -kFeetBelow};
  auto& picture = stand.Add<engine::Image>(assets, MonsterPictureFor(num, unitRank));
  picture.preserveAspect = true;
  picture.size = {look.height, look.height};
  picture.position = {0, look.height * 0.5f};
  picture_ = &picture;
  animator_ = &Add<engine::Animator>();
  BuildMonsterClips(*animator_, picture, look.height);
  // The body circle is centred at 0.4 of the figure's height above its feet: for height 2 that is
  // 0.8 - 0.4 = 0.4 above the unit's position.
  collider_ = std::make_unique<Collider>(
      *this, engine::Circle{look.bodyRadius, {0, look.height * 0.4f - kFeetBelow}});
}

Monster::~Monster() = default;

// One record serves all units with the same num, so its sound count is shared between them. num
// must be a valid index.
MonsterDB& Monster::Record() const { return GM::ins->db.MD[static_cast<std::size_t>(num)]; }

void Monster::Start() {
  // StatusCheck may have run the setup before the engine calls Start. A second pass would add the
  // range bonus again and refill the HP.
  if (setUp_) return;
  setUp_ = true;
  DelegateSet();
  buffTimeBOX = {0, 0};
  MonsterStatusSet();
}

void Monster::DelegateSet() {
  AttackBOX_N = {&Monster::MonATK_00_N, &Monster::MonATK_01_N, &Monster::MonATK_02_N, &Monster::MonATK_03_N,
                 &Monster::MonATK_04_N, &Monster::MonATK_05_N, &Monster::MonATK_06_N, &Monster::MonATK_07_N,
                 &Monster::MonATK_08_N, &Monster::MonATK_09_N, &Monster::MonATK_10_N, &Monster::MonATK_11_N};
  AttackBOX_M = {&Monster::MonATK_00_M, &Monster::MonATK_01_M, &Monster::MonATK_02_M, &Monster::MonATK_03_M,
                 &Monster::MonATK_04_M, &Monster::MonATK_05_M, &Monster::MonATK_06_M, &Monster::MonATK_07_M,
                 &Monster::MonATK_08_M, &Monster::MonATK_09_M, &Monster::MonATK_10_M, &Monster::MonATK_11_M};
  AttackBOX_F = {&Monster::MonATK_00_F, &Monster::MonATK_01_F, &Monster::MonATK_02_F, &Monster::MonATK_03_F,
                 &Monster::MonATK_04_F, &Monster::MonATK_05_F, &Monster::MonATK_06_F, &Monster::MonATK_07_F,
                 &Monster::MonATK_08_F, &Monster::MonATK_09_F, &Monster::MonATK_10_F, &Monster::MonATK_11_F};
}

void Monster::MonsterStatusSet() {
  const MonsterDB& record = Record();
  rebornTime = record.rebornSpeed;
  hpMaxBefore = hpMax = hp = record.monHP;
  AddRangeCheck();
}

// Adds to the current radius instead of setting it, so it must run exactly once per unit.
void Monster::AddRangeCheck() {
  if (num == kHyena) eyeRadius_N += Record().addRange;
  if (num == kDragon) eyeRadius_F += Record().addRange;
}

void Monster::SliderGet(SlotGauges& gauges) {
  hpSliderObj = &gauges;
  SliderSet();
}

// Call again after the unit moves or its order changes; the gauges are placed here and do not
// follow by themselves.
void Monster::SliderSet() {
  if (hpSliderObj == nullptr) return;
  hpSliderObj->SetPosition({position.x, position.y - 0.6f});
  hpSliderObj->FollowDepth(order);
}

void Monster::ShowHp() {
  if (hpSliderObj != nullptr && hpSliderObj->hpSlider != nullptr)
    hpSliderObj->hpSlider->SetValue(hpMax > 0 ? static_cast<float>(hp) / static_cast<float>(hpMax) : 0);
}

// Carries the damage taken over to the new maximum: at 60 of 100 HP, a record now saying 150 gives
// 60 + 150 - 100 = 110 of 150.
void Monster::StatusCheck() {
  if (!setUp_) Start();
  const MonsterDB& record = Record();
  hp = hp + record.monHP - hpMaxBefore;
  hpMax = hpMaxBefore = record.monHP;
  ShowHp();
  attackAfterWait = record.attackSpeed;
  rebornTime = record.rebornSpeed;
  if (hpSliderObj != nullptr) hpSliderObj->SetLevel(record.battleLevel);
}

void Monster::Update(float /*dt*/) {
  if (Board().BattleAwakeTime()) return;
  float delta = Board().BMDelta();
  // A hold that runs out within this frame leaves the rest of the frame to act in.
  if (hakiTime > 0) {
    hakiTime -= delta;
    if (hakiTime > 0) return;
  }
  // While the unit is down its HP bar shows revival progress instead of health. The return leaves
  // searching for a target to the next frame.
  if (downState) {
    downTime += delta;
    if (hpSliderObj != nullptr && hpSliderObj->hpSlider != nullptr)
      hpSliderObj->hpSlider->SetValue(rebornTime > 0 ? downTime / rebornTime : 1);
    if (downTime >= rebornTime) {
      DownStateOff();
      downTime = 0;
    }
    return;
  }
  // This counter only fills the attack gauge; attackWaitBool itself is cleared by the timed call
  // made in Attack.
  if (attackWaitBool) {
    float step = delta;
    if (buffBoolBOX[1]) step *= Board().BuffValues()[1];
    attackWaitTime += step;
    if (hpSliderObj != nullptr && hpSliderObj->attackSlider != nullptr)
      hpSliderObj->attackSlider->SetValue(attackAfterWait > 0 ? attackWaitTime / attackAfterWait : 1);
    return;
  }
  // The order sets the priority: a slot is searched only if those before it left target null, so
  // at most one skill is released per frame.
  target = nullptr;
  if (attackBool_N) Detect(Slot::N);
  if (attackBool_M && target == nullptr) Detect(Slot::M);
  if (attackBool_F && target == nullptr) Detect(Slot::F);
}

// Finds the standing ally with the lowest HP ratio and leaves its slot in targetMon. With allies
// at 80/100 and 30/60, the second wins with 0.5. The strict comparison keeps the lower slot on a
// tie, and returns false when nobody is below full health, with targetMon left at 0.
bool Monster::SupportPicksHurtAlly() {
  targetMon = 0;
  float best = 1.0f;
  for (int i = 0; i < GM::ins->nowMonsterSuu; ++i) {
    Monster* ally = Board().MonsterInSlot(i);
    if (ally == nullptr || ally->downState || ally->hpMax <= 0) continue;
    float ratio = static_cast<float>(ally->hp) / static_cast<float>(ally->hpMax);
    if (ratio < best) targetMon = i, best = ratio;
  }
  return best < 1;
}

void Monster::Detect(Slot slot) {
  // Support kinds search for no enemy. Their near slot fires only when an ally is hurt, while the
  // other slots fire whenever they are reached. Setting target to the unit itself stops Update
  // from trying further slots.
  if (IsSupport(num)) {
    if (slot != Slot::N || SupportPicksHurtAlly()) {
      target = this;
      attackWaitBool = true;
      Attack(slot);
    } else {
      target = nullptr;
    }
    return;
  }
  float radius = slot == Slot::N ? eyeRadius_N : slot == Slot::M ? eyeRadius_M : eyeRadius_F;
  std::vector<Collider*> found = BattlePhysics::ins->CircleCast(position, radius, targetLayer);
  if (found.empty()) {
    target = nullptr;
    return;
  }
  target = &found.front()->Owner();
  attackWaitBool = true;
  // A new volley gets a fresh sound allowance; without this reset the capped sounds of the kind
  // would fall silent after the first few.
  Record().soundSuu = 0;
  Attack(slot);
}

// Needs the unit to be in an engine, since the scheduler and clock come from it. Both timed calls
// are tied to this attack: the first restarts the gauge after the wind-up, the second ends the
// cooldown.
void Monster::Attack(Slot slot) {
  engine::Engine& engine = *GetEngine();
  engine::Scheduler& steps = engine.Steps();
  const engine::FrameTime& time = engine.Time();
  // The time taken back comes off the cooldown, and the gauge starts that far along.
  const double back = cycle_.Begin(time.frame, time.scaledTime, attackAfterWait);
  // The end is counted from the cycle's start, not from the current frame, so frame lateness
  // doesn't add up. With a start of 10.0, wind-up 0.3 and cooldown 2, it is due at 12.3; if the
  // frame is at 10.02, the delay passed below is 2.28.
  const double due = cycle_.Start() + attackBeforeWait + attackAfterWait;
  steps.Invoke(*this, attackBeforeWait, engine::Clock::Scaled, [this, back] {
    attackWaitTime = static_cast<float>(back);
    if (hpSliderObj != nullptr && hpSliderObj->attackSlider != nullptr)
      hpSliderObj->attackSlider->SetValue(attackAfterWait > 0 ? attackWaitTime / attackAfterWait : 0);
  });
  steps.Invoke(*this, due - time.scaledTime, engine::Clock::Scaled, [this, due] {
    attackWaitBool = false;
    if (hpSliderObj != nullptr && hpSliderObj->attackSlider != nullptr)
      hpSliderObj->attackSlider->SetValue(1);
    if (engine::Engine* e = GetEngine()) cycle_.Released(e->Time().frame, due);
  });
  // num indexes tables of kKinds entries, so it must lie in 0 to 11.
  const auto& table = slot == Slot::N ? AttackBOX_N : slot == Slot::M ? AttackBOX_M : AttackBOX_F;
  (this->*table[static_cast<std::size_t>(num)])();
  animator_->SetTrigger(slot == Slot::N ? "ATK_N" : slot == Slot::M ? "ATK_M" : "ATK_F");
}

void Monster::Launch(engine::Step step) {
  if (GetEngine() != nullptr) GetEngine()->Steps().Start(*this, std::move(step));
}

// Shifts the number 0.3 from the figure's middle towards the attacker. If both stand on the same
// spot there is no direction, and the guard avoids dividing by zero.
engine::Vec2 Monster::NumberPosition(engine::Vec2 attacker) const {
  engine::Vec2 d = attacker - position;
  float length = std::hypot(d.x, d.y);
  d = length > 1e-5f ? d / length : engine::Vec2{0, 0};
  return Middle() + d * 0.3f;
}

// The checks run in a fixed order: a down unit ignores the hit, a dodge comes before the shield
// and so doesn't use it up, and only then is HP lost.
void Monster::MonsterDamageRcv(std::int64_t damage, engine::Vec2 attacker) {
  if (downState) return;
  engine::Vec2 at = NumberPosition(attacker);
  // The draw is 0 to 99 inclusive, so magUnique 0.2 dodges on 0 to 19, a 20 percent chance.
  if (num == kHyena && GM::ins->db.MD[kHyena].magUnique * 100 > static_cast<float>(RandomBetween(0, 99))) {
    Avoid();
    Board().DamageOnBM_Mon_Miss(at);
    return;
  }
  if (buffBoolBOX[2]) {
    Board().PlaySE2_MonsterAction(kShieldSound);
    // The shield absorbs one whole hit of any size and is then gone.
    MonsterEnhanceRcv_ShieldOff();
    Board().DamageOnBM_Mon_Shield(at);
    return;
  }
  Board().DamageOnBM_Mon(damage, at);
  if (hpSliderObj != nullptr) hpSliderObj->StartShake(0.5f, 100, 0.2f);
  hp -= damage;
  ShowHp();
  // HP may fall below zero here; revival sets it back to hpMax. The return skips the red flash and
  // the counter pulse below.
  if (hp <= 0) {
    DownStateOn();
    return;
  }
  Launch(DamageOn());
  if (num == kEleCatFish) AtkRcv_07();
}

void Monster::Avoid() {
  Board().PlaySE2_MonsterAction(voiceNumBOX[3]);
  animator_->SetTrigger("Avoid");
}

void Monster::SetBodyColour(engine::Color colour) { picture_->tint = colour; }

engine::Step Monster::DamageOn() {
  SetBodyColour({1, 0, 0, 1});
  animator_->SetTrigger("Hit");
  co_await engine::Seconds(0.3);
  SetBodyColour({1, 1, 1, 1});
}

void Monster::DownStateOn() {
  if (downState) return;
  downState = true;
  // A deadly hit returns before the pulse in MonsterDamageRcv, so it is released from here
  // instead.
  if (num == kEleCatFish) AtkRcv_07();
  layer = BattleLayer::Down;
  SetBodyColour({0, 0, 0, 1});
  animator_->SetTrigger("Down");
  Board().PlaySE2_MonsterAction_Super(voiceNumBOX[0]);
  if (hpSliderObj != nullptr && hpSliderObj->hpSlider != nullptr) hpSliderObj->hpSlider->fill = {1, 1, 1, 1};
  // A flash from a hit up to 0.3 s earlier can still turn the figure white after it went down.
  // This repaint restores the black, unless the unit has revived by then.
  GetEngine()->Steps().Invoke(*this, 1, engine::Clock::Scaled, [this] {
    if (downState) SetBodyColour({0, 0, 0, 1});
  });
}

void Monster::DownStateOff() {
  layer = BattleLayer::MonsterUp;
  downState = false;
  hp = hpMax;
  SetBodyColour({1, 1, 1, 1});
  animator_->SetTrigger("Revive");
  if (hpSliderObj != nullptr && hpSliderObj->hpSlider != nullptr) {
    // The bar was turned white for the revival count, so it needs its health colour back before it
    // shows HP again.
    hpSliderObj->hpSlider->fill = kHpGreen;
    ShowHp();
  }
}

void Monster::MonsterHealRcv(std::int64_t power, int percent) {
  if (downState) return;
  // Percent of the maximum plus a flat amount: hpMax 200, percent 10 and power 5 give 25. The
  // number shown is this full amount, even when the cap lets less through: from 190 HP the unit
  // ends at 200.
  std::int64_t points =
      RoundToLong(static_cast<double>(static_cast<float>(percent) / 100.0f) * static_cast<double>(hpMax) +
                  static_cast<double>(power));
  const float a = static_cast<float>(RandomBetween(-3, 3)) / 10.0f;
  const float b = static_cast<float>(RandomBetween(-3, 3)) / 10.0f;
  engine::Vec2 at = Middle() + engine::Vec2{a, b};
  Board().DamageOnBM_Heal(points, at);
  hp = std::min(hp + points, hpMax);
  ShowHp();
  engine::LogInfo("回復！ mon=[ {0} ] _power={1} _per={2} _point={3}", num, power, percent, points);
}

void Monster::MonsterEnhanceRcv_Shield() {
  if (downState) return;
  if (hpSliderObj != nullptr && hpSliderObj->buffIconBOX[2] != nullptr)
    hpSliderObj->buffIconBOX[2]->SetActive(true);
  buffBoolBOX[2] = true;
}

void Monster::MonsterEnhanceRcv_ShieldOff() {
  if (hpSliderObj != nullptr && hpSliderObj->buffIconBOX[2] != nullptr)
    hpSliderObj->buffIconBOX[2]->SetActive(false);
  buffBoolBOX[2] = false;
}

// Covers types 0 and 1; the shield is flag 2, has no timer and uses its own pair of methods. Time
// adds up: 3 s left plus a new 5 s runs for 8 s.
void Monster::MonsterEnhanceRcv(int type, float seconds) {
  if (downState || type < 0 || type > 1) return;
  // Stopping the old countdown first keeps two loops from draining the same time at once. The new
  // one picks up the summed time.
  buffCoroutineBOX[static_cast<std::size_t>(type)].Stop();
  buffTimeBOX[static_cast<std::size_t>(type)] += seconds;
  if (GetEngine() != nullptr)
    buffCoroutineBOX[static_cast<std::size_t>(type)] =
        GetEngine()->Steps().Start(*this, BuffFinishCoroutine(type));
}

engine::Step Monster::BuffFinishCoroutine(int type) {
  auto index = static_cast<std::size_t>(type);
  engine::Node* effect = buffUpObjBOX[index];
  engine::Node* icon = hpSliderObj != nullptr ? hpSliderObj->buffIconBOX[index] : nullptr;
  if (effect != nullptr) {
    // The glow lies over the figure and under its gauges, at the unit's depth.
    effect->position = position;
    effect->order = order;
    effect->SetActive(true);
  }
  if (icon != nullptr) icon->SetActive(true);
  buffBoolBOX[index] = true;
  // Going down ends the buff early, and the steps after the loop switch off glow, icon and flag
  // together.
  while (buffTimeBOX[index] > 0 && !downState) {
    float dt = Board().BMDelta();
    buffTimeBOX[index] -= dt;
    if (effect != nullptr) effect->position = position;
    co_await engine::Seconds(dt);
  }
  if (effect != nullptr) effect->SetActive(false);
  if (icon != nullptr) icon->SetActive(false);
  buffBoolBOX[index] = false;
}

// A down unit gains 40 s of revival progress, which takes effect at a later Update. The hold is
// set in either state and replaces one still running: hakiRcvMag 0.5 and 4 seconds hold the unit
// for 2 s.
void Monster::MaouHakiRcv(float seconds) {
  if (downState) {
    downTime += kRevivalFromAura;
    if (hpSliderObj != nullptr && hpSliderObj->hpSlider != nullptr)
      hpSliderObj->hpSlider->SetValue(rebornTime > 0 ? downTime / rebornTime : 1);
  }
  hakiTime = hakiRcvMag * seconds;
}

// Event clips come in pairs per kind, an odd number for the win and the next even one for the
// release: kind 3 uses 7 and 8.
void Monster::MonsterWinVoice() {
  if (GM::ins->eventBool[DateEvent::HappyNewMonth]) {
    Board().PlaySE2_MonsterAction_HNM(num * 2 + 1);
  } else {
    Board().PlaySE2_MonsterAction_Super(voiceNumBOX[1]);
  }
  animator_->SetTrigger("Win");
}

void Monster::ActionSoundPlay_HNM() { Board().PlaySE2_MonsterAction_HNM(num * 2 + 2); }

void Monster::ReleaseSound(int plain) {
  if (GM::ins->eventBool[DateEvent::HappyNewMonth]) {
    ActionSoundPlay_HNM();
  } else if (plain >= 0) {
    Board().PlaySE2_MonsterAction(plain);
  }
}

void Monster::AttackSoundPlayCheck(int number) {
  MonsterDB& record = Record();
  // Allows four plays, at counts 0 to 3, across all units of the kind until Detect resets the
  // count.
  if (record.soundSuu <= 3) {
    Board().PlaySE2_MonsterAction(number);
    record.soundSuu += 1;
  }
}

void Monster::AttackSoundPlayCheck_HNM(int number) {
  MonsterDB& record = Record();
  if (record.soundSuu <= 3) {
    Board().PlaySE2_MonsterAction_HNM(number);
    record.soundSuu += 1;
  }
}

void Monster::BalletBombOn(int bombNum) {
  for (Ballet* shot : balletList) shot->BombOBJSet(bombNum);
}

void Monster::BalletBombChange(int bombNum) { BalletBombOn(bombNum); }

void Monster::BombSizeChange(float size) {
  for (M_Bomb* bomb : bombScriptList) bomb->BombObjSizeSet(size);
}

std::vector<Enemy*> Monster::FindCircleAll_ColliderArray(engine::Vec2 centre, float radius,
                                                         std::uint32_t mask) {
  std::vector<Enemy*> found;
  for (Collider* c : BattlePhysics::ins->OverlapCircle(centre, radius, mask)) {
    if (auto* enemy = dynamic_cast<Enemy*>(&c->Owner())) found.push_back(enemy);
  }
  return found;
}

void Monster::FindCircleAll(engine::Vec2 centre, float radius, std::uint32_t mask) {
  targets_collider = FindCircleAll_ColliderArray(centre, radius, mask);
}

// Considers enemies nearer than 1000 units; on equal distance the earlier one in the list stays.
engine::Vec2 Monster::NearEnemyFind() {
  Enemy* best = nullptr;
  float bestDistance = 1000;
  for (Enemy* enemy : EnemiesOnField()) {
    engine::Vec2 d = enemy->position - position;
    float distance = std::hypot(d.x, d.y);
    if (distance < bestDistance) best = enemy, bestDistance = distance;
  }
  // Overwritten only on success, so with no enemy found the shot still aims at the last one while
  // its reference holds.
  if (best != nullptr) closeEnemy = best;
  if (closeEnemy == nullptr) return {0, 0};
  return closeEnemy->position - position;
}

}  // namespace cardfort
