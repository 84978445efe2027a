#pragma once

#include <cmath>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_device.h"

namespace cardfort::engine {

// A silent device that mixes on demand, and clips of a steady level whose every frame is easy to find in
// the mix. The device is declared first so that it closes after everything a test makes.
class Loopback : public ::testing::Test {
 protected:
  static constexpr int kRate = AudioDevice::kLoopbackRate;

  AudioDevice device{AudioOutput::Loopback};

  static std::shared_ptr<const AudioClip> Steady(int frames, float level = 0.5f) {
    return AudioClip::FromSamples("steady", std::vector<float>(static_cast<std::size_t>(frames), level), 1,
                                  kRate);
  }

  // The left channel of the next frames of the mix.
  std::vector<float> Left(int frames) {
    const std::vector<float> mix = device.Render(frames);
    std::vector<float> left;
    for (std::size_t i = 0; i < mix.size(); i += AudioDevice::kLoopbackChannels) left.push_back(mix[i]);
    return left;
  }

  static int Sounding(const std::vector<float>& samples) {
    int count = 0;
    for (float sample : samples) count += std::fabs(sample) > 1e-4f ? 1 : 0;
    return count;
  }

  static double Seconds(int frames) { return static_cast<double>(frames) / kRate; }
};

}  // namespace cardfort::engine
