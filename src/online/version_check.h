#pragma once

#include <optional>
#include <string_view>
#include <vector>

namespace cardfort {

// An app version as the backend's title data gives it: two to four dot-separated non-negative
// integers (major, minor, build, revision). Nothing else reads.
std::optional<std::vector<long long>> ParseVersionParts(std::string_view text);

// Compared part by part as integers; a part that one lacks counts lower than any present part, so 1.2
// is lower than 1.2.0 and 1.10 is higher than 1.9. False when either does not read.
bool IsLowerVersion(std::string_view current, std::string_view latest);

}  // namespace cardfort
