/*
 * Plays a clip through one OpenAL source. The mixer holds the state and the running position, so
 * IsPlaying and Time ask it; volume, pitch and loop are kept here as well, so they can be read
 * without a mixer. stoppedAt_ covers the stopped source: SetTime notes the place there, Resume
 * uses it up, and Play and Stop clear it. When no source could be made, source_ stays 0 and the
 * calls only update these fields.
 */
#include "engine/audio/audio_source.h"

#include <AL/al.h>
#include <AL/alc.h>

#include <algorithm>
#include <cmath>

namespace cardfort::engine {
namespace {

constexpr float kLowestPitch = 0.05f;
constexpr float kHighestPitch = 8.0f;

// Source 0 reads as initial, so it counts as neither playing nor paused.
ALint State(unsigned source) {
  ALint state = AL_INITIAL;
  if (source != 0) alGetSourcei(source, AL_SOURCE_STATE, &state);
  return state;
}

}  // namespace

AudioSource::AudioSource() {
  if (alcGetCurrentContext() == nullptr) return;
  alGetError();
  ALuint source = 0;
  alGenSources(1, &source);
  if (alGetError() != AL_NO_ERROR) return;
  source_ = source;
  // Heard as recorded, wherever the listener is.
  alSourcei(source_, AL_SOURCE_RELATIVE, AL_TRUE);
  alSource3f(source_, AL_POSITION, 0, 0, 0);
}

AudioSource::~AudioSource() {
  if (source_ == 0 || alcGetCurrentContext() == nullptr) return;
  alSourceStop(source_);
  alSourcei(source_, AL_BUFFER, 0);
  alDeleteSources(1, &source_);
}

void AudioSource::SetClip(std::shared_ptr<const AudioClip> clip) {
  // The mixer refuses a new buffer while the source plays or is paused, so it is rewound first.
  Stop();
  clip_ = std::move(clip);
  if (source_ != 0) alSourcei(source_, AL_BUFFER, clip_ ? static_cast<ALint>(clip_->buffer_) : 0);
}

void AudioSource::Play() {
  stoppedAt_ = 0;
  if (source_ == 0 || !clip_) return;
  // Playing a paused source would continue it; the rewind makes it start over.
  alSourceRewind(source_);
  alSourcePlay(source_);
}

void AudioSource::Stop() {
  stoppedAt_ = 0;
  if (source_ != 0) alSourceRewind(source_);
}

void AudioSource::Pause() {
  if (State(source_) == AL_PLAYING) alSourcePause(source_);
}

void AudioSource::Resume() {
  if (source_ == 0 || !clip_) return;
  const ALint state = State(source_);
  if (state == AL_PLAYING) return;
  const double start = state == AL_PAUSED ? 0.0 : stoppedAt_;
  stoppedAt_ = 0;
  alSourcePlay(source_);
  // A stopped source starts where SetTime left it. The offset goes in once the source is under way: the
  // mixer drops a frame from an offset kept for a source that has not started.
  if (start > 0) {
    alSourcei(source_, AL_SAMPLE_OFFSET, static_cast<ALint>(std::llround(start * clip_->SampleRate())));
  }
}

bool AudioSource::IsPlaying() const { return State(source_) == AL_PLAYING; }
bool AudioSource::IsPaused() const { return State(source_) == AL_PAUSED; }

void AudioSource::SetVolume(float volume) {
  volume_ = std::isnan(volume) ? 0.0f : std::clamp(volume, 0.0f, 1.0f);
  if (source_ != 0) alSourcef(source_, AL_GAIN, volume_);
}

void AudioSource::SetPitch(float pitch) {
  // NaN keeps the old pitch, whereas SetVolume turns it into silence.
  if (std::isnan(pitch)) return;
  pitch_ = std::clamp(pitch, kLowestPitch, kHighestPitch);
  if (source_ != 0) alSourcef(source_, AL_PITCH, pitch_);
}

void AudioSource::SetLoop(bool loop) {
  loop_ = loop;
  if (source_ != 0) alSourcei(source_, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
}

double AudioSource::Time() const {
  if (!clip_ || clip_->SampleRate() <= 0) return 0;
  const ALint state = State(source_);
  // After a clip ends by itself this gives 0, since Play and Resume cleared stoppedAt_.
  if (state != AL_PLAYING && state != AL_PAUSED) return stoppedAt_;
  ALint frame = 0;
  alGetSourcei(source_, AL_SAMPLE_OFFSET, &frame);
  return static_cast<double>(frame) / clip_->SampleRate();
}

void AudioSource::SetTime(double seconds) {
  if (!clip_ || std::isnan(seconds)) return;
  // The last frame is the furthest place: a position at the very end would be the start again.
  const double last = std::max(0.0, static_cast<double>(clip_->Frames() - 1) / clip_->SampleRate());
  // For 44100 frames at 44100 Hz, SetTime(5) lands on frame 44099; a clip without frames stays at
  // 0.
  const double place = std::clamp(seconds, 0.0, last);
  const ALint state = State(source_);
  if (state == AL_PLAYING || state == AL_PAUSED) {
    alSourcei(source_, AL_SAMPLE_OFFSET, static_cast<ALint>(std::llround(place * clip_->SampleRate())));
  } else {
    stoppedAt_ = place;
  }
}

}  // namespace cardfort::engine
