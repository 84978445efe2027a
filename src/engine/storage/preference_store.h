#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>

namespace cardfort::engine {

// The device's preference store: integers and texts by key, kept in one file apart from the save file.
// Changes stay in memory until Flush, which replaces the file atomically, and only when something
// changed since the last flush. An unreadable file is set aside (".bad") and the store starts empty.
class PreferenceStore {
 public:
  // A store that lives in memory only (tests, a game without a data folder).
  PreferenceStore() = default;
  explicit PreferenceStore(std::filesystem::path file);

  bool HasKey(const std::string& key) const;
  int32_t GetInt(const std::string& key, int32_t fallback) const;
  std::string GetString(const std::string& key, const std::string& fallback) const;
  void SetInt(const std::string& key, int32_t value);
  void SetString(const std::string& key, const std::string& value);
  void DeleteKey(const std::string& key);
  void DeleteAll();

  // Writes the store when it changed. Throws FileError; the changes then stay pending.
  void Flush();
  // Number of times the file was written since the store was opened.
  int writes() const { return writes_; }

 private:
  void Load();
  void Change() { dirty_ = true; }

  std::filesystem::path file_;
  std::map<std::string, int32_t> ints_;
  std::map<std::string, std::string> texts_;
  bool dirty_ = false;
  int writes_ = 0;
};

}  // namespace cardfort::engine
