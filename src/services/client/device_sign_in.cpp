#include "services/client/device_sign_in.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

namespace cardfort {

using nlohmann::json;

namespace {

bool WriteAll(int fd, const std::string& text) {
  std::size_t written = 0;
  while (written < text.size()) {
    const ssize_t n = ::write(fd, text.data() + written, text.size() - written);
    if (n <= 0) return false;
    written += static_cast<std::size_t>(n);
  }
  return true;
}

}  // namespace

std::optional<SignedInUser> DeviceSignIn::Load() const {
  std::ifstream in(file_, std::ios::binary);
  if (!in) return std::nullopt;
  // A file left readable by others (copied in by hand, say) is closed to them before it is used.
  ::chmod(file_.c_str(), S_IRUSR | S_IWUSR);
  std::stringstream text;
  text << in.rdbuf();
  const json stored = json::parse(text.str(), nullptr, false);
  if (!stored.is_object() || !stored.contains("uid") || !stored["uid"].is_string() ||
      !stored.contains("ticket") || !stored["ticket"].is_string()) {
    return std::nullopt;
  }
  SignedInUser user{stored["uid"], stored["ticket"], stored.value("email", "")};
  if (user.uid.empty() || user.ticket.empty()) return std::nullopt;
  return user;
}

bool DeviceSignIn::Save(const SignedInUser& user) const {
  const std::string text = json{{"uid", user.uid}, {"ticket", user.ticket}, {"email", user.email}}.dump();
  std::error_code ignored;
  std::filesystem::create_directories(file_.parent_path(), ignored);
  const std::filesystem::path fresh = file_.string() + ".new";
  const int fd = ::open(fresh.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, S_IRUSR | S_IWUSR);
  if (fd < 0) return false;
  // The mode given to open is narrowed by the umask, never widened; fchmod makes it exactly 0600 even
  // for a stale file that an earlier run left behind.
  const bool written = ::fchmod(fd, S_IRUSR | S_IWUSR) == 0 && WriteAll(fd, text) && ::fsync(fd) == 0;
  const bool closed = ::close(fd) == 0;
  if (!written || !closed || ::rename(fresh.c_str(), file_.c_str()) != 0) {
    ::unlink(fresh.c_str());
    return false;
  }
  return true;
}

void DeviceSignIn::Clear() const {
  std::error_code ignored;
  std::filesystem::remove(file_, ignored);
}

}  // namespace cardfort
