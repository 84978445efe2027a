/*
 * Runs the shake and the slide in a headless scene at 30 frames a second, checking where each ends
 * or stops.
 */
#include "core/interface_helpers.h"

#include <gtest/gtest.h>

#include "engine/support/headless_engine.h"

namespace cardfort {
namespace {

TEST(Shake, EndsExactlyAtRestAndStandsStillWhilePaused) {
  engine::HeadlessEngine headless;
  auto& shake = headless.scene().Add<ShakeByPerlinNoise>();
  shake.SetPosition({10, 20});
  headless.Frames(1);
  shake.StartShake(1, 100, 0.2f);
  headless.Frames(5);
  EXPECT_TRUE(shake.Shaking());
  EXPECT_LE(std::abs(shake.position.x - 10), 0.2f);
  headless.engine.SetTimeScale(0);
  // The position is read one paused frame later, so the comparison does not depend on when the new
  // time scale takes hold.
  headless.Frames(1);
  engine::Vec2 held = shake.position;
  headless.Frames(60);
  EXPECT_TRUE(shake.Shaking()) << "a shake does not advance while the time scale is 0";
  EXPECT_EQ(shake.position, held);
  headless.engine.SetTimeScale(1);
  // Five frames ran before the pause, so these thirty pass the one-second duration.
  headless.Frames(30);
  EXPECT_FALSE(shake.Shaking());
  EXPECT_EQ(shake.position, engine::Vec2(10, 20));
}

TEST(SlideUp, StopsWhereItIsWhenHidden) {
  engine::HeadlessEngine headless;
  auto& slide = headless.scene().Add<UISlideUp>();
  // Switching off and on starts the slide afresh, 20 units below its resting place.
  slide.SetActive(false);
  slide.SetActive(true);
  headless.Frames(15);
  slide.SetActive(false);
  EXPECT_NEAR(slide.position.y, -10, 0.01f) << "half a second slides half of 20 units up";
}

}  // namespace
}  // namespace cardfort
