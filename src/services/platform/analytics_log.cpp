/*
 * Writes analytics events to the engine's log, with their parameters as compact JSON.
 */
#include "services/platform/analytics_log.h"

#include <nlohmann/json.hpp>

#include "engine/log.h"

namespace cardfort {

void AnalyticsLog::LogEvent(std::string_view name, const nlohmann::ordered_json& parameters) {
  // The replace handler puts U+FFFD in place of invalid UTF-8, where the default handler would
  // throw.
  engine::LogInfo("[Analytics] {} {}", name,
                  parameters.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace));
}

}  // namespace cardfort
