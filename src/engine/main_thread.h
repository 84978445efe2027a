#pragma once

#include <functional>
#include <mutex>
#include <vector>

namespace cardfort::engine {

// Continuations of work done elsewhere, run on the main thread once a frame: whatever a worker
// finishes reaches the game only here, never in the middle of a frame's other work.
class MainThreadQueue {
 public:
  void Post(std::function<void()> work);
  // Runs what was posted before this call; what those post runs next time.
  void RunPending();
  bool Empty() const;

 private:
  mutable std::mutex mutex_;
  std::vector<std::function<void()>> pending_;
};

}  // namespace cardfort::engine
