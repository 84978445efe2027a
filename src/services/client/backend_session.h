#pragma once

#include <functional>
#include <memory>
#include <string>

#include "services/transport/transport.h"

namespace cardfort {

// The game's login with the backend: keeps the ticket of the last successful login and puts it on every
// later backend call. Main thread only; callbacks come from Transport::Poll.
class BackendSession {
 public:
  using Done = std::function<void(const Response&)>;

  explicit BackendSession(Transport& transport);

  // Login by custom id, creating the player on first use. The answer's body holds "backendId".
  void Login(const std::string& customId, Done done);
  // Any other backend operation (protocol.h), with the ticket of the login.
  void Call(const std::string& operation, nlohmann::json body, Done done);

  bool LoggedIn() const { return !state_->ticket.empty(); }

 private:
  struct State {
    Transport& transport;
    std::string ticket;
  };
  std::shared_ptr<State> state_;
};

}  // namespace cardfort
