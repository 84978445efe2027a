#pragma once

#include <vector>

#include "core/gm_state.h"
#include "engine/storage/preference_store.h"

namespace cardfort {

// The editor values the settings start from before anything is stored.
struct SettingsDefaults {
  std::vector<bool> op_autoOptionBOX = std::vector<bool>(10);
  std::vector<bool> op_DecompositionBOX = std::vector<bool>(10);
  std::vector<int> op_VolumeBOX = {7, 10, 10, 10};
  std::vector<int> op_GetMonRankBOX = std::vector<int>(12);
};

// Indices of Settings::op_VolumeBOX, each 0 to 10.
struct Volume {
  enum : int { Music = 0, Effects = 1, Interface = 2, Voice = 3, Count = 4 };
};

// The player's settings, kept in the preference store apart from the save file. Arrays are packed
// into integers by the digit packings; the stored values are read into their ranges.
class Settings {
 public:
  Settings(GMState& state, engine::PreferenceStore& store, const SettingsDefaults& defaults = {});

  int op_timeScale = 1;
  int op_autoCardChoiceStartWave = 1;
  int op_autoOptionBOXINT = 1;
  std::vector<bool> op_autoOptionBOX;
  int op_autoMonsterBOXINT = 0, op_autoMonsterBOXINT_2 = 0, op_autoMonsterBOXINT_3 = 0,
      op_autoMonsterBOXINT_4 = 0, op_autoMonsterBOXINT_5 = 0;
  std::vector<int> op_autoMonsterBOX;  // per monster kind: 0 none, 3 use, 4 prefer
  int op_DecompositionBOXINT = 0;
  std::vector<bool> op_DecompositionBOX;
  int op_VolumeBOXINT = 10101007;
  std::vector<int> op_VolumeBOX;
  int op_GetMonRankBOXINT_1 = 1, op_GetMonRankBOXINT_2 = 0, op_GetMonRankBOXINT_3 = 0;
  std::vector<int> op_GetMonRankBOX;
  int op_playerLevel = 1;
  bool op_autoCardChoice = false;
  bool op_autoChoiceFast = false;
  bool op_battleStartAuto = true;
  bool op_Voice = true;
  bool op_first = false;
  bool op_includeLegendOwnedStonesInBatchUpgrade = false;

  // The battle's speed steps.
  static constexpr int kMinTimeScale = 1;
  static constexpr int kMaxTimeScale = 20;
  static constexpr int kMaxVolume = 10;

  void LoadOptionData();
  void LoadOptionDataChange();
  void LoadAutoMonsterOptionData();
  // Writes the settings to the store. A store that cannot be written is logged and the settings
  // stay in memory, so that closing a window on a full disk goes on; the save loop uses
  // WriteOptionData, which throws engine::FileError, and fails the save instead.
  void SaveOptionData();
  void WriteOptionData();
  void SaveOptionDataChange();
  void SaveAutoMonsterOptionData();
  void EnsureAutoMonsterOptionBox();
  void ApplyOptionDefaults();
  bool GetBool(const std::string& key, bool fallback) const;
  void SetBool(const std::string& key, bool value);
  void DeleteOptionData();

  engine::PreferenceStore& store() { return store_; }

 private:
  void WriteAutoMonsterKeys();

  GMState& state_;
  engine::PreferenceStore& store_;
};

}  // namespace cardfort
