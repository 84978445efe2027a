/*
 * Runs coroutine steps and delayed calls from one tick per frame. Start puts a step under a shared
 * root and resumes it at once; a Wait reached on the way finds its scheduler and root through two
 * thread-local variables and files the suspended coroutine in waits_. Tick counts the entries down
 * and resumes those due, so nested steps go on at their deepest point under the same root. roots_
 * keeps the roots alive while waits and StepRef hold weak pointers, so erasing a root ends both.
 */
#include "engine/step.h"

#include <algorithm>
#include <exception>

#include "engine/log.h"
#include "engine/node.h"

namespace cardfort::engine {

struct StepRef::Root {
  Step step;
  // A raw pointer: follow it only after ownerAlive has locked and reads true. Comparing addresses
  // needs no such check.
  const Node* owner = nullptr;
  std::weak_ptr<bool> ownerAlive;
  bool stopped = false;
};

struct Scheduler::WaitEntry {
  // The innermost suspended coroutine, which may be a nested step and not the root's own.
  std::coroutine_handle<> handle;
  std::weak_ptr<StepRef::Root> root;
  double remaining;
  Clock clock;
  std::int64_t startFrame;
};

struct Scheduler::DelayedCall {
  std::weak_ptr<bool> ownerAlive;
  const Node* owner;
  double remaining;
  Clock clock;
  std::int64_t startFrame;
  std::function<void()> call;
};

namespace {
thread_local Scheduler* tCurrent = nullptr;
thread_local std::shared_ptr<StepRef::Root> tRoot;
// Absorbs rounding: 1.0 less 0.1 ten times leaves about 1.4e-16, which would otherwise cost an
// eleventh frame.
constexpr double kDueTolerance = 1e-6;

double Advance(double remaining, Clock clock, double scaledDt, double realDt) {
  switch (clock) {
    case Clock::Scaled:
      return remaining - scaledDt;
    case Clock::Real:
      return remaining - realDt;
    case Clock::Frames:
      return remaining - 1;
  }
  return remaining;
}
}  // namespace

// The coroutine then reaches its final suspend, which resumes the awaiting step, and that one
// rethrows in await_resume.
void Step::promise_type::unhandled_exception() { failure = std::current_exception(); }

Step& Step::operator=(Step&& other) noexcept {
  if (this != &other) {
    if (handle_) handle_.destroy();
    handle_ = std::exchange(other.handle_, {});
  }
  return *this;
}

Step::~Step() {
  if (handle_) handle_.destroy();
}

void Wait::await_suspend(std::coroutine_handle<> handle) const {
  Scheduler* scheduler = Scheduler::Current();
  if (scheduler == nullptr) {
    LogError("[Step] A step waited outside the scheduler; it will not resume.");
    return;
  }
  scheduler->AddWait(handle, amount_, clock_);
}

void StepRef::Stop() {
  // Only marks the root, since the step may be the one making this call; Reap destroys its
  // coroutine later.
  if (auto root = root_.lock()) root->stopped = true;
}

bool StepRef::Running() const {
  auto root = root_.lock();
  return root && !root->stopped && !root->step.Done();
}

Scheduler::Scheduler() = default;
Scheduler::~Scheduler() { Clear(); }

void Scheduler::Clear() {
  waits_.clear();
  calls_.clear();
  roots_.clear();
}

Scheduler* Scheduler::Current() { return tCurrent; }

void Scheduler::AddWait(std::coroutine_handle<> handle, double amount, Clock clock) {
  waits_.push_back({handle, tRoot, amount, clock, frame_});
}

void Scheduler::Resume(const std::shared_ptr<StepRef::Root>& root, std::coroutine_handle<> handle) {
  // Saved and restored because a running step may start another one, which nests a second Resume
  // inside this one.
  Scheduler* outerScheduler = tCurrent;
  auto outerRoot = tRoot;
  tCurrent = this;
  tRoot = root;
  handle.resume();
  tCurrent = outerScheduler;
  tRoot = outerRoot;
  // A failure has run up the chain of awaiting steps to the top one, which has ended.
  if (std::exception_ptr failure = root->step.Handle().promise().failure) {
    // Marked and emptied before the throw, so the failure is reported once and the next Reap drops
    // the root.
    root->stopped = true;
    root->step.Handle().promise().failure = nullptr;
    std::rethrow_exception(failure);
  }
}

StepRef Scheduler::Start(Node& owner, Step step) {
  if (step.Done()) return {};
  auto root = std::make_shared<StepRef::Root>();
  root->step = std::move(step);
  root->owner = &owner;
  root->ownerAlive = owner.AliveToken();
  owner.MarkOwnedStep();
  // Listed before the first resume, so that StopOwnedBy can already find the step while it runs.
  roots_.push_back(root);
  Resume(root, root->step.Handle());
  StepRef ref(root);
  if (root->step.Done()) std::erase(roots_, root);
  return ref;
}

void Scheduler::Invoke(Node& owner, double delay, Clock clock, std::function<void()> call) {
  calls_.push_back({owner.AliveToken(), &owner, delay, clock, frame_, std::move(call)});
}

void Scheduler::CancelInvokes(Node& owner) {
  std::erase_if(calls_, [&](const DelayedCall& c) { return c.owner == &owner; });
}

void Scheduler::StopOwnedBy(const Node& owner) {
  // A crowd of pieces goes inactive with each unit: most of them never ran a step.
  if (!owner.OwnedStep()) return;
  for (auto& root : roots_) {
    if (root->owner == &owner) root->stopped = true;
  }
}

void Scheduler::Reap() {
  std::erase_if(roots_, [](const std::shared_ptr<StepRef::Root>& root) {
    auto alive = root->ownerAlive.lock();
    // The order matters: the owner is asked for its state only once the token shows that it still
    // exists.
    bool ownerGone = !alive || !*alive || !root->owner->ActiveInHierarchy();
    return root->stopped || ownerGone || root->step.Done();
  });
  // Comes after the roots, whose erasure is what makes these weak pointers expire.
  std::erase_if(waits_, [](const WaitEntry& w) { return w.root.expired(); });
}

void Scheduler::Tick(std::int64_t frame, double scaledDt, double realDt) {
  frame_ = frame;
  Reap();

  // Waits added while resuming belong to later frames, so walk a snapshot.
  std::vector<WaitEntry> due;
  std::vector<WaitEntry> pending;
  for (auto& wait : waits_) {
    // A wait filed in frame 7 is first counted down in frame 8.
    if (wait.startFrame >= frame) {
      pending.push_back(wait);
      continue;
    }
    wait.remaining = Advance(wait.remaining, wait.clock, scaledDt, realDt);
    // Scaled waits stand still while the time scale is 0, even those of no time at all.
    bool frozen = wait.clock == Clock::Scaled && scaledDt <= 0;
    (!frozen && wait.remaining <= kDueTolerance ? due : pending).push_back(wait);
  }
  // Replaced before anything resumes, so that AddWait appends to the new list.
  waits_ = std::move(pending);
  for (auto& wait : due) {
    auto root = wait.root.lock();
    if (!root || root->stopped) continue;
    auto alive = root->ownerAlive.lock();
    // Checked for each entry, as a step resumed just before may have stopped this one or removed
    // its owner.
    if (!alive || !*alive || !root->owner->ActiveInHierarchy()) continue;
    Resume(root, wait.handle);
  }

  std::vector<DelayedCall> ready;
  std::vector<DelayedCall> later;
  for (auto& call : calls_) {
    if (call.startFrame >= frame) {
      later.push_back(std::move(call));
      continue;
    }
    call.remaining = Advance(call.remaining, call.clock, scaledDt, realDt);
    bool frozen = call.clock == Clock::Scaled && scaledDt <= 0;
    (!frozen && call.remaining <= kDueTolerance ? ready : later).push_back(std::move(call));
  }
  calls_ = std::move(later);
  for (auto& call : ready) {
    auto alive = call.ownerAlive.lock();
    // Unlike a step, a delayed call also runs while its owner is inactive.
    if (alive && *alive) call.call();
  }
  Reap();
}

std::size_t Scheduler::RunningCount() const { return roots_.size(); }

}  // namespace cardfort::engine
