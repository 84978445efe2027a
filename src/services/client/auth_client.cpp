/*
 * Sends every account operation to the "auth" service through one shared helper, which adds the
 * current ticket and, for the sign-in and link operations, takes the returned user as the current
 * one, first in memory and then in the sign-in file. The state is shared with the callbacks, which
 * hold it weakly: an answer that comes after the client is gone changes nothing but still reaches
 * the caller.
 */
#include "services/client/auth_client.h"

namespace cardfort {

AuthClient::AuthClient(Transport& transport, DeviceSignIn signIn)
    : state_(std::make_shared<State>(State{transport, std::move(signIn), std::nullopt})) {
  state_->user = state_->signIn.Load();
}

// done runs on success and failure alike, and after the user is updated, so on success it already
// sees the new CurrentUser().
void AuthClient::Call(const char* operation, nlohmann::json body, bool becomesUser, Done done) {
  Request request{"auth", operation, Ticket(), std::move(body)};
  std::weak_ptr<State> weak = state_;
  state_->transport.Send(
      std::move(request), [weak, becomesUser, done = std::move(done)](const Response& answer) {
        if (auto state = weak.lock(); state && answer.ok() && becomesUser) {
          state->user = SignedInUser{answer.body.value("uid", ""), answer.body.value("ticket", ""),
                                     answer.body.value("email", "")};
          state->signIn.Save(*state->user);
        }
        if (done) done(answer);
      });
}

void AuthClient::SignInAnonymously(Done done) {
  Call("SignInAnonymously", nlohmann::json::object(), true, std::move(done));
}

void AuthClient::SignInWithEmail(const std::string& email, const std::string& password, Done done) {
  Call("SignInWithEmail", {{"email", email}, {"password", password}}, true, std::move(done));
}

void AuthClient::LinkEmail(const std::string& email, const std::string& password, Done done) {
  Call("LinkEmail", {{"email", email}, {"password", password}}, true, std::move(done));
}

void AuthClient::DeleteAccount(Done done) {
  std::weak_ptr<State> weak = state_;
  // The uid is noted before sending, because another sign-in may be answered first, and that newer
  // user must stay.
  const std::string deleted = CurrentUser() ? CurrentUser()->uid : "";
  Call("DeleteAccount", nlohmann::json::object(), false,
       [weak, deleted, done = std::move(done)](const Response& r) {
         // Signed out only when the deleted account is still the current one.
         if (auto state = weak.lock(); state && r.ok() && state->user && state->user->uid == deleted) {
           state->user.reset();
           state->signIn.Clear();
         }
         if (done) done(r);
       });
}

void AuthClient::SignOut() {
  state_->user.reset();
  state_->signIn.Clear();
}

}  // namespace cardfort
