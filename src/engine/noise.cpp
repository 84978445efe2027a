/*
 * Computes gradient noise from hashed lattice corners, with no table or stored state, so the same
 * point gives the same value on every call.
 */
#include "engine/noise.h"

#include <cmath>
#include <cstdint>

namespace cardfort::engine {
namespace {

std::uint32_t Hash(int x, int y) {
  // Unsigned arithmetic makes negative coordinates and overflow wrap instead of being undefined.
  std::uint32_t h = static_cast<std::uint32_t>(x) * 374761393u + static_cast<std::uint32_t>(y) * 668265263u;
  h = (h ^ (h >> 13)) * 1274126177u;
  return h ^ (h >> 16);
}

float Dot(int ix, int iy, float fx, float fy) {
  float angle = static_cast<float>(Hash(ix, iy) & 0xffff) / 65536.0f * 6.2831853f;
  return std::cos(angle) * fx + std::sin(angle) * fy;
}

float Fade(float t) { return t * t * t * (t * (t * 6 - 15) + 10); }

}  // namespace

float GradientNoise(float x, float y) {
  // Floor, not a plain cast, keeps fractions in range below zero: -0.25 gives cell -1 and fraction
  // 0.75.
  int x0 = static_cast<int>(std::floor(x)), y0 = static_cast<int>(std::floor(y));
  float fx = x - static_cast<float>(x0), fy = y - static_cast<float>(y0);
  float u = Fade(fx), v = Fade(fy);
  float a = Dot(x0, y0, fx, fy), b = Dot(x0 + 1, y0, fx - 1, fy);
  float c = Dot(x0, y0 + 1, fx, fy - 1), d = Dot(x0 + 1, y0 + 1, fx - 1, fy - 1);
  // At a lattice point the fractions and `a` are 0, so the result is 0.5.
  float value = a + (b - a) * u + (c - a) * v + (a - b - c + d) * u * v;
  // Gradient noise of unit gradients stays within about ±0.71.
  float scaled = value * 0.7071f + 0.5f;
  return scaled < 0 ? 0 : scaled > 1 ? 1 : scaled;
}

}  // namespace cardfort::engine
