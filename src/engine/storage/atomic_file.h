#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace cardfort::engine {

// A file operation that failed; what() names the operation, the path and the system's reason.
class FileError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Replaces `path` by `bytes` so that a crash at any moment leaves either the old file or the new one:
// the bytes go to a temporary file beside it, which is synced, renamed over the target, and the folder
// is synced. Throws FileError; on failure the old file is untouched and the temporary file removed.
void WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes);

// The whole file, or nothing when it does not exist. Throws FileError when it cannot be read or is
// longer than maxBytes.
std::optional<std::string> ReadWholeFile(const std::filesystem::path& path, std::size_t maxBytes);

// Moves a file aside under a new name (same folder), keeping it for inspection. Throws FileError.
void RenameFile(const std::filesystem::path& from, const std::filesystem::path& to);

// Removes a file if it exists. Throws FileError.
void RemoveFile(const std::filesystem::path& path);

}  // namespace cardfort::engine
