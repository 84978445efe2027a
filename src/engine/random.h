#pragma once

#include <cstdint>

namespace cardfort::engine {

// A seedable source of random numbers whose results are the same on every machine for the same seed
// (no standard distribution, whose results differ between libraries, stands in between).
class Random {
 public:
  explicit Random(std::uint64_t seed = 0x5eed) { Seed(seed); }
  void Seed(std::uint64_t seed);

  std::uint64_t Next();
  // Uniform in [0, 1).
  double NextDouble();
  float Value() { return static_cast<float>(NextDouble()); }
  // Uniform integer in [low, high), as the engine's integer range draws; high <= low gives low.
  int Range(int low, int high);
  // Uniform in [low, high].
  float Range(float low, float high);

 private:
  std::uint64_t state_[4]{};
};

// The game's shared source, seeded once at start.
Random& GameRandom();

}  // namespace cardfort::engine
