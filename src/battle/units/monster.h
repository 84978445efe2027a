#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "battle/units/attack_cycle.h"
#include "battle/units/monster_template.h"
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

// The angle, in degrees, of bullet j of a fan aimed along a vector whose x is dx.
float FanAngle(float dx, int j);
class Ballet;
class Collider;
class Effect;
class Enemy;
class M_Bomb;
class SlotGauges;

// Attack slots: near, middle, far.
enum class Slot { N = 0, M = 1, F = 2 };

// One ally monster on the field. It never walks; every frame it looks for something to attack in its
// near, middle and far slots (in that order); a slot that finds a target winds the unit up, releases the
// kind's skill for that slot and then waits out the cooldown. It takes hits, can dodge, be shielded,
// healed and buffed, goes down at 0 HP and comes back after its revival time.
class Monster : public engine::Node {
 public:
  using MonsterAction = void (Monster::*)();
  static constexpr int kKinds = 12;

  Monster(engine::Assets& assets, const MonsterTemplate& look, int rank);
  ~Monster() override;

  // Template values.
  int num;
  int rank;
  float eyeRadius_N, eyeRadius_M, eyeRadius_F;
  bool attackBool_N, attackBool_M, attackBool_F;
  float attackBeforeWait, attackAfterWait;
  float uniqueValue;
  std::array<int, 4> voiceNumBOX;
  float hakiRcvMag;
  std::uint32_t targetLayer;
  std::array<bool, 3> buffBoolBOX{};            // power buff, speed buff, shield
  std::array<engine::Node*, 2> buffUpObjBOX{};  // the effect shown while buff 0 or 1 runs

  // Run-time state.
  std::int64_t hp = 0, hpMax = 0, hpMaxBefore = 0;
  bool downState = false;
  float downTime = 0, rebornTime = 0;
  float hakiTime = 0;
  bool attackWaitBool = false;
  float attackWaitTime = 0;
  engine::Node* target = nullptr;
  int targetMon = 0;
  std::vector<Enemy*> targets_collider;
  NodeRef<Enemy> closeEnemy;  // the nearest enemy of the last search, kept while none is found
  bool specialBool = false;
  std::array<float, 2> buffTimeBOX{};
  std::array<engine::StepRef, 2> buffCoroutineBOX;
  int attackSetNum = 0;
  int attackUniqueCoolNum = 0;
  std::array<MonsterAction, kKinds> AttackBOX_N{}, AttackBOX_M{}, AttackBOX_F{};
  std::vector<Effect*> effectObjList_N, effectObjList_M;
  std::vector<Ballet*> balletList;
  std::vector<engine::Node*> boltMarkers;  // kind 8's chain markers
  std::vector<M_Bomb*> bombScriptList;
  std::vector<int> finishEnemiesNum;
  SlotGauges* hpSliderObj = nullptr;

  // How far below the unit's place the figure's feet stand.
  static constexpr float kFeetBelow = 0.4f;

  MonsterDB& Record() const;
  // The middle of the drawn figure, where its numbers show and its own shots and effects start.
  engine::Vec2 Middle() const { return position + engine::Vec2{0, look_.height * 0.5f - kFeetBelow}; }
  Collider& Body() { return *collider_; }
  engine::Animator& Anim() { return *animator_; }

  // Engine steps.
  void Start() override;
  void Update(float dt) override;

  // Binding to the slot's gauges, and the refresh after a card.
  void SliderGet(SlotGauges& gauges);
  void SliderSet();
  void StatusCheck();

  // Hits, heals, shields, buffs and the lord's aura.
  void MonsterDamageRcv(std::int64_t damage, engine::Vec2 attacker);
  void MonsterHealRcv(std::int64_t power, int percent);
  void MonsterEnhanceRcv(int type, float seconds);
  void MonsterEnhanceRcv_Shield();
  void MonsterEnhanceRcv_ShieldOff();
  void MaouHakiRcv(float seconds);
  void DownStateOn();
  void DownStateOff();

  // Voices and capped sounds.
  void MonsterWinVoice();
  void ActionSoundPlay_HNM();
  void AttackSoundPlayCheck(int number);
  void AttackSoundPlayCheck_HNM(int number);
  // The release sound of a skill: the event clip while the event runs, else `plain` (−1 for none).
  void ReleaseSound(int plain);

  // Card specials.
  void BalletBombOn(int bombNum);
  void BalletBombChange(int bombNum);
  void BombSizeChange(float size);

  // Searches.
  void FindCircleAll(engine::Vec2 centre, float radius, std::uint32_t mask);
  std::vector<Enemy*> FindCircleAll_ColliderArray(engine::Vec2 centre, float radius, std::uint32_t mask);
  // The vector from the unit to the nearest enemy (closeEnemy); zero when there is none.
  engine::Vec2 NearEnemyFind();

  // The attack table entries, one per kind and slot.
  void MonATK_00_N();
  void MonATK_00_M();
  void MonATK_00_F();
  void MonATK_01_N();
  void MonATK_01_M();
  void MonATK_01_F();
  void MonATK_02_N();
  void MonATK_02_M();
  void MonATK_02_F();
  void MonATK_03_N();
  void MonATK_03_M();
  void MonATK_03_F();
  void MonATK_04_N();
  void MonATK_04_M();
  void MonATK_04_F();
  void MonATK_05_N();
  void MonATK_05_M();
  void MonATK_05_F();
  void MonATK_06_N();
  void MonATK_06_M();
  void MonATK_06_F();
  void MonATK_07_N();
  void MonATK_07_M();
  void MonATK_07_F();
  void MonATK_08_N();
  void MonATK_08_M();
  void MonATK_08_F();
  void MonATK_09_N();
  void MonATK_09_M();
  void MonATK_09_F();
  void MonATK_10_N();
  void MonATK_10_M();
  void MonATK_10_F();
  void MonATK_11_N();
  void MonATK_11_M();
  void MonATK_11_F();
  // Kind 7's counter pulse when hit.
  void AtkRcv_07();

  // The shared frame of the skills.
  std::int64_t SkillPower(Slot slot) const;
  void GrowEffects(std::vector<Effect*>& pool, std::size_t count, engine::Vec2 parkedAt, bool middle);
  void GrowShots(std::size_t count, engine::Vec2 parkedAt, bool armWithOwnBlast);
  // Flips attackSetNum and returns the first index of the half this volley takes.
  int TakePoolHalf(int count);
  // The damage intake on an enemy; the damage dealt is added to the kind's total.
  std::int64_t Hit(Enemy& enemy, std::int64_t power, int badType = -1, float badValue = 0, int attribute = 0);
  void AreaHit(engine::Vec2 centre, float radius, std::int64_t power, int badType, float badValue,
               int attribute);
  Enemy* RandomOf(const std::vector<Enemy*>& found);
  static engine::Step OneFrame();

  // Skill sequences: kinds 0 to 5.
  engine::Step Coroutine_00_N();
  engine::Step Coroutine_00_F();
  engine::Step Coroutine_01_N();
  engine::Step Coroutine_02_F();
  engine::Step Coroutine_03_M();
  engine::Step Coroutine_04_N();
  engine::Step Coroutine_04_M();
  engine::Step Coroutine_05_N();
  engine::Step Coroutine_05_F();
  // Kinds 6 to 11.
  engine::Step Coroutine_06_M();
  engine::Step Coroutine_07_N();
  engine::Step Coroutine_07_M();
  engine::Step Coroutine_07_AtkRcv();
  engine::Step Coroutine_08_N();
  engine::Step Coroutine_08_M();
  engine::Step AttackController_08(int penetrate, int now, bool special, bool lv21over);
  engine::Step Coroutine_09_N();
  engine::Step Coroutine_09_M();
  engine::Step Coroutine_10_N();
  engine::Step Coroutine_10_M();
  engine::Step Coroutine_11_N();
  engine::Step Coroutine_11_F();
  engine::Step EmptySkill();
  engine::Step MultiStrike(int hits, float spacing);
  void MiniDraSalvo(std::int64_t power, int first, engine::Vec2 d, int evolution);
  void GrowBuffMarkers(int type);
  void NinjaStrikeSound();
  void ChainStrike(Enemy& target, engine::Vec2 at, std::size_t index, std::int64_t power, float w,
                   bool special);
  bool MothShieldTurn(bool strictlyBelowOne);
  std::int64_t KnightPower(std::int64_t base) const;

  // The active enemies on the field, for the nearest-enemy search.
  static std::vector<Enemy*> EnemiesOnField();

  // Fixtures and the factory place the pieces.
  const MonsterTemplate& Template() const { return look_; }

 private:
  void DelegateSet();
  void MonsterStatusSet();
  void AddRangeCheck();
  void Detect(Slot slot);
  void Attack(Slot slot);
  bool SupportPicksHurtAlly();
  void Avoid();
  void ShowHp();
  void SetBodyColour(engine::Color colour);
  engine::Vec2 NumberPosition(engine::Vec2 attacker) const;
  engine::Step DamageOn();
  engine::Step BuffFinishCoroutine(int type);
  void Launch(engine::Step step);

  engine::Assets& assets_;
  MonsterTemplate look_;
  std::unique_ptr<Collider> collider_;
  engine::Animator* animator_ = nullptr;
  engine::Image* picture_ = nullptr;
  bool setUp_ = false;
  AttackCycle cycle_;
};

}  // namespace cardfort
