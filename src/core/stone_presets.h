#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/gm_state.h"

namespace cardfort {

// The eight equipment presets: 60 slots each (part × 10 + 0..4 hold stones), their names and the one
// in use. equipStoneBOX is the preset array itself, so writing a slot through it changes the preset.
class StonePresets {
 public:
  StonePresets(SaveData& sd, SaveRequester& saves) : sd_(sd), saves_(saves) {}

  std::vector<int>* equipStoneBOX = nullptr;

  void EquipStonePresetInit();
  void EnsureEquipStonePresetData();
  void EnsureEquipStoneArray(std::vector<int>& array, bool fillIfUnset);
  static bool IsEquipStoneArrayUnset(const std::vector<int>& array);
  static void FillEquipStoneArrayEmpty(std::vector<int>& array);
  std::vector<int>& GetEquipStoneBOXByPreset(int preset);
  std::array<std::vector<int>*, SaveSizes::kPresets> GetAllEquipStonePresetBOX();
  void ChangeEquipStonePreset(int preset);
  // Empties every slot whose stone is no longer owned; true when any changed (the caller saves).
  bool CleanupAllEquipStonePresets();
  bool HasAnyEquippedStoneInCurrentPreset();
  std::string GetEquipStonePresetName(int preset);
  void SetEquipStonePresetName(int preset, const std::string& name);
  static std::string ReturnDefaultEquipStonePresetName(int preset);

 private:
  void EnsureEquipStonePresetNameData();

  SaveData& sd_;
  SaveRequester& saves_;
};

}  // namespace cardfort
