#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "services/client/device_sign_in.h"
#include "services/transport/transport.h"

namespace cardfort {

// The device's side of the authentication service: its current user, kept across runs in the device's
// sign-in file, and the calls that change it. Main thread only; callbacks come from Transport::Poll.
class AuthClient {
 public:
  using Done = std::function<void(const Response&)>;

  AuthClient(Transport& transport, DeviceSignIn signIn);

  const std::optional<SignedInUser>& CurrentUser() const { return state_->user; }
  // The current user's ticket for the document and file calls, or "" without one.
  std::string Ticket() const { return state_->user ? state_->user->ticket : std::string(); }

  // A new anonymous account becomes the current user.
  void SignInAnonymously(Done done);
  // The account with that address becomes the current user in place of the one before.
  void SignInWithEmail(const std::string& email, const std::string& password, Done done);
  // Adds the address and password to the current user; the uid stays the same.
  void LinkEmail(const std::string& email, const std::string& password, Done done);
  // Deletes the current user's account; on success the device is signed out.
  void DeleteAccount(Done done);
  // Forgets the current user on this device only.
  void SignOut();

 private:
  struct State {
    Transport& transport;
    DeviceSignIn signIn;
    std::optional<SignedInUser> user;
  };

  void Call(const char* operation, nlohmann::json body, bool becomesUser, Done done);

  // Shared with the callbacks under way, which outlive nothing: they hold it weakly.
  std::shared_ptr<State> state_;
};

}  // namespace cardfort
