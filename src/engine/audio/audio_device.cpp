/*
 * Opens an OpenAL output and keeps its context current for the clips and sources. The constructor
 * tries the speakers when asked, then the loopback; both build their context through MakeContext,
 * and Close releases what a failed attempt had opened. Speakers run by themselves, while a
 * loopback moves only when Render or Advance pulls frames from it through renderSamples. Pausing a
 * loopback is therefore just a flag those two check, whereas speakers are held through the
 * device's pause extension.
 */
#include "engine/audio/audio_device.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <algorithm>
#include <cmath>

#include "engine/log.h"

namespace cardfort::engine {

struct AudioDevice::Impl {
  ALCdevice* device = nullptr;
  ALCcontext* context = nullptr;
  bool loopback = false;
  bool paused = false;
  int rate = 0;
  double pendingFrames = 0;  // the part of a frame that Advance still owes the mix
  LPALCRENDERSAMPLESSOFT renderSamples = nullptr;
  LPALCDEVICEPAUSESOFT pauseDevice = nullptr;
  LPALCDEVICERESUMESOFT resumeDevice = nullptr;

  bool OpenSpeakers();
  bool OpenLoopback();
  bool MakeContext(const ALCint* attributes);
  void Close();
};

// On failure the context may still be set, when it was created but could not be made current, so
// callers run Close.
bool AudioDevice::Impl::MakeContext(const ALCint* attributes) {
  context = alcCreateContext(device, attributes);
  if (context == nullptr || alcMakeContextCurrent(context) == ALC_FALSE) {
    LogWarning("[Audio] No mixing context (error {:#x})", alcGetError(device));
    return false;
  }
  // Every sound is heard as it is: no distance fading and no placing in space.
  alDistanceModel(AL_NONE);
  ALCint frequency = 0;
  // The device has the last word on the rate, so it is read back; Advance turns seconds into
  // frames with it.
  alcGetIntegerv(device, ALC_FREQUENCY, 1, &frequency);
  rate = frequency;
  return true;
}

bool AudioDevice::Impl::OpenSpeakers() {
  device = alcOpenDevice(nullptr);
  if (device == nullptr) return false;
  if (!MakeContext(nullptr)) {
    Close();
    return false;
  }
  if (alcIsExtensionPresent(device, "ALC_SOFT_pause_device") == ALC_TRUE) {
    pauseDevice = reinterpret_cast<LPALCDEVICEPAUSESOFT>(alcGetProcAddress(device, "alcDevicePauseSOFT"));
    resumeDevice = reinterpret_cast<LPALCDEVICERESUMESOFT>(alcGetProcAddress(device, "alcDeviceResumeSOFT"));
  }
  LogInfo("[Audio] Playing on \"{}\" at {} Hz", alcGetString(device, ALC_DEVICE_SPECIFIER), rate);
  return true;
}

bool AudioDevice::Impl::OpenLoopback() {
  // The null device asks about the library itself, since no device is open yet.
  if (alcIsExtensionPresent(nullptr, "ALC_SOFT_loopback") != ALC_TRUE) return false;
  auto openLoopback =
      reinterpret_cast<LPALCLOOPBACKOPENDEVICESOFT>(alcGetProcAddress(nullptr, "alcLoopbackOpenDeviceSOFT"));
  renderSamples =
      reinterpret_cast<LPALCRENDERSAMPLESSOFT>(alcGetProcAddress(nullptr, "alcRenderSamplesSOFT"));
  if (openLoopback == nullptr || renderSamples == nullptr) return false;
  device = openLoopback(nullptr);
  if (device == nullptr) return false;
  // No limiter and no head-related filtering, so the mix is the plain sum of the sources and tests can
  // measure it.
  const ALCint attributes[] = {ALC_FORMAT_CHANNELS_SOFT,
                               ALC_STEREO_SOFT,
                               ALC_FORMAT_TYPE_SOFT,
                               ALC_FLOAT_SOFT,
                               ALC_FREQUENCY,
                               kLoopbackRate,
                               ALC_HRTF_SOFT,
                               ALC_FALSE,
                               ALC_OUTPUT_LIMITER_SOFT,
                               ALC_FALSE,
                               0};
  if (!MakeContext(attributes)) {
    Close();
    return false;
  }
  loopback = true;
  return true;
}

// The context is taken out of use before it is destroyed, and destroyed before its device closes.
// The handles go back to null, so another attempt or a second Close starts from nothing.
void AudioDevice::Impl::Close() {
  if (context != nullptr) {
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(context);
    context = nullptr;
  }
  if (device != nullptr) {
    alcCloseDevice(device);
    device = nullptr;
  }
  loopback = false;
  rate = 0;
}

AudioDevice::AudioDevice(AudioOutput wanted) : impl_(std::make_unique<Impl>()) {
  if (wanted == AudioOutput::Speakers && impl_->OpenSpeakers()) return;
  if (impl_->OpenLoopback()) {
    if (wanted == AudioOutput::Speakers) LogInfo("[Audio] No sound output found: the game runs silent");
    return;
  }
  LogWarning("[Audio] No audio at all: the game runs silent");
}

AudioDevice::~AudioDevice() { impl_->Close(); }

bool AudioDevice::IsAvailable() const { return impl_->context != nullptr; }
bool AudioDevice::IsLoopback() const { return impl_->loopback; }
int AudioDevice::SampleRate() const { return impl_->rate; }

std::vector<float> AudioDevice::Render(int frames) {
  if (!impl_->loopback || frames <= 0) return {};
  // Two floats a frame, matching the stereo float format set in OpenLoopback; renderSamples writes
  // that much whatever the size of the vector.
  std::vector<float> out(static_cast<std::size_t>(frames) * kLoopbackChannels, 0.0f);
  if (!impl_->paused) impl_->renderSamples(impl_->device, out.data(), frames);
  return out;
}

void AudioDevice::Advance(double seconds) {
  // Written as !(seconds > 0) so that NaN is turned away too; it would stay in pendingFrames for
  // good.
  if (!impl_->loopback || impl_->paused || !(seconds > 0)) return;
  constexpr int kChunk = 1024;
  static thread_local std::vector<float> scratch(kChunk * kLoopbackChannels);
  // A long stall (a debugger, a sleeping machine) is not worth minutes of mixing: sounds then end late.
  constexpr double kLongestStep = 1.0;
  impl_->pendingFrames += std::min(seconds, kLongestStep) * impl_->rate;
  auto frames = static_cast<long long>(std::floor(impl_->pendingFrames));
  // The fraction waits for the next call: 0.0167 s at 44100 Hz is 736.47 frames, so 736 are mixed
  // now and 0.47 is kept. Without it sounds would slowly fall behind.
  impl_->pendingFrames -= static_cast<double>(frames);
  while (frames > 0) {
    // A full second of 44100 frames is 43 chunks of 1024 and one of 68, so scratch never has to
    // grow.
    const int now = frames < kChunk ? static_cast<int>(frames) : kChunk;
    impl_->renderSamples(impl_->device, scratch.data(), now);
    frames -= now;
  }
}

void AudioDevice::SetPaused(bool paused) {
  if (paused == impl_->paused) return;
  impl_->paused = paused;
  if (impl_->loopback || impl_->device == nullptr) return;
  if (paused && impl_->pauseDevice != nullptr) impl_->pauseDevice(impl_->device);
  if (!paused && impl_->resumeDevice != nullptr) impl_->resumeDevice(impl_->device);
}

bool AudioDevice::IsPaused() const { return impl_->paused; }

}  // namespace cardfort::engine
