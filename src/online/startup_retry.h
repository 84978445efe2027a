#pragma once

#include <functional>
#include <string>

#include "engine/engine.h"
#include "engine/step.h"
#include "online/startup_result.h"
#include "online/task.h"

namespace cardfort {

// Runs one online start-up step: waits for its task under a time-out and tries again after a failure
// worth retrying. One runner serves one run; it must outlive the step that Execute returns.
class StartupRetry {
 public:
  static constexpr float TimeoutSeconds = 15;
  static constexpr float RetryDelaySeconds = 2;
  static constexpr int MaxAttempts = 3;

  using Begin = std::function<Task<StartupResultPtr>()>;
  using StepName = std::function<std::string()>;
  using Failed = std::function<void(const StartupResultPtr& result, int attempt)>;
  using ClockSeconds = std::function<float()>;

  explicit StartupRetry(engine::Engine& engine) : engine_(engine) {}

  // The latest attempt's result (null while one runs) and its number, 1 to 3.
  StartupResultPtr Result;
  int Attempt = 1;

  // A timed step that ends when the run is over. `begin` starts the step's work or hands back the work
  // under way, and may return no task or throw; `step` names the step each time a result is made;
  // `failed` hears every failed attempt; `clock` (real time since the start when empty) counts the
  // time-out. A task still running at its time-out is not cancelled: the runner stops looking at it.
  engine::Step Execute(Begin begin, StepName step, Failed failed, ClockSeconds clock = {});

 private:
  engine::Engine& engine_;
};

}  // namespace cardfort
