/*
 * Writes one start-up event as a warning line and then, when analytics may be used, sends most of
 * the same facts to the logger. The log line comes first, so it is there whatever the logger does.
 */
#include "online/startup_diagnostics.h"

#include <nlohmann/json.hpp>

#include "engine/log.h"
#include "online/service_errors.h"
#include "services/platform/analytics_log.h"

namespace cardfort {

bool StartupDiagnostics::AnalyticsReady = false;
AnalyticsLog* StartupDiagnostics::Logger = nullptr;

namespace {
const char* Flag(bool value) { return value ? "True" : "False"; }
}  // namespace

void StartupDiagnostics::Record(const std::string& eventName, const StartupResult& result, int attempt,
                                bool manualRetry) {
  const bool timeout = result.Code == "timeout";
  engine::LogWarning("[Startup] event={} step={} code={} attempt={} timeout={} retryable={} manual={}",
                     eventName, result.Step, result.Code, attempt, Flag(timeout), Flag(result.Retryable),
                     Flag(manualRetry));
  if (!AnalyticsReady || Logger == nullptr) return;
  nlohmann::ordered_json parameters;
  parameters["step"] = result.Step;
  parameters["error_code"] = result.Code;
  parameters["attempt"] = attempt;
  // Booleans go out as 0 or 1 here, while the log line spells them True or False; retryable is in
  // the log line only.
  parameters["timeout"] = timeout ? 1 : 0;
  parameters["manual_retry"] = manualRetry ? 1 : 0;
  try {
    // A logger that throws costs only this event: the handlers below swallow the error, so the
    // start-up goes on.
    Logger->LogEvent(eventName, parameters);
  } catch (const NamedError& error) {
    engine::LogWarning("[Startup] Analytics unavailable: {}", error.TypeName());
  } catch (...) {
    engine::LogWarning("[Startup] Analytics unavailable: Exception");
  }
}

}  // namespace cardfort
