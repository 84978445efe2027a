/*
 * Checks when SoundManager starts, cuts, resumes or refuses a sound, and how loud each source
 * plays. The fixture sets up the device first, then the sound list, then the manager that is built
 * on that list. The tests move playback on with Advance and compare a source's Time before and
 * after a call.
 */
#include "core/sound_manager.h"

#include <gtest/gtest.h>

#include "content/content_loader.h"
#include "core/gm.h"
#include "engine/audio/audio_device.h"

namespace cardfort {
namespace {

// The real catalogue and clips, on the exact loopback device.
class SoundManagerTest : public ::testing::Test {
 protected:
  SoundManagerTest() : device(engine::AudioOutput::Loopback) {
    ContentReport report;
    db = LoadContent(CARDFORT_ASSET_ROOT, report).soundDB;
    sound = std::make_unique<SoundManager>(db, std::filesystem::path(CARDFORT_ASSET_ROOT) / "music",
                                           std::filesystem::path(CARDFORT_ASSET_ROOT) / "sound");
  }
  // Frees the manager while the device and db still live. Reverse member order does the same only
  // as long as sound stays declared last.
  ~SoundManagerTest() override { sound.reset(); }
  engine::AudioDevice device;
  SoundDB db;
  std::unique_ptr<SoundManager> sound;
};

TEST_F(SoundManagerTest, AVoiceIsNotRestartedButAnotherCutsIt) {
  ASSERT_GE(db.voiceClips.size(), 4u);
  sound->PlaySE4_Voice(2);
  device.Advance(0.05);
  double at = sound->se4_Voice.Time();
  sound->PlaySE4_Voice(2);
  // No Advance lies between the two calls, so a restart would show as a time near 0, below at.
  EXPECT_GE(sound->se4_Voice.Time(), at) << "the same voice goes on";
  sound->PlaySE4_Voice(3);
  EXPECT_LT(sound->se4_Voice.Time(), at);
  EXPECT_TRUE(sound->se4_Voice.IsPlaying());
}

TEST_F(SoundManagerTest, UnpausedMusicGoesOnWhereItWasAndStoppedMusicStartsOver) {
  sound->PlayBGM(13);
  EXPECT_TRUE(sound->CmpBGM(13));
  device.Advance(0.5);
  sound->PauseBGM();
  double at = sound->bgm.Time();
  EXPECT_GT(at, 0.3);
  sound->UnPauseBGM();
  EXPECT_NEAR(sound->bgm.Time(), at, 0.05);
  sound->StopBGM();
  sound->UnPauseBGM();
  EXPECT_TRUE(sound->bgm.IsPlaying());
  EXPECT_LT(sound->bgm.Time(), 0.05);
}

TEST_F(SoundManagerTest, UnknownNumbersAreRefusedWithoutAFault) {
  sound->PlaySE2_Action(100000);
  sound->PlayBGM(-1);
  sound->PlaySE3_UI(99);
  EXPECT_FALSE(sound->se3_Window.IsPlaying());
}

TEST_F(SoundManagerTest, VolumesFollowTheSettings) {
  GM gm(GMConfig{}, Content{});
  gm.op_VolumeBOX = {7, 3, 5, 10};
  sound->VolumeCheck();
  // A setting of 7 gives the music 0.49, not 0.7, while effects and voice get a tenth per step.
  // The second entry, 3, serves both se1_Stage and the se2_Action sources. BGMVolumeChange later
  // scales 0.49 by 0.5 to 0.245.
  EXPECT_FLOAT_EQ(sound->bgm.Volume(), 0.49f);
  EXPECT_FLOAT_EQ(sound->se1_Stage.Volume(), 0.3f);
  for (const auto& source : sound->se2_Action) EXPECT_FLOAT_EQ(source->Volume(), 0.3f);
  EXPECT_FLOAT_EQ(sound->se3_Window.Volume(), 0.5f);
  EXPECT_FLOAT_EQ(sound->se4_Voice.Volume(), 1.0f);
  sound->BGMVolumeChange(0.5f);  // a cutscene at half volume
  EXPECT_FLOAT_EQ(sound->bgm.Volume(), 0.245f);
}

}  // namespace
}  // namespace cardfort
