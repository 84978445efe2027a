#pragma once

#include <cstdint>

#include "core/random.h"

namespace cardfort {

// The battle's number conversions: a double to a signed 64-bit amount. NaN gives 0 and values at or
// beyond ±2^63 give the largest or smallest amount.
int64_t CeilToLong(double x);
// The nearest amount, halves going to the even neighbour.
int64_t RoundToLong(double x);
inline int64_t MaxLong(int64_t a, int64_t b) { return a > b ? a : b; }

// A uniform integer from 1 to n, both included; 1 when n is below 1.
inline int RandomFrom1(Random& random, int n) { return n <= 1 ? 1 : random.Between(1, n); }

}  // namespace cardfort
