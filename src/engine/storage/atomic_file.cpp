/*
 * Writes, reads, renames and removes files through POSIX calls and reports failures as FileError
 * with the system's reason. A replacement opens a temporary file, writes, syncs and closes it,
 * renames it over the target and syncs the folder. The order matters: a rename made before the
 * data is on disk could leave an incomplete file under the real name after a power cut.
 */
#include "engine/storage/atomic_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <utility>

#include <fmt/format.h>

#include "engine/storage/file_steps.h"

namespace cardfort::engine {
namespace {

[[noreturn]] void Fail(std::string_view what, const std::filesystem::path& path, int error) {
  throw FileError(fmt::format("{} {}: {}", what, path.string(), std::strerror(error)));
}

// Closes the descriptor on every way out.
class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  ~Descriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  int get() const { return fd_; }
  // Gives up ownership, so the destructor does not close a number that may by then belong to
  // another file.
  int Release() { return std::exchange(fd_, -1); }

 private:
  int fd_;
};

void WriteAll(int fd, std::string_view bytes, const std::filesystem::path& path) {
  while (!bytes.empty()) {
    AnnounceFileStep("write");
    ssize_t written = ::write(fd, bytes.data(), bytes.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      Fail("cannot write", path, errno);
    }
    // A write may take fewer bytes than offered: after 6 of 10, the next round offers the last 4.
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
}

void SyncFolder(const std::filesystem::path& file) {
  std::filesystem::path folder = file.parent_path();
  // A bare file name has no parent path, so its folder is the current one.
  if (folder.empty()) folder = ".";
  Descriptor fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (fd.get() < 0) Fail("cannot open folder", folder, errno);
  AnnounceFileStep("sync-folder");
  // EINVAL is let through because some file systems do not support fsync on a folder.
  if (::fsync(fd.get()) != 0 && errno != EINVAL) Fail("cannot sync folder", folder, errno);
}

}  // namespace

void WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes) {
  std::filesystem::path temporary = path;
  // Kept in the target's folder because rename cannot cross file systems.
  temporary += ".tmp";
  AnnounceFileStep("open");
  // O_TRUNC empties a temporary file left behind by an earlier crash.
  Descriptor fd(::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
  if (fd.get() < 0) Fail("cannot create", temporary, errno);
  try {
    WriteAll(fd.get(), bytes, temporary);
    AnnounceFileStep("sync");
    if (::fsync(fd.get()) != 0) Fail("cannot sync", temporary, errno);
    // Checked because close can be the first call to report a delayed write error.
    if (::close(fd.Release()) != 0) Fail("cannot close", temporary, errno);
    AnnounceFileStep("rename");
    if (::rename(temporary.c_str(), path.c_str()) != 0) Fail("cannot replace", path, errno);
  } catch (...) {
    ::unlink(temporary.c_str());
    throw;
  }
  // Outside the try, since after the rename there is no temporary file left to unlink.
  SyncFolder(path);
}

std::optional<std::string> ReadWholeFile(const std::filesystem::path& path, std::size_t maxBytes) {
  Descriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
  if (fd.get() < 0) {
    if (errno == ENOENT) return std::nullopt;
    Fail("cannot open", path, errno);
  }
  std::string bytes;
  char buffer[1 << 16];
  for (;;) {
    ssize_t got = ::read(fd.get(), buffer, sizeof buffer);
    if (got < 0) {
      if (errno == EINTR) continue;
      Fail("cannot read", path, errno);
    }
    if (got == 0) break;
    // Tested before appending, so the string does not outgrow the limit; a file of exactly
    // maxBytes passes.
    if (bytes.size() + static_cast<std::size_t>(got) > maxBytes) {
      throw FileError(fmt::format("{} is longer than {} bytes", path.string(), maxBytes));
    }
    bytes.append(buffer, static_cast<std::size_t>(got));
  }
  return bytes;
}

void RenameFile(const std::filesystem::path& from, const std::filesystem::path& to) {
  AnnounceFileStep("rename");
  if (::rename(from.c_str(), to.c_str()) != 0) Fail("cannot rename", from, errno);
  SyncFolder(to);
}

void RemoveFile(const std::filesystem::path& path) {
  AnnounceFileStep("remove");
  // A file that is already gone counts as removed.
  if (::unlink(path.c_str()) != 0 && errno != ENOENT) Fail("cannot remove", path, errno);
}

}  // namespace cardfort::engine
