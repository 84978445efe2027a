#include "home/amount_text.h"

#include <span>
#include <string_view>

#include <fmt/format.h>

namespace cardfort {
namespace {

struct AmountUnit {
  uint64_t size;
  std::string_view name;
};

// Largest first.
constexpr AmountUnit kJapaneseUnits[] = {{10'000'000'000'000'000ULL, "京"},
                                         {1'000'000'000'000ULL, "兆"},
                                         {100'000'000ULL, "億"},
                                         {10'000ULL, "万"}};
constexpr AmountUnit kEnglishUnits[] = {{1'000'000'000'000'000'000ULL, "Qi"},
                                        {1'000'000'000'000'000ULL, "Qa"},
                                        {1'000'000'000'000ULL, "T"},
                                        {1'000'000'000ULL, "B"},
                                        {1'000'000ULL, "M"}};

// Three significant digits of value in the unit (all of the whole part when it has more), cut down.
std::string InUnit(uint64_t value, const AmountUnit& unit) {
  const uint64_t whole = value / unit.size;
  const int decimals = whole >= 100 ? 0 : whole >= 10 ? 1 : 2;
  std::string text = std::to_string(whole);
  if (decimals > 0) {
    // Unit sizes are powers of ten above the scale, so the division is exact and cannot overflow.
    const uint64_t scale = decimals == 1 ? 10 : 100;
    std::string fraction = fmt::format("{:0{}}", (value % unit.size) / (unit.size / scale), decimals);
    while (!fraction.empty() && fraction.back() == '0') fraction.pop_back();
    if (!fraction.empty()) text += "." + fraction;
  }
  text += unit.name;
  return text;
}

}  // namespace

std::string HeaderAmountText(int64_t amount, int language) {
  // The magnitude in unsigned arithmetic, so that the smallest amount has one too.
  const uint64_t magnitude = amount < 0 ? 0 - static_cast<uint64_t>(amount) : static_cast<uint64_t>(amount);
  const std::string sign = amount < 0 ? "-" : "";
  if (magnitude <= static_cast<uint64_t>(kHeaderFullDigitsMax)) return sign + std::to_string(magnitude);
  for (const AmountUnit& unit : language == 0 ? std::span<const AmountUnit>(kJapaneseUnits)
                                              : std::span<const AmountUnit>(kEnglishUnits)) {
    if (magnitude >= unit.size) return sign + InUnit(magnitude, unit);
  }
  return sign + std::to_string(magnitude);
}

}  // namespace cardfort
