/*
 * Packs slices of settings arrays into ints and unpacks them, one decimal digit or one base-100
 * pair per element. Each pair of functions must be given the same start and finish, or digits land
 * on other elements. Both directions stop at the end of the array, so a finish beyond it is
 * harmless.
 */
#include "core/digit_packing.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace cardfort {
namespace {

int ToInt(int64_t value) {
  return static_cast<int>(
      std::clamp<int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// The range [start, finish] cut to the array.
int LastIndex(std::size_t size, int finish) { return std::min(finish, static_cast<int>(size) - 1); }

}  // namespace

void Z_IntToBool(int value, std::vector<bool>& flags, int start, int finish) {
  int64_t power = 1;
  for (int k = 0; start + k <= LastIndex(flags.size(), finish); ++k, power *= 10) {
    // For 1101 and k = 2: 1101 % 1000 is 101, and 101 / 100 gives digit 1.
    int64_t digit = (static_cast<int64_t>(value) % (power * 10)) / power;
    if (digit == 1) flags[start + k] = true;
  }
}

int Z_BoolToInt(const std::vector<bool>& flags, int start, int finish) {
  int64_t sum = 0, power = 1;
  for (int k = 0; start + k <= LastIndex(flags.size(), finish); ++k, power *= 10) {
    if (flags[start + k]) sum += power;
  }
  return ToInt(sum);
}

void Z_IntToArray1(int value, std::vector<int>& values, int start, int finish) {
  int64_t power = 1;
  for (int k = 0; start + k <= LastIndex(values.size(), finish); ++k, power *= 10) {
    values[start + k] = static_cast<int>((static_cast<int64_t>(value) % (power * 10)) / power);
  }
}

int Z_ArrayToInt1(const std::vector<int>& values, int start, int finish) {
  int64_t sum = 0, power = 1;
  for (int k = 0; start + k <= LastIndex(values.size(), finish); ++k, power *= 10) {
    // Clamped so that an oversized value cannot carry into its neighbour's digit. Nine nines still
    // fit an int; a longer range can reach ToInt's cap and lose digits.
    sum += std::clamp(values[start + k], 0, 9) * power;
  }
  return ToInt(sum);
}

void Z_IntToArray99(int value, std::vector<int>& values, int start, int finish) {
  int64_t rest = value;
  for (int k = 0; start + k <= LastIndex(values.size(), finish); ++k) {
    // 70512 unpacks to 12, 5 and 7.
    values[start + k] = static_cast<int>(rest % 100);
    rest /= 100;
  }
}

int Z_ArrayToInt99(const std::vector<int>& values, int start, int finish) {
  int64_t sum = 0, power = 1;
  for (int k = 0; start + k <= LastIndex(values.size(), finish); ++k, power *= 100) {
    sum += std::clamp(values[start + k], 0, 99) * power;
  }
  return ToInt(sum);
}

}  // namespace cardfort
