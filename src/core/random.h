#pragma once

#include <cstdint>
#include <random>

#include "engine/random.h"

namespace cardfort {

// The game's random numbers; the same seed gives the same run on every machine.
class Random {
 public:
  explicit Random(uint64_t seed = std::random_device{}()) : source_(seed) {}
  void Seed(uint64_t seed) { source_.Seed(seed); }
  // Uniform in [0, n); 0 when n <= 0.
  int Below(int n) { return n <= 0 ? 0 : source_.Range(0, n); }
  // Uniform in [low, high], both included.
  int Between(int low, int high) { return high < low ? low : source_.Range(low, high + 1); }
  // Uniform in [low, high], both included.
  float BetweenFloat(float low, float high) { return source_.Range(low, high); }

 private:
  engine::Random source_;
};

}  // namespace cardfort
