#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>

namespace cardfort::engine {

class AudioSource;

// One decoded sound, held by the mixer and shared by every source that plays it. Made while an AudioDevice is
// open; the last source or cache that lets it go frees it.
class AudioClip {
 public:
  // Decodes a whole file (Ogg Vorbis or anything else the decoder knows) of one or two channels.
  // Returns null, with a line in the log, when the file is missing or cannot be decoded.
  static std::shared_ptr<const AudioClip> Load(const std::filesystem::path& file, std::string name);

  // A clip of samples already in memory, interleaved when there are two channels. Samples beyond [-1, 1]
  // are clamped to it, as a decoder's overshoot is.
  static std::shared_ptr<const AudioClip> FromSamples(std::string name, std::span<const float> samples,
                                                      int channels, int sampleRate);

  ~AudioClip();
  AudioClip(const AudioClip&) = delete;
  AudioClip& operator=(const AudioClip&) = delete;

  const std::string& Name() const { return name_; }
  int Channels() const { return channels_; }
  int SampleRate() const { return sampleRate_; }
  std::int64_t Frames() const { return frames_; }
  double Duration() const { return sampleRate_ > 0 ? static_cast<double>(frames_) / sampleRate_ : 0.0; }

 private:
  friend class AudioSource;
  AudioClip(std::string name, int channels, int sampleRate, std::int64_t frames, unsigned buffer);

  std::string name_;
  int channels_;
  int sampleRate_;
  std::int64_t frames_;
  unsigned buffer_;  // the mixer's buffer; 0 when there is no mixer, and the clip then plays as silence
};

}  // namespace cardfort::engine
