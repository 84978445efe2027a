#include <cmath>
#include <numbers>

#include <glm/geometric.hpp>

#include <gtest/gtest.h>

#include "engine/physics/physics_world.h"

namespace cardfort::engine {
namespace {

constexpr float kFrame = 1.0f / 30;
// One frame at the fastest speed step: the frame time scaled by 1.3 × 5.
constexpr float kFastestFrame = kFrame * 1.3f * 5;

BodyId AddAt(PhysicsWorld& world, BodyShape shape, glm::vec2 position, bool trigger, int layer = 0,
             float angle = 0) {
  const BodyId body = world.Add({.shape = shape, .layer = layer, .trigger = trigger});
  world.SetPose(body, position, angle, {1, 1});
  return body;
}

std::vector<Contact> StepOnce(PhysicsWorld& world, float dt = kFrame) {
  std::vector<Contact> enters;
  world.Step(dt, enters);
  return enters;
}

TEST(Contacts, StartOnceAndAgainOnlyAfterParting) {
  PhysicsWorld world;
  const BodyId enemy = AddAt(world, Circle{0.5f}, {0, 0}, false);
  const BodyId shot = AddAt(world, Circle{0.1f}, {-2.01f, 0}, true);
  world.SetVelocity(shot, {1, 0});

  // It touches from x = -0.6, 1.41 s in, and stays inside until x = 0.6.
  std::vector<int> frames;
  for (int frame = 0; frame < 90; ++frame) {
    for (const Contact& contact : StepOnce(world)) {
      EXPECT_EQ(contact, (Contact{enemy, shot}));
      frames.push_back(frame);
    }
  }
  EXPECT_EQ(frames, std::vector<int>{42});

  world.SetVelocity(shot, {-1, 0});
  for (int frame = 90; frame < 180; ++frame) {
    if (!StepOnce(world).empty()) frames.push_back(frame);
  }
  EXPECT_EQ(frames, (std::vector<int>{42, 101}));
}

TEST(Contacts, ABodyThatStopsListeningHearsNoMoreYetWhatItTouchesIsFollowed) {
  PhysicsWorld world;
  const BodyId near = AddAt(world, Circle{0.3f}, {1, 0}, false);
  const BodyId far = AddAt(world, Circle{0.3f}, {2, 0}, false);
  const BodyId shot = AddAt(world, Box{{0.2f, 0.2f}}, {0, 0}, true);
  world.SetListening(near, false);
  world.SetListening(far, false);
  // Two units in the frame: through `near`, and into `far`, where it ends the step.
  world.SetVelocity(shot, {60, 0});
  world.Advance(kFrame);
  Contact contact{};
  ASSERT_TRUE(world.NextContact(contact));
  EXPECT_EQ(contact, (Contact{near, shot}));
  world.SetListening(shot, false);
  EXPECT_FALSE(world.NextContact(contact));

  // Listening again while it still touches `far`: that touch began unheard, and is no news.
  world.SetListening(shot, true);
  world.SetVelocity(shot, {0, 0});
  EXPECT_TRUE(StepOnce(world).empty());
  // Nor is it when nobody listened at all.
  world.SetListening(shot, false);
  world.SetPose(shot, {1, 0}, 0, {1, 1});
  EXPECT_TRUE(StepOnce(world).empty());
  world.SetListening(shot, true);
  EXPECT_TRUE(StepOnce(world).empty());
  // Once they have parted, touching again is.
  world.SetPose(shot, {0, 5}, 0, {1, 1});
  EXPECT_TRUE(StepOnce(world).empty());
  world.SetPose(shot, {2, 0}, 0, {1, 1});
  EXPECT_EQ(StepOnce(world), (std::vector<Contact>{{far, shot}}));

  // A step left half told is finished by the next one, unheard: the touch still counts.
  world.SetPose(shot, {1, 0}, 0, {1, 1});
  world.Advance(kFrame);
  EXPECT_TRUE(StepOnce(world).empty());
}

TEST(Contacts, ADisabledBodyMovesUnseenAndReportsAgainWhenEnabled) {
  PhysicsWorld world;
  const BodyId field = AddAt(world, Box{{2, 2}}, {0, 0}, true);
  const BodyId left = AddAt(world, Circle{0.3f}, {-0.5f, 0}, false);
  const BodyId right = AddAt(world, Circle{0.3f}, {0.5f, 0}, false);
  const std::vector<Contact> both{{field, left}, {field, right}};
  EXPECT_EQ(StepOnce(world), both);
  EXPECT_TRUE(StepOnce(world).empty());

  // Switched off and on between two steps: everything still inside is reported once more.
  world.SetEnabled(field, false);
  world.SetEnabled(field, true);
  EXPECT_EQ(StepOnce(world), both);
  world.SetEnabled(field, true);
  EXPECT_TRUE(StepOnce(world).empty());

  world.SetEnabled(right, false);
  EXPECT_TRUE(StepOnce(world).empty());
  EXPECT_EQ(world.OverlapBox({0, 0}, {2, 2}, 0, ~0u), (std::vector<BodyId>{field, left}));
  world.SetEnabled(right, true);
  EXPECT_EQ(StepOnce(world), (std::vector<Contact>{{field, right}}));

  // A falling rock with its box off lands unseen, then reports where it lies once the box is on.
  const BodyId rock = AddAt(world, Box{{0.4f, 0.4f}}, {-0.5f, 2.5f}, true);
  world.SetEnabled(rock, false);
  world.SetVelocity(rock, {0, -2.5f});
  for (int frame = 0; frame < 30; ++frame) EXPECT_TRUE(StepOnce(world).empty());
  EXPECT_NEAR(world.Position(rock).y, 0, 1e-4);
  world.SetVelocity(rock, {0, 0});
  world.SetEnabled(rock, true);
  EXPECT_EQ(StepOnce(world), (std::vector<Contact>{{field, rock}, {left, rock}}));
}

TEST(Contacts, AGrowingShapeReportsEachBodyAsItIsReached) {
  PhysicsWorld world;
  constexpr int kWave = 2;
  constexpr int kSpared = 3;
  const BodyId wave = AddAt(world, Circle{1}, {0, 0}, true, kWave);
  const BodyId near = AddAt(world, Circle{0.25f}, {0, 2.25f}, false);
  const BodyId far = AddAt(world, Circle{0.25f}, {-4.25f, 0}, false);
  AddAt(world, Circle{0.25f}, {1, 0}, false, kSpared);
  world.SetLayerCollision(kWave, kSpared, false);

  // The radius grows by 1 a frame, so it reaches 2 at the second step and 4 at the fourth.
  std::vector<std::pair<int, Contact>> reached;
  for (int frame = 1; frame <= 6; ++frame) {
    world.SetPose(wave, {0, 0}, 0, {float(frame), float(frame)});
    for (const Contact& contact : StepOnce(world)) reached.emplace_back(frame, contact);
  }
  EXPECT_EQ(reached, (std::vector<std::pair<int, Contact>>{{2, {wave, near}}, {4, {wave, far}}}));
}

struct FastShot {
  const char* name;
  BodyShape target;
  float speed;
  float flightAngle;
  float sideways;  // how far the target stands from the shot's line, across it
  bool hits;
};

// The shot is 0.2 long and 0.05 wide, turned along its flight, so it reaches 0.025 to either side.
const FastShot kFastShots[] = {
    {"head on", Circle{0.05f}, 30, 0, 0, true},
    {"grazing", Circle{0.05f}, 30, 0, 0.074f, true},
    {"just wide", Circle{0.05f}, 30, 0, 0.076f, false},
    {"diagonal", Circle{0.05f}, 60, 0.5f, 0.07f, true},
    {"turned box very fast", Box{{0.1f, 0.1f}}, 5000, 2.0f, 0.09f, true},
    {"turned box missed", Box{{0.1f, 0.1f}}, 5000, 2.0f, 0.1f, false},
};

void PrintTo(const FastShot& c, std::ostream* out) { *out << c.name; }

class FastShots : public testing::TestWithParam<FastShot> {};

TEST_P(FastShots, NeverPassThroughASmallBody) {
  const FastShot& c = GetParam();
  PhysicsWorld world;
  const glm::vec2 along{std::cos(c.flightAngle), std::sin(c.flightAngle)};
  const glm::vec2 across{-along.y, along.x};
  // A box target stands with a corner, 0.0707 out, towards the line.
  const BodyId target =
      AddAt(world, c.target, across * c.sideways, false, 0, c.flightAngle + std::numbers::pi_v<float> / 4);
  const BodyId shot = AddAt(world, Box{{0.2f, 0.05f}}, along * -8.0f, true, 0, c.flightAngle);
  world.SetVelocity(shot, along * c.speed);

  std::vector<Contact> all;
  while (glm::dot(world.Position(shot), along) < 8) {
    for (const Contact& contact : StepOnce(world, kFastestFrame)) all.push_back(contact);
  }
  const std::vector<Contact> expected =
      c.hits ? std::vector<Contact>{{target, shot}} : std::vector<Contact>{};
  EXPECT_EQ(all, expected);
}

INSTANTIATE_TEST_SUITE_P(AtTheFastestSpeedStep, FastShots, testing::ValuesIn(kFastShots),
                         [](const testing::TestParamInfo<FastShot>& info) {
                           std::string name = info.param.name;
                           for (char& c : name) c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                           return name;
                         });

TEST(Contacts, ComeInTheOrderTheyStartThenByBodyId) {
  PhysicsWorld world;
  // Along the shot's way the ids fall, so an order by id alone would be backwards.
  const BodyId third = AddAt(world, Circle{0.2f}, {3, 0}, false);
  const BodyId second = AddAt(world, Circle{0.2f}, {2, 0}, false);
  const BodyId first = AddAt(world, Circle{0.2f}, {1, 0}, false);
  const BodyId shot = AddAt(world, Circle{0.1f}, {0, 0}, true);
  world.SetVelocity(shot, {100, 0});
  EXPECT_EQ(StepOnce(world), (std::vector<Contact>{{first, shot}, {second, shot}, {third, shot}}));

  // Contacts present from the start tie on time and go by a, then b.
  const BodyId blast = AddAt(world, Circle{5}, {2, 0}, true);
  world.SetVelocity(shot, {0, 0});
  EXPECT_EQ(StepOnce(world),
            (std::vector<Contact>{{third, blast}, {second, blast}, {first, blast}, {shot, blast}}));
}

TEST(Contacts, NeedATriggerAndLayersThatCollide) {
  PhysicsWorld world;
  const BodyId body = AddAt(world, Circle{1}, {0, 0}, false, 1);
  AddAt(world, Circle{1}, {0.5f, 0}, false, 1);
  const BodyId trigger = AddAt(world, Circle{1}, {-0.5f, 0}, true, 2);
  world.SetLayerCollision(1, 2, false);
  EXPECT_TRUE(StepOnce(world).empty());

  world.SetLayerCollision(2, 1, true);
  EXPECT_EQ(StepOnce(world).size(), 2u);
  // Moving to a layer that does not collide ends the contact; moving back starts it again.
  world.SetLayerCollision(2, 3, false);
  world.SetLayer(body, 3);
  EXPECT_TRUE(StepOnce(world).empty());
  world.SetLayer(body, 1);
  EXPECT_EQ(StepOnce(world), (std::vector<Contact>{{body, trigger}}));

  world.Remove(body);
  world.SetVelocity(body, {1, 0});
  EXPECT_TRUE(StepOnce(world).empty());
  EXPECT_FALSE(world.Contains(body));
}

TEST(Contacts, StandStillWhileTimeDoes) {
  PhysicsWorld world;
  AddAt(world, Circle{1}, {0, 0}, false);
  const BodyId shot = AddAt(world, Circle{0.1f}, {-3, 0}, true);
  world.SetVelocity(shot, {100, 0});
  for (const float dt : {0.0f, -1.0f, NAN}) {
    EXPECT_TRUE(StepOnce(world, dt).empty());
    EXPECT_EQ(world.Position(shot), glm::vec2(-3, 0));
  }
}

}  // namespace
}  // namespace cardfort::engine
