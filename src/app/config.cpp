/*
 * Builds the settings from two JSON files, the defaults first and the player's overrides on top.
 * Each file is parsed, checked key by key against a fixed list and copied into one Config that
 * both passes share. A key missing from a file leaves the field as the earlier pass or the
 * struct's initialiser set it, so the order of the passes decides which value wins.
 */
#include "app/config.h"

#include <fstream>

#include <nlohmann/json.hpp>

namespace cardfort {
namespace {

nlohmann::json ReadJson(const std::filesystem::path& file) {
  std::ifstream in(file);
  if (!in) throw ConfigError("cannot read " + file.string());
  try {
    return nlohmann::json::parse(in);
  } catch (const nlohmann::json::exception& e) {
    throw ConfigError(file.string() + ": not valid JSON (" + e.what() + ")");
  }
}

template <typename T>
void Take(const nlohmann::json& from, const char* key, T& into, const std::filesystem::path& file) {
  auto it = from.find(key);
  if (it == from.end()) return;
  try {
    into = it->get<T>();
  } catch (const nlohmann::json::exception&) {
    throw ConfigError(file.string() + ": \"" + key + "\" has the wrong type");
  }
}

void Apply(Config& config, const nlohmann::json& json, const std::filesystem::path& file) {
  if (!json.is_object()) throw ConfigError(file.string() + ": expected an object");
  // A new setting needs its key here as well as a Take call below; without the entry, a file that
  // uses it is refused as unknown.
  static const char* kKeys[] = {
      "services", "debugMode",           "testMode",     "adRewardNG",   "debugScreenShot",
      "lowMode",  "AutoSaveOnPauseQuit", "savePassword", "progressCode", "giftCode",
      "pages"};
  for (auto& [key, value] : json.items()) {
    bool known = false;
    for (const char* k : kKeys) known = known || key == k;
    if (!known) throw ConfigError(file.string() + ": unknown setting \"" + key + "\"");
  }
  Take(json, "services", config.services, file);
  Take(json, "debugMode", config.debugMode, file);
  Take(json, "testMode", config.testMode, file);
  Take(json, "adRewardNG", config.adRewardNG, file);
  Take(json, "debugScreenShot", config.debugScreenShot, file);
  Take(json, "lowMode", config.lowMode, file);
  Take(json, "AutoSaveOnPauseQuit", config.AutoSaveOnPauseQuit, file);
  Take(json, "savePassword", config.savePassword, file);
  Take(json, "progressCode", config.progressCode, file);
  Take(json, "giftCode", config.giftCode, file);
  // Pages merge name by name instead of replacing the whole map: if the defaults hold a and b and
  // the overrides only b, a stays and b takes the new address.
  if (json.contains("pages")) {
    std::map<std::string, std::string> pages;
    Take(json, "pages", pages, file);
    for (auto& [name, address] : pages) config.pages[name] = address;
  }
}

}  // namespace

Config Config::Load(const std::filesystem::path& defaults, const std::filesystem::path& overrides) {
  Config config;
  Apply(config, ReadJson(defaults), defaults);
  if (std::filesystem::exists(overrides)) Apply(config, ReadJson(overrides), overrides);
  // Tested after both passes, so either file may supply the password.
  if (config.savePassword.empty()) throw ConfigError("the save password setting is empty");
  return config;
}

}  // namespace cardfort
