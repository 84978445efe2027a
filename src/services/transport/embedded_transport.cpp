/*
 * Runs service calls on one worker thread and delivers their answers on the thread that calls
 * Poll. Send records a call in calls_ and, with the network on, passes the request through queue_;
 * Work runs the handler and leaves the result in finished_, where Poll matches it to its call by
 * id. Only the queue, the results, the flags and the handler's setup need mutex_.
 */
#include "services/transport/embedded_transport.h"

#include <chrono>

#include "services/errors.h"

namespace cardfort {
namespace {

double SteadySeconds() {
  using namespace std::chrono;
  return duration<double>(steady_clock::now().time_since_epoch()).count();
}

}  // namespace

EmbeddedTransport::EmbeddedTransport(std::unique_ptr<ServiceHost> host, Seconds seconds)
    : EmbeddedTransport(Handler(), std::move(seconds)) {
  host_ = std::move(host);
  // The delegated constructor has already started the worker with an empty handler. The worker
  // sleeps while queue_ is empty, so it cannot call handler_ before this assignment.
  std::lock_guard lock(mutex_);
  handler_ = [host = host_](const Request& request) { return host->Handle(request); };
}

EmbeddedTransport::EmbeddedTransport(Handler handler, Seconds seconds)
    : seconds_(seconds ? std::move(seconds) : Seconds(SteadySeconds)), handler_(std::move(handler)) {
  worker_ = std::thread([this] { Work(); });
}

EmbeddedTransport::~EmbeddedTransport() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_all();
  worker_.join();
}

void EmbeddedTransport::Send(Request request, Callback done) {
  const std::uint64_t id = nextId_++;
  Call call{request.service, std::move(done), seconds_() + kCallTimeoutSeconds, polls_, std::nullopt};
  if (mode_ == NetworkMode::Off) call.answer = NoConnectionResponse(request.service);
  if (mode_ == NetworkMode::On) {
    {
      std::lock_guard lock(mutex_);
      queue_.emplace_back(id, std::move(request));
    }
    wake_.notify_one();
  }
  // The worker may already be done by now; its answer stays in finished_ until a Poll on this same
  // thread, so it still finds the call.
  calls_.emplace(id, std::move(call));
}

void EmbeddedTransport::Poll() {
  ++polls_;
  {
    std::lock_guard lock(mutex_);
    for (auto& [id, response] : finished_) {
      // A call that has timed out is gone; its late answer is dropped.
      if (auto call = calls_.find(id); call != calls_.end()) call->second.answer = std::move(response);
    }
    finished_.clear();
  }
  const double now = seconds_();
  std::vector<std::pair<Callback, Response>> ended;
  for (auto it = calls_.begin(); it != calls_.end();) {
    Call& call = it->second;
    // An answer wins over a time-out in the same Poll. A Silent call sent at 100 s ends in the
    // first Poll at 130 s or later.
    if (call.answer && call.sentAfterPoll < polls_) {
      ended.emplace_back(std::move(call.done), std::move(*call.answer));
    } else if (now >= call.deadline) {
      ended.emplace_back(std::move(call.done), TimeoutResponse(call.service));
    } else {
      ++it;
      continue;
    }
    it = calls_.erase(it);
  }
  // Callbacks run last: they may start new calls, which wait for a later Poll.
  for (auto& [done, response] : ended) {
    if (done) done(response);
  }
}

void EmbeddedTransport::Settle() {
  std::unique_lock lock(mutex_);
  idle_.wait(lock, [this] { return queue_.empty() && !busy_; });
}

void EmbeddedTransport::Work() {
  std::unique_lock lock(mutex_);
  while (true) {
    wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
    // The queue is empty here only when stopping, so requests still queued at shutdown are handled
    // first.
    if (queue_.empty()) return;
    auto [id, request] = std::move(queue_.front());
    queue_.pop_front();
    busy_ = true;
    lock.unlock();
    // The handler runs without the lock, so a slow call does not block Send or Poll.
    Response response = handler_(request);
    lock.lock();
    // The result is stored before busy_ clears, under one lock, so Settle cannot return ahead of
    // it.
    finished_.emplace_back(id, std::move(response));
    busy_ = false;
    idle_.notify_all();
  }
}

}  // namespace cardfort
