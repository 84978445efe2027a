#pragma once

#include <cstddef>
#include <functional>

#include "services/protocol.h"

namespace cardfort {

enum class NetworkMode {
  On,      // calls reach the services
  Off,     // every call fails with its service's no-connection error
  Silent,  // calls are never answered, so each ends with its time-out
};

// A call that has had no answer after this long ends with its service's time-out error.
inline constexpr double kCallTimeoutSeconds = 30;

// How the game reaches its services. Every method is called from the game's main thread.
class Transport {
 public:
  using Callback = std::function<void(const Response&)>;

  virtual ~Transport() = default;

  // Starts a call and returns at once. `done` runs exactly once, from a later Poll, never from Send.
  virtual void Send(Request request, Callback done) = 0;
  // Once a frame, before the frame's own work: runs the callbacks of the calls that have ended, in the
  // order they were sent. A call answers at the earliest in the Poll after the one that preceded its
  // Send, so never in the frame that made it.
  virtual void Poll() = 0;

  virtual void SetNetworkMode(NetworkMode mode) = 0;
  virtual NetworkMode GetNetworkMode() const = 0;

  // Blocks until every call sent so far has been worked on (calls held by Silent excepted), so that the
  // next Poll delivers them. For drivers that want the same play on every run; the game never calls it.
  virtual void Settle() = 0;
  // Calls sent whose callback has not run yet.
  virtual std::size_t CallsUnderway() const = 0;
};

}  // namespace cardfort
