#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace cardfort::engine {

class Node;

enum class Clock { Scaled, Real, Frames };

// A timed step: a coroutine that waits in seconds of scaled or real time, or in frames. A step starts
// when it is run by a node (Node::Run) or awaited by another step, and runs at once up to its first wait.
// Every wait, even of 0, takes at least a frame; a wait of the frame's own time step takes exactly one.
// An exception thrown in a step goes on to the step awaiting it, and out of the call that ran the
// top-level step (Node::Run or the frame), so that a broken asset stops the game with its reason.
//
// g++ 12 miscompiles some co_await forms: await only as a whole statement or an initialiser, name a
// step first when its arguments are not trivial, pass parameters by value, and write no capturing
// lambda as a coroutine.
class [[nodiscard]] Step {
 public:
  struct promise_type {
    std::coroutine_handle<> continuation;
    // What the step threw: handed to the step that awaits it, or out of the scheduler for a top-level one.
    std::exception_ptr failure;

    Step get_return_object() { return Step(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    struct FinalAwaiter {
      bool await_ready() noexcept { return false; }
      std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept {
        auto next = h.promise().continuation;
        return next ? next : std::noop_coroutine();
      }
      void await_resume() noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();
  };

  Step() = default;
  Step(Step&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Step& operator=(Step&& other) noexcept;
  ~Step();

  bool Done() const { return !handle_ || handle_.done(); }

  // Awaiting a step runs it inside the awaiting one.
  bool await_ready() const noexcept { return Done(); }
  std::coroutine_handle<> await_suspend(std::coroutine_handle<> parent) noexcept {
    handle_.promise().continuation = parent;
    return handle_;
  }
  void await_resume() const {
    if (handle_ && handle_.promise().failure) std::rethrow_exception(handle_.promise().failure);
  }

  std::coroutine_handle<promise_type> Handle() const { return handle_; }

 private:
  explicit Step(std::coroutine_handle<promise_type> handle) : handle_(handle) {}
  std::coroutine_handle<promise_type> handle_;
};

class Wait {
 public:
  Wait(double amount, Clock clock) : amount_(amount), clock_(clock) {}
  bool await_ready() const noexcept { return false; }
  void await_suspend(std::coroutine_handle<> handle) const;
  void await_resume() const noexcept {}

 private:
  double amount_;
  Clock clock_;
};

// Seconds of game time, which stops while the time scale is 0.
inline Wait Seconds(double seconds) { return Wait(seconds, Clock::Scaled); }
inline Wait RealSeconds(double seconds) { return Wait(seconds, Clock::Real); }
inline Wait Frames(int frames) { return Wait(frames, Clock::Frames); }
inline Wait NextFrame() { return Wait(1, Clock::Frames); }

// A running top-level step, for stopping it.
class StepRef {
 public:
  StepRef() = default;
  void Stop();
  bool Running() const;

  struct Root;

 private:
  friend class Scheduler;
  explicit StepRef(std::weak_ptr<Root> root) : root_(std::move(root)) {}
  std::weak_ptr<Root> root_;
};

// Runs the steps and the delayed calls of one engine, once a frame.
class Scheduler {
 public:
  Scheduler();
  ~Scheduler();

  StepRef Start(Node& owner, Step step);
  // Calls `call` after `delay` on `clock`, unless the owner is destroyed first; stopping steps leaves it.
  void Invoke(Node& owner, double delay, Clock clock, std::function<void()> call);
  void CancelInvokes(Node& owner);
  void StopOwnedBy(const Node& owner);

  // One frame: resumes the waits that are due. `frame` grows by one each call.
  void Tick(std::int64_t frame, double scaledDt, double realDt);
  void SetFrame(std::int64_t frame) { frame_ = frame; }
  std::size_t RunningCount() const;

  // Frees at once the steps that are stopped, done or whose owner is gone or inactive. A freed step's
  // locals end with it, and may still reach their owner: so a scene's steps are freed before the scene.
  void Reap();
  // Frees every step and delayed call, while their owners still live (the engine's end).
  void Clear();

  // Used by Wait while a step runs.
  void AddWait(std::coroutine_handle<> handle, double amount, Clock clock);
  static Scheduler* Current();

 private:
  struct WaitEntry;
  struct DelayedCall;
  void Resume(const std::shared_ptr<StepRef::Root>& root, std::coroutine_handle<> handle);

  std::vector<std::shared_ptr<StepRef::Root>> roots_;
  std::vector<WaitEntry> waits_;
  std::vector<DelayedCall> calls_;
  std::int64_t frame_ = 0;
};

}  // namespace cardfort::engine
