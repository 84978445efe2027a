// physics_vs_box2d: the battle's bodies, sensors and queries in a rigid-body library, over the same in
// our physics world, in the same run. The library is linked here only; the game never uses it.
//
// The scene: 150 enemy circles walking down, 300 shot boxes flying up, every enemy searching a circle
// around it each step, at speed step 5 (a frame of 1/30 s × 6.5). The library samples contacts at the
// end of each sub-step, so it is given enough sub-steps that no shot can pass an enemy between two;
// our world sweeps each step whole.

#include "bench/physics_yardstick.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <set>
#include <vector>

#include <box2d/box2d.h>

#include "engine/physics/physics_world.h"
#include "engine/random.h"

namespace cardfort::bench {

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kEnemies = 150, kShots = 300, kSteps = 300;
constexpr float kStep = 1.0f / 30 * 6.5f;
constexpr float kEnemyRadius = 0.3f, kShotSize = 0.25f, kSearchRadius = 2.2f;
constexpr float kEnemySpeed = 0.6f, kShotSpeed = 8;
constexpr float kTop = 7, kBottom = -7, kHalfWidth = 4;
constexpr int kEnemyLayer = 10, kShotLayer = 11;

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
  std::set<std::pair<int, int>> pairs;  // (enemy, shot) pairs that met
  long contacts = 0;
  long found = 0;  // bodies found by the searches
};

Result RunOurs(const Start& start) {
  engine::PhysicsWorld world(1.0f);
  world.SetLayerCollision(kEnemyLayer, kEnemyLayer, false);
  world.SetLayerCollision(kShotLayer, kShotLayer, false);
  std::vector<engine::BodyId> enemies, shots;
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
      if (a < kEnemies && b >= kEnemies) r.pairs.insert({a, b - kEnemies}), ++r.contacts;
    }
    for (engine::BodyId id : enemies)
      r.found +=
          static_cast<long>(world.OverlapCircle(world.Position(id), kSearchRadius, 1u << kShotLayer).size());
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
    if (a < kEnemies && b >= kEnemies) result->pairs.insert({a, b - kEnemies}), ++result->contacts;
  }
};

class Search : public b2QueryCallback {
 public:
  b2Vec2 centre;
  long found = 0;
  bool ReportFixture(b2Fixture* fixture) override {
    if (fixture->GetFilterData().categoryBits != 2) return true;  // shots only, as our search
    b2CircleShape circle;
    circle.m_radius = kSearchRadius;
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
  auto add = [&](glm::vec2 at, float speed, int index, bool enemy) {
    b2BodyDef def;
    def.type = b2_dynamicBody;
    def.position.Set(at.x, at.y);
    def.linearVelocity.Set(0, speed);
    def.userData.pointer = static_cast<uintptr_t>(index);
    b2Body* body = world.CreateBody(&def);
    b2FixtureDef fixture;
    b2CircleShape circle;
    b2PolygonShape box;
    if (enemy) {
      circle.m_radius = kEnemyRadius;
      fixture.shape = &circle;
    } else {
      box.SetAsBox(kShotSize / 2, kShotSize / 2);
      fixture.shape = &box;
    }
    fixture.isSensor = true;
    fixture.filter.categoryBits = enemy ? 1 : 2;
    fixture.filter.maskBits = enemy ? 2 : 1;
    body->CreateFixture(&fixture);
    bodies.push_back(body);
  };
  for (int i = 0; i < kEnemies; ++i) add(start.enemies[i], -kEnemySpeed, i, true);
  for (int i = 0; i < kShots; ++i) add(start.shots[i], kShotSpeed, kEnemies + i, false);
  // Enough sub-steps that a shot moves less than half the thinnest pair of shapes between two.
  const int subSteps = static_cast<int>(std::ceil((kShotSpeed + kEnemySpeed) * kStep / (kShotSize / 2)));
  const auto begin = Clock::now();
  for (int step = 0; step < kSteps; ++step) {
    for (int s = 0; s < subSteps; ++s) world.Step(kStep / static_cast<float>(subSteps), 1, 1);
    Search search;
    for (int i = 0; i < kEnemies; ++i) {
      search.centre = bodies[i]->GetPosition();
      b2AABB box;
      box.lowerBound = search.centre - b2Vec2(kSearchRadius, kSearchRadius);
      box.upperBound = search.centre + b2Vec2(kSearchRadius, kSearchRadius);
      world.QueryAABB(&search, box);
    }
    r.found += search.found;
    for (b2Body* body : bodies) {
      glm::vec2 p{body->GetPosition().x, body->GetPosition().y};
      if (Wrap(p)) body->SetTransform(b2Vec2(p.x, p.y), 0);
    }
  }
  r.ms = std::chrono::duration<double, std::milli>(Clock::now() - begin).count();
  return r;
}

}  // namespace

PhysicsComparison ComparePhysics() {
  const Start start = MakeStart();
  Result ours = RunOurs(start);
  Result library = RunLibrary(start);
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
