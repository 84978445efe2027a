#pragma once

#include <compare>
#include <optional>
#include <string>
#include <string_view>

namespace cardfort {

// The running app's version text.
inline constexpr std::string_view kAppVersion = "1.035";

// A version read as an exact decimal number: "1.1" is 1.100 and "1.000" equals "1.0".
class VersionNumber {
 public:
  VersionNumber() = default;
  // Reads surrounding white space, a sign, thousands separators and one decimal point; nothing else.
  static std::optional<VersionNumber> Parse(std::string_view text);

  std::strong_ordering operator<=>(const VersionNumber& other) const;
  bool operator==(const VersionNumber& other) const { return (*this <=> other) == 0; }

 private:
  bool negative_ = false;
  std::string whole_;     // no leading zeros
  std::string fraction_;  // no trailing zeros
};

// The version of a text; 0, with the warning, when it does not read.
VersionNumber ParseVersionNumber(std::string_view text);

}  // namespace cardfort
