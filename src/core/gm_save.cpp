// The save file: saving, loading with backups and rollback, new game and deletion.
//
// Every write goes through WriteFileAtomically, and the record and the app version travel in one
// document, so a crash at any moment leaves a file that loads as the record before or after the
// save. A backup is checked before it replaces anything, and an unreadable file is set aside under
// another name rather than overwritten, so a later new game never destroys what might be recovered.

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "core/gm.h"
#include "core/monster_levels.h"
#include "core/save_file_format.h"
#include "core/save_json.h"
#include "engine/log.h"
#include "engine/storage/atomic_file.h"

namespace cardfort {
namespace {

constexpr const char* kRecordKey = "SD";
constexpr const char* kVersionKey = "AppVersion";
constexpr const char* kBackupSuffix_Save = ".Save.bk";
constexpr const char* kBackupSuffix_Load = ".Load.bk";
constexpr const char* kUnreadableSuffix = ".unreadable";

std::string FailureTypeName(const std::exception& failure) {
  if (dynamic_cast<const engine::FileError*>(&failure) != nullptr) return "FileError";
  if (dynamic_cast<const SaveFormatError*>(&failure) != nullptr) return "SaveFormatError";
  if (dynamic_cast<const nlohmann::json::exception*>(&failure) != nullptr) return "JsonError";
  if (dynamic_cast<const std::bad_alloc*>(&failure) != nullptr) return "OutOfMemory";
  return "Exception";
}

}  // namespace

std::filesystem::path GM::GetSavePath() const { return saveFolder_ / saveFileName; }

std::filesystem::path GM::GetBackupPath_Save() const {
  auto path = GetSavePath();
  path += kBackupSuffix_Save;
  return path;
}

std::filesystem::path GM::GetBackupPath_Load() const {
  auto path = GetSavePath();
  path += kBackupSuffix_Load;
  return path;
}

GM::LoadedFile GM::ReadSaveFile(const std::filesystem::path& path) const {
  LoadedFile file;
  try {
    // Only a missing file reads as absent; one that cannot be opened or is too long exists and is
    // unreadable, so it is set aside rather than overwritten by a restore.
    file.exists = true;
    auto bytes = engine::ReadWholeFile(path, kMaxSaveFileBytes);
    if (!bytes) {
      file.exists = false;
      return file;
    }
    file.bytes = std::move(*bytes);
    auto document = nlohmann::ordered_json::parse(DecodeSaveFile(file.bytes, EncryptionPassword));
    // A record that is not an object would read as a blank record and pass for a good load.
    if (!document.is_object() || !document.contains(kRecordKey) || !document[kRecordKey].is_object())
      throw SaveFormatError("the file holds no record");
    std::vector<std::string> problems;
    file.record = SaveDataFromJson(document[kRecordKey], problems);
    for (const auto& field : problems) engine::LogWarning("[Load] Field {} unreadable; default kept", field);
    if (auto version = document.find(kVersionKey); version != document.end() && version->is_string()) {
      file.version = version->get<std::string>();
    }
  } catch (const std::exception& failure) {
    file.error = failure.what();
  }
  return file;
}

bool GM::HasSave() const { return ReadSaveFile(GetSavePath()).ok(); }

void GM::SetAside(const std::filesystem::path& path) const {
  // A file set aside earlier is not replaced: the next free name is taken.
  auto aside = path;
  aside += kUnreadableSuffix;
  for (int n = 2; std::filesystem::exists(aside) && n < 100; ++n) {
    aside = path;
    aside += fmt::format("{}.{}", kUnreadableSuffix, n);
  }
  try {
    engine::RenameFile(path, aside);
    engine::LogWarning("[Load] Unreadable file kept as {}", aside.string());
  } catch (const engine::FileError& error) {
    engine::LogWarning("[Load] {}", error.what());
  }
}

void GM::DataSave() {
  if (!finishInitBOX[InitStep::VersionChecked]) {
    engine::LogWarning("セーブ実行抑止！ まだ日時取得できないからセーブは実行しないで処理終了するよ");
    return;
  }
  saveReqest = true;
  DataSave_Play();
}

std::string GM::EncodeRecord() {
  std::string document = std::string("{\"") + kRecordKey + "\":" + SaveDataToJsonText(SD) + ",\"" +
                         kVersionKey + "\":\"" + std::string(kAppVersion) + "\"}";
  return EncodeSaveFile(
      document, SaveFileOptions{UseCompression, UseEncryption, UseEncryption ? EncryptionPassword : ""});
}

void GM::DataSave_Play() {
  while (!save_ing && !save_Load_ing && saveReqest) {
    saveReqest = false;
    save_ing = true;
    LastSaveError.reset();
    if (!SDLoadFin) {
      LastSaveError = "save_data_not_loaded";
      save_ing = false;
      return;
    }
    try {
      ApplyPendingPresents();
      SD.saveTime = GetTimeSTR();
      std::string bytes = EncodeRecord();
      engine::WriteFileAtomically(GetSavePath(), bytes);
      ++SaveRevision;
      if (CreateBackup) {
        try {
          engine::WriteFileAtomically(GetBackupPath_Save(), bytes);
        } catch (const std::exception& failure) {
          engine::LogWarning("[Save] Backup failed: {}", failure.what());
        }
      }
      WriteOptionData();
      if (hooks.FB != nullptr) hooks.FB->ClearPendingRegistrationAfterSave();
    } catch (const std::exception& failure) {
      LastSaveError = FailureTypeName(failure);
      engine::LogError("[Save] Failed: {} ({})", *LastSaveError, failure.what());
      save_ing = false;
      return;
    }
    save_ing = false;
  }
}

bool GM::DataLoad() {
  save_Load_ing = true;
  save_Load_Rollback = false;
  bool loaded = false;
  try {
    LoadedFile main = ReadSaveFile(GetSavePath());
    if (main.ok()) {
      ApplyLoadedData(std::move(main));
      loaded = true;
    } else {
      bool anyFile = main.exists;
      if (main.exists) {
        engine::LogWarning("[Load] Main load failed (maybe corrupted): {}", main.error);
        SetAside(GetSavePath());
      }
      if (CreateBackup) {
        for (const auto& path : {GetBackupPath_Save(), GetBackupPath_Load()}) {
          LoadedFile backup = ReadSaveFile(path);
          anyFile = anyFile || backup.exists;
          if (!backup.ok()) {
            if (backup.exists) {
              engine::LogWarning("[Load] Backup unreadable: {}", backup.error);
              SetAside(path);
            }
            continue;
          }
          try {
            engine::WriteFileAtomically(GetSavePath(), backup.bytes);
          } catch (const engine::FileError& error) {
            // The record is good; the next save writes the main file again.
            engine::LogWarning("[Load] Restore failed: {}", error.what());
          }
          save_Load_Rollback = true;
          ApplyLoadedData(std::move(backup));
          loaded = true;
          break;
        }
      }
      if (!loaded) {
        if (anyFile)
          engine::LogError("[Load] Failed: main + backups are all invalid.");
        else
          engine::LogInfo("[Load] No save file found.");
      }
    }
  } catch (const std::exception& failure) {
    engine::LogError("[Load] Failed: {}", failure.what());
    loaded = false;
  }
  save_Load_ing = false;
  if (saveReqest) DataSave_Play();
  return loaded;
}

void GM::ApplyLoadedData(LoadedFile loaded) {
  SD = std::move(loaded.record);
  storedVersion_ = loaded.version;
  SDLoadFin = true;
  RepairLoadedRecord();
  SaveDataToGM();
  VersionUpMethod();
  GrowArraysLeftShort();
  if (CreateBackup) {
    try {
      engine::WriteFileAtomically(GetBackupPath_Load(), loaded.bytes);
    } catch (const std::exception& failure) {
      engine::LogWarning("[Save] Backup failed: {}", failure.what());
    }
  }
}

void GM::SaveDataToGM() {
  EquipStonePresetInit();
  if (onRecordApplied) onRecordApplied(*this);
  // The screens before any battle (the card page's monster marks) show the kinds the player may field.
  UsableMonSet(*this);
}

void GM::SaveDataInitSet() {
  EnsureEquipStonePresetData();
  for (auto* preset : GetAllEquipStonePresetBOX()) FillEquipStoneArrayEmpty(*preset);
  SD.equipStonePresetNum_SD = 1;
  equipStoneBOX = &SD.equipStoneBOX_SD;
  std::fill(SD.equipLevelBOX_SD.begin(), SD.equipLevelBOX_SD.end(), 0);
  std::fill(SD.monLevelBOX_SD.begin(), SD.monLevelBOX_SD.end(), 1);
  std::fill(SD.subMonLevelBOX_SD.begin(), SD.subMonLevelBOX_SD.end(), 1);
  SD.subMonNumBOX_SD[0] = SD.subMonNumBOX_SD[1] = kNoSubMonster;
  SD.playerLevelSD = 1;
  SD.homeCheckTime = GetTimeSTR();
  for (std::size_t i = 0; i < db.MD.size() && i < SD.monFormationBOX_SD.size(); ++i) {
    SD.monFormationBOX_SD[i] = db.MD[i].baseFormation;
  }
}

void GM::SaveDataInit() {
  SD = SaveData{};
  SaveDataInitSet();
  ApplyOptionDefaults();
}

void GM::DeleteSaveES3() {
  try {
    for (const auto& path : {GetSavePath(), GetBackupPath_Load(), GetBackupPath_Save()})
      engine::RemoveFile(path);
    engine::LogInfo("[Save] Deleted.");
  } catch (const std::exception& failure) {
    engine::LogError("[Save] Delete failed: {}", failure.what());
  }
}

void GM::DeleteSave() {
  ButtonUpSE();
  if (hooks.FB != nullptr) hooks.FB->DeleteFirebaseUserData();
  if (hooks.PF == nullptr) {
    engine::LogError("[Save] Delete refused: the backend is not available");
    return;
  }
  hooks.PF->DeletePlayFabData(
      [this] {
        engine::LogInfo("[Save] Backend data reset done");
        DeleteSaveES3();
        SaveDataInit();
        try {
          DeleteOptionData();
        } catch (const std::exception& failure) {
          engine::LogError("[Save] Delete failed: {}", failure.what());
        }
        LoadOptionData();
        if (hooks.home != nullptr) hooks.home->Edit_DeleteText();
      },
      [](const std::string& error) { engine::LogError("{}", error); });
}

}  // namespace cardfort
