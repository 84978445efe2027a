#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "content/content_loader.h"
#include "core/battle_choice.h"
#include "core/energy.h"
#include "core/gm_config.h"
#include "core/gm_state.h"
#include "core/messages.h"
#include "core/present_box.h"
#include "core/progress.h"
#include "core/server_time.h"
#include "core/settings.h"
#include "core/stone_catalogue.h"
#include "core/stone_crafting.h"
#include "core/stone_inventory.h"
#include "core/stone_presets.h"
#include "core/version_number.h"
#include "core/wallet.h"

namespace cardfort {

// The game manager: one for the whole run, reached through GM::ins. It is put together from its
// topics, each a part of its own (the wallet, the present box, the energy clock, the stones, the
// settings, ...); this class adds the save file and the life across scenes. The operations keep
// their names, so GM::ins->GetCoin(50) and GM::ins->DataSave() read as the rules are written.
class GM : public GMState,
           public SaveRequester,
           public BattleRun,
           public BattleModifiers,
           public CardLists,
           public GameClock,
           public Wallet,
           public StoneCatalogue,
           public StoneInventory,
           public StonePresets,
           public Settings,
           public StoneCrafting,
           public PresentBox,
           public EnergyClock,
           public Progress,
           public Messages {
 public:
  // The live game manager, or null before the first one is made and after it is gone.
  static GM* ins;

  // Makes the game manager with its content (creation steps: lists, catalogue, start-up flags).
  // The first one made becomes ins; a second one is an error of the caller.
  GM(GMConfig config, Content content);
  ~GM() override;
  GM(const GM&) = delete;
  GM& operator=(const GM&) = delete;

  // The option window, opened from the home screen and the battle; made by the app.
  class OptionWindow* optionWindow = nullptr;
  void Button_OptionOpen();
  // The option window's labels.
  std::vector<LanguageText> optionSTR;
  // The sound catalogue and the scenes' text tables, read by the sound player and the scenes.
  SoundDB soundDB;
  SceneTextTables texts;

  // Save-file settings.
  bool UseEncryption = true;
  std::string EncryptionPassword;
  bool UseCompression = true;
  bool CreateBackup = true;
  std::string saveFileName = "SaveData.es3";

  // Editor flags.
  bool debugMode = false, testMode = false, lowMode = false, debugScreenShot = false;
  bool debug_startMonBool = false;
  int debug_startMon = 0;
  int settingStageMax = 0;
  std::vector<bool> eventBool = std::vector<bool>(DateEvent::Count);
  std::vector<Sprite> stoneSprite, equipmentSprite;

  // Runs once a record has been loaded and applied, for the battle set-up's own work on it
  // (levels and formations into the monster records, the usable monster count).
  std::function<void(GM&)> onRecordApplied;

  // Life cycle, called by the app.
  void FirstFrame();
  void Update();
  void OnApplicationPause();
  void OnApplicationQuit();

  void GMInit();
  void GMStart();
  void TitleInitFinish(int step);
  void InitSaveDataIfNeeded();

  // Saving and loading.
  void DataSave() override;
  void DataSave_Play();
  bool DataLoad();
  void SaveDataToGM();
  void SaveDataInitSet();
  void SaveDataInit();
  void DebugDataDelete() { SaveDataInit(); }
  void DeleteSave();
  void DeleteSaveES3();
  bool HasSave() const;
  std::filesystem::path GetSavePath() const;
  std::filesystem::path GetBackupPath_Save() const;
  std::filesystem::path GetBackupPath_Load() const;
  const std::string& SaveFileName() const { return saveFileName; }

  // Migration of records written by older versions; runs after every load.
  void VersionUpMethod();
  static int CalculateEarlyAchievementGemCompensation(const std::vector<int>* steps);
  // Grows short arrays and brings stored numbers into what the content allows.
  void RepairLoadedRecord();
  // After the migration: every array still shorter than a new record's grows to that size.
  void GrowArraysLeftShort();

  // Texts, interface sounds and number pickers.
  void ButtonUpSE() const { hooks.UiSound(UiSound::Open); }
  void ButtonDownSE() const { hooks.UiSound(UiSound::Close); }
  void ButtonSE_Normal() const { hooks.UiSound(UiSound::Normal); }
  void ButtonSE_Good() const { hooks.UiSound(UiSound::Good); }
  void ButtonSE_Bad() const { hooks.UiSound(UiSound::Bad); }
  static int Button_NumSelectUp(int now, int max, bool zero);
  static int Button_NumSelectDown(int now, int max, bool zero);
  static bool ReturnBoolChange(bool flag) { return !flag; }
  // Puts the text on the device's clipboard.
  static void CopyToClipBoard(const std::string& text);
  void LogWarning(const std::string& text) const;
  void LogError(const std::string& text) const;
  // The card page's one-time unlock for 1000 gems.
  void Button_OptionMonBuy(const std::function<void()>& hideOffer);

 private:
  // A save file as read from disk: missing, unreadable (error set) or good.
  struct LoadedFile {
    bool exists = false;
    std::string error;
    std::string bytes;
    SaveData record;
    std::string version = "1.000";
    bool ok() const { return exists && error.empty(); }
  };
  LoadedFile ReadSaveFile(const std::filesystem::path& path) const;
  void ApplyLoadedData(LoadedFile loaded);
  void SetAside(const std::filesystem::path& path) const;
  std::string EncodeRecord();

  std::filesystem::path saveFolder_;
  std::string storedVersion_ = "1.000";  // the version of the file last loaded
};

}  // namespace cardfort
