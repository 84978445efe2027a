#pragma once

#include <filesystem>
#include <map>
#include <stdexcept>
#include <string>

namespace cardfort {

// The game's settings file: the shipped defaults under share/cardfort, with the keys of settings.json in
// the data folder taking their place. An unknown key or a wrong type is an error, not a guess.
struct Config {
  std::string services = "embedded";  // "embedded", or the address of a server
  bool debugMode = false;
  bool testMode = false;
  bool adRewardNG = false;
  bool debugScreenShot = false;
  bool lowMode = false;
  bool AutoSaveOnPauseQuit = true;
  std::string savePassword;
  std::string progressCode;                  // the hidden code that sets the progress
  std::string giftCode;                      // the hidden code that sends the limited gift
  std::map<std::string, std::string> pages;  // outside pages by name; an empty address opens nothing

  static Config Load(const std::filesystem::path& defaults, const std::filesystem::path& overrides);
};

class ConfigError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace cardfort
