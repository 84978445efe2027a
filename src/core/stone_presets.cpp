/*
 * Keeps the equipment presets and their names in the save record well formed, and points
 * equipStoneBOX at the preset in use. Most methods that read or change a name or hand out an array
 * first run the repair, which fixes array sizes, the preset number and blank names. The pointer
 * leads into the save record, so it has to be set again whenever the preset number changes.
 * Switching presets saves at once, while the other changes are left for the caller to save.
 */
#include "core/stone_presets.h"

#include <algorithm>
#include <string_view>

#include <fmt/format.h>

namespace cardfort {
namespace {

// The length of the white space that `text` starts with at `at` (0 when none). Besides the ASCII
// spaces this counts the no-break space and the full-width space, which Japanese keyboards type.
std::size_t SpaceAt(const std::string& text, std::size_t at) {
  static constexpr std::string_view kSpaces[] = {" ",  "\t", "\r",       "\n",
                                                 "\v", "\f", "\xc2\xa0", "\xe3\x80\x80"};
  for (std::string_view space : kSpaces) {
    // Position `at` may equal the text length, where the piece is empty and matches nothing;
    // beyond that, substr throws.
    if (std::string_view(text).substr(at, space.size()) == space) return space.size();
  }
  return 0;
}

// The same, for white space that ends just before `end`.
std::size_t SpaceBefore(const std::string& text, std::size_t end) {
  // Tries the longest space first and accepts it only if it ends exactly at `end`. For a space
  // followed by "ab", the three-byte try finds a one-byte space, which does not fit, and goes on.
  for (std::size_t length : {3, 2, 1}) {
    if (end >= length && SpaceAt(text, end - length) == length) return length;
  }
  return 0;
}

std::string Trimmed(const std::string& text) {
  std::size_t first = 0, last = text.size();
  while (first < last) {
    std::size_t space = SpaceAt(text, first);
    if (space == 0) break;
    first += space;
  }
  // Stopping at `first` makes a text of nothing but spaces come out empty, which is what IsBlank
  // tests.
  while (last > first) {
    std::size_t space = SpaceBefore(text, last);
    if (space == 0) break;
    last -= space;
  }
  return text.substr(first, last - first);
}

bool IsBlank(const std::string& text) { return Trimmed(text).empty(); }

int ClampPreset(int preset) { return std::clamp(preset, 1, SaveSizes::kPresets); }

}  // namespace

void StonePresets::EquipStonePresetInit() {
  // The repair comes first because it brings the stored preset number into range before that
  // number picks an array.
  EnsureEquipStonePresetData();
  equipStoneBOX = sd_.PresetArray(sd_.equipStonePresetNum_SD);
}

void StonePresets::EnsureEquipStonePresetData() {
  // With false, an all-zero array here is left as it is; in the presets from 2 on it is turned
  // into empty slots.
  EnsureEquipStoneArray(sd_.equipStoneBOX_SD, false);
  for (int preset = 2; preset <= SaveSizes::kPresets; ++preset)
    EnsureEquipStoneArray(*sd_.PresetArray(preset), true);
  sd_.equipStonePresetNum_SD = ClampPreset(sd_.equipStonePresetNum_SD);
  EnsureEquipStonePresetNameData();
}

void StonePresets::EnsureEquipStoneArray(std::vector<int>& array, bool fillIfUnset) {
  // An array of the wrong size loses its contents and starts with every slot empty.
  if (array.size() != SaveSizes::kPresetSlots) {
    array.assign(SaveSizes::kPresetSlots, kNoStone);
  } else if (fillIfUnset && IsEquipStoneArrayUnset(array)) {
    FillEquipStoneArrayEmpty(array);
  }
}

bool StonePresets::IsEquipStoneArrayUnset(const std::vector<int>& array) {
  // A single 0 is also the id form of part 0, Normal, kind 0, so only an array of zeros throughout
  // counts as unset.
  return std::all_of(array.begin(), array.end(), [](int id) { return id == 0; });
}

void StonePresets::FillEquipStoneArrayEmpty(std::vector<int>& array) {
  std::fill(array.begin(), array.end(), kNoStone);
}

void StonePresets::EnsureEquipStonePresetNameData() {
  auto& names = sd_.equipStonePresetNameBOX_SD;
  if (names.size() != SaveSizes::kPresetNames) {
    std::vector<std::string> repaired(SaveSizes::kPresetNames);
    // A list with one name per preset has no entry for index 0, so it moves up by one and the
    // first name lands at index 1. Any other size keeps its positions, as far as they fit.
    if (names.size() == SaveSizes::kPresets) {
      std::copy(names.begin(), names.end(), repaired.begin() + 1);
    } else {
      std::copy_n(names.begin(), std::min(names.size(), repaired.size()), repaired.begin());
    }
    names = std::move(repaired);
  }
  names[0] = "dummy";
  for (int preset = 1; preset <= SaveSizes::kPresets; ++preset) {
    if (IsBlank(names[preset])) names[preset] = ReturnDefaultEquipStonePresetName(preset);
  }
}

std::vector<int>& StonePresets::GetEquipStoneBOXByPreset(int preset) {
  EnsureEquipStonePresetData();
  // A number out of range falls back to preset 1, unlike ClampPreset, which would turn 12 into the
  // last preset.
  return *sd_.PresetArray(preset >= 2 && preset <= SaveSizes::kPresets ? preset : 1);
}

std::array<std::vector<int>*, SaveSizes::kPresets> StonePresets::GetAllEquipStonePresetBOX() {
  EnsureEquipStonePresetData();
  std::array<std::vector<int>*, SaveSizes::kPresets> all{};
  // The result counts from 0: element 0 is preset 1. The entries point into the save record, so
  // writing through them changes the saved presets.
  for (int preset = 1; preset <= SaveSizes::kPresets; ++preset) all[preset - 1] = sd_.PresetArray(preset);
  return all;
}

void StonePresets::ChangeEquipStonePreset(int preset) {
  sd_.equipStonePresetNum_SD = ClampPreset(preset);
  equipStoneBOX = sd_.PresetArray(sd_.equipStonePresetNum_SD);
  saves_.DataSave();
}

bool StonePresets::CleanupAllEquipStonePresets() {
  bool changed = false;
  for (int preset = 1; preset <= SaveSizes::kPresets; ++preset) {
    for (int& slot : *sd_.PresetArray(preset)) {
      // Empties a slot whose stone is no longer owned, whether its id is missing from the
      // inventory or stands there with a count of 0. The result tells the caller whether anything
      // needs saving.
      if (slot != kNoStone && sd_.stoneInventory.get(slot, 0) <= 0) {
        slot = kNoStone;
        changed = true;
      }
    }
  }
  return changed;
}

bool StonePresets::HasAnyEquippedStoneInCurrentPreset() {
  if (equipStoneBOX == nullptr) EquipStonePresetInit();
  return std::any_of(equipStoneBOX->begin(), equipStoneBOX->end(), [](int id) { return id != kNoStone; });
}

std::string StonePresets::GetEquipStonePresetName(int preset) {
  EnsureEquipStonePresetData();
  return sd_.equipStonePresetNameBOX_SD[ClampPreset(preset)];
}

void StonePresets::SetEquipStonePresetName(int preset, const std::string& name) {
  EnsureEquipStonePresetData();
  // A blank name brings back the default. Both the index and the default name clamp the number, so
  // they agree even for one out of range.
  sd_.equipStonePresetNameBOX_SD[ClampPreset(preset)] =
      IsBlank(name) ? ReturnDefaultEquipStonePresetName(preset) : Trimmed(name);
}

std::string StonePresets::ReturnDefaultEquipStonePresetName(int preset) {
  return fmt::format("Slot {}", ClampPreset(preset));
}

}  // namespace cardfort
