// physics_vs_box2d: the battle's bodies, sensors and queries in a rigid-body library, over the same in
// our physics world, in the same run. The library is linked here only; the game never uses it.
//
// The scene: 150 enemy circles walking down, 300 shot boxes flying up and five monster circles standing
// in a row, at speed step 5 (a frame of 1/30 s × 6.5). Each step every enemy searches a circle around it
// for monsters and every monster a wider one for enemies, as in a battle. The library samples contacts
// at the end of each sub-step, so it is given enough sub-steps that no shot can pass an enemy between
// two; our world sweeps each step whole.
//
// The library grows every polygon by a skin of b2_polygonRadius, which made it find pairs that only
// graze a corner. Its shot boxes are shrunk by that skin so that both worlds test the same shapes, and
// the figure counts only when both found the same enemy-shot pairs.

#include "bench/physics_yardstick.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <vector>

#include <box2d/box2d.h>

#include "engine/physics/physics_world.h"
#include "engine/random.h"

namespace cardfort::bench {

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kEnemies = 150, kShots = 300, kMonsters = 5, kSteps = 300;
constexpr float kStep = 1.0f / 30 * 6.5f;
constexpr float kEnemyRadius = 0.3f, kShotSize = 0.25f, kSearchRadius = 2.2f;
constexpr float kMonsterRadius = 0.4f, kMonsterSearchRadius = 4.5f, kMonsterRow = -2.5f;
constexpr float kEnemySpeed = 0.6f, kShotSpeed = 8;
constexpr float kTop = 7, kBottom = -7, kHalfWidth = 4;
constexpr int kMonsterLayer = 6, kEnemyLayer = 10, kShotLayer = 11;
// The library's filter bits for the same three layers.
constexpr std::uint16_t kEnemyBit = 1, kShotBit = 2, kMonsterBit = 4;

glm::vec2 MonsterPlace(int i) { return {-2.4f + 1.2f * static_cast<float>(i), kMonsterRow}; }

struct Start {
  std::vector<glm::vec2> enemies, shots;
};

Start MakeStart() {
  engine::Random random(42);
  Start s;
  for (int i = 0; i < kEnemies; ++i)
    s.enemies.push_back({random.Range(-kHalfWidth, kHalfWidth), random.Range(0.0f, kTop)});
  for (int i = 0; i < kShots; ++i)
    s.shots.push_back({random.Range(-kHalfWidth, kHalfWidth), random.Range(kBottom, 0.0f)});
  return s;
}

// A body that leaves the field comes back in at the other end, the same way in both worlds.
bool Wrap(glm::vec2& p) {
  if (p.y < kBottom) return p.y = kTop, true;
  if (p.y > kTop) return p.y = kBottom, true;
  return false;
}

struct Result {
  double ms = 0;
  // (enemy, shot) pairs that met, in the order met; sorted and made unique after the clock stops, so
  // that the bookkeeping weighs on neither world.
  std::vector<std::pair<int, int>> pairs;
  long contacts = 0;
  long found = 0;  // bodies found by the searches
};

Result RunOurs(const Start& start) {
  engine::PhysicsWorld world(1.0f);
  for (int a : {kMonsterLayer, kEnemyLayer, kShotLayer}) {
    for (int b : {kMonsterLayer, kEnemyLayer, kShotLayer}) {
      world.SetLayerCollision(a, b, (a == kShotLayer) != (b == kShotLayer));  // shots meet the others
    }
  }
  std::vector<engine::BodyId> enemies, shots, monsters;
  for (int i = 0; i < kMonsters; ++i) {
    engine::BodyId id = world.Add(
        {engine::Circle{kMonsterRadius}, kMonsterLayer, true, std::uint64_t(kEnemies + kShots + i)});
    world.SetPose(id, MonsterPlace(i), 0, {1, 1});
    monsters.push_back(id);
  }
  for (int i = 0; i < kEnemies; ++i) {
    engine::BodyId id = world.Add({engine::Circle{kEnemyRadius}, kEnemyLayer, true, std::uint64_t(i)});
    world.SetPose(id, start.enemies[i], 0, {1, 1});
    world.SetVelocity(id, {0, -kEnemySpeed});
    enemies.push_back(id);
  }
  for (int i = 0; i < kShots; ++i) {
    engine::BodyId id =
        world.Add({engine::Box{{kShotSize, kShotSize}}, kShotLayer, true, std::uint64_t(kEnemies + i)});
    world.SetPose(id, start.shots[i], 0, {1, 1});
    world.SetVelocity(id, {0, kShotSpeed});
    shots.push_back(id);
  }
  Result r;
  std::vector<engine::Contact> enters;
  const auto begin = Clock::now();
  for (int step = 0; step < kSteps; ++step) {
    enters.clear();
    world.Step(kStep, enters);
    for (const engine::Contact& c : enters) {
      int a = static_cast<int>(world.User(c.a)), b = static_cast<int>(world.User(c.b));
      if (a > b) std::swap(a, b);
      if (a < kEnemies && b >= kEnemies) r.pairs.push_back({a, b - kEnemies}), ++r.contacts;
    }
    for (engine::BodyId id : enemies)
      r.found += static_cast<long>(
          world.OverlapCircle(world.Position(id), kSearchRadius, 1u << kMonsterLayer).size());
    for (engine::BodyId id : monsters)
      r.found += static_cast<long>(
          world.OverlapCircle(world.Position(id), kMonsterSearchRadius, 1u << kEnemyLayer).size());
    for (auto* list : {&enemies, &shots}) {
      for (engine::BodyId id : *list) {
        glm::vec2 p = world.Position(id);
        if (Wrap(p)) world.SetPose(id, p, 0, {1, 1});
      }
    }
  }
  r.ms = std::chrono::duration<double, std::milli>(Clock::now() - begin).count();
  return r;
}

class Listener : public b2ContactListener {
 public:
  Result* result = nullptr;
  void BeginContact(b2Contact* contact) override {
    int a = static_cast<int>(contact->GetFixtureA()->GetBody()->GetUserData().pointer);
    int b = static_cast<int>(contact->GetFixtureB()->GetBody()->GetUserData().pointer);
    if (a > b) std::swap(a, b);
    if (a < kEnemies && b >= kEnemies) result->pairs.push_back({a, b - kEnemies}), ++result->contacts;
  }
};

class Search : public b2QueryCallback {
 public:
  b2Vec2 centre;
  float radius = 0;
  std::uint16_t wanted = 0;  // the category searched for, as our search's mask
  long found = 0;
  bool ReportFixture(b2Fixture* fixture) override {
    if (fixture->GetFilterData().categoryBits != wanted) return true;
    b2CircleShape circle;
    circle.m_radius = radius;
    b2Transform at(centre, b2Rot(0));
    if (b2TestOverlap(&circle, 0, fixture->GetShape(), 0, at, fixture->GetBody()->GetTransform())) ++found;
    return true;
  }
};

Result RunLibrary(const Start& start) {
  b2World world(b2Vec2(0, 0));
  Result r;
  Listener listener;
  listener.result = &r;
  world.SetContactListener(&listener);
  std::vector<b2Body*> bodies;
  enum class Kind { Enemy, Shot, Monster };
  auto add = [&](glm::vec2 at, float speed, int index, Kind kind) {
    b2BodyDef def;
    def.type = kind == Kind::Monster ? b2_staticBody : b2_dynamicBody;
    def.position.Set(at.x, at.y);
    def.linearVelocity.Set(0, speed);
    def.userData.pointer = static_cast<uintptr_t>(index);
    b2Body* body = world.CreateBody(&def);
    b2FixtureDef fixture;
    b2CircleShape circle;
    b2PolygonShape box;
    if (kind == Kind::Shot) {
      box.SetAsBox(kShotSize / 2 - b2_polygonRadius, kShotSize / 2 - b2_polygonRadius);
      fixture.shape = &box;
    } else {
      circle.m_radius = kind == Kind::Enemy ? kEnemyRadius : kMonsterRadius;
      fixture.shape = &circle;
    }
    fixture.isSensor = true;
    // Shots meet enemies and monsters; enemies and monsters meet only shots.
    fixture.filter.categoryBits = kind == Kind::Enemy  ? kEnemyBit
                                  : kind == Kind::Shot ? kShotBit
                                                       : kMonsterBit;
    fixture.filter.maskBits = kind == Kind::Shot ? kEnemyBit | kMonsterBit : kShotBit;
    body->CreateFixture(&fixture);
    bodies.push_back(body);
  };
  for (int i = 0; i < kEnemies; ++i) add(start.enemies[i], -kEnemySpeed, i, Kind::Enemy);
  for (int i = 0; i < kShots; ++i) add(start.shots[i], kShotSpeed, kEnemies + i, Kind::Shot);
  for (int i = 0; i < kMonsters; ++i) add(MonsterPlace(i), 0, kEnemies + kShots + i, Kind::Monster);
  // Enough sub-steps that a shot moves less than half the thinnest pair of shapes between two.
  const int subSteps = static_cast<int>(std::ceil((kShotSpeed + kEnemySpeed) * kStep / (kShotSize / 2)));
  const auto begin = Clock::now();
  for (int step = 0; step < kSteps; ++step) {
    for (int s = 0; s < subSteps; ++s) world.Step(kStep / static_cast<float>(subSteps), 1, 1);
    Search search;
    const auto query = [&](b2Vec2 centre, float radius, std::uint16_t wanted) {
      search.centre = centre;
      search.radius = radius;
      search.wanted = wanted;
      b2AABB box;
      box.lowerBound = centre - b2Vec2(radius, radius);
      box.upperBound = centre + b2Vec2(radius, radius);
      world.QueryAABB(&search, box);
    };
    for (int i = 0; i < kEnemies; ++i) query(bodies[i]->GetPosition(), kSearchRadius, kMonsterBit);
    for (int i = 0; i < kMonsters; ++i)
      query(bodies[kEnemies + kShots + i]->GetPosition(), kMonsterSearchRadius, kEnemyBit);
    r.found += search.found;
    for (b2Body* body : bodies) {
      if (body->GetType() == b2_staticBody) continue;
      glm::vec2 p{body->GetPosition().x, body->GetPosition().y};
      if (Wrap(p)) body->SetTransform(b2Vec2(p.x, p.y), 0);
    }
  }
  r.ms = std::chrono::duration<double, std::milli>(Clock::now() - begin).count();
  return r;
}

void SortPairs(Result& r) {
  std::sort(r.pairs.begin(), r.pairs.end());
  r.pairs.erase(std::unique(r.pairs.begin(), r.pairs.end()), r.pairs.end());
}

}  // namespace

PhysicsComparison ComparePhysics() {
  const Start start = MakeStart();
  Result ours = RunOurs(start);
  Result library = RunLibrary(start);
  SortPairs(ours);
  SortPairs(library);
  PhysicsComparison c;
  c.oursMs = ours.ms;
  c.libraryMs = library.ms;
  c.oursPairs = static_cast<long>(ours.pairs.size());
  c.libraryPairs = static_cast<long>(library.pairs.size());
  std::vector<std::pair<int, int>> common;
  std::set_intersection(ours.pairs.begin(), ours.pairs.end(), library.pairs.begin(), library.pairs.end(),
                        std::back_inserter(common));
  c.commonPairs = static_cast<long>(common.size());
  c.oursFound = ours.found;
  c.libraryFound = library.found;
  return c;
}

}  // namespace cardfort::bench
