#pragma once

#include <cstdint>
#include <string>

namespace cardfort {

// Amounts up to this are shown digit by digit in the header; larger ones in a short form.
inline constexpr int64_t kHeaderFullDigitsMax = 9'999'999;

// The header's form of a coin or gem amount, short enough for its pill at any amount the wallet can
// hold: every digit up to seven digits, then three significant digits and a unit, cut down rather than
// rounded so that it never shows more than is held. Japanese counts in 万, 億, 兆 and 京 (12,345,678 is
// "1234万", 123,456,789 is "1.23億"); English in M, B, T, Qa and Qi ("12.3M", "123M").
std::string HeaderAmountText(int64_t amount, int language);

}  // namespace cardfort
