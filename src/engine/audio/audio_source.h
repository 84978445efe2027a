#pragma once

#include <memory>

#include "engine/audio/audio_clip.h"

namespace cardfort::engine {

// One voice of the mixer playing one clip at a time. Made while an AudioDevice is open, and let go before
// it closes. Main thread only.
//
// States: stopped (at the start, or wherever SetTime put it), playing, paused. A clip that ends by itself
// stops and goes back to its start; a looping clip wraps instead and plays until it is stopped.
class AudioSource {
 public:
  AudioSource();
  ~AudioSource();
  AudioSource(const AudioSource&) = delete;
  AudioSource& operator=(const AudioSource&) = delete;

  // Stops what played and takes the clip (null: nothing to play).
  void SetClip(std::shared_ptr<const AudioClip> clip);
  const std::shared_ptr<const AudioClip>& Clip() const { return clip_; }

  void Play();   // from the start of the clip, whatever the state
  void Stop();   // back to the start
  void Pause();  // holds the position; nothing when not playing
  void
  Resume();  // goes on from the position: a paused source where it was, a stopped one from SetTime's place
  bool IsPlaying() const;
  bool IsPaused() const;

  // 0 silent to 1 as recorded; values outside are clamped.
  void SetVolume(float volume);
  float Volume() const { return volume_; }
  // Playback speed, which moves the pitch with it: 2 is an octave up and half as long. Kept in [0.05, 8].
  void SetPitch(float pitch);
  float Pitch() const { return pitch_; }
  void SetLoop(bool loop);
  bool Loop() const { return loop_; }

  // The play position in seconds of the clip (not of the pitched playback).
  double Time() const;
  // Moves the play position, kept inside the clip; the state stays as it is.
  void SetTime(double seconds);

 private:
  unsigned source_ = 0;  // 0 when there is no mixer: then the source is silent and never plays
  std::shared_ptr<const AudioClip> clip_;
  float volume_ = 1.0f;
  float pitch_ = 1.0f;
  bool loop_ = false;
  double stoppedAt_ = 0;  // where a stopped source starts when resumed
};

}  // namespace cardfort::engine
