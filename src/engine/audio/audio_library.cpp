/*
 * Maps clip names to files and caches the decoded clips. Get looks in the cache first, and only a
 * miss checks the name and loads, so a bad name never reaches the disk.
 */
#include "engine/audio/audio_library.h"

#include <system_error>

#include "engine/log.h"

namespace cardfort::engine {

constexpr std::string_view kExtension = ".ogg";

AudioLibrary::AudioLibrary(std::filesystem::path folder) : folder_(std::move(folder)) {}

bool AudioLibrary::IsValidName(std::string_view name) {
  if (name.empty() || name.front() == '/' || name.back() == '/') return false;
  const std::filesystem::path path{std::string(name)};
  for (const auto& part : path) {
    if (part.empty() || part == "." || part == "..") return false;
  }
  // The path type folds "a//b" into two plain parts, so the loop misses it and the text itself is
  // searched.
  return name.find('\\') == std::string_view::npos && name.find("//") == std::string_view::npos;
}

std::filesystem::path AudioLibrary::FileOf(std::string_view name) const {
  return folder_ / (std::string(name) + std::string(kExtension));
}

bool AudioLibrary::Has(std::string_view name) const {
  std::error_code ignored;
  return IsValidName(name) && std::filesystem::is_regular_file(FileOf(name), ignored);
}

std::shared_ptr<const AudioClip> AudioLibrary::Get(std::string_view name) {
  if (auto found = clips_.find(name); found != clips_.end()) return found->second;
  std::shared_ptr<const AudioClip> clip;
  if (IsValidName(name)) {
    clip = AudioClip::Load(FileOf(name), std::string(name));
  } else {
    LogWarning("[Audio] \"{}\" is not a clip name", name);
  }
  // A null is stored too, so a failure is neither retried nor logged again until Clear.
  clips_.emplace(std::string(name), clip);
  return clip;
}

}  // namespace cardfort::engine
