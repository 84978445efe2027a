/*
 * Reads version texts into a sign and two digit strings, and orders them without going through
 * floating point, so numbers of any length compare exactly. Parse strips needless zeros, and the
 * comparison relies on that single form.
 */
#include "core/version_number.h"

#include "engine/log.h"

namespace cardfort {
namespace {

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

std::optional<VersionNumber> VersionNumber::Parse(std::string_view text) {
  while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
  VersionNumber number;
  if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
    number.negative_ = text.front() == '-';
    text.remove_prefix(1);
  }
  // At least one digit is required: "." and "+" fail, while ".5" and "5." pass.
  bool point = false, digits = false;
  for (char c : text) {
    if (IsDigit(c)) {
      (point ? number.fraction_ : number.whole_) += c;
      digits = true;
    } else if (c == ',' && !point) {
      // Group sizes are not checked, so "1,2" reads as 12.
      continue;  // thousands separator
    } else if (c == '.' && !point) {
      point = true;
    } else {
      return std::nullopt;
    }
  }
  if (!digits) return std::nullopt;
  number.whole_.erase(0, number.whole_.find_first_not_of('0') == std::string::npos
                             ? number.whole_.size()
                             : number.whole_.find_first_not_of('0'));
  while (!number.fraction_.empty() && number.fraction_.back() == '0') number.fraction_.pop_back();
  // Makes "-0.0" equal to 0; the sign test would otherwise order it below.
  if (number.whole_.empty() && number.fraction_.empty()) number.negative_ = false;
  return number;
}

std::strong_ordering VersionNumber::operator<=>(const VersionNumber& other) const {
  if (negative_ != other.negative_)
    return negative_ ? std::strong_ordering::less : std::strong_ordering::greater;
  auto magnitude = [&]() {
    // Without leading zeros the longer whole part is larger: 10 beats 9.
    if (whole_.size() != other.whole_.size()) return whole_.size() <=> other.whole_.size();
    if (auto c = whole_.compare(other.whole_); c != 0) return c <=> 0;
    // Fractions compare digit by digit from the left, so 1.035 is below 1.1.
    return fraction_.compare(other.fraction_) <=> 0;
  }();
  // Negative numbers reverse the order: -2 is below -1.
  return negative_ ? 0 <=> magnitude : magnitude;
}

VersionNumber ParseVersionNumber(std::string_view text) {
  if (auto number = VersionNumber::Parse(text)) return *number;
  engine::LogWarning("バージョン文字列のパースに失敗しました: {}", text);
  return {};
}

}  // namespace cardfort
