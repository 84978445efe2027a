#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <limits>
#include <map>

#include "battle/units/ballet.h"
#include "battle/units/boss_chest.h"
#include "battle/units/enemy_ballet.h"
#include "battle/units/long_math.h"
#include "battle/units/monster.h"
#include "battle/units/unit_templates.h"

namespace cardfort {
namespace {

TEST(ChestRank, DrawsTheFourRanksInTheirSharesAndNeverRankOne) {
  std::map<int, int> counts;
  for (int k = 0; k < 100; ++k) ++counts[ChestRankFor(k)];
  EXPECT_EQ(counts, (std::map<int, int>{{0, 35}, {2, 30}, {3, 25}, {4, 10}}));
}

struct Fan {
  float dx;
  std::vector<float> angles;
};
class FanAngles : public ::testing::TestWithParam<Fan> {};
TEST_P(FanAngles, OpenToTheEnemysSideOrBothWays) {
  const Fan& fan = GetParam();
  for (std::size_t j = 0; j < fan.angles.size(); ++j)
    EXPECT_EQ(FanAngle(fan.dx, static_cast<int>(j)), fan.angles[j]) << j;
}
INSTANTIATE_TEST_SUITE_P(Cases, FanAngles,
                         ::testing::Values(Fan{0.5f, {0, 10, -10, 20, -20}}, Fan{-3, {0, -10, -20, -30, -40}},
                                           Fan{3, {0, 10, 20, 30, 40}}, Fan{1, {0, 10, -10, 20, -20}},
                                           Fan{0, {0, -10, 10, -20, 20}}));

TEST(ShotDirection, AZeroVectorFliesStraightUpAndAnglesTurnCounterClockwise) {
  engine::Vec2 up = Ballet::RotateDirection({0, 0}, 0);
  EXPECT_FLOAT_EQ(up.x, 0);
  EXPECT_FLOAT_EQ(up.y, 1);
  engine::Vec2 turned = Ballet::RotateDirection({3, 0}, 90);
  EXPECT_NEAR(turned.x, 0, 1e-6);
  EXPECT_NEAR(turned.y, 1, 1e-6);
}

TEST(EnemyShotDirection, AShotWithNothingToAimAtGoesStraightDown) {
  engine::Vec2 d = EnemyBallet::GetAttackDirection({1, 1}, {1, 1});
  EXPECT_EQ(d, (engine::Vec2{0, -1}));
  engine::Vec2 side = EnemyBallet::GetAttackDirection({0, 0}, {0, -4});
  EXPECT_EQ(side, (engine::Vec2{0, -1}));
}

TEST(LongMath, TakesFractionsUpRoundsHalvesToEvenAndSaturates) {
  EXPECT_EQ(CeilToLong(10 * 1.05), 11);
  EXPECT_EQ(RoundToLong(2.5), 2);
  EXPECT_EQ(RoundToLong(3.5), 4);
  EXPECT_EQ(CeilToLong(std::nan("")), 0);
  EXPECT_EQ(CeilToLong(1e300), std::numeric_limits<std::int64_t>::max());
  EXPECT_EQ(RoundToLong(-1e300), std::numeric_limits<std::int64_t>::min());
}

}  // namespace
}  // namespace cardfort

namespace cardfort {
namespace {

// The long side of a picture once it is turned by `turn` degrees (a multiple of 90) inside its shot.
bool LongAlongY(engine::Vec2 size, float turn) {
  const bool quarter = std::fmod(std::fabs(turn), 180.0f) == 90.0f;
  return quarter ? size.x > size.y : size.y > size.x;
}

// A beam stands along its aim: its picture, turned inside the shot, lies down the same side as the box
// that hits, so the drawn beam runs from its owner to what it aims at rather than across it.
TEST(BeamPicture, LiesAlongTheBoxThatHits) {
  std::vector<std::string> problems;
  LoadUnitTemplates(std::filesystem::path(CARDFORT_ASSET_ROOT) / "data" / "templates.json", problems);
  ASSERT_TRUE(problems.empty()) << problems.front();
  for (const char* name : {"monsterShot/11", "subShot/11"}) {
    const ShotTemplate& beam = ShotTemplateFor(name);
    ASSERT_GT(beam.boxSize.y, 10 * beam.boxSize.x) << name;
    EXPECT_TRUE(LongAlongY(beam.drawnSize, beam.pictureTurn)) << name;
  }
  const EnemyShotTemplate& beam = EnemyShotTemplateFor("enemyShot/beam");
  ASSERT_EQ(beam.num, 106);
  ASSERT_GT(beam.boxSize.y, 10 * beam.boxSize.x);
  EXPECT_TRUE(LongAlongY(beam.drawnSize, beam.pictureTurn));
}

}  // namespace
}  // namespace cardfort
