/*
 * Sends backend calls and keeps the ticket of a successful login in state that the login's
 * callback holds weakly, so a late answer is still passed on.
 */
#include "services/client/backend_session.h"

namespace cardfort {

BackendSession::BackendSession(Transport& transport)
    : state_(std::make_shared<State>(State{transport, {}})) {}

void BackendSession::Login(const std::string& customId, Done done) {
  std::weak_ptr<State> weak = state_;
  state_->transport.Send({"backend", "Login", "", {{"customId", customId}, {"createAccount", true}}},
                         [weak, done = std::move(done)](const Response& answer) {
                           if (auto state = weak.lock(); state && answer.ok()) {
                             state->ticket = answer.body.value("ticket", "");
                           }
                           if (done) done(answer);
                         });
}

// The ticket is read when the call is sent: before a login has been answered it is empty.
void BackendSession::Call(const std::string& operation, nlohmann::json body, Done done) {
  state_->transport.Send({"backend", operation, state_->ticket, std::move(body)}, std::move(done));
}

}  // namespace cardfort
