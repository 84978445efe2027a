#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/audio/audio_clip.h"

namespace cardfort::engine {

// The clips of one folder by name: "se/hit" is <folder>/se/hit.ogg. Each is decoded on first use and kept
// until Clear. Made and used while an AudioDevice is open.
class AudioLibrary {
 public:
  explicit AudioLibrary(std::filesystem::path folder);

  // The clip, or null when there is none by that name: a missing or broken file is logged once and then
  // answered as missing. A name is a relative path of plain parts, without extension.
  std::shared_ptr<const AudioClip> Get(std::string_view name);

  // Whether the file of that name exists, without decoding it (for checking content against the clips).
  bool Has(std::string_view name) const;

  static bool IsValidName(std::string_view name);

  // Lets every clip go; sources still playing one keep it until they take another.
  void Clear() { clips_.clear(); }

  const std::filesystem::path& Folder() const { return folder_; }

 private:
  std::filesystem::path FileOf(std::string_view name) const;

  std::filesystem::path folder_;
  std::map<std::string, std::shared_ptr<const AudioClip>, std::less<>> clips_;
};

}  // namespace cardfort::engine
