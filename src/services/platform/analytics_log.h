#pragma once

#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace cardfort {

// The analytics logger of this build: each event becomes one log line, "[Analytics] <name> <parameters>",
// with the parameters in the order they were given.
class AnalyticsLog {
 public:
  void LogEvent(std::string_view name, const nlohmann::ordered_json& parameters);
};

}  // namespace cardfort
