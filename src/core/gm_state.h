#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "content/db.h"
#include "content/language_text.h"
#include "content/stone_db.h"
#include "core/hooks.h"
#include "core/random.h"
#include "core/save_data.h"
#include "engine/storage/preference_store.h"

namespace cardfort {

// Indices of GM::finishInitBOX: the start-up steps done.
struct InitStep {
  enum : int { Cloud = 0, VersionChecked = 1, ServicesCore = 2, Count = 3 };
};

// What every topic of the game manager shares: the record, the content, the language, the links
// upwards and the save-state flags. It is the first part of GM, so it stands before every topic.
struct GMState {
  // Preferences kept in memory only, or in the given file.
  GMState() = default;
  explicit GMState(const std::filesystem::path& preferencesFile)
      : preferences(preferencesFile.empty() ? engine::PreferenceStore()
                                            : engine::PreferenceStore(preferencesFile)) {}

  engine::PreferenceStore preferences;
  SaveData SD;
  DB db;
  StoneDB stoneDB;
  int language = 0;  // 0 Japanese, any other value English
  GMHooks hooks;
  Random random;

  // Save state.
  bool SDLoadFin = false;
  bool saveReqest = false;
  bool save_ing = false;
  bool save_Load_ing = false;
  bool save_Load_Rollback = false;
  bool userBan = false;
  std::optional<std::string> LastSaveError;
  uint32_t SaveRevision = 0;
  std::vector<bool> finishInitBOX = std::vector<bool>(InitStep::Count);
  bool AutoSaveOnPauseQuit = true;

  // Standard present messages, picked by number (editor data).
  std::vector<LanguageTextArea> presentSTR;

  const std::string& ReturnText(const LanguageText& text) const {
    return PickLanguage(language, text.JAP, text.ENG);
  }
  const std::string& ReturnTextArea(const LanguageTextArea& text) const {
    return PickLanguage(language, text.JAP, text.ENG);
  }
  // presentSTR[n] in the current language; empty when the table lacks it.
  std::string PresentText(int n) const {
    return n >= 0 && n < static_cast<int>(presentSTR.size()) ? ReturnTextArea(presentSTR[n]) : std::string();
  }
};

// Asks for a save of the record; GM's save topic implements it.
class SaveRequester {
 public:
  virtual ~SaveRequester() = default;
  virtual void DataSave() = 0;
};

}  // namespace cardfort
