/*
 * Holds integers and texts in two maps, filled from a JSON file at construction and written back
 * by Flush. The setters leave a key in only one of the maps and raise dirty_ only on a real
 * change, which lets Flush skip needless writes.
 */
#include "engine/storage/preference_store.h"

#include <nlohmann/json.hpp>

#include "engine/log.h"
#include "engine/storage/atomic_file.h"

namespace cardfort::engine {
namespace {
constexpr std::size_t kMaxStoreBytes = 4 * 1024 * 1024;
}

PreferenceStore::PreferenceStore(std::filesystem::path file) : file_(std::move(file)) { Load(); }

void PreferenceStore::Load() {
  std::optional<std::string> bytes;
  try {
    bytes = ReadWholeFile(file_, kMaxStoreBytes);
    if (!bytes) return;
    // A syntax error, a missing section or a value of the wrong type throws and ends in the
    // handler below.
    nlohmann::json document = nlohmann::json::parse(*bytes);
    for (const auto& [key, value] : document.at("ints").items()) ints_[key] = value.get<int32_t>();
    for (const auto& [key, value] : document.at("texts").items()) texts_[key] = value.get<std::string>();
  } catch (const std::exception& failure) {
    // Loading may fail halfway, with the integers already read, so both maps are emptied.
    ints_.clear();
    texts_.clear();
    LogWarning("[Preferences] Unreadable store {} set aside: {}", file_.string(), failure.what());
    std::filesystem::path aside = file_;
    aside += ".bad";
    try {
      RenameFile(file_, aside);
    } catch (const FileError& error) {
      LogWarning("[Preferences] {}", error.what());
    }
  }
}

bool PreferenceStore::HasKey(const std::string& key) const {
  return ints_.contains(key) || texts_.contains(key);
}

int32_t PreferenceStore::GetInt(const std::string& key, int32_t fallback) const {
  auto found = ints_.find(key);
  return found == ints_.end() ? fallback : found->second;
}

std::string PreferenceStore::GetString(const std::string& key, const std::string& fallback) const {
  auto found = texts_.find(key);
  return found == texts_.end() ? fallback : found->second;
}

void PreferenceStore::SetInt(const std::string& key, int32_t value) {
  // try_emplace leaves an existing value alone, so it can still be compared: setting 3 over 3
  // changes nothing, 5 over 3 does.
  auto [place, added] = ints_.try_emplace(key, value);
  if (added || place->second != value) Change();
  place->second = value;
  // The key may have held a text before.
  if (texts_.erase(key) > 0) Change();
}

void PreferenceStore::SetString(const std::string& key, const std::string& value) {
  auto [place, added] = texts_.try_emplace(key, value);
  if (added || place->second != value) Change();
  place->second = value;
  if (ints_.erase(key) > 0) Change();
}

void PreferenceStore::DeleteKey(const std::string& key) {
  // Added rather than joined with ||, which would skip the second erase after a successful first
  // one.
  if (ints_.erase(key) + texts_.erase(key) > 0) Change();
}

void PreferenceStore::DeleteAll() {
  if (!ints_.empty() || !texts_.empty()) Change();
  ints_.clear();
  texts_.clear();
}

void PreferenceStore::Flush() {
  if (!dirty_ || file_.empty()) {
    dirty_ = false;
    return;
  }
  nlohmann::json document = {{"ints", ints_}, {"texts", texts_}};
  WriteFileAtomically(file_, document.dump(1));
  // Cleared only after the write, so that a Flush that throws is tried again by the next one.
  dirty_ = false;
  ++writes_;
}

}  // namespace cardfort::engine
