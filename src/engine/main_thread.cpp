/*
 * Hands closures between threads through one mutex-guarded vector that keeps posting order.
 */
#include "engine/main_thread.h"

namespace cardfort::engine {

void MainThreadQueue::Post(std::function<void()> work) {
  std::lock_guard lock(mutex_);
  pending_.push_back(std::move(work));
}

void MainThreadQueue::RunPending() {
  std::vector<std::function<void()>> work;
  {
    std::lock_guard lock(mutex_);
    // Swapping lets the lock go before the calls, as a closure that posts would otherwise
    // deadlock.
    work.swap(pending_);
  }
  for (auto& w : work) w();
}

bool MainThreadQueue::Empty() const {
  std::lock_guard lock(mutex_);
  return pending_.empty();
}

}  // namespace cardfort::engine
