#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/geometry.h"
#include "engine/physics/physics_world.h"

namespace cardfort::engine {
class Node;
}

namespace cardfort {

// Layers that the battle names. Monsters stand on `MonsterUp` while up and on `Down` while down; a dead
// boss moves to `Down`. Searches never include `Down`. The monsters' shots fly on `Shot`, the enemies'
// on `EnemyShot`.
struct BattleLayer {
  enum : int {
    Default = 0,
    Player = 8,
    MonsterUp = 6,
    Down = 9,
    Enemy = 10,
    Shot = 11,
    SubMon = 12,
    EnemyShot = 13
  };
  static constexpr std::uint32_t Mask(int layer) { return 1u << layer; }
};

class Collider;

// The battle's physics: a world of bodies kept in step with the nodes that own them. Before each step the
// colliders push their node's pose, layer and active flag to their bodies; the step moves the bodies, puts
// the moved nodes where their bodies went and hands every contact that started to both colliders.
// One instance lives with the battle scene and is reached through `ins`.
class BattlePhysics {
 public:
  static BattlePhysics* ins;

  explicit BattlePhysics(float cellSize = 1.0f);
  ~BattlePhysics();
  BattlePhysics(const BattlePhysics&) = delete;
  BattlePhysics& operator=(const BattlePhysics&) = delete;

  // One frame of scaled time; 0 (a pause) moves nothing.
  void Step(double scaledDt);

  // The colliders of the mask's layers that overlap the circle or box, in the order of their bodies.
  std::vector<Collider*> OverlapCircle(engine::Vec2 centre, float radius, std::uint32_t mask);
  std::vector<Collider*> OverlapBox(engine::Vec2 centre, engine::Vec2 size, float degrees,
                                    std::uint32_t mask);
  // A zero-direction circle cast: the colliders touching the circle, nearest first.
  std::vector<Collider*> CircleCast(engine::Vec2 origin, float radius, std::uint32_t mask);

  engine::PhysicsWorld& World() { return world_; }

 private:
  friend class Collider;
  void Register(Collider& collider);
  void Unregister(Collider& collider);
  // Pushes the colliders' node state to their bodies. A query needs only the colliders on its layers: the
  // others can neither be found nor stop being found. So once every layer is pushed, and while no node
  // changes layer, a search reads only its own layers' colliders, however crowded the others.
  void SyncIn(std::uint32_t mask);
  void SyncLayer(Collider& collider);
  void Sync(Collider& collider);
  // Whether the world hands out the collider's contacts: only colliders with a handler that hears listen.
  void Listen(Collider& collider, bool listening);
  void SyncOut();
  Collider* ColliderOf(engine::BodyId body) const;

  engine::PhysicsWorld world_;
  std::vector<Collider*> colliders_;  // by slot; null where one was removed
  std::vector<std::uint32_t> freeSlots_;
  std::array<std::vector<Collider*>, engine::kLayerCount> byLayer_;  // by the layer last pushed
  std::uint64_t layerChangesSeen_ = ~std::uint64_t{0};
};

// A shape that follows a node of the world view (y up, world units). The node keeps its tag and layer;
// the collider reads them. It moves by its velocity during the physics step, or wherever code puts its node.
class Collider {
 public:
  Collider(engine::Node& owner, engine::BodyShape shape, bool trigger = true);
  ~Collider();
  Collider(const Collider&) = delete;
  Collider& operator=(const Collider&) = delete;

  engine::Node& Owner() const { return owner_; }
  void SetVelocity(engine::Vec2 velocity);
  engine::Vec2 Velocity() const { return velocity_; }
  // A switched-off collider is neither found nor touched; switching it on again reports what it touches.
  void SetEnabled(bool enabled) { enabled_ = enabled; }
  bool Enabled() const { return enabled_; }
  // Switched on and on an active node: the collider hears of its contacts.
  bool Hears() const;
  void SetShape(engine::BodyShape shape);
  // Forgets what it touches, so that everything it still touches is reported again.
  void Retouch();
  const engine::BodyShape& Shape() const { return shape_; }
  // The box's centre in world units and its size scaled by the owner (for a box collider).
  engine::Vec2 WorldCentre() const;

  // Called when this collider starts to touch another, during the physics step. Only pairs of a shot
  // (on `Shot` or `EnemyShot`) and a unit are reported, as only shots listen, for units; and only while
  // this collider is switched on and its node is active.
  std::function<void(Collider& other)> onEnter;

 private:
  friend class BattlePhysics;
  engine::Node& owner_;
  engine::BodyShape shape_;
  bool trigger_;
  bool enabled_ = true;
  bool shapeDirty_ = false;
  engine::Vec2 velocity_{0, 0};
  bool velocityDirty_ = false;
  engine::BodyId body_ = 0;
  std::uint32_t slot_ = 0;
  // What the body was last told, so that only changes are pushed.
  engine::Vec2 syncedPosition_{1e30f, 1e30f};
  float syncedRotation_ = 0;
  engine::Vec2 syncedScale_{1, 1};
  int syncedLayer_ = -1;
  bool syncedActive_ = false;
  bool syncedListening_ = true;  // as a new body starts
};

}  // namespace cardfort
