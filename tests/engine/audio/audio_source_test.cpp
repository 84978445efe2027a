/*
 * Exercises one source at a time through play, pause, stop, loop, seek and change of clip, and
 * lastly two sources together. Clips of a constant level make every played frame countable, so
 * most tests render more frames than remain and check how many were not silent. Time only moves
 * when the test renders, which makes the positions repeatable.
 */
#include "engine/audio/audio_source.h"

#include <gtest/gtest.h>

#include "loopback_fixture.h"

namespace cardfort::engine {
namespace {

constexpr double kFrame = 1.0 / AudioDevice::kLoopbackRate;

using Source = Loopback;

TEST_F(Source, PlaysAClipForExactlyItsLengthAndThenStopsAtTheStart) {
  ASSERT_TRUE(device.IsAvailable());
  ASSERT_TRUE(device.IsLoopback());
  AudioSource source;
  source.SetClip(Steady(1000));
  source.Play();
  EXPECT_TRUE(source.IsPlaying());
  const std::vector<float> mix = Left(3000);
  // All of the first 1000 frames sound and the whole mix has 1000 sounding frames, so there is no
  // gap at the start and nothing after the end.
  EXPECT_EQ(Sounding({mix.begin(), mix.begin() + 1000}), 1000);
  EXPECT_EQ(Sounding(mix), 1000);
  EXPECT_FALSE(source.IsPlaying());
  EXPECT_EQ(source.Time(), 0.0);
}

TEST_F(Source, VolumeScalesTheLevel) {
  AudioSource source;
  source.SetClip(Steady(500));
  source.Play();
  const float full = Left(500).back();
  ASSERT_GT(full, 0.1f);
  for (float volume : {0.5f, 0.25f, 0.0f}) {
    source.SetVolume(volume);
    // Each pass plays the clip again from the start, because the previous 500 frames used it up.
    source.Play();
    Left(100);  // a change of volume glides over the first frames
    EXPECT_NEAR(Left(400).back(), full * volume, 1e-4) << "volume " << volume;
  }
  // A volume above the range is clamped to 1, not stored as given.
  source.SetVolume(3.0f);
  EXPECT_EQ(source.Volume(), 1.0f);
}

TEST_F(Source, PitchChangesTheDurationButNotThePositionsUnit) {
  struct Case {
    float pitch;
    int frames;
  };
  // A clip of 1000 frames lasts 1000 / pitch: 500 at 2, 2000 at 0.5 and 800 at 1.25. Halfway
  // through, Time reads 500 frames of the clip in all three cases, because it measures the place
  // in the clip and not the time spent playing.
  for (Case c : {Case{2.0f, 500}, Case{0.5f, 2000}, Case{1.25f, 800}}) {
    AudioSource source;
    source.SetClip(Steady(1000));
    source.SetPitch(c.pitch);
    source.Play();
    Left(c.frames / 2);
    EXPECT_NEAR(source.Time(), Seconds(500), 2 * kFrame) << "pitch " << c.pitch;
    EXPECT_NEAR(Sounding(Left(c.frames)), c.frames / 2, 3) << "pitch " << c.pitch;
    EXPECT_FALSE(source.IsPlaying());
  }
}

TEST_F(Source, PauseHoldsThePositionAndResumeGoesOnFromIt) {
  AudioSource source;
  source.SetClip(Steady(1000));
  source.Play();
  Left(300);
  source.Pause();
  EXPECT_TRUE(source.IsPaused());
  EXPECT_FALSE(source.IsPlaying());
  // The 500 frames rendered during the pause are silent and leave the position at 300, so 1000 -
  // 300 = 700 remain for Resume.
  EXPECT_EQ(Sounding(Left(500)), 0);
  EXPECT_NEAR(source.Time(), Seconds(300), kFrame / 2);
  source.Resume();
  EXPECT_EQ(Sounding(Left(1000)), 700);
}

TEST_F(Source, StopGoesBackToTheStartSoResumePlaysItAll) {
  AudioSource source;
  source.SetClip(Steady(1000));
  source.Play();
  Left(300);
  source.Stop();
  EXPECT_FALSE(source.IsPlaying());
  EXPECT_FALSE(source.IsPaused());
  EXPECT_EQ(source.Time(), 0.0);
  source.Resume();
  EXPECT_EQ(Sounding(Left(2000)), 1000);
}

TEST_F(Source, LoopWrapsAndPlaysUntilStopped) {
  AudioSource source;
  source.SetClip(Steady(1000));
  source.SetLoop(true);
  source.Play();
  // 2500 frames are two full passes and half of a third, with no silent frame at the wrap.
  EXPECT_EQ(Sounding(Left(2500)), 2500);
  EXPECT_TRUE(source.IsPlaying());
  EXPECT_NEAR(source.Time(), Seconds(500), kFrame / 2);
  // Turning the loop off in the middle of a pass lets that pass finish: 500 frames remain, and
  // then the source stops.
  source.SetLoop(false);
  EXPECT_EQ(Sounding(Left(1000)), 500);
  EXPECT_FALSE(source.IsPlaying());
}

// Resume keeps a position that was set and Play discards it. That is why seeking to 250 while
// stopped gives 750 frames with one and all 1000 with the other.
TEST_F(Source, SetTimeMovesThePositionInEveryState) {
  AudioSource source;
  source.SetClip(Steady(1000));

  source.Play();  // playing: the rest plays from there
  source.SetTime(Seconds(600));
  EXPECT_EQ(Sounding(Left(2000)), 400);

  source.SetTime(Seconds(250));  // stopped: Resume starts there, Play from the start
  EXPECT_NEAR(source.Time(), Seconds(250), kFrame / 2);
  source.Resume();
  EXPECT_EQ(Sounding(Left(2000)), 750);
  source.SetTime(Seconds(250));
  source.Play();
  EXPECT_EQ(Sounding(Left(2000)), 1000);

  // A seek beyond the end is clamped, so Resume has exactly one frame left to play.
  source.SetTime(99.0);  // past the end: the last frame
  source.Resume();
  EXPECT_EQ(Sounding(Left(100)), 1);
}

TEST_F(Source, ANewClipStopsTheOldAndNoClipPlaysNothing) {
  AudioSource source;
  source.SetClip(Steady(1000));
  source.Play();
  // The new clip has a different length, so the 200 sounding frames can only come from it and not
  // from the rest of the old one.
  source.SetClip(Steady(200, 0.25f));
  EXPECT_FALSE(source.IsPlaying());
  source.Play();
  EXPECT_EQ(Sounding(Left(1000)), 200);

  // Without a clip, Play and Resume do nothing and the time reads 0, so callers need no check of
  // their own.
  source.SetClip(nullptr);
  source.Play();
  source.Resume();
  EXPECT_FALSE(source.IsPlaying());
  EXPECT_EQ(source.Time(), 0.0);
  EXPECT_EQ(Sounding(Left(100)), 0);
}

TEST_F(Source, SourcesMixBySum) {
  AudioSource low, high;
  low.SetClip(Steady(400, 0.25f));
  high.SetClip(Steady(200, 0.5f));
  low.Play();
  const float lowAlone = Left(100).back();
  high.Play();
  const std::vector<float> both = Left(400);
  // The shorter clip plays in frames 0 to 199 of this mix, so at 150 the levels add up: 0.25 + 0.5
  // is three times 0.25. At 250 only the low one is left; it has 300 frames to go after the first
  // 100.
  EXPECT_NEAR(both[150], 3 * lowAlone, 1e-4);
  EXPECT_NEAR(both[250], lowAlone, 1e-4);
}

}  // namespace
}  // namespace cardfort::engine
