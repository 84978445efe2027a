/*
 * Finds the player's data folder and holds it for one process through an flock on a .lock file
 * inside it. The lock lives with the open descriptor, so it ends when that closes, and a .lock
 * file left behind blocks nobody.
 */
#include "app/data_folder.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace cardfort {

std::filesystem::path DefaultDataFolder() {
  // A relative or empty XDG_DATA_HOME is passed over and HOME decides.
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg != nullptr && xdg[0] == '/') {
    return std::filesystem::path(xdg) / "cardfort";
  }
  const char* home = std::getenv("HOME");
  if (home == nullptr || home[0] == '\0') throw DataFolderError("neither XDG_DATA_HOME nor HOME is set");
  return std::filesystem::path(home) / ".local" / "share" / "cardfort";
}

DataFolderLock::DataFolderLock(const std::filesystem::path& folder) {
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  if (error) throw DataFolderError("cannot make the data folder " + folder.string() + ": " + error.message());
  std::filesystem::path lock = folder / ".lock";
  fd_ = ::open(lock.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  if (fd_ < 0) {
    throw DataFolderError("cannot write in the data folder " + folder.string() + ": " + std::strerror(errno));
  }
  // LOCK_NB makes a held lock fail at once instead of waiting. The destructor does not run when a
  // constructor throws, so the descriptor is closed by hand.
  if (::flock(fd_, LOCK_EX | LOCK_NB) != 0) {
    ::close(fd_);
    fd_ = -1;
    throw DataFolderError("another copy of the game is using " + folder.string());
  }
}

DataFolderLock::~DataFolderLock() {
  if (fd_ >= 0) ::close(fd_);
}

}  // namespace cardfort
