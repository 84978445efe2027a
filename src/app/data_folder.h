#pragma once

#include <filesystem>
#include <stdexcept>

namespace cardfort {

class DataFolderError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The player's data folder: $XDG_DATA_HOME/cardfort, or ~/.local/share/cardfort.
std::filesystem::path DefaultDataFolder();

// Makes the folder if needed and holds it for this process: a second copy of the game on the same
// folder is refused. Throws DataFolderError with the reason.
class DataFolderLock {
 public:
  explicit DataFolderLock(const std::filesystem::path& folder);
  ~DataFolderLock();
  DataFolderLock(const DataFolderLock&) = delete;
  DataFolderLock& operator=(const DataFolderLock&) = delete;

 private:
  int fd_ = -1;
};

}  // namespace cardfort
