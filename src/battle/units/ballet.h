#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/geometry.h"
#include "engine/node.h"
#include "engine/step.h"

namespace cardfort::engine {
class Assets;
}

namespace cardfort {

class Collider;
class Enemy;
class M_Bomb;

// A shot template: how a pooled shot of one owner kind looks and flies.
struct ShotTemplate {
  std::string name;
  std::string picture;  // under art/
  int num = 0;          // the owner's kind
  bool subMonBool = false;
  engine::Vec2 baseScale{1, 1};
  float baseSpeed = 6;
  engine::Vec2 boxSize{0.3f, 0.3f};  // the trigger box at scale 1
  engine::Vec2 drawnSize{0.4f, 0.4f};
  // Degrees by which the picture turns inside the shot: a beam's picture lies along its width, while the
  // beam points along the shot's own y, down its trigger box.
  float pictureTurn = 0;
  std::string bombPrefab;  // its own blast template
  int badType = -1;
  int attributeType = 0;
  engine::Color colour{1, 1, 1, 1};  // the glow drawn while its picture is missing
};

// One pooled shot of a monster or a sub-monster: a straight bullet, a growing ring, a falling rock, a
// lingering cold field, a sweeping wave or a standing beam, by its owner's kind. On contact it hits an
// enemy once per launch, may set off a blast, and counts its pierces.
class Ballet : public engine::Node {
 public:
  static constexpr engine::Vec2 kParked{0, -100};

  Ballet(engine::Assets& assets, const ShotTemplate& look);
  ~Ballet() override;

  int num;
  bool subMonBool;
  engine::Vec2 baseScale;
  float baseSpeed;
  float speed;
  std::string bombPrefab;
  std::int64_t power = 0;
  int penetrate = 0;
  int badType;
  float badValue = 0;
  int attributeType;
  float radius = 0;
  std::vector<M_Bomb*> bombScriptList;
  bool specialBool = false;
  int bombNum = 0;
  engine::Vec2 direction{0, 1};
  engine::Vec2 frameOutPosition = kParked;
  std::vector<Enemy*> collidedEnemies;

  Collider& Box() { return *collider_; }

  void BalletInit();
  // Launches, one per owner kind.
  void Ballet_00_F(std::int64_t power, engine::Vec2 at, engine::Vec2 vector, float angle);
  void Ballet_02_F(std::int64_t power, engine::Vec2 at, engine::Vec2 vector, float angle, float mag);
  void Ballet_03_M(std::int64_t power, engine::Vec2 at, float radius);
  void Ballet_05_F(std::int64_t power, engine::Vec2 at);
  void Ballet_06S_M(engine::Vec2 at);
  void Ballet_07_M(std::int64_t power, engine::Vec2 at, engine::Vec2 vector, float angle);
  void Ballet_10_M(std::int64_t power, engine::Vec2 at, engine::Vec2 vector);
  void Ballet_11_F(std::int64_t power, engine::Vec2 at, engine::Vec2 vector);
  void Ballet_SubMon(std::int64_t power, int badType, float badValue, engine::Vec2 at, engine::Vec2 vector,
                     float angle);
  void Ballet_SubMon_11_Beam(std::int64_t power, engine::Vec2 at, engine::Vec2 vector);

  static engine::Vec2 RotateDirection(engine::Vec2 vector, float angleInDegrees);
  void AdjustDirection(float angle);

  // Arming with blasts and sizes.
  void BombOBJSet(int blast);
  void BombOBJSet();
  void BombOBJChange(int blast);
  void BombObjSizeSet(float size);
  void BalletSizeSet(float size);

  void OnContact(Collider& other);

 private:
  int RecordPenetrate() const;
  void TopUpBlasts(const std::string& blastTemplate);
  void AddBlasts(const std::string& blastTemplate, int count);
  void Park(engine::Vec2 at, bool deactivate);
  void Fly();
  void Relaunch(engine::Step step);
  void AddDamage(std::int64_t dealt);
  void CappedSound(int number);
  engine::Step IncreaseCircle();
  engine::Step Ballet_05_Coroutine();
  engine::Step Lingering(float lifetime, float period, engine::Vec2 parkAt);
  engine::Step ParkAfter(float seconds, engine::Vec2 parkAt);

  engine::Assets& assets_;
  std::unique_ptr<Collider> collider_;
  engine::Node* picture_ = nullptr;
  engine::Vec2 drawnSize_;
  engine::StepRef sequence_;  // the running growth, fall, field, beam or wave
};

}  // namespace cardfort
