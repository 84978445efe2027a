#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "content/asset_refs.h"
#include "content/content_report.h"
#include "content/language_text.h"
#include "core/settings.h"

namespace cardfort {

// How a game manager is made: where it keeps its files and the values its designers set. The
// designers' values live in data/GM.json; the password and the editor flags are the game's settings,
// which the app passes in.
struct GMConfig {
  // The app's persistent data folder; the save file and the preference store live here. Empty keeps
  // the preferences in memory and puts the save file in the working folder.
  std::filesystem::path dataFolder;
  std::string saveFileName = "SaveData.es3";
  std::string preferencesFileName = "preferences.json";

  bool UseEncryption = true;
  std::string EncryptionPassword;
  bool UseCompression = true;
  bool CreateBackup = true;
  bool AutoSaveOnPauseQuit = true;

  std::vector<LanguageTextArea> presentSTR;
  std::vector<LanguageText> optionSTR;  // the option window's labels
  SettingsDefaults settings;
  std::vector<Sprite> lockSprite;
  std::vector<Sprite> stoneSprite;
  std::vector<Sprite> equipmentSprite;
  int settingStageMax = 0;
  bool debugMode = false;
  bool testMode = false;
  bool lowMode = false;
  bool debugScreenShot = false;
};

// Reads data/GM.json under root into config; problems go to the report.
void LoadGMConfig(const std::filesystem::path& root, GMConfig& config, ContentReport& report);

}  // namespace cardfort
