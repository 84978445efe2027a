/*
 * Reads dotted version texts into numbers and compares two of them from left to right; a text that
 * does not read never makes a version count as lower.
 */
#include "online/version_check.h"

#include <charconv>

namespace cardfort {

std::optional<std::vector<long long>> ParseVersionParts(std::string_view text) {
  std::vector<long long> parts;
  std::size_t begin = 0;
  for (;;) {
    std::size_t end = text.find('.', begin);
    std::string_view part =
        text.substr(begin, end == std::string_view::npos ? std::string_view::npos : end - begin);
    long long value = 0;
    auto [last, error] = std::from_chars(part.data(), part.data() + part.size(), value);
    // Comparing last with the part's end refuses trailing text, so 1.2b does not read; an empty
    // part, as in 1..2, fails too.
    if (part.empty() || error != std::errc() || last != part.data() + part.size() || value < 0)
      return std::nullopt;
    parts.push_back(value);
    if (end == std::string_view::npos) break;
    begin = end + 1;
  }
  if (parts.size() < 2 || parts.size() > 4) return std::nullopt;
  return parts;
}

bool IsLowerVersion(std::string_view current, std::string_view latest) {
  auto a = ParseVersionParts(current), b = ParseVersionParts(latest);
  if (!a || !b) return false;
  for (std::size_t i = 0; i < a->size() && i < b->size(); ++i) {
    if ((*a)[i] != (*b)[i]) return (*a)[i] < (*b)[i];
  }
  // Reached when the shared parts are equal: 1.2 against 1.2.0 gets here with sizes 2 and 3.
  return a->size() < b->size();
}

}  // namespace cardfort
