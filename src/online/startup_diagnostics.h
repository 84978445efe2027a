#pragma once

#include <string>

#include "online/startup_result.h"

namespace cardfort {

class AnalyticsLog;

// Writes the start-up's failed attempts, final failures and successes after a failure to the log and,
// once the cloud platform has started, to the analytics logger. Never fails.
class StartupDiagnostics {
 public:
  // Set once the analytics logger may be called; nothing clears it.
  static bool AnalyticsReady;
  // The logger of this run (set by the app); without one only the log line is written.
  static AnalyticsLog* Logger;

  static void Record(const std::string& eventName, const StartupResult& result, int attempt,
                     bool manualRetry);
};

}  // namespace cardfort
