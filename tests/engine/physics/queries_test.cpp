/*
 * Checks what a physics world answers when asked which bodies a circle or box overlaps, and which
 * a moving circle touches. A table of single body and single probe cases covers the geometry; the
 * other tests cover layers, disabled, moved and removed bodies, crowding, casts and refused input.
 * Most of them never step the world, so a query has to see poses, layers and switches as they were
 * last set. Overlaps are expected in order of body id, casts by distance and then by id.
 */
#include <cmath>
#include <numbers>
#include <variant>

#include <gtest/gtest.h>

#include "engine/physics/physics_world.h"

namespace cardfort::engine {
namespace {

constexpr float kQuarterTurn = std::numbers::pi_v<float> / 2;
constexpr float kEighthTurn = std::numbers::pi_v<float> / 4;
// Bit n of a mask selects layer n, so all 32 bits set select every layer.
constexpr std::uint32_t kAllLayers = ~0u;

BodyId AddAt(PhysicsWorld& world, BodyShape shape, glm::vec2 position, float angle = 0,
             glm::vec2 scale = {1, 1}, int layer = 0) {
  const BodyId body = world.Add({.shape = shape, .layer = layer});
  world.SetPose(body, position, angle, scale);
  return body;
}

struct CircleProbe {
  glm::vec2 centre;
  float radius;
};
struct BoxProbe {
  glm::vec2 centre;
  // Full width and height, not half: a probe of 0.2 at x = 1.6 begins at 1.5, short of the
  // diamond's corner at 1.414, while one at 1.45 begins at 1.35 and meets it.
  glm::vec2 size;
  float angle;
};

struct OverlapCase {
  const char* name;
  BodyShape shape;
  glm::vec2 position;
  // In radians, and it turns the shape's offset too: {2, 0} turned a quarter lands at {0, 2}.
  float angle;
  // A circle takes the larger factor: radius 0.5 under {2, 1} becomes 1 and covers x = 0.95. A box
  // takes each axis by itself: 1 × 1 under {4, 1} still ends at y = 0.5, below a probe that begins
  // at 0.7. A negative factor mirrors the offset, so {1, 0} goes to {-1, 0}.
  glm::vec2 scale;
  // The probe's own angle counts as well: a 0.6 box at x = 0.85 begins at 0.55 unturned and misses
  // an edge at 0.5, but turned an eighth its corner reaches 0.424 out, to 0.426, and meets it.
  std::variant<CircleProbe, BoxProbe> probe;
  // Touching counts as meeting: two circles of radius 1 are found at a distance of 2, but not at
  // 2.01.
  bool found;
};

// The diamond is a 2 × 2 box turned an eighth: its corners stand 1.414 from its centre on the axes.
const OverlapCase kOverlapCases[] = {
    {"circles apart", Circle{1}, {0, 0}, 0, {1, 1}, CircleProbe{{2.01f, 0}, 1}, false},
    {"circles touching", Circle{1}, {0, 0}, 0, {1, 1}, CircleProbe{{2, 0}, 1}, true},
    {"offset turns with the body",
     Circle{0.5f, {2, 0}},
     {0, 0},
     kQuarterTurn,
     {1, 1},
     CircleProbe{{0, 2}, 0.1f},
     true},
    {"offset left behind",
     Circle{0.5f, {2, 0}},
     {0, 0},
     kQuarterTurn,
     {1, 1},
     CircleProbe{{2, 0}, 0.1f},
     false},
    {"diamond corner", Box{{2, 2}}, {0, 0}, kEighthTurn, {1, 1}, CircleProbe{{1.3f, 0}, 0.05f}, true},
    {"inside the unturned box only",
     Box{{2, 2}},
     {0, 0},
     kEighthTurn,
     {1, 1},
     CircleProbe{{0.9f, 0.9f}, 0.05f},
     false},
    {"box probe short of the diamond",
     Box{{2, 2}},
     {0, 0},
     kEighthTurn,
     {1, 1},
     BoxProbe{{1.6f, 0}, {0.2f, 0.2f}, 0},
     false},
    {"box probe on the diamond",
     Box{{2, 2}},
     {0, 0},
     kEighthTurn,
     {1, 1},
     BoxProbe{{1.45f, 0}, {0.2f, 0.2f}, 0},
     true},
    {"turned box probe reaches further",
     Box{{1, 1}},
     {0, 0},
     0,
     {1, 1},
     BoxProbe{{0.85f, 0}, {0.6f, 0.6f}, kEighthTurn},
     true},
    {"unturned box probe", Box{{1, 1}}, {0, 0}, 0, {1, 1}, BoxProbe{{0.85f, 0}, {0.6f, 0.6f}, 0}, false},
    {"circle takes the larger scale", Circle{0.5f}, {0, 0}, 0, {2, 1}, CircleProbe{{0.95f, 0}, 0}, true},
    {"box scales per axis", Box{{1, 1}}, {0, 0}, 0, {4, 1}, CircleProbe{{0, 0.8f}, 0.1f}, false},
    {"mirrored offset", Box{{1, 1}, {1, 0}}, {0, 0}, 0, {-1, 1}, CircleProbe{{-1, 0}, 0.1f}, true},
    {"mirrored offset left behind",
     Box{{1, 1}, {1, 0}},
     {0, 0},
     0,
     {-1, 1},
     CircleProbe{{1, 0}, 0.1f},
     false},
    {"zero scale is a point", Circle{3}, {5, 5}, 0, {0, 0}, CircleProbe{{5, 5}, 0.01f}, true},
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// OverlapCase.
void PrintTo(const OverlapCase& c, std::ostream* out) { *out << c.name; }

class Overlap : public testing::TestWithParam<OverlapCase> {};

TEST_P(Overlap, FindsTheBodyExactlyWhenTheShapesMeet) {
  const OverlapCase& c = GetParam();
  PhysicsWorld world;
  const BodyId body = AddAt(world, c.shape, c.position, c.angle, c.scale);
  const std::vector<BodyId> found =
      std::holds_alternative<CircleProbe>(c.probe)
          ? world.OverlapCircle(std::get<CircleProbe>(c.probe).centre, std::get<CircleProbe>(c.probe).radius,
                                kAllLayers)
          : world.OverlapBox(std::get<BoxProbe>(c.probe).centre, std::get<BoxProbe>(c.probe).size,
                             std::get<BoxProbe>(c.probe).angle, kAllLayers);
  // Comparing whole lists also fails if the body is listed twice.
  EXPECT_EQ(found, c.found ? std::vector<BodyId>{body} : std::vector<BodyId>{});
}

INSTANTIATE_TEST_SUITE_P(Shapes, Overlap, testing::ValuesIn(kOverlapCases),
                         [](const testing::TestParamInfo<OverlapCase>& info) {
                           std::string name = info.param.name;
                           // GoogleTest allows only letters, digits and underscores in these names
                           // and needs them unique, so two cases must still differ after the
                           // change. The cast is needed because isalnum is undefined for negative
                           // char values.
                           for (char& c : name) c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                           return name;
                         });

TEST(Queries, SelectByLayerMaskSkipDisabledBodiesAndListByBodyId) {
  PhysicsWorld world;
  // The layers run 3, 1, 2 in the order of adding, so a list sorted by layer would differ from the
  // expected one.
  const BodyId onThree = AddAt(world, Circle{1}, {0.5f, 0}, 0, {1, 1}, 3);
  const BodyId onOne = AddAt(world, Circle{1}, {0, 0}, 0, {1, 1}, 1);
  const BodyId onTwo = AddAt(world, Box{{1, 1}}, {-0.5f, 0}, 0, {1, 1}, 2);
  const BodyId elsewhere = AddAt(world, Circle{1}, {500, -150}, 0, {1, 1}, 1);

  EXPECT_EQ(world.OverlapCircle({0, 0}, 1, kAllLayers), (std::vector<BodyId>{onThree, onOne, onTwo}));
  EXPECT_EQ(world.OverlapCircle({0, 0}, 1, 1u << 1 | 1u << 3), (std::vector<BodyId>{onThree, onOne}));
  EXPECT_EQ(world.OverlapBox({0, 0}, {1, 1}, 0, 1u << 2), (std::vector<BodyId>{onTwo}));
  EXPECT_TRUE(world.OverlapCircle({0, 0}, 1, 1u << 0).empty());

  world.SetEnabled(onOne, false);
  EXPECT_EQ(world.OverlapCircle({0, 0}, 1, kAllLayers), (std::vector<BodyId>{onThree, onTwo}));
  world.SetLayer(onThree, 1);
  world.SetEnabled(onOne, true);
  EXPECT_EQ(world.OverlapCircle({0, 0}, 1, 1u << 1), (std::vector<BodyId>{onThree, onOne}));
  // A radius of 0 is a valid probe: it asks about a single point.
  EXPECT_EQ(world.OverlapCircle({500, -150}, 0, 1u << 1), (std::vector<BodyId>{elsewhere}));
}

TEST(Queries, FollowBodiesMovedOrRemovedSinceTheLastStep) {
  PhysicsWorld world;
  std::vector<BodyId> bodies;
  // Bodies stand 1 apart, and a probe of 0.5 reaches a body of radius 0.2 only within 0.7, so each
  // query below can meet one body at most.
  for (int i = 0; i < 50; ++i) bodies.push_back(AddAt(world, Circle{0.2f}, {i * 1.0f, 0}));
  std::vector<Contact> enters;
  world.Step(1.0f / 30, enters);

  // Fewer moves than make the grid worth rebuilding, then more.
  for (const int moved : {3, 40}) {
    for (int i = 0; i < moved; ++i) world.SetPose(bodies[i], {i * 1.0f, 10}, 0, {1, 1});
    EXPECT_EQ(world.OverlapCircle({0, 10}, 0.5f, kAllLayers), std::vector<BodyId>{bodies[0]});
    EXPECT_TRUE(world.OverlapCircle({0, 0}, 0.5f, kAllLayers).empty());
    EXPECT_EQ(world.OverlapCircle({moved - 1.0f, 10}, 0.5f, kAllLayers),
              std::vector<BodyId>{bodies[moved - 1]});
  }
  world.Remove(bodies[0]);
  EXPECT_TRUE(world.OverlapCircle({0, 10}, 0.5f, kAllLayers).empty());
  // At most bodies 0 to 39 were moved, so the last one is still where it was added.
  EXPECT_EQ(world.OverlapCircle({49, 0}, 0.5f, kAllLayers), std::vector<BodyId>{bodies[49]});
  EXPECT_FALSE(world.Contains(bodies[0]));
  // The removed body last stood at {0, 10}, so the zero is not a leftover position.
  EXPECT_EQ(world.Position(bodies[0]), glm::vec2(0, 0));
}

// A crowded layer is searched through the grid, where a body spans several cells and shares them with
// bodies of other layers.
TEST(Queries, ThroughACrowdedGridFindEachBodyOnceAndOnlyOnTheMasksLayers) {
  PhysicsWorld world;
  std::vector<BodyId> crowd;
  // Body i stands in column i % 20 and row i / 20, a whole division: body 104 is at {4, 5}.
  for (int i = 0; i < 400; ++i)
    crowd.push_back(AddAt(world, Circle{0.1f}, {i % 20 * 1.0f, i / 20 * 1.0f}, 0, {1, 1}, 1));
  const BodyId wide = AddAt(world, Box{{3.5f, 2.5f}}, {5, 5}, 0, {1, 1}, 1);
  // These lie right under the probe, but on a layer its mask leaves out.
  for (int i = 0; i < 100; ++i) AddAt(world, Circle{0.3f}, {5, 5}, 0, {1, 1}, 2);
  std::vector<Contact> enters;
  world.Step(1.0f / 30, enters);

  // The reach is 1.05 + 0.1 = 1.15: enough for the centre body 105 and its four neighbours 1 away,
  // not for the diagonal ones 1.414 away. The wide box was added after the crowd and so comes
  // last.
  const std::vector<BodyId> found = world.OverlapCircle({5, 5}, 1.05f, 1u << 1);
  EXPECT_EQ(found, (std::vector<BodyId>{crowd[85], crowd[104], crowd[105], crowd[106], crowd[125], wide}));
}

TEST(CircleCast, ReportsDistanceAndPointOfFirstTouchSortedByDistance) {
  PhysicsWorld world;
  const BodyId ball = AddAt(world, Circle{1}, {5, 0});
  const BodyId diamond = AddAt(world, Box{{2, 2}}, {3, 0}, kEighthTurn);
  const BodyId beside = AddAt(world, Circle{0.5f}, {4, 0.7f});
  AddAt(world, Circle{0.5f}, {4, 1.1f});  // passed by: further from the path than the two radii

  // The direction has length 2, yet distances come back in world units, so its length must not
  // scale them.
  const auto hits = world.CircleCast({-3, 0}, 0.5f, {2, 0}, 10, kAllLayers);
  ASSERT_EQ(hits.size(), 3u);
  EXPECT_EQ(hits[0].body, diamond);
  EXPECT_NEAR(hits[0].distance, 6 - std::sqrt(2.0f) - 0.5f, 1e-5);
  EXPECT_NEAR(hits[0].point.x, 3 - std::sqrt(2.0f), 1e-5);
  EXPECT_NEAR(hits[0].point.y, 0, 1e-5);
  EXPECT_EQ(hits[1].body, beside);
  // The radii add up to 1 and the centre lies 0.7 off the path, so the touch comes 0.714 before
  // the circle draws level with it, at about 6.286.
  EXPECT_NEAR(hits[1].distance, 7 - std::sqrt(1.0f - 0.7f * 0.7f), 1e-5);
  EXPECT_EQ(hits[2].body, ball);
  EXPECT_NEAR(hits[2].distance, 6.5f, 1e-5);
  EXPECT_NEAR(hits[2].point.x, 4, 1e-5);

  // The nearest touch is the diamond's at about 4.086, just beyond a cast of 4.
  EXPECT_EQ(world.CircleCast({-3, 0}, 0.5f, {1, 0}, 4, kAllLayers).size(), 0u);
  EXPECT_EQ(world.CircleCast({-3, 0}, 0.5f, {1, 0}, 10, ~(1u << 0)).size(), 0u);
}

TEST(CircleCast, ZeroDirectionTestsOverlapAtTheOriginAndBreaksTiesById) {
  PhysicsWorld world;
  const BodyId near = AddAt(world, Circle{1}, {1.2f, 0});
  const BodyId inside = AddAt(world, Box{{4, 4}}, {0, 0});
  AddAt(world, Circle{1}, {3, 0});  // would be reached by moving, but the cast stands still

  const auto hits = world.CircleCast({0, 0}, 0.5f, {0, 0}, 10, kAllLayers);
  ASSERT_EQ(hits.size(), 2u);
  EXPECT_EQ(hits[0].body, near);
  EXPECT_EQ(hits[0].distance, 0);
  // The point lies on the body's surface, at 1.2 - 1, not at the centre of the cast.
  EXPECT_NEAR(hits[0].point.x, 0.2f, 1e-5);
  EXPECT_EQ(hits[1].body, inside);
  EXPECT_EQ(hits[1].distance, 0);
  // Here the cast's centre is already inside the box, and the point is that centre itself.
  EXPECT_EQ(hits[1].point, glm::vec2(0, 0));
}

TEST(Queries, RefuseBadShapesAndLayers) {
  PhysicsWorld world;
  EXPECT_THROW(world.Add({.shape = Circle{-1}}), std::invalid_argument);
  EXPECT_THROW(world.Add({.shape = Box{{1, NAN}}}), std::invalid_argument);
  // A mask of 32 bits has no bit for layer 32.
  EXPECT_THROW(world.Add({.shape = Circle{1}, .layer = 32}), std::invalid_argument);
  EXPECT_THROW(world.SetLayerCollision(-1, 0, false), std::invalid_argument);
  const BodyId body = world.Add({.shape = Circle{1}});
  EXPECT_THROW(world.SetShape(body, Circle{INFINITY}), std::invalid_argument);
  // Unlike a body's shape, a negative probe radius is not refused with an exception; it just finds
  // nothing, even with a body at the same place.
  EXPECT_TRUE(world.OverlapCircle({0, 0}, -1, kAllLayers).empty());
}

}  // namespace
}  // namespace cardfort::engine
