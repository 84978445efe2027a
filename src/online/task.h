#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace cardfort {

enum class TaskStatus { Running, Succeeded, Faulted, Cancelled };

// The outcome of asynchronous work, looked at from the main thread: running, then succeeded with a
// value, ended with an error, or cancelled. Copies share one state, so a producer can hand the same
// task to every caller while it runs. A default-made task is "no task".
template <typename T>
class Task {
  struct State {
    TaskStatus status = TaskStatus::Running;
    std::optional<T> value;
    std::exception_ptr error;
    std::vector<std::function<void()>> continuations;
  };

 public:
  Task() = default;

  static Task FromResult(T value) {
    Task task(std::make_shared<State>());
    task.Finish(TaskStatus::Succeeded, std::move(value), nullptr);
    return task;
  }
  static Task FromError(std::exception_ptr error) {
    Task task(std::make_shared<State>());
    task.Finish(TaskStatus::Faulted, std::nullopt, std::move(error));
    return task;
  }

  bool Valid() const { return state_ != nullptr; }
  TaskStatus Status() const { return state_ ? state_->status : TaskStatus::Running; }
  bool IsCompleted() const { return state_ && state_->status != TaskStatus::Running; }
  bool Succeeded() const { return Status() == TaskStatus::Succeeded && state_ != nullptr; }
  // The value of a task that succeeded; null otherwise.
  const T* Result() const { return Succeeded() ? &*state_->value : nullptr; }
  std::exception_ptr Error() const { return state_ ? state_->error : nullptr; }

  // Runs `then` once the task has ended: at once when it already has.
  void Then(std::function<void()> then) const {
    if (!state_) return;
    if (IsCompleted()) {
      then();
    } else {
      state_->continuations.push_back(std::move(then));
    }
  }

  bool operator==(const Task& other) const { return state_ == other.state_; }

 private:
  template <typename>
  friend class Promise;
  explicit Task(std::shared_ptr<State> state) : state_(std::move(state)) {}

  void Finish(TaskStatus status, std::optional<T> value, std::exception_ptr error) const {
    if (!state_ || state_->status != TaskStatus::Running) return;
    state_->status = status;
    state_->value = std::move(value);
    state_->error = std::move(error);
    auto continuations = std::move(state_->continuations);
    for (auto& next : continuations) next();
  }

  std::shared_ptr<State> state_;
};

// The producer's end of a task. Only the first of Resolve, Fail and Cancel counts. Copies share one
// producer; when the last copy is gone with the task still running, nothing can end it any more, so its
// waiting continuations are let go (they may hold promises of other tasks, and would keep them for ever).
template <typename T>
class Promise {
 public:
  Promise()
      : task_(std::make_shared<typename Task<T>::State>()), producer_(std::make_shared<Producer>(task_)) {}

  Task<T> GetTask() const { return task_; }
  void Resolve(T value) const { task_.Finish(TaskStatus::Succeeded, std::move(value), nullptr); }
  void Fail(std::exception_ptr error) const {
    task_.Finish(TaskStatus::Faulted, std::nullopt, std::move(error));
  }
  void Cancel() const { task_.Finish(TaskStatus::Cancelled, std::nullopt, nullptr); }

 private:
  struct Producer {
    explicit Producer(const Task<T>& task) : state(task.state_) {}
    ~Producer() {
      if (auto held = state.lock(); held && held->status == TaskStatus::Running) {
        auto dropped = std::move(held->continuations);
        held->continuations.clear();
      }
    }
    std::weak_ptr<typename Task<T>::State> state;
  };
  Task<T> task_;
  std::shared_ptr<Producer> producer_;
};

}  // namespace cardfort
