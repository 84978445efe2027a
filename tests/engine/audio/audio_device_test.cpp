/*
 * Tests the device as the shared clock of its sources: pausing it holds them all, and Advance
 * moves them on by a stretch of time without handing back any mix.
 */
#include "engine/audio/audio_device.h"

#include <gtest/gtest.h>

#include "engine/audio/audio_source.h"
#include "loopback_fixture.h"

namespace cardfort::engine {
namespace {

using Device = Loopback;

TEST_F(Device, MasterPauseHoldsEverySoundAndCarriesOn) {
  AudioSource first, second;
  first.SetClip(Steady(1000));
  second.SetClip(Steady(2000));
  first.Play();
  second.Play();
  Left(400);
  device.SetPaused(true);
  EXPECT_TRUE(device.IsPaused());
  EXPECT_EQ(Sounding(Left(3000)), 0);
  // Time passed to a paused device must not count, so both sounds still stand at frame 400. After
  // the pause the longer one has 2000 - 400 = 1600 frames left, which also covers the 600 of the
  // shorter.
  device.Advance(1.0);
  EXPECT_TRUE(first.IsPlaying());
  EXPECT_NEAR(second.Time(), Seconds(400), 0.5 / kRate);
  device.SetPaused(false);
  EXPECT_EQ(Sounding(Left(3000)), 1600);
}

TEST_F(Device, AdvanceLetsSoundsEndOnTimeWithoutASoundCard) {
  AudioSource source;
  source.SetClip(Steady(kRate / 10));  // 0.1 s
  source.Play();
  // Two steps make 0.067 seconds, short of the clip's 0.1. Four steps make 0.133, well past it, so
  // rounding at exactly three steps does not matter.
  for (int frame = 0; frame < 2; ++frame) device.Advance(1.0 / 30);
  EXPECT_TRUE(source.IsPlaying());
  EXPECT_NEAR(source.Time(), 2.0 / 30, 1.0 / kRate);
  device.Advance(1.0 / 30);
  device.Advance(1.0 / 30);
  EXPECT_FALSE(source.IsPlaying());
}

TEST_F(Device, AdvanceKeepsTheFractionsOfFrames) {
  AudioSource source;
  source.SetClip(Steady(kRate));
  source.Play();
  // 1/7 of a frame at a time: whole frames come out as the parts add up.
  for (int step = 0; step < 7 * 50; ++step) device.Advance(1.0 / (7.0 * kRate));
  EXPECT_NEAR(source.Time() * kRate, 50.0, 1.0);
}

}  // namespace
}  // namespace cardfort::engine
