#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace cardfort {

// The account that this device is signed in with.
struct SignedInUser {
  std::string uid;
  std::string ticket;
  std::string email;  // empty for an anonymous account

  bool IsAnonymous() const { return email.empty(); }
};

// Keeps the device's sign-in across runs in one file that only the device's user may read (mode 0600).
// It holds the account's ticket, so nothing here ever logs it.
class DeviceSignIn {
 public:
  explicit DeviceSignIn(std::filesystem::path file) : file_(std::move(file)) {}

  // Nothing when there is no file or it cannot be read as a sign-in.
  std::optional<SignedInUser> Load() const;
  // Replaces the file whole (a new file is renamed over it), so a crash leaves the old or the new one.
  bool Save(const SignedInUser& user) const;
  void Clear() const;

  const std::filesystem::path& file() const { return file_; }

 private:
  std::filesystem::path file_;
};

}  // namespace cardfort
