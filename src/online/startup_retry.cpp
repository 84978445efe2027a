/*
 * Drives one start-up step as a coroutine: it begins a task, polls it each frame until it ends or
 * the deadline passes, turns the outcome into a result, and then stops or waits and tries again.
 * Three attempts that all time out take about 3 x 15 + 2 x 2 = 49 seconds.
 */
#include "online/startup_retry.h"

namespace cardfort {
namespace {

// A failure that ended a timed-out attempt after all, and that no further attempt could mend.
bool IsLateFinalFailure(const Task<StartupResultPtr>& task) {
  const StartupResultPtr* late = task.Result();
  return late != nullptr && *late && !(*late)->Success && !(*late)->Retryable;
}

}  // namespace

engine::Step StartupRetry::Execute(Begin begin, StepName step, Failed failed, ClockSeconds clock) {
  if (!clock) {
    engine::Engine* e = &engine_;
    clock = [e] { return static_cast<float>(e->Time().realTime); };
  }
  Attempt = 1;
  for (;;) {
    Task<StartupResultPtr> task;
    Result = nullptr;
    const float deadline = clock() + TimeoutSeconds;
    try {
      task = begin();
    } catch (...) {
      Result = StartupResult::FromException(step(), std::current_exception());
    }
    while (task.Valid() && !task.IsCompleted() && clock() < deadline) {
      co_await engine::NextFrame();
    }
    // A result is already there only when begin threw; the task is then still empty and the wait
    // above was skipped.
    if (!Result) {
      if (!task.Valid()) {
        Result = StartupResult::Fail(step(), "missing_task", false);
      } else if (!task.IsCompleted() || clock() >= deadline) {
        // A task that has ended but is first seen at or past the deadline also counts as timed
        // out.
        Result = StartupResult::Fail(step(), "timeout", true);
      } else if (task.Status() == TaskStatus::Faulted) {
        Result = StartupResult::FromException(step(), task.Error());
      } else if (task.Status() == TaskStatus::Cancelled) {
        Result = StartupResult::Fail(step(), "cancelled", true);
      } else if (const StartupResultPtr* value = task.Result(); value != nullptr && *value) {
        Result = *value;
      } else {
        Result = StartupResult::Fail(step(), "missing_result", false);
      }
    }
    if (Result->Success) co_return;
    if (failed) failed(Result, Attempt);
    if (!Result->Retryable || Attempt >= MaxAttempts) co_return;
    co_await engine::RealSeconds(RetryDelaySeconds);
    // The task had the delay to finish as well; a final failure it brought by now is reported
    // under the same attempt number and ends the run.
    if (Result->Code == "timeout" && IsLateFinalFailure(task)) {
      Result = *task.Result();
      if (failed) failed(Result, Attempt);
      co_return;
    }
    ++Attempt;
  }
}

}  // namespace cardfort
