#include "battle/units/battle_physics.h"

#include <algorithm>
#include <cmath>

#include "engine/node.h"

namespace cardfort {

BattlePhysics* BattlePhysics::ins = nullptr;

namespace {
constexpr float kRadiansPerDegree = 3.14159265358979f / 180.0f;
}

BattlePhysics::BattlePhysics(float cellSize) : world_(cellSize) {
  if (ins == nullptr) ins = this;
}

BattlePhysics::~BattlePhysics() {
  for (Collider* collider : colliders_) {
    if (collider != nullptr) collider->body_ = 0;
  }
  if (ins == this) ins = nullptr;
}

void BattlePhysics::Register(Collider& collider) {
  std::uint32_t slot;
  if (!freeSlots_.empty()) {
    slot = freeSlots_.back();
    freeSlots_.pop_back();
    colliders_[slot] = &collider;
  } else {
    slot = static_cast<std::uint32_t>(colliders_.size());
    colliders_.push_back(&collider);
  }
  collider.slot_ = slot;
  // The world hands the slot back with every body it finds. A new body waits, switched off, for its
  // node's first pose.
  collider.body_ = world_.Add({collider.shape_, collider.owner_.layer, collider.trigger_, slot});
  collider.syncedLayer_ = collider.owner_.layer;
  world_.SetEnabled(collider.body_, false);
  collider.syncedActive_ = false;
}

void BattlePhysics::Unregister(Collider& collider) {
  if (collider.body_ != 0) world_.Remove(collider.body_);
  colliders_[collider.slot_] = nullptr;
  freeSlots_.push_back(collider.slot_);
  collider.body_ = 0;
}

Collider* BattlePhysics::ColliderOf(engine::BodyId body) const {
  std::uint64_t slot = world_.User(body);
  return slot < colliders_.size() ? colliders_[slot] : nullptr;
}

void BattlePhysics::SyncIn() {
  for (Collider* c : colliders_) {
    if (c == nullptr) continue;
    engine::Node& node = c->owner_;
    bool active = c->enabled_ && node.ActiveInHierarchy();
    if (active != c->syncedActive_) {
      world_.SetEnabled(c->body_, active);
      c->syncedActive_ = active;
    }
    if (!active) continue;
    if (c->shapeDirty_) {
      world_.SetShape(c->body_, c->shape_);
      c->shapeDirty_ = false;
    }
    if (node.layer != c->syncedLayer_) {
      world_.SetLayer(c->body_, node.layer);
      c->syncedLayer_ = node.layer;
    }
    if (node.position != c->syncedPosition_ || node.rotation != c->syncedRotation_ ||
        node.scale != c->syncedScale_) {
      world_.SetPose(c->body_, node.position, node.rotation * kRadiansPerDegree, node.scale);
      c->syncedPosition_ = node.position;
      c->syncedRotation_ = node.rotation;
      c->syncedScale_ = node.scale;
    }
    if (c->velocityDirty_) {
      world_.SetVelocity(c->body_, c->velocity_);
      c->velocityDirty_ = false;
    }
  }
}

void BattlePhysics::SyncOut() {
  for (Collider* c : colliders_) {
    if (c == nullptr || !c->syncedActive_ || (c->velocity_.x == 0 && c->velocity_.y == 0)) continue;
    engine::Vec2 at = world_.Position(c->body_);
    c->owner_.position = at;
    c->syncedPosition_ = at;
  }
}

void BattlePhysics::Step(double scaledDt) {
  SyncIn();
  if (!(scaledDt > 0)) return;
  enters_.clear();
  world_.Step(static_cast<float>(scaledDt), enters_);
  SyncOut();
  // A handler may move, switch off or re-aim either collider; the next contact still finds both by slot.
  for (const engine::Contact& contact : enters_) {
    Collider* a = ColliderOf(contact.a);
    Collider* b = ColliderOf(contact.b);
    if (a == nullptr || b == nullptr) continue;
    if (a->onEnter) a->onEnter(*b);
    if (b->onEnter && ColliderOf(contact.b) == b && ColliderOf(contact.a) == a) b->onEnter(*a);
  }
}

std::vector<Collider*> BattlePhysics::OverlapCircle(engine::Vec2 centre, float radius, std::uint32_t mask) {
  SyncIn();
  std::vector<Collider*> found;
  for (engine::BodyId body : world_.OverlapCircle(centre, std::max(radius, 0.0f), mask)) {
    if (Collider* c = ColliderOf(body)) found.push_back(c);
  }
  return found;
}

std::vector<Collider*> BattlePhysics::OverlapBox(engine::Vec2 centre, engine::Vec2 size, float degrees,
                                                 std::uint32_t mask) {
  SyncIn();
  std::vector<Collider*> found;
  for (engine::BodyId body : world_.OverlapBox(centre, size, degrees * kRadiansPerDegree, mask)) {
    if (Collider* c = ColliderOf(body)) found.push_back(c);
  }
  return found;
}

std::vector<Collider*> BattlePhysics::CircleCast(engine::Vec2 origin, float radius, std::uint32_t mask) {
  SyncIn();
  std::vector<Collider*> found;
  for (const auto& hit : world_.CircleCast(origin, std::max(radius, 0.0f), {0, 0}, 10, mask)) {
    if (Collider* c = ColliderOf(hit.body)) found.push_back(c);
  }
  return found;
}

Collider::Collider(engine::Node& owner, engine::BodyShape shape, bool trigger)
    : owner_(owner), shape_(shape), trigger_(trigger) {
  if (BattlePhysics::ins != nullptr) BattlePhysics::ins->Register(*this);
}

Collider::~Collider() {
  if (BattlePhysics::ins != nullptr && body_ != 0) BattlePhysics::ins->Unregister(*this);
}

void Collider::SetVelocity(engine::Vec2 velocity) {
  velocity_ = velocity;
  velocityDirty_ = true;
}

void Collider::SetShape(engine::BodyShape shape) {
  shape_ = shape;
  shapeDirty_ = true;
}

void Collider::Retouch() {
  if (BattlePhysics::ins == nullptr || body_ == 0 || !syncedActive_) return;
  BattlePhysics::ins->world_.SetEnabled(body_, false);
  BattlePhysics::ins->world_.SetEnabled(body_, true);
}

engine::Vec2 Collider::WorldCentre() const {
  engine::Vec2 offset = std::visit([](const auto& s) { return s.offset; }, shape_);
  return engine::Affine::Compose(owner_.position, owner_.rotation, owner_.scale).Apply(offset);
}

}  // namespace cardfort
