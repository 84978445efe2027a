#pragma once

#include <cstdint>
#include <random>

namespace cardfort {

// The game's random numbers; the same seed gives the same run.
class Random {
 public:
  explicit Random(uint64_t seed = std::random_device{}()) : engine_(seed) {}
  void Seed(uint64_t seed) { engine_.seed(seed); }
  // Uniform in [0, n); 0 when n ≤ 0.
  int Below(int n) { return n <= 0 ? 0 : std::uniform_int_distribution<int>(0, n - 1)(engine_); }
  // Uniform in [low, high], both included.
  int Between(int low, int high) { return std::uniform_int_distribution<int>(low, high)(engine_); }
  // Uniform in [low, high], both included.
  float BetweenFloat(float low, float high) {
    return std::uniform_real_distribution<float>(low, high)(engine_);
  }

 private:
  std::mt19937_64 engine_;
};

}  // namespace cardfort
