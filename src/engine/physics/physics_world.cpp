#include "engine/physics/physics_world.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <utility>

#include <glm/geometric.hpp>

namespace cardfort::engine {

using physics::Aabb;
using physics::PlacedShape;

namespace {

constexpr std::uint32_t kNoIndex = std::numeric_limits<std::uint32_t>::max();
// A body that covers more cells than this is kept out of the grid (an aura grown over the whole field).
constexpr std::uint64_t kMostCellsFiled = 64;
// Queries test moved bodies one by one until this many have moved; then the grid is rebuilt.
constexpr std::size_t kMostStrays = 32;
constexpr float kShortestDirection = 1e-6f;
// How far, for each unit of distance from the origin, the bounds are grown to find a time no later than a
// pair's first touch: far above the rounding of single-precision bounds and of the double-precision tests.
constexpr double kEarliestMargin = 1e-5;

// What the broad phase needs to pass over pairs that can never report: the layer in the low five bits and
// the trigger flag above them.
constexpr std::uint32_t kLayerBits = 31;
constexpr std::uint32_t kTriggerBit = 32;
static_assert(kLayerBits + 1 == kLayerCount && (kTriggerBit | kLayerBits) < physics::UniformGrid::kTags);

// Sorts `items` stably by `key` (a 64-bit number), eleven bits a pass, passing over digits that every
// key shares. A crowded step starts tens of thousands of contacts, where a comparison sort costs more
// than finding them.
template <typename T, typename Key>
void RadixSortBy(std::vector<T>& items, std::vector<T>& scratch, Key key) {
  constexpr int kBits = 11;
  constexpr std::size_t kBuckets = std::size_t{1} << kBits;
  if (items.size() < 64) {
    std::stable_sort(items.begin(), items.end(), [&](const T& x, const T& y) { return key(x) < key(y); });
    return;
  }
  std::uint64_t differing = 0;
  const std::uint64_t first = key(items.front());
  for (const T& item : items) differing |= key(item) ^ first;
  std::array<std::uint32_t, kBuckets> counts{};
  scratch.resize(items.size());
  for (int shift = 0; shift < 64; shift += kBits) {
    if (((differing >> shift) & (kBuckets - 1)) == 0) continue;
    counts.fill(0);
    for (const T& item : items) ++counts[(key(item) >> shift) & (kBuckets - 1)];
    std::uint32_t at = 0;
    for (std::uint32_t& count : counts) at += std::exchange(count, at);
    for (const T& item : items) scratch[counts[(key(item) >> shift) & (kBuckets - 1)]++] = item;
    items.swap(scratch);
  }
}

// A time of zero or more as a number that sorts as the time does.
std::uint64_t TimeKey(double time) { return time > 0 ? std::bit_cast<std::uint64_t>(time) : 0; }

std::uint32_t PairTag(int layer, bool trigger) {
  return static_cast<std::uint32_t>(layer) | (trigger ? kTriggerBit : 0u);
}

std::uint64_t PairKey(BodyId a, BodyId b) {
  if (b < a) std::swap(a, b);
  return std::uint64_t{a} << 32 | b;
}

bool Finite(glm::vec2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }

void CheckLayer(int layer) {
  if (layer < 0 || layer >= kLayerCount) throw std::invalid_argument("physics layer outside 0 to 31");
}

struct CheckShape {
  void operator()(const Circle& circle) const {
    if (!(circle.radius >= 0) || !std::isfinite(circle.radius) || !Finite(circle.offset)) {
      throw std::invalid_argument("physics circle with a negative or non-finite size");
    }
  }
  void operator()(const Box& box) const {
    if (!(box.size.x >= 0 && box.size.y >= 0) || !Finite(box.size) || !Finite(box.offset)) {
      throw std::invalid_argument("physics box with a negative or non-finite size");
    }
  }
};

glm::vec2 Turn(glm::vec2 v, glm::vec2 axis) {
  return {axis.x * v.x - axis.y * v.y, axis.y * v.x + axis.x * v.y};
}

PlacedShape QueryCircle(glm::vec2 centre, float radius) {
  PlacedShape shape;
  shape.centre = centre;
  shape.radius = radius;
  return shape;
}

}  // namespace

PhysicsWorld::PhysicsWorld(float cellSize) : grid_(cellSize) { collides_.fill(~0u); }

PhysicsWorld::Body* PhysicsWorld::Find(BodyId body) {
  if (body >= indexOf_.size() || indexOf_[body] == kNoIndex) return nullptr;
  return &bodies_[indexOf_[body]];
}

const PhysicsWorld::Body* PhysicsWorld::Find(BodyId body) const {
  if (body >= indexOf_.size() || indexOf_[body] == kNoIndex) return nullptr;
  return &bodies_[indexOf_[body]];
}

BodyId PhysicsWorld::Add(const BodyDesc& desc) {
  CheckLayer(desc.layer);
  std::visit(CheckShape{}, desc.shape);
  if (nextId_ == std::numeric_limits<BodyId>::max()) throw std::length_error("physics body ids used up");
  Body body{
      .id = nextId_++, .shape = desc.shape, .layer = desc.layer, .trigger = desc.trigger, .user = desc.user};
  Place(body);
  if (indexOf_.size() <= body.id) indexOf_.resize(body.id + 1, kNoIndex);
  indexOf_[body.id] = static_cast<std::uint32_t>(bodies_.size());
  strays_.push_back(indexOf_[body.id]);
  layers_[body.layer].push_back(indexOf_[body.id]);
  bodies_.push_back(body);
  return bodies_.back().id;
}

void PhysicsWorld::Remove(BodyId id) {
  if (!Find(id)) return;
  const std::uint32_t index = indexOf_[id];
  bodies_.erase(bodies_.begin() + index);
  indexOf_[id] = kNoIndex;
  for (std::uint32_t i = index; i < bodies_.size(); ++i) indexOf_[bodies_[i].id] = i;
  for (auto& layer : layers_) layer.clear();
  for (std::uint32_t i = 0; i < bodies_.size(); ++i) layers_[bodies_[i].layer].push_back(i);
  // What it touched stays in `touching_` until the next step rebuilds it; ids are never reused, so no
  // later pair can match those keys.
  // The grid holds indices, which have just shifted.
  gridValid_ = false;
}

bool PhysicsWorld::Contains(BodyId body) const { return Find(body) != nullptr; }

PlacedShape PhysicsWorld::PlacedAt(const Body& body, glm::vec2 position) const {
  PlacedShape shape = body.placed;
  shape.centre += position;
  return shape;
}

void PhysicsWorld::Place(Body& body) {
  const glm::vec2 axis{std::cos(body.angle), std::sin(body.angle)};
  const glm::vec2 size{std::abs(body.scale.x), std::abs(body.scale.y)};
  PlacedShape& placed = body.placed;
  placed.axis = axis;
  if (const auto* circle = std::get_if<Circle>(&body.shape)) {
    placed.kind = PlacedShape::Kind::Circle;
    placed.radius = circle->radius * std::max(size.x, size.y);
    placed.centre = Turn(circle->offset * body.scale, axis);
  } else {
    const Box& box = std::get<Box>(body.shape);
    placed.kind = PlacedShape::Kind::Box;
    placed.half = box.size * size * 0.5f;
    placed.centre = Turn(box.offset * body.scale, axis);
  }
  body.bounds = physics::Bounds(PlacedAt(body, body.position));
}

void PhysicsWorld::Moved(std::uint32_t index) {
  Body& body = bodies_[index];
  if (!body.filed) return;
  body.filed = false;
  if (body.enabled) strays_.push_back(index);
}

void PhysicsWorld::Forget(Body& body) { body.forgot = true; }

void PhysicsWorld::SetPose(BodyId id, glm::vec2 position, float angleRadians, glm::vec2 scale) {
  Body* body = Find(id);
  if (!body) return;
  body->position = position;
  body->angle = angleRadians;
  body->scale = scale;
  Place(*body);
  Moved(indexOf_[id]);
}

glm::vec2 PhysicsWorld::Position(BodyId id) const {
  const Body* body = Find(id);
  return body ? body->position : glm::vec2{};
}

void PhysicsWorld::SetVelocity(BodyId id, glm::vec2 velocity) {
  if (Body* body = Find(id)) body->velocity = velocity;
}

glm::vec2 PhysicsWorld::Velocity(BodyId id) const {
  const Body* body = Find(id);
  return body ? body->velocity : glm::vec2{};
}

void PhysicsWorld::SetEnabled(BodyId id, bool enabled) {
  Body* body = Find(id);
  if (!body || body->enabled == enabled) return;
  body->enabled = enabled;
  if (!enabled) {
    Forget(*body);
  } else if (!body->filed) {
    strays_.push_back(indexOf_[id]);
  }
}

bool PhysicsWorld::Enabled(BodyId id) const {
  const Body* body = Find(id);
  return body && body->enabled;
}

void PhysicsWorld::SetLayer(BodyId id, int layer) {
  CheckLayer(layer);
  Body* body = Find(id);
  if (!body || body->layer == layer) return;
  const std::uint32_t index = indexOf_[id];
  std::vector<std::uint32_t>& from = layers_[body->layer];
  from.erase(std::lower_bound(from.begin(), from.end(), index));
  std::vector<std::uint32_t>& to = layers_[layer];
  to.insert(std::lower_bound(to.begin(), to.end(), index), index);
  body->layer = layer;
}

void PhysicsWorld::SetShape(BodyId id, const BodyShape& shape) {
  std::visit(CheckShape{}, shape);
  Body* body = Find(id);
  if (!body) return;
  body->shape = shape;
  Place(*body);
  Moved(indexOf_[id]);
}

void PhysicsWorld::SetLayerCollision(int a, int b, bool collide) {
  CheckLayer(a);
  CheckLayer(b);
  if (collide) {
    collides_[a] |= 1u << b;
    collides_[b] |= 1u << a;
  } else {
    collides_[a] &= ~(1u << b);
    collides_[b] &= ~(1u << a);
  }
}

std::uint64_t PhysicsWorld::User(BodyId id) const {
  const Body* body = Find(id);
  return body ? body->user : 0;
}

void PhysicsWorld::File(float dt) const {
  grid_.Clear();
  large_.clear();
  strays_.clear();
  for (std::uint32_t i = 0; i < bodies_.size(); ++i) {
    const Body& body = bodies_[i];
    body.filed = body.enabled;
    body.large = false;
    if (!body.enabled) continue;
    body.reach = body.bounds;
    if (dt > 0) {
      const Aabb next = physics::Bounds(PlacedAt(body, body.nextPosition));
      body.reach = physics::Union(body.bounds, next);
    }
    const physics::UniformGrid::CellRange cells = grid_.CellsOf(body.reach);
    if (cells.Count() > kMostCellsFiled) {
      body.large = true;
      large_.push_back(i);
    } else {
      grid_.Insert(i, body.reach, cells, PairTag(body.layer, body.trigger));
    }
  }
  grid_.Finish();
  gridValid_ = true;
}

void PhysicsWorld::FileIfStale() const {
  if (gridValid_ && strays_.size() <= kMostStrays) return;
  File(0);
}

void PhysicsWorld::SetListening(BodyId id, bool listening) {
  if (Body* body = Find(id)) body->listening = listening;
}

bool PhysicsWorld::Listening(BodyId id) const {
  const Body* body = Find(id);
  return body && body->listening;
}

void PhysicsWorld::Consider(std::uint32_t i, std::uint32_t j, float dt) {
  const Body& p = bodies_[i];
  const Body& q = bodies_[j];
  if (!(p.trigger || q.trigger) || !Collide(p.layer, q.layer)) return;
  const glm::vec2 motion = p.velocity - q.velocity;
  // The pair is tested exactly only when the contacts handed out reach its earliest time, so that must not
  // come after the exact test's first touch: the bounds are grown far beyond what either test rounds away.
  const float extent = std::max(std::max(std::max(std::abs(p.bounds.min.x), std::abs(p.bounds.min.y)),
                                         std::max(std::abs(p.bounds.max.x), std::abs(p.bounds.max.y))),
                                std::max(std::max(std::abs(q.bounds.min.x), std::abs(q.bounds.min.y)),
                                         std::max(std::abs(q.bounds.max.x), std::abs(q.bounds.max.y))));
  const physics::BoundsSpans spans =
      physics::BoundsTouchSpans(p.bounds, q.bounds, motion, kEarliestMargin * (1 + double{extent}));
  const physics::TimeSpan& outer = spans.span;
  if (!(std::max(outer.lo, 0.0) <= std::min(outer.hi, double{dt}))) return;
  if (!p.listening && !q.listening) {
    candidates_.push_back({PairKey(p.id, q.id), 0, i, j, false, false});
    return;
  }
  const double grown = spans.grownFirst;
  float earliest = grown > 0 ? static_cast<float>(grown) : 0.0f;
  if (double{earliest} > grown && earliest > 0) earliest = std::nextafter(earliest, 0.0f);
  candidates_.push_back({PairKey(p.id, q.id), earliest, i, j, true, false});
}

bool PhysicsWorld::WasTouching(std::uint64_t key) const {
  if (std::binary_search(touching_.begin(), touching_.end(), key)) return true;
  // A pair left untested last step, as nobody heard it: did it still touch at that step's end?
  const auto unheard = std::lower_bound(lastCandidates_.begin(), lastCandidates_.end(), key,
                                        [](const Candidate& x, std::uint64_t k) { return x.key < k; });
  if (unheard == lastCandidates_.end() || unheard->key != key || unheard->tested) return false;
  const Snapshot& p = lastSnapshots_[unheard->i];
  const Snapshot& q = lastSnapshots_[unheard->j];
  const physics::TimeSpan span = physics::TouchSpan(p.shape, q.shape, p.velocity - q.velocity);
  const double first = std::max(span.lo, 0.0);
  return first <= span.hi && first <= lastDt_ && span.hi >= lastDt_;
}

void PhysicsWorld::TestPair(std::uint32_t i, std::uint32_t j) {
  const Snapshot& p = snapshots_[i];
  const Snapshot& q = snapshots_[j];
  const physics::TimeSpan span = physics::TouchSpan(p.shape, q.shape, p.velocity - q.velocity);
  const double first = std::max(span.lo, 0.0);
  if (!(first <= span.hi && first <= dt_)) return;
  const std::uint64_t key = PairKey(p.id, q.id);
  if (p.forgot || q.forgot || !WasTouching(key)) {
    starts_.push_back({first, {std::min(p.id, q.id), std::max(p.id, q.id)}});
  }
  if (span.hi >= dt_) nextTouching_.push_back(key);
}

void PhysicsWorld::Advance(float dt) {
  FinishStep();
  if (!(dt > 0)) return;
  stepping_ = true;
  keyed_ = false;
  ordered_ = false;
  dt_ = dt;
  snapshots_.resize(bodies_.size());
  for (std::uint32_t i = 0; i < bodies_.size(); ++i) {
    Body& body = bodies_[i];
    body.nextPosition = body.position + body.velocity * dt;
    snapshots_[i] = {PlacedAt(body, body.position), body.velocity, body.id, body.forgot};
  }
  File(dt);

  candidates_.clear();
  waiting_.clear();
  nextWaiting_ = 0;
  tested_ = 0;
  starts_.clear();
  nextTouching_.clear();
  const auto reports = [this](std::uint32_t a, std::uint32_t b) {
    return ((a | b) & kTriggerBit) != 0 &&
           Collide(static_cast<int>(a & kLayerBits), static_cast<int>(b & kLayerBits));
  };
  grid_.ForEachPair(reports, [&](std::uint32_t i, std::uint32_t j) { Consider(i, j, dt); });
  for (const std::uint32_t big : large_) {
    for (std::uint32_t other = 0; other < bodies_.size(); ++other) {
      const Body& body = bodies_[other];
      // Two large bodies meet once, when the earlier one is the big one.
      if (other == big || !body.enabled || (body.large && other < big)) continue;
      if (!physics::Overlap(bodies_[big].reach, body.reach)) continue;
      Consider(std::min(big, other), std::max(big, other), dt);
    }
  }

  for (Body& body : bodies_) {
    body.forgot = false;  // the step's pairs read the snapshots; `touching_` is rebuilt from them alone
    if (body.velocity == glm::vec2{}) continue;
    body.position = body.nextPosition;
    body.bounds = physics::Bounds(PlacedAt(body, body.position));
  }
}

void PhysicsWorld::Take(Candidate& candidate) {
  if (!Listening(snapshots_[candidate.i].id) && !Listening(snapshots_[candidate.j].id)) return;
  candidate.tested = true;
  ++tested_;
  TestPair(candidate.i, candidate.j);
}

void PhysicsWorld::SortByKey() {
  if (keyed_) return;
  RadixSortBy(candidates_, candidatesScratch_, [](const Candidate& x) { return x.key; });
  keyed_ = true;
}

bool PhysicsWorld::Later(const Start& x, const Start& y) {
  if (x.time != y.time) return x.time > y.time;
  return PairKey(x.contact.a, x.contact.b) > PairKey(y.contact.a, y.contact.b);
}

bool PhysicsWorld::NextContact(Contact& contact) {
  if (!stepping_) return false;
  // Pairs come up in order of the earliest time they may touch, then of the pair, and a contact is handed
  // out once no pair still to come can come before it: so a pair is tested only if one of its bodies still
  // listens then. A shot launched into a crowd starts the step touching many at once, all at time 0, where
  // the order of the pairs alone decides.
  if (!ordered_) {
    ordered_ = true;
    SortByKey();
    for (std::uint32_t n = 0; n < candidates_.size(); ++n) {
      if (candidates_[n].listened) waiting_.push_back({candidates_[n].earliest, n});
    }
    RadixSortBy(waiting_, waitingScratch_,
                [](const Waiting& x) { return std::uint64_t{std::bit_cast<std::uint32_t>(x.earliest)}; });
  }
  const auto before = [this](const Start& start, const Waiting& turn) {
    return start.time != double{turn.earliest}
               ? start.time < double{turn.earliest}
               : PairKey(start.contact.a, start.contact.b) < candidates_[turn.candidate].key;
  };
  while (true) {
    const bool more = nextWaiting_ < waiting_.size();
    if (!starts_.empty() && (!more || before(starts_.front(), waiting_[nextWaiting_]))) {
      std::pop_heap(starts_.begin(), starts_.end(), Later);
      contact = starts_.back().contact;
      starts_.pop_back();
      // Tested while one of them listened, which neither may do any longer.
      if (Listening(contact.a) || Listening(contact.b)) return true;
      continue;
    }
    if (!more) {
      FinishStep();
      return false;
    }
    const std::size_t heaped = starts_.size();
    Take(candidates_[waiting_[nextWaiting_++].candidate]);
    if (starts_.size() > heaped) std::push_heap(starts_.begin(), starts_.end(), Later);
  }
}

void PhysicsWorld::FinishStep() {
  if (!stepping_) return;
  starts_.clear();
  RadixSortBy(nextTouching_, touchingScratch_, [](std::uint64_t x) { return x; });
  touching_.swap(nextTouching_);
  // The next step asks after the untested pairs by their keys; when every pair was tested it need not.
  if (tested_ < candidates_.size()) {
    SortByKey();
    lastCandidates_.swap(candidates_);
  } else {
    lastCandidates_.clear();
  }
  lastSnapshots_.swap(snapshots_);
  lastDt_ = dt_;
  stepping_ = false;
}

void PhysicsWorld::Step(float dt, std::vector<Contact>& enters) {
  Advance(dt);
  if (!stepping_) return;
  // Nobody can stop listening before the step ends, so every pair is tested at once and the contacts are
  // sorted together.
  for (Candidate& candidate : candidates_) {
    if (candidate.listened) Take(candidate);
  }

  // In order of time, then of the pair. A pair starts at most once a step, so sorting each run of one time
  // by its pairs afterwards gives the same order as a stable sort by the pair first, for less: few
  // contacts share a moment but those that started the step touching.
  RadixSortBy(starts_, startsScratch_, [](const Start& x) { return TimeKey(x.time); });
  for (auto run = starts_.begin(); run != starts_.end();) {
    const std::uint64_t time = TimeKey(run->time);
    const auto end =
        std::find_if(run + 1, starts_.end(), [time](const Start& x) { return TimeKey(x.time) != time; });
    if (end - run > 1) {
      std::sort(run, end, [](const Start& x, const Start& y) {
        return PairKey(x.contact.a, x.contact.b) < PairKey(y.contact.a, y.contact.b);
      });
    }
    run = end;
  }
  for (const Start& start : starts_) enters.push_back(start.contact);
  FinishStep();
}

template <typename Visit>
void PhysicsWorld::ForEachCandidate(const Aabb& area, std::uint32_t mask, Visit&& visit) const {
  found_.clear();
  const auto wanted = [&](std::uint32_t i) {
    const Body& body = bodies_[i];
    return body.enabled && (mask >> body.layer & 1u) && physics::Overlap(area, body.bounds);
  };
  std::size_t inLayers = 0;
  for (int layer = 0; layer < kLayerCount; ++layer) {
    if (mask >> layer & 1u) inLayers += layers_[layer].size();
  }
  // A cell holds a few bodies, so reading the layers is cheaper once they hold fewer than the area's cells.
  if (inLayers <= 2 * grid_.CellsOf(area).Count()) {
    for (int layer = 0; layer < kLayerCount; ++layer) {
      if (!(mask >> layer & 1u)) continue;
      for (const std::uint32_t i : layers_[layer]) {
        if (wanted(i)) found_.push_back(i);
      }
    }
  } else {
    FileIfStale();
    // Tags hold the layer, so the grid passes over bodies of other layers without reading them.
    const auto inMask = [mask](std::uint32_t tag) { return (mask >> (tag & kLayerBits) & 1u) != 0; };
    grid_.ForEachNear(area, inMask, [&](std::uint32_t i) {
      if (bodies_[i].filed && wanted(i)) found_.push_back(i);
    });
    for (const std::uint32_t i : large_) {
      if (bodies_[i].filed && wanted(i)) found_.push_back(i);
    }
    for (const std::uint32_t i : strays_) {
      if (wanted(i)) found_.push_back(i);
    }
  }
  std::sort(found_.begin(), found_.end());
  found_.erase(std::unique(found_.begin(), found_.end()), found_.end());
  for (const std::uint32_t i : found_) visit(i);
}

std::vector<BodyId> PhysicsWorld::OverlapCircle(glm::vec2 centre, float radius, std::uint32_t mask) const {
  std::vector<BodyId> found;
  if (!(radius >= 0)) return found;
  const PlacedShape probe = QueryCircle(centre, radius);
  const Aabb area = physics::Bounds(probe);
  ForEachCandidate(area, mask, [&](std::uint32_t i) {
    const Body& body = bodies_[i];
    if (physics::Touch(probe, PlacedAt(body, body.position))) found.push_back(body.id);
  });
  return found;
}

std::vector<BodyId> PhysicsWorld::OverlapBox(glm::vec2 centre, glm::vec2 size, float angleRadians,
                                             std::uint32_t mask) const {
  std::vector<BodyId> found;
  if (!(size.x >= 0 && size.y >= 0)) return found;
  PlacedShape probe;
  probe.kind = PlacedShape::Kind::Box;
  probe.centre = centre;
  probe.half = size * 0.5f;
  probe.axis = {std::cos(angleRadians), std::sin(angleRadians)};
  const Aabb area = physics::Bounds(probe);
  ForEachCandidate(area, mask, [&](std::uint32_t i) {
    const Body& body = bodies_[i];
    if (physics::Touch(probe, PlacedAt(body, body.position))) found.push_back(body.id);
  });
  return found;
}

std::vector<PhysicsWorld::CastHit> PhysicsWorld::CircleCast(glm::vec2 origin, float radius,
                                                            glm::vec2 direction, float distance,
                                                            std::uint32_t mask) const {
  std::vector<CastHit> hits;
  if (!(radius >= 0)) return hits;
  const float length = glm::length(direction);
  const bool sweeps = length > kShortestDirection && distance > 0;
  const glm::vec2 unit = sweeps ? direction / length : glm::vec2{};
  const float travel = sweeps ? distance : 0.0f;
  const PlacedShape probe = QueryCircle(origin, radius);
  const Aabb area =
      physics::Union(physics::Bounds(probe), physics::Bounds(QueryCircle(origin + unit * travel, radius)));
  ForEachCandidate(area, mask, [&](std::uint32_t i) {
    const Body& body = bodies_[i];
    const PlacedShape shape = PlacedAt(body, body.position);
    const physics::TimeSpan span = physics::TouchSpan(probe, shape, unit);
    const double first = std::max(span.lo, 0.0);
    if (!(first <= span.hi && first <= travel)) return;
    const auto at = static_cast<float>(first);
    hits.push_back({body.id, at, physics::NearestPoint(shape, origin + unit * at)});
  });
  std::sort(hits.begin(), hits.end(), [](const CastHit& x, const CastHit& y) {
    return x.distance != y.distance ? x.distance < y.distance : x.body < y.body;
  });
  return hits;
}

}  // namespace cardfort::engine
