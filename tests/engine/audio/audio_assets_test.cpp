/*
 * Decodes every rendered clip and measures it: tunes for length and a smooth loop, all clips for
 * rate and loudness. The sound catalogue is then compared with the files on disk. The helpers find
 * the clips and decode them to interleaved floats, and the tests work on those samples, so a bad
 * render is caught here and not by ear.
 */
#include <algorithm>
#include <cmath>
#include <fstream>
#include <set>
#include <vector>

#include <gtest/gtest.h>
#include <sndfile.h>
#include <nlohmann/json.hpp>

#include "engine/audio/audio_library.h"

// The game's own tunes and effects, as the build rendered them.
namespace cardfort::engine {
namespace {

const std::filesystem::path kData = CARDFORT_BUILT_DATA;

struct Decoded {
  int channels = 0;
  int rate = 0;
  std::vector<float> samples;
  // The samples are interleaved, so the count is divided by the channels before the rate. A clip
  // that failed to decode has 0 channels and gives no usable length, so check the channels first,
  // as the tests do.
  double Seconds() const { return static_cast<double>(samples.size()) / channels / rate; }
};

Decoded Decode(const std::filesystem::path& file) {
  SF_INFO info{};
  SNDFILE* sound = sf_open(file.c_str(), SFM_READ, &info);
  // A file that cannot be opened gives an empty result with 0 channels, which the callers'
  // assertions turn into a failure.
  if (sound == nullptr) return {};
  Decoded decoded{info.channels, info.samplerate,
                  std::vector<float>(static_cast<std::size_t>(info.frames * info.channels))};
  sf_readf_float(sound, decoded.samples.data(), info.frames);
  sf_close(sound);
  return decoded;
}

double PeakDb(const std::vector<float>& samples) {
  float peak = 0;
  for (float sample : samples) peak = std::max(peak, std::fabs(sample));
  // The floor keeps the logarithm finite: pure silence reads as 20 * log10(1e-9) = -180 dB.
  return 20 * std::log10(std::max(peak, 1e-9f));
}

std::vector<std::filesystem::path> Clips(const std::filesystem::path& folder) {
  std::vector<std::filesystem::path> clips;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
    if (entry.path().extension() == ".ogg") clips.push_back(entry.path());
  }
  // Directory order is not specified, so sorting keeps the order of checks and failures the same
  // on every machine.
  std::sort(clips.begin(), clips.end());
  return clips;
}

TEST(Tunes, AtLeastTenLoopOfThirtySecondsOrMoreWithoutASeam) {
  const auto tunes = Clips(kData / "music");
  EXPECT_GE(tunes.size(), 10u);
  for (const auto& tune : tunes) {
    SCOPED_TRACE(tune.filename().string());
    const Decoded sound = Decode(tune);
    ASSERT_EQ(sound.channels, 2);
    EXPECT_GE(sound.Seconds(), 30.0);
    // Across the seam the wave moves no more than it does from one frame to the next inside the tune.
    std::vector<float> steps;
    // Steps of two stay on the left channel of the stereo pairs, comparing each frame with the one
    // before it.
    for (std::size_t i = 2; i < sound.samples.size(); i += 2) {
      steps.push_back(std::fabs(sound.samples[i] - sound.samples[i - 2]));
    }
    // Takes the step that 99.9 percent of the steps do not exceed, so that a few sharp attacks do
    // not loosen the limit. A tune of 30 seconds at 44100 Hz has about 1.3 million steps, of which
    // some 1300 may be larger.
    std::nth_element(steps.begin(), steps.begin() + steps.size() * 999 / 1000, steps.end());
    const float usual = steps[steps.size() * 999 / 1000];
    // The last left sample is at size - 2, since the very last one belongs to the right channel.
    // Its distance to the first sample is the jump heard when the tune loops.
    const float seam = std::fabs(sound.samples.front() - sound.samples[sound.samples.size() - 2]);
    EXPECT_LE(seam, usual);
  }
}

TEST(Clips, AreNeitherSilentNorClipped) {
  const auto music = Clips(kData / "music");
  auto clips = Clips(kData / "sound");
  clips.insert(clips.end(), music.begin(), music.end());
  ASSERT_FALSE(clips.empty());
  for (const auto& clip : clips) {
    SCOPED_TRACE(clip.string());
    const Decoded sound = Decode(clip);
    ASSERT_GT(sound.channels, 0);
    EXPECT_EQ(sound.rate, 44100);
    const double peak = PeakDb(sound.samples);
    // As amplitudes the limits are about 0.1 and 0.994 of full scale: loud enough to hear, but
    // short of the ceiling.
    EXPECT_GT(peak, -20.0);
    EXPECT_LT(peak, -0.05);
  }
}

TEST(SoundCatalogue, NamesOnlyClipsThatExist) {
  std::ifstream file(kData / "data" / "soundDB.json");
  ASSERT_TRUE(file) << "soundDB.json";
  const auto catalogue = nlohmann::json::parse(file);
  AudioLibrary music(kData / "music"), sound(kData / "sound");
  std::set<std::string> tunes;
  for (const std::string field : {"bgmClips", "audioClips", "audioClips_Window", "audioClips_Monster",
                                  "audioClips_Human", "audioClips_HappyNewMonth", "voiceClips"}) {
    // The key is checked first because indexing a constant JSON object with a missing key is
    // undefined.
    ASSERT_TRUE(catalogue.contains(field)) << field;
    for (const auto& name : catalogue[field]) {
      const AudioLibrary& library = field == "bgmClips" ? music : sound;
      EXPECT_TRUE(library.Has(name.get<std::string>())) << field << ": " << name;
      // Several music numbers may share one tune, so a set counts the distinct names apart from
      // the 23 entries.
      if (field == "bgmClips") tunes.insert(name.get<std::string>());
    }
  }
  // The music numbers that the game and its content play: 0 to 22, ten tunes or more among them.
  EXPECT_EQ(catalogue["bgmClips"].size(), 23u);
  EXPECT_GE(tunes.size(), 10u);
  EXPECT_EQ(catalogue["audioClips_Window"].size(), 6u);
  EXPECT_GE(catalogue["audioClips"].size(), 28u);
  EXPECT_GE(catalogue["audioClips_Monster"].size(), 44u);
  EXPECT_EQ(catalogue["audioClips_HappyNewMonth"].size(), 25u);
}

}  // namespace
}  // namespace cardfort::engine
