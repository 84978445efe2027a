/*
 * Writes small sound files into a temporary folder, loads them as clips, alone or through a
 * library, and plays them on the loopback device to inspect the mix. Clip and Library are both the
 * loopback fixture under another name, so the device exists before any source. Loading fails with
 * a null clip, not an exception, and the library's names are relative paths without an extension.
 */
#include "engine/audio/audio_clip.h"

#include <sndfile.h>

#include <fstream>

#include <gtest/gtest.h>

#include "engine/audio/audio_library.h"
#include "engine/audio/audio_source.h"
#include "loopback_fixture.h"
#include "support/temp_folder.h"

namespace cardfort::engine {
namespace {

// Writes samples to a sound file of the given format.
void WriteSound(const std::filesystem::path& file, int format, const std::vector<float>& samples,
                int channels) {
  // The structure is zeroed before the rate, channels and format are set, so no field reaches the
  // library uninitialised.
  SF_INFO info{};
  info.samplerate = AudioDevice::kLoopbackRate;
  info.channels = channels;
  info.format = format;
  SNDFILE* sound = sf_open(file.c_str(), SFM_WRITE, &info);
  ASSERT_NE(sound, nullptr) << sf_strerror(nullptr);
  // Floats beyond full scale are written as they are, as a decoder might hand them back.
  sf_command(sound, SFC_SET_CLIPPING, nullptr, SF_FALSE);
  // The library counts frames, not samples, so the interleaved total is divided by the channels.
  sf_writef_float(sound, samples.data(), static_cast<sf_count_t>(samples.size()) / channels);
  sf_close(sound);
}

std::vector<float> Tone(int frames, float level) {
  std::vector<float> samples;
  for (int i = 0; i < frames; ++i) samples.push_back(level * static_cast<float>(std::sin(i * 0.05)));
  return samples;
}

using Clip = Loopback;

TEST_F(Clip, DecodesOggWithItsLengthChannelsAndRate) {
  TempFolder folder;
  std::vector<float> stereo;
  // Each tone sample is followed by a 0 for the right side. A loader that mixed the channels down
  // or swapped them would put sound there.
  for (float sample : Tone(22050, 0.5f)) stereo.insert(stereo.end(), {sample, 0.0f});
  WriteSound(folder / "tone.ogg", SF_FORMAT_OGG | SF_FORMAT_VORBIS, stereo, 2);

  const auto clip = AudioClip::Load(folder / "tone.ogg", "tone");
  ASSERT_NE(clip, nullptr);
  EXPECT_EQ(clip->Name(), "tone");
  EXPECT_EQ(clip->Channels(), 2);
  EXPECT_EQ(clip->SampleRate(), kRate);
  EXPECT_EQ(clip->Frames(), 22050);
  // 22050 frames at 44100 Hz last half a second.
  EXPECT_DOUBLE_EQ(clip->Duration(), 0.5);

  // The right channel stays silent: a stereo clip keeps its sides.
  AudioSource source;
  source.SetClip(clip);
  source.Play();
  // Fewer frames are rendered than the clip holds, so the end of the clip plays no part. The
  // tolerances leave room for the small changes that lossy Vorbis coding makes.
  const std::vector<float> mix = device.Render(20000);
  float left = 0, right = 0;
  for (std::size_t i = 0; i < mix.size(); i += 2) {
    left = std::max(left, std::fabs(mix[i]));
    right = std::max(right, std::fabs(mix[i + 1]));
  }
  EXPECT_NEAR(left, 0.5f, 0.05f);
  EXPECT_LT(right, 0.02f);
}

TEST_F(Clip, ClampsSamplesBeyondFullScaleInsteadOfWrappingThem) {
  TempFolder folder;
  // Three blocks of 100 frames: 1.6, -1.6 and 0.25. Clamped to full scale, the loud blocks are 1 /
  // 0.25 = 4 times the quiet one; unclamped they would be 6.4 times, and wrapped ones would change
  // sign. Using ratios cancels whatever level the device mixes at.
  std::vector<float> samples(300, 0.25f);
  std::fill(samples.begin(), samples.begin() + 100, 1.6f);
  std::fill(samples.begin() + 100, samples.begin() + 200, -1.6f);
  WriteSound(folder / "loud.wav", SF_FORMAT_WAV | SF_FORMAT_FLOAT, samples, 1);

  AudioSource source;
  source.SetClip(AudioClip::Load(folder / "loud.wav", "loud"));
  source.Play();
  const std::vector<float> mix = Left(300);
  EXPECT_NEAR(mix[50] / mix[250], 4.0f, 0.01f);
  EXPECT_NEAR(mix[150] / mix[250], -4.0f, 0.01f);
}

// Undecodable content and an absent file give the same null result, so a caller needs only one
// check.
TEST_F(Clip, AFileThatIsNotSoundGivesNoClip) {
  TempFolder folder;
  std::ofstream(folder / "broken.ogg") << "OggS but not really";
  EXPECT_EQ(AudioClip::Load(folder / "broken.ogg", "broken"), nullptr);
  EXPECT_EQ(AudioClip::Load(folder / "absent.ogg", "absent"), nullptr);
}

using Library = Loopback;

TEST_F(Library, FindsClipsByNameInItsFolderAndKeepsThem) {
  TempFolder folder;
  std::filesystem::create_directories(folder / "se");
  WriteSound(folder / "se" / "hit.ogg", SF_FORMAT_OGG | SF_FORMAT_VORBIS, Tone(4410, 0.5f), 1);
  AudioLibrary library(folder.path());

  EXPECT_TRUE(library.Has("se/hit"));
  const auto hit = library.Get("se/hit");
  ASSERT_NE(hit, nullptr);
  EXPECT_EQ(hit->Name(), "se/hit");
  // Comparing the pointers shows that the second request returns the clip already loaded and does
  // not decode the file again.
  EXPECT_EQ(library.Get("se/hit"), hit);

  EXPECT_FALSE(library.Has("se/miss"));
  EXPECT_EQ(library.Get("se/miss"), nullptr);
  // The miss is asked for twice because a remembered failure must answer like the first one.
  EXPECT_EQ(library.Get("se/miss"), nullptr);

  // A clip in use outlives the cache that made it.
  AudioSource source;
  source.SetClip(hit);
  library.Clear();
  source.Play();
  // Rendering zero frames contributes 0, so the expected count is 4410 - 1 = 4409.
  EXPECT_EQ(Sounding(Left(5000)), Sounding(Left(0)) + 4410 - 1);  // the first sample of a sine is 0
}

TEST(ClipNames, StayInsideTheirFolder) {
  for (const char* name : {"se/hit", "voice/lord_03", "03-battle"}) {
    EXPECT_TRUE(AudioLibrary::IsValidName(name)) << name;
  }
  // Refused are the empty name, parent steps at the start or in the middle, an absolute path,
  // empty parts, a dot part and a backslash.
  for (const char* name : {"", "../save", "se/../../x", "/etc/x", "se//hit", "se/", "./hit", "se\\hit"}) {
    EXPECT_FALSE(AudioLibrary::IsValidName(name)) << name;
  }
}

}  // namespace
}  // namespace cardfort::engine
