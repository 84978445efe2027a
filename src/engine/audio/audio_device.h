#pragma once

#include <memory>
#include <vector>

namespace cardfort::engine {

enum class AudioOutput {
  Speakers,  // the system's sound output; the loopback stands in when there is none
  Loopback,  // no sound card at all: the mix is made only when asked for, exactly frame by frame
};

// The one audio output of the run, with its mixing context. Open it before any clip or source and close it
// after the last: clips and sources made while it is open belong to it.
//
// Opening never fails the game. Without a sound card the device is a loopback, so the game runs silent with
// the same timing; if even that cannot open, the device is unavailable and every clip and source is a silent
// stand-in that still answers its questions.
class AudioDevice {
 public:
  static constexpr int kLoopbackRate = 44100;
  static constexpr int kLoopbackChannels = 2;

  explicit AudioDevice(AudioOutput wanted = AudioOutput::Speakers);
  ~AudioDevice();
  AudioDevice(const AudioDevice&) = delete;
  AudioDevice& operator=(const AudioDevice&) = delete;

  bool IsAvailable() const;
  bool IsLoopback() const;
  int SampleRate() const;

  // Loopback only: mixes the next `frames` frames and returns them interleaved left, right. While the device
  // is paused the frames are silent and no source moves on. Elsewhere: empty.
  std::vector<float> Render(int frames);

  // Called once a frame with the time that passed. A loopback mixes that much and throws it away, so sounds
  // end when they would on speakers; a real device needs nothing.
  void Advance(double seconds);

  // Holds every sound where it is, for the app in the background, and carries on from there.
  void SetPaused(bool paused);
  bool IsPaused() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace cardfort::engine
