#pragma once

#include <vector>

namespace cardfort {

// Settings arrays packed into integers, least significant digit first: position start + k of the
// array sits at digit k. The arithmetic runs in 64 bits, so every digit of a 32-bit value can be read.

// Flags, 10 per integer: a digit 1 sets the flag; any other digit leaves it as it was.
void Z_IntToBool(int value, std::vector<bool>& flags, int start, int finish);
int Z_BoolToInt(const std::vector<bool>& flags, int start, int finish);
// Decimal digits, 9 values 0 to 9 per integer.
void Z_IntToArray1(int value, std::vector<int>& values, int start, int finish);
int Z_ArrayToInt1(const std::vector<int>& values, int start, int finish);
// Base 100, 4 values 0 to 99 per integer.
void Z_IntToArray99(int value, std::vector<int>& values, int start, int finish);
int Z_ArrayToInt99(const std::vector<int>& values, int start, int finish);

}  // namespace cardfort
