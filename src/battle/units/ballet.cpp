/*
 * Launches shots, moves or holds them, and turns their contacts into damage. A launch reloads the
 * pierce count, clears the list of enemies hit, takes its values from the database records, then
 * flies or starts a timed sequence that parks the shot off the field for reuse. Contacts come back
 * through OnContact, which hits an enemy once per launch, or once per pulse for the lingering
 * shots, and credits the damage to the owner's record. An armed shot (specialBool) also sets off
 * one of its prepared blasts per hit, so it needs one more blast than its pierce count.
 */
#include "battle/units/ballet.h"

#include <algorithm>
#include <cmath>

#include "battle/units/battle_physics.h"
#include "battle/units/enemy.h"
#include "battle/units/long_math.h"
#include "battle/units/m_bomb.h"
#include "battle/units/unit_board.h"
#include "battle/units/unit_figure.h"
#include "battle/units/unit_templates.h"
#include "engine/animator.h"
#include "engine/engine.h"

namespace cardfort {

namespace {

constexpr float kRadiansPerDegree = 3.14159265358979f / 180.0f;
constexpr int kRing = 3, kRock = 5, kColdField = 6, kBolt = 7, kWave = 10, kBeam = 11;
constexpr int kHitSound = 35, kLandSound = 40;
constexpr engine::Vec2 kBlastParked{20, -150};

// The element a shot takes by its owner when it is prepared; -1 keeps the template's.
int ElementOf(bool subMon, int kind) {
  if (!subMon) return kind == 2 ? Attribute::Fire : kind == kBolt ? Attribute::Thunder : -1;
  switch (kind) {
    case 1:
    case 7:
      return Attribute::Ice;
    case 2:
    case 8:
      return Attribute::Thunder;
    case 3:
    case 9:
      return Attribute::Fire;
    case 10:
      return Attribute::Earth;
    default:
      return -1;
  }
}

}  // namespace

Ballet::Ballet(engine::Assets& assets, const ShotTemplate& look)
    : Node("Ballet"),
      num(look.num),
      subMonBool(look.subMonBool),
      baseScale(look.baseScale),
      baseSpeed(look.baseSpeed),
      speed(look.baseSpeed),
      bombPrefab(look.bombPrefab),
      badType(look.badType),
      attributeType(look.attributeType),
      assets_(assets),
      drawnSize_(look.drawnSize) {
  layer = BattleLayer::Shot;
  order = 400;
  scale = baseScale;
  picture_ = &Add<ShotPicture>(assets, look.picture, look.drawnSize, look.colour);
  picture_->rotation = look.pictureTurn;
  collider_ = std::make_unique<Collider>(*this, engine::Box{look.boxSize});
  collider_->onEnter = [this](Collider& other) { OnContact(other); };
  BalletInit();
  if (int element = ElementOf(subMonBool, num); element >= 0) attributeType = element;
  // This shot is armed from the start because OnContact deals no direct damage for it and just
  // sets off its blasts.
  if (subMonBool && num == 12) specialBool = true;
}

Ballet::~Ballet() = default;

// Read from the record again at each launch, so a changed penetrateSuu counts from the next shot.
// A number past the end of the table gives 0, which means one hit.
int Ballet::RecordPenetrate() const {
  const DB& db = GM::ins->db;
  if (subMonBool)
    return num < static_cast<int>(db.subMD.size()) ? db.subMD[static_cast<std::size_t>(num)].penetrateSuu : 0;
  return num < static_cast<int>(db.MD.size()) ? db.MD[static_cast<std::size_t>(num)].penetrateSuu : 0;
}

void Ballet::BalletInit() {
  penetrate = RecordPenetrate();
  collidedEnemies.clear();
}

// Returns a unit vector turned counter-clockwise: (0, 1) turned by 90 degrees becomes (-1, 0). A
// vector too short to have a direction, such as a target at the shooter's own place, counts as
// straight up, so a shot cannot stand still for want of an aim.
engine::Vec2 Ballet::RotateDirection(engine::Vec2 vector, float angleInDegrees) {
  auto normalise = [](engine::Vec2 v) {
    float length = std::hypot(v.x, v.y);
    return length > 1e-5f ? v / length : engine::Vec2{0, 0};
  };
  engine::Vec2 d = normalise(vector);
  if (d.x == 0 && d.y == 0) d = {0, 1};
  float r = angleInDegrees * kRadiansPerDegree;
  return normalise({d.x * std::cos(r) - d.y * std::sin(r), d.x * std::sin(r) + d.y * std::cos(r)});
}

// The angle is the way the picture points when unturned. With 90, a shot flying straight up has
// rotation 90 - 90 = 0.
void Ballet::AdjustDirection(float angle) {
  rotation = std::atan2(direction.y, direction.x) / kRadiansPerDegree - angle;
}

void Ballet::Fly() { collider_->SetVelocity(direction * speed); }

void Ballet::Relaunch(engine::Step step) {
  // A launch ends the last one's sequence, so it cannot park this shot early.
  sequence_.Stop();
  if (GetEngine() != nullptr) sequence_ = GetEngine()->Steps().Start(*this, std::move(step));
}

void Ballet::Park(engine::Vec2 at, bool deactivate) {
  collider_->SetVelocity({0, 0});
  position = at;
  if (deactivate) SetActive(false);
}

// Blasts become siblings of the shot, not children, so parking or hiding the shot does not move or
// hide a blast still playing. Without a parent none are made. New blasts are appended, and the
// list does not own them.
void Ballet::AddBlasts(const std::string& blastTemplate, int count) {
  if (Parent() == nullptr) return;
  for (int i = 0; i < count; ++i) {
    auto& blast = Parent()->Add<M_Bomb>(assets_, BlastTemplateFor(blastTemplate));
    blast.position = kBlastParked;
    blast.BombInit(num);
    bombScriptList.push_back(&blast);
  }
}

// Adds just what is missing: a pierce count of 2 needs 3 blasts, so a shot holding 1 gets 2 more.
// Surplus blasts are kept.
void Ballet::TopUpBlasts(const std::string& blastTemplate) {
  if (!specialBool) return;
  int missing = penetrate + 1 - static_cast<int>(bombScriptList.size());
  if (missing > 0) AddBlasts(blastTemplate, missing);
}

void Ballet::BombOBJSet(int blast) {
  bombNum = blast;
  bombScriptList.clear();
  AddBlasts(BlastNameByNumber(bombNum), penetrate + 1);
  specialBool = true;
}

void Ballet::BombOBJSet() {
  bombScriptList.clear();
  AddBlasts(bombPrefab, penetrate + 1);
  specialBool = true;
}

void Ballet::BombOBJChange(int blast) {
  for (M_Bomb* bomb : bombScriptList) bomb->SetActive(false);
  bombNum = blast;
  bombScriptList.clear();
  AddBlasts(BlastNameByNumber(bombNum), penetrate + 1);
}

void Ballet::BombObjSizeSet(float size) {
  for (M_Bomb* bomb : bombScriptList) bomb->BombObjSizeSet(size);
}

void Ballet::BalletSizeSet(float size) { scale = {baseScale.x * size, baseScale.y * size}; }

// Stops an earlier sequence first, as it could still park the shot in flight. The active state is
// left alone, so a shot that Park switched off must be active again for its contacts to count.
void Ballet::Ballet_00_F(std::int64_t shotPower, engine::Vec2 at, engine::Vec2 vector, float angle) {
  sequence_.Stop();
  BalletInit();
  power = shotPower;
  TopUpBlasts(BlastNameByNumber(bombNum));
  position = at;
  direction = RotateDirection(vector, angle);
  AdjustDirection(90);
  Fly();
}

void Ballet::Ballet_02_F(std::int64_t shotPower, engine::Vec2 at, engine::Vec2 vector, float angle,
                         float mag) {
  sequence_.Stop();
  BalletInit();
  power = CeilToLong(static_cast<double>(shotPower) * mag);
  BombObjSizeSet(mag);
  BalletSizeSet(mag);
  TopUpBlasts(bombPrefab);
  badValue = GM::ins->db.MD[2].monBadValue;
  position = at;
  direction = RotateDirection(vector, angle);
  AdjustDirection(90);
  Fly();
}

void Ballet::Ballet_03_M(std::int64_t shotPower, engine::Vec2 at, float ringRadius) {
  scale = {0, 0};
  position = at;
  SetActive(true);
  BalletInit();
  power = shotPower;
  radius = ringRadius;
  const MonsterDB& record = GM::ins->db.MD[kRing];
  badValue = record.monBadValue + record.addBadValue;
  Relaunch(IncreaseCircle());
}

// Grows the ring in battle time up to 1.143 times the radius, so a radius of 2 ends at 2.286. The
// last step is set to that size exactly and held for a frame, so that enemies at the edge are
// touched before the ring shrinks and leaves the field.
engine::Step Ballet::IncreaseCircle() {
  float s = 0, m = radius * 1.143f;
  float growth = speed * GM::ins->db.MD[kRing].magUnique2;
  scale = {0, 0};
  while (true) {
    co_await engine::NextFrame();
    s += Board().BMDelta() * growth;
    if (s >= m) break;
    scale = {s, s};
  }
  scale = {m, m};
  co_await engine::NextFrame();
  scale = {0, 0};
  position = {0, -120};
  co_await engine::NextFrame();
}

void Ballet::Ballet_05_F(std::int64_t shotPower, engine::Vec2 at) {
  sequence_.Stop();
  BalletInit();
  const MonsterDB& record = GM::ins->db.MD[kRock];
  power = shotPower;
  speed = baseSpeed * record.magUnique2;
  scale = {record.magUnique * baseScale.x, record.magUnique * baseScale.y};
  badValue = record.monBadValue + static_cast<float>(record.penetrateSuu);
  // The collider stays off while the rock falls, so enemies it passes over are not hit; the
  // coroutine switches it on at the landing point.
  collider_->SetEnabled(false);
  position = {at.x, at.y + 2.5f};
  direction = {0, -1};
  rotation = 0;
  Relaunch(Ballet_05_Coroutine());
}

engine::Step Ballet::Ballet_05_Coroutine() {
  // The rock falls the 2.5 units to the point it was aimed at, whatever the frame length: it lands there.
  float fall = speed > 0 ? 2.5f / speed : 0;
  engine::Vec2 aim{position.x, position.y - 2.5f};
  Fly();
  co_await engine::Seconds(fall);
  Park(aim, false);
  collider_->SetEnabled(true);
  if (auto* look = dynamic_cast<ShotPicture*>(picture_)) look->Land();
  CappedSound(kLandSound);
  co_await engine::Seconds(0.1);
  // OnContact returns early for the rock and never reaches its blast code, so the first blast is
  // started here, 0.1 s after landing, whether or not an enemy was hit.
  if (!bombScriptList.empty()) bombScriptList[0]->BombStart(position);
  co_await engine::NextFrame();
  Park({0, -150}, true);
}

void Ballet::Ballet_06S_M(engine::Vec2 at) {
  const MonsterDB& record = GM::ins->db.MD[kColdField];
  BalletSizeSet(record.magMonPower_Special);
  position = at;
  SetActive(true);
  BalletInit();
  badValue = record.monBadValue + record.addBadValue;
  Relaunch(Lingering(record.magUnique2, 1, {0, -206}));
}

// Keeps a standing shot alive for lifetime seconds of battle time and pulses it once per period,
// at most once a frame. The remainder is carried over: with a period of 1 and frames of 0.3, the
// pulse comes at 1.2 and 0.2 counts towards the next.
engine::Step Ballet::Lingering(float lifetime, float period, engine::Vec2 parkAt) {
  float a = 0;
  while (true) {
    if (!(lifetime > 0)) {
      Park(parkAt, true);
      co_return;
    }
    float dt = Board().BMDelta();
    lifetime -= dt;
    a += dt;
    if (a >= period) {
      a -= period;
      // Switching the box off and on again hits every enemy still inside once more.
      collidedEnemies.clear();
      // The hit list has to be empty by now, or OnContact would skip the enemies it has already
      // hit.
      collider_->Retouch();
    }
    co_await engine::NextFrame();
  }
}

void Ballet::Ballet_07_M(std::int64_t shotPower, engine::Vec2 at, engine::Vec2 vector, float angle) {
  sequence_.Stop();
  BalletInit();
  power = shotPower;
  // An armed bolt needs a blast for each of its hits, as the other bullets have.
  TopUpBlasts(BlastNameByNumber(bombNum));
  badValue = GM::ins->db.MD[kBolt].monBadValue;
  position = at;
  direction = RotateDirection(vector, angle);
  AdjustDirection(90);
  Fly();
}

// The wave passes through every enemy, since OnContact does not count its pierces or park it; the
// 1.5 s sequence is what ends its flight.
void Ballet::Ballet_10_M(std::int64_t shotPower, engine::Vec2 at, engine::Vec2 vector) {
  BalletInit();
  const MonsterDB& record = GM::ins->db.MD[kWave];
  power = shotPower;
  speed = baseSpeed;
  badValue = record.monBadValue;
  BalletSizeSet(record.magUnique2);
  position = at;
  direction = RotateDirection(vector, 0);
  AdjustDirection(-140);
  Fly();
  Relaunch(ParkAfter(1.5f, {0, -204}));
}

engine::Step Ballet::ParkAfter(float seconds, engine::Vec2 parkAt) {
  co_await engine::Seconds(seconds);
  Park(parkAt, true);
}

void Ballet::Ballet_11_F(std::int64_t shotPower, engine::Vec2 at, engine::Vec2 vector) {
  const MonsterDB& record = GM::ins->db.MD[kBeam];
  BalletInit();
  power = shotPower;
  badValue = record.monBadValue;
  direction = RotateDirection(vector, 0);
  AdjustDirection(90);
  collider_->SetVelocity({0, 0});
  // The beam does not fly: its centre is set 9.2 units ahead of the muzzle, so a shot from (0, 0)
  // straight up stands at (0, 9.2). The record then scales its width alone.
  position = at + 9.2f * direction;
  scale.x = baseScale.x * record.magMonPower_Special;
  Relaunch(Lingering(record.magUnique2 + 2, record.magUnique, {0, -215}));
}

void Ballet::Ballet_SubMon(std::int64_t shotPower, int shotBadType, float shotBadValue, engine::Vec2 at,
                           engine::Vec2 vector, float angle) {
  sequence_.Stop();
  BalletInit();
  power = shotPower;
  badType = shotBadType;
  badValue = shotBadValue;
  TopUpBlasts(num == 12 ? bombPrefab : BlastNameByNumber(bombNum));
  position = at;
  direction = RotateDirection(vector, angle);
  if (num != 4) AdjustDirection(90);
  Fly();
}

void Ballet::Ballet_SubMon_11_Beam(std::int64_t shotPower, engine::Vec2 at, engine::Vec2 vector) {
  const SubMonDB& record = GM::ins->db.subMD[11];
  BalletInit();
  power = shotPower;
  badType = 0;
  badValue = record.monBadValue;
  direction = RotateDirection(vector, 0);
  AdjustDirection(90);
  collider_->SetVelocity({0, 0});
  position = at + 9.2f * direction;
  scale.x = baseScale.x * record.magMonPower_Special;
  // The floor of 0.05 s keeps a zero period in the record from pulsing the beam on every frame.
  Relaunch(Lingering(record.magUnique2 + 2, std::max(record.magUnique, 0.05f), {0, -215}));
}

void Ballet::AddDamage(std::int64_t dealt) {
  if (subMonBool) {
    GM::ins->db.subMD[static_cast<std::size_t>(num)].sumDamage += dealt;
  } else {
    GM::ins->db.MD[static_cast<std::size_t>(num)].sumDamage += dealt;
  }
}

// The count lives in the owner's record and is shared by all shots of that number, so a crowd of
// hits plays three sounds at most while it is not lowered.
void Ballet::CappedSound(int number) {
  int& count = subMonBool ? GM::ins->db.subMD[static_cast<std::size_t>(num)].soundSuu
                          : GM::ins->db.MD[static_cast<std::size_t>(num)].soundSuu;
  if (count > 2) return;
  Board().PlaySE2_MonsterAction(number);
  count += 1;
}

void Ballet::OnContact(Collider& other) {
  auto* enemy = dynamic_cast<Enemy*>(&other.Owner());
  if (enemy == nullptr || enemy->tag != "Enemy" || !ActiveInHierarchy()) return;
  if (std::find(collidedEnemies.begin(), collidedEnemies.end(), enemy) != collidedEnemies.end()) return;
  collidedEnemies.push_back(enemy);
  if (subMonBool && num == kBeam) {
    AddDamage(enemy->EnemyDamageRcv(power, badType, badValue, 0));
    return;
  }
  // These shots hit without using up pierces or blasts, and their own sequences end them. Shots 0,
  // 2 and 7 go on to the code below, as do the subMon shots other than the beam.
  if (!subMonBool && num != 0 && num != 2 && num != kBolt) {
    std::int64_t dealt = 0;
    switch (num) {
      case kRing:
        CappedSound(kHitSound);
        dealt = enemy->EnemyDamageRcv(power, 0, badValue, Attribute::Earth);
        break;
      case kRock:
        dealt = enemy->EnemyDamageRcv(power, 0, badValue);
        break;
      case kColdField:
        dealt = enemy->EnemyDamageRcv(10, BadStatus::Freeze, badValue, Attribute::Ice);
        break;
      case kWave:
        dealt = enemy->EnemyDamageRcv(power, BadStatus::KnockBack, badValue);
        break;
      case kBeam:
        dealt = enemy->EnemyDamageRcv(power, 0, 0.3f, Attribute::Fire);
        break;
      default:
        return;
    }
    AddDamage(dealt);
    return;
  }
  std::int64_t dealt = 0;
  if (subMonBool && num == 5) {
    dealt = enemy->EnemyDamageRcv_Critical(power, badType, badValue, attributeType);
  } else if (subMonBool && num >= 7 && num <= 10) {
    dealt = enemy->EnemyDamageRcv_Element(power, badType, badValue, attributeType, false);
  } else if (!subMonBool || num != 12) {
    // Shot 12 of a subMon falls through all three cases with dealt still 0.
    dealt = enemy->EnemyDamageRcv(power, badType, badValue, attributeType);
  }
  AddDamage(dealt);
  if (specialBool) {
    // Pierces count down, so blasts are used from the back: with a pierce count of 2 the three
    // hits take blasts 2, 1 and 0, and the last one parks the shot. A missing blast is skipped,
    // but the hit still counts.
    auto index = static_cast<std::size_t>(std::max(penetrate, 0));
    if (index < bombScriptList.size()) {
      if (subMonBool) {
        bombScriptList[index]->BombStart_Sub(position);
      } else {
        bombScriptList[index]->BombStart(position);
      }
    }
  } else if (!subMonBool) {
    CappedSound(kHitSound);
  }
  if (penetrate <= 0) {
    Park(frameOutPosition, true);
  } else {
    penetrate -= 1;
  }
}

}  // namespace cardfort
