#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "battle/units/attack_cycle.h"
#include "battle/units/node_ref.h"
#include "content/monster_db.h"
#include "engine/geometry.h"
#include "engine/node.h"
#include "engine/step.h"

namespace cardfort::engine {
class Animator;
class Assets;
class Image;
}  // namespace cardfort::engine

namespace cardfort {

class Ballet;
class Enemy;
class M_Bomb;
class SlotGauges;

// The values a sub-monster's object template gives it, per kind and rank.
struct SubMonTemplate {
  std::string name;
  int num = 0;
  float start_x = 0, start_y = 0.4f;
  int badType = -1;
  float eyeRadius_F = 6;
  float attackBeforeWait = 0.4f, attackWait = 0.3f, attackAfterWait = 3;
  bool chargeBool = false, chargePositionBool = false, chargeObjNoneBool = false;
  engine::Vec2 chargePosition{0, 0};
  bool chargeAnimBool = true, attackAnimBool = true;
  std::array<int, 8> voiceNumBOX{1, 2, 3, 4, 5, 6, 7, 8};
  std::array<bool, 2> buffBoolBOX{};
  std::string picture;             // under art/
  std::string attackChargePrefab;  // the charge's effect template
  std::string balletPrefab;        // shot template
  std::string effectPrefab_M;      // the second shot template (the lucky cat's big coins)
  float height = 1.0f;
};

// One of the two sub-monsters beside the lord's base. It has no HP and never goes down: it looks for an
// enemy within its radius, charges, fires a volley and waits out its cooldown.
class SubMon : public engine::Node {
 public:
  SubMon(engine::Assets& assets, const SubMonTemplate& look, int rank);

  int num;
  int rank;
  float start_x, start_y;
  int badType;
  float eyeRadius_F;
  float attackBeforeWait, attackWait, attackAfterWait;
  bool chargeBool, chargePositionBool, chargeObjNoneBool, chargeAnimBool, attackAnimBool;
  engine::Vec2 chargePosition;
  std::array<int, 8> voiceNumBOX;
  std::array<bool, 2> buffBoolBOX;
  std::uint32_t targetLayer;

  SlotGauges* attackSliderObj = nullptr;
  std::int64_t power = 0;
  bool attackWaitBool = false;
  float attackWaitTime = 0;
  bool downState = false;
  engine::Node* target = nullptr;
  NodeRef<Enemy> closeEnemy;  // the nearest enemy of the last search, kept while none is found
  std::vector<Enemy*> targets_collider;
  engine::Node* attackChargeObj = nullptr;
  int attackSetNum = 0;
  std::vector<Ballet*> balletList, balletList_2;
  std::vector<M_Bomb*> bombScriptList;

  SubMonDB& Record() const;

  void Start() override;
  void Update(float dt) override;

  void SliderGet(SlotGauges& gauges);
  void SliderSet();
  void StatusCheck();
  void MaxPowerCheck();
  void MonsterWinVoice();
  void MonsterEnhanceRcv(int type, float time);
  engine::Vec2 NearEnemyFind();
  void FindCircleAll(engine::Vec2 centre, float radius, std::uint32_t mask);

  // The fan angle of shot j of a cycle aimed along d.
  static float FanAngle(float dx, int j);

 private:
  void Attack_F();
  engine::Vec2 ChargePoint() const;
  void AttackWaitStart();
  void AttackWaitFinish();
  void ShowGauge();
  void GrowPool(std::vector<Ballet*>& pool, std::size_t count, engine::Vec2 at, const std::string& shot);
  int TakePoolHalf(int count);
  std::int64_t VolleyPower() const;
  engine::Step Coroutine_Ballet();
  engine::Step Coroutine_Ballet_04();
  engine::Step Coroutine_Beam_11();
  engine::Step BuffFinishCoroutine(int type, float time);

  engine::Assets& assets_;
  SubMonTemplate look_;
  engine::Animator* animator_ = nullptr;
  engine::Image* picture_ = nullptr;
  AttackCycle cycle_;
};

}  // namespace cardfort
