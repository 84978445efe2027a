#include <cstring>
#include <functional>
#include <map>
#include <random>
#include <tuple>

#include <gtest/gtest.h>

#include "engine/physics/physics_world.h"

namespace cardfort::engine {
namespace {

// Everything a run shows to its caller, frame by frame.
struct Trace {
  std::vector<Contact> contacts;
  std::vector<std::vector<BodyId>> found;
  std::vector<std::tuple<BodyId, float, float, float>> hits;
  std::vector<glm::vec2> positions;
  bool operator==(const Trace&) const = default;
};

using Stepper = std::function<void(PhysicsWorld&, float dt, std::vector<Contact>& enters)>;

void WholeStep(PhysicsWorld& world, float dt, std::vector<Contact>& enters) { world.Step(dt, enters); }

void OneAtATime(PhysicsWorld& world, float dt, std::vector<Contact>& enters) {
  world.Advance(dt);
  for (Contact contact{}; world.NextContact(contact);) enters.push_back(contact);
}

// Who hears what in a step: every third body listens, and each stops after it has heard two contacts.
struct Hearing {
  static constexpr BodyId kIds = 400;  // more than the run ever makes
  std::map<BodyId, int> heard;
  bool Listens(BodyId id) { return id % 3 == 0 && heard[id] < 2; }
  // Counts a contact handed out; returns the bodies that have now heard enough.
  std::vector<BodyId> Hear(const Contact& contact) {
    std::vector<BodyId> done;
    for (const BodyId id : {contact.a, contact.b}) {
      if (Listens(id) && ++heard[id] == 2) done.push_back(id);
    }
    return done;
  }
};

// The world's own listening, with bodies told to stop as they hear enough.
void ListeningStep(PhysicsWorld& world, float dt, std::vector<Contact>& enters) {
  Hearing hearing;
  for (BodyId id = 1; id < Hearing::kIds; ++id) world.SetListening(id, hearing.Listens(id));
  world.Advance(dt);
  for (Contact contact{}; world.NextContact(contact);) {
    enters.push_back(contact);
    for (const BodyId id : hearing.Hear(contact)) world.SetListening(id, false);
  }
}

// What that should hand out: every contact of the step, kept while one of its bodies would listen.
void FilteredStep(PhysicsWorld& world, float dt, std::vector<Contact>& enters) {
  Hearing hearing;
  std::vector<Contact> all;
  world.Step(dt, all);
  for (const Contact& contact : all) {
    if (!hearing.Listens(contact.a) && !hearing.Listens(contact.b)) continue;
    enters.push_back(contact);
    hearing.Hear(contact);
  }
}

// A crowded battle in fast motion: small bodies, triggers and not, shapes that cover the whole field, a pile
// of parked bodies far below, with teleports, switches, re-shapes, removals and queries between the steps.
Trace Play(float cellSize, const Stepper& step = WholeStep) {
  PhysicsWorld world(cellSize);
  std::mt19937 random(20240805);
  const auto uniform = [&](float low, float high) {
    return std::uniform_real_distribution<float>(low, high)(random);
  };
  const auto chance = [&](float p) { return uniform(0, 1) < p; };
  std::vector<BodyId> bodies;
  const auto addOne = [&](int kind) {
    BodyDesc desc{.shape = Circle{uniform(0.05f, 0.4f)}, .layer = kind % 3, .trigger = false};
    if (kind % 4 == 1) desc = {.shape = Box{{uniform(0.05f, 0.3f), uniform(0.1f, 0.6f)}}, .layer = 3};
    if (kind % 29 == 0) desc = {.shape = Circle{uniform(8, 20)}, .layer = 4};
    const BodyId body = world.Add(desc);
    world.SetPose(body, {uniform(-5, 5), uniform(-8, 8)}, uniform(0, 6.3f), {1, 1});
    if (chance(0.8f)) world.SetVelocity(body, {uniform(-40, 40), uniform(-40, 40)});
    bodies.push_back(body);
  };
  for (int kind = 0; kind < 150; ++kind) addOne(kind);
  for (int i = 0; i < 8; ++i) {
    const BodyId parked = world.Add({.shape = Box{{0.2f, 0.2f}}, .layer = 3});
    world.SetPose(parked, {0, -500}, 0, {1, 1});
  }
  world.SetLayerCollision(3, 3, false);

  Trace trace;
  const auto query = [&] {
    const std::uint32_t mask = static_cast<std::uint32_t>(random()) | 1u;
    trace.found.push_back(world.OverlapCircle({uniform(-6, 6), uniform(-9, 9)}, uniform(0, 3), mask));
    trace.found.push_back(world.OverlapBox({uniform(-6, 6), uniform(-9, 9)}, {uniform(0, 4), uniform(0, 4)},
                                           uniform(0, 6.3f), mask));
    const glm::vec2 direction = chance(0.2f) ? glm::vec2{} : glm::vec2{uniform(-1, 1), uniform(-1, 1)};
    for (const auto& hit :
         world.CircleCast({uniform(-6, 6), uniform(-9, 9)}, uniform(0, 1), direction, uniform(0, 12), mask)) {
      trace.hits.emplace_back(hit.body, hit.distance, hit.point.x, hit.point.y);
    }
  };
  for (int frame = 0; frame < 60; ++frame) {
    query();
    for (int change = 0; change < 12; ++change) {
      const BodyId body = bodies[random() % bodies.size()];
      switch (random() % 4) {
        case 0:
          world.SetPose(body, {uniform(-5, 5), uniform(-8, 8)}, uniform(0, 6.3f), {uniform(0.5f, 2), 1});
          break;
        case 1:
          world.SetEnabled(body, !world.Enabled(body));
          break;
        case 2:
          world.SetShape(body, Box{{uniform(0, 1), uniform(0, 1)}});
          break;
        default:
          world.SetVelocity(body, {uniform(-40, 40), uniform(-40, 40)});
          break;
      }
      if (change % 4 == 0) query();
    }
    if (frame % 10 == 9) {
      world.Remove(bodies[frame]);
      addOne(frame);
    }
    step(world, frame % 2 ? 1.3f / 30 : 6.5f / 30, trace.contacts);
    for (const BodyId body : bodies) trace.positions.push_back(world.Position(body));
  }
  return trace;
}

TEST(BroadPhase, FindsWhatTestingEveryPairFinds) {
  const Trace grid = Play(1.0f);
  // Cells of a million units put every body into the same few cells: the broad phase then prunes nothing.
  const Trace everyPair = Play(1e6f);
  EXPECT_GT(grid.contacts.size(), 200u);
  EXPECT_EQ(grid.contacts, everyPair.contacts);
  EXPECT_EQ(grid.found, everyPair.found);
  EXPECT_EQ(grid.hits, everyPair.hits);
}

TEST(BroadPhase, TheSameCallsGiveTheSameRunBitForBit) {
  const Trace first = Play(1.0f);
  const Trace second = Play(1.0f);
  ASSERT_EQ(first.positions.size(), second.positions.size());
  EXPECT_EQ(std::memcmp(first.positions.data(), second.positions.data(),
                        first.positions.size() * sizeof(glm::vec2)),
            0);
  EXPECT_EQ(first, second);
}

TEST(BroadPhase, ContactsHandedOutOneAtATimeAreTheWholeStepsInTheSameOrder) {
  const Trace whole = Play(1.0f);
  EXPECT_EQ(Play(1.0f, OneAtATime), whole);
}

// Pairs that nobody hears are not tested until someone asks whether they touched, and pairs come up by the
// earliest moment they may touch: a contact that comes too early or too late, or one heard although nobody
// listens, or a touch that was lost while unheard, shows here.
TEST(BroadPhase, BodiesThatStopListeningHearWhatTheWholeStepWouldHaveToldThem) {
  const Trace expected = Play(1.0f, FilteredStep);
  EXPECT_GT(expected.contacts.size(), 50u);
  EXPECT_LT(expected.contacts.size(), Play(1.0f).contacts.size());
  EXPECT_EQ(Play(1.0f, ListeningStep), expected);
  EXPECT_EQ(Play(1e6f, ListeningStep), expected);
}

}  // namespace
}  // namespace cardfort::engine
