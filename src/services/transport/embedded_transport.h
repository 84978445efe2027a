#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "services/service_host.h"
#include "services/transport/transport.h"

namespace cardfort {

// Calls worked on one at a time by a worker thread and answered through Poll on the main thread: the
// services inside the game's own process, or (with a handler that makes the round trip) a server.
class EmbeddedTransport final : public Transport {
 public:
  // Seconds on a steady clock; the time-outs count on it. The default is the system's steady clock.
  using Seconds = std::function<double()>;
  // Turns a call into its answer, on the worker thread.
  using Handler = std::function<Response(const Request&)>;

  explicit EmbeddedTransport(std::unique_ptr<ServiceHost> host, Seconds seconds = {});
  explicit EmbeddedTransport(Handler handler, Seconds seconds = {});
  // Finishes the calls already handed to the worker, so an accepted write is not lost at quit.
  ~EmbeddedTransport() override;

  void Send(Request request, Callback done) override;
  void Poll() override;
  void SetNetworkMode(NetworkMode mode) override { mode_ = mode; }
  NetworkMode GetNetworkMode() const override { return mode_; }
  void Settle() override;
  std::size_t CallsUnderway() const override { return calls_.size(); }

 private:
  struct Call {
    std::string service;
    Callback done;
    double deadline = 0;
    std::uint64_t sentAfterPoll = 0;
    std::optional<Response> answer;
  };

  void Work();

  // Main thread only.
  Seconds seconds_;
  NetworkMode mode_ = NetworkMode::On;
  std::map<std::uint64_t, Call> calls_;
  std::uint64_t nextId_ = 1;
  std::uint64_t polls_ = 0;

  // Shared with the worker, under mutex_.
  std::shared_ptr<ServiceHost> host_;
  Handler handler_;
  std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable idle_;
  std::deque<std::pair<std::uint64_t, Request>> queue_;
  std::vector<std::pair<std::uint64_t, Response>> finished_;
  bool busy_ = false;
  bool stopping_ = false;
  std::thread worker_;
};

}  // namespace cardfort
