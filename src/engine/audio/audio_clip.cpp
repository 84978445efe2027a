/*
 * Turns a sound file or samples in memory into a mixer buffer owned by a shared clip. Load decodes
 * to floats and hands them to FromSamples, which drops an unfinished last frame, has UploadBuffer
 * convert and copy the rest, and wraps the buffer number in a clip. Unusable input gives a null
 * clip, but a mixer that is absent or refuses the data gives a clip with buffer 0 that still knows
 * its length.
 */
#include "engine/audio/audio_clip.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/log.h"

namespace cardfort::engine {
namespace {

// The mixer gets 16-bit samples: half the memory of floats, and every mixer takes them.
// Vorbis decodes a little past full scale; clamping first keeps a loud peak from wrapping round.
std::vector<std::int16_t> ToPcm16(std::span<const float> samples) {
  std::vector<std::int16_t> pcm(samples.size());
  std::transform(samples.begin(), samples.end(), pcm.begin(), [](float sample) {
    // NaN passes through clamp unchanged and has no integer value, so it becomes silence first.
    // Scaling by 32767 keeps both ends in range: 1.2 gives 32767 and -1 gives -32767.
    const float clamped = std::isnan(sample) ? 0.0f : std::clamp(sample, -1.0f, 1.0f);
    return static_cast<std::int16_t>(std::lrint(clamped * 32767.0f));
  });
  return pcm;
}

unsigned UploadBuffer(std::span<const float> samples, int channels, int sampleRate) {
  if (alcGetCurrentContext() == nullptr) return 0;
  const std::vector<std::int16_t> pcm = ToPcm16(samples);
  ALuint buffer = 0;
  // Clears an older error, so the checks below see only those of this upload.
  alGetError();
  alGenBuffers(1, &buffer);
  if (alGetError() != AL_NO_ERROR) return 0;
  alBufferData(buffer, channels == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, pcm.data(),
               static_cast<ALsizei>(pcm.size() * sizeof(std::int16_t)), sampleRate);
  if (alGetError() != AL_NO_ERROR) {
    alDeleteBuffers(1, &buffer);
    return 0;
  }
  return buffer;
}

}  // namespace

std::shared_ptr<const AudioClip> AudioClip::Load(const std::filesystem::path& file, std::string name) {
  SF_INFO info{};
  SNDFILE* sound = sf_open(file.c_str(), SFM_READ, &info);
  if (sound == nullptr) {
    LogWarning("[Audio] Cannot read {}: {}", file.string(), sf_strerror(nullptr));
    return nullptr;
  }
  std::vector<float> samples;
  if (info.channels == 1 || info.channels == 2) {
    samples.resize(static_cast<std::size_t>(info.frames) * static_cast<std::size_t>(info.channels));
    const sf_count_t read = sf_readf_float(sound, samples.data(), info.frames);
    // The decoder may deliver fewer frames than the header announced; the rest would be false
    // silence at the end, so the size follows what was read.
    samples.resize(static_cast<std::size_t>(std::max<sf_count_t>(read, 0)) *
                   static_cast<std::size_t>(info.channels));
  }
  sf_close(sound);
  if (info.channels != 1 && info.channels != 2) {
    LogWarning("[Audio] {} has {} channels; only mono and stereo play", file.string(), info.channels);
    return nullptr;
  }
  if (samples.empty()) {
    LogWarning("[Audio] {} holds no sound", file.string());
    return nullptr;
  }
  return FromSamples(std::move(name), samples, info.channels, info.samplerate);
}

std::shared_ptr<const AudioClip> AudioClip::FromSamples(std::string name, std::span<const float> samples,
                                                        int channels, int sampleRate) {
  if ((channels != 1 && channels != 2) || sampleRate <= 0) return nullptr;
  // Whole frames only: 7 stereo samples make 3 frames, and 6 samples are uploaded.
  const auto frames = static_cast<std::int64_t>(samples.size()) / channels;
  const unsigned buffer =
      UploadBuffer(samples.first(static_cast<std::size_t>(frames * channels)), channels, sampleRate);
  return std::shared_ptr<const AudioClip>(
      new AudioClip(std::move(name), channels, sampleRate, frames, buffer));
}

AudioClip::AudioClip(std::string name, int channels, int sampleRate, std::int64_t frames, unsigned buffer)
    : name_(std::move(name)),
      channels_(channels),
      sampleRate_(sampleRate),
      frames_(frames),
      buffer_(buffer) {}

AudioClip::~AudioClip() {
  // Deleting needs a current context, so a clip that outlives the device skips the call.
  if (buffer_ != 0 && alcGetCurrentContext() != nullptr) alDeleteBuffers(1, &buffer_);
}

}  // namespace cardfort::engine
