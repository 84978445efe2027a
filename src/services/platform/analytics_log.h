#pragma once

#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace cardfort {

// The analytics logger of this build: each event becomes one log line, "[Analytics] <name> <parameters>".
class AnalyticsLog {
 public:
  void LogEvent(std::string_view name, const nlohmann::json& parameters);
};

}  // namespace cardfort
