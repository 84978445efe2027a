/*
 * Moves the player's options between the fields the game works with and the integers of the
 * preference store. Loading reads the integers first and then unpacks them into the arrays; saving
 * packs the arrays first and then writes the integers and flushes. Between the two the arrays are
 * what counts: a packed field follows its array only when SaveOptionDataChange runs. The
 * automatic-placement array has had three stored layouts, and loading either of the two older ones
 * rewrites it at once in the present one.
 */
#include "core/settings.h"

#include <algorithm>
#include <iterator>

#include "core/digit_packing.h"
#include "engine/log.h"
#include "engine/storage/atomic_file.h"

namespace cardfort {
namespace {

// The layout marker stored beside the placement keys. Loading takes 0 or a missing marker as
// on/off flags, 1 as four values per key, and anything else as one digit per kind.
constexpr int kAutoMonsterFormat = 2;
// Nine digits are the most that fit whatever their values: 999,999,999 is below the int limit of
// 2,147,483,647, while ten digits could pass it.
constexpr int kDecimalPerKey = 9;
constexpr int kBase100PerKey = 4;
constexpr int kFlagsPerKey = 10;
constexpr int kMonsterArrayWithoutContent = 20;
// All ten keys are read only for layout 1. The present layout uses the first five, matched by
// position with kAutoMonsterFields, so the order of both tables must stay as it is.
const char* const kAutoMonsterKeys[] = {"autoMonsterBOXINT",   "autoMonsterBOXINT_2", "autoMonsterBOXINT_3",
                                        "autoMonsterBOXINT_4", "autoMonsterBOXINT_5", "autoMonsterBOXINT_6",
                                        "autoMonsterBOXINT_7", "autoMonsterBOXINT_8", "autoMonsterBOXINT_9",
                                        "autoMonsterBOXINT_10"};

// The packed automatic-placement options, in the order of their keys.
constexpr int Settings::*kAutoMonsterFields[] = {
    &Settings::op_autoMonsterBOXINT, &Settings::op_autoMonsterBOXINT_2, &Settings::op_autoMonsterBOXINT_3,
    &Settings::op_autoMonsterBOXINT_4, &Settings::op_autoMonsterBOXINT_5};
// Five keys of nine digits carry monster kinds 0 to 44; a further kind needs another field here.
constexpr int kAutoMonsterPacked = static_cast<int>(std::size(kAutoMonsterFields));

// The options that stand in the store as they are, with the value a new player starts with.
struct IntOption {
  const char* key;
  int Settings::*field;
  int fallback;
};
// Loading and saving both walk this table, so a row added here is stored and read back without
// other code. The fallback counts only when the key is not in the store.
constexpr IntOption kIntOptions[] = {
    {"autoCardChoiceStartWave", &Settings::op_autoCardChoiceStartWave, 1},
    {"autoOptionBOXINT", &Settings::op_autoOptionBOXINT, 1},
    {"DecompositionBOXINT", &Settings::op_DecompositionBOXINT, 0},
    {"VolumeBOXINT", &Settings::op_VolumeBOXINT, 10101007},
    {"GetMonRankBOXINT_1", &Settings::op_GetMonRankBOXINT_1, 1},
    {"GetMonRankBOXINT_2", &Settings::op_GetMonRankBOXINT_2, 0},
    {"GetMonRankBOXINT_3", &Settings::op_GetMonRankBOXINT_3, 0},
    {"playerLevel", &Settings::op_playerLevel, 1},
};
struct BoolOption {
  const char* key;
  bool Settings::*field;
  bool fallback;
};
// Here the fallback serves twice: for a key that is not stored, and as the value
// ApplyOptionDefaults goes back to.
constexpr BoolOption kBoolOptions[] = {
    {"autoCardChoice", &Settings::op_autoCardChoice, false},
    {"autoChoiceFast", &Settings::op_autoChoiceFast, false},
    {"battleStartAuto", &Settings::op_battleStartAuto, true},
    {"Voice", &Settings::op_Voice, true},
    {"first", &Settings::op_first, false},
    {"includeLegendOwnedStonesInBatchUpgrade", &Settings::op_includeLegendOwnedStonesInBatchUpgrade, false},
};

// Grows only, with zero or false in the new places, so longer arrays from the defaults keep their
// extra entries.
template <typename T>
void AtLeast(std::vector<T>& values, std::size_t size) {
  if (values.size() < size) values.resize(size);
}

}  // namespace

// Brings the arrays to the lengths that the fixed index ranges of packing and unpacking need, even
// when the defaults are shorter. Nothing is read from the store yet, and op_autoMonsterBOX stays
// empty until EnsureAutoMonsterOptionBox runs. Both references must outlive this object.
Settings::Settings(GMState& state, engine::PreferenceStore& store, const SettingsDefaults& defaults)
    : op_autoOptionBOX(defaults.op_autoOptionBOX),
      op_DecompositionBOX(defaults.op_DecompositionBOX),
      op_VolumeBOX(defaults.op_VolumeBOX),
      op_GetMonRankBOX(defaults.op_GetMonRankBOX),
      state_(state),
      store_(store) {
  AtLeast(op_autoOptionBOX, 10);
  AtLeast(op_DecompositionBOX, 10);
  AtLeast(op_VolumeBOX, Volume::Count);
  AtLeast(op_GetMonRankBOX, 12);
}

// Only a stored 1 is true; any other stored number reads as false, whatever the fallback.
bool Settings::GetBool(const std::string& key, bool fallback) const {
  return store_.GetInt(key, fallback ? 1 : 0) == 1;
}

void Settings::SetBool(const std::string& key, bool value) { store_.SetInt(key, value ? 1 : 0); }

// Replaces every option with its stored value or its fallback. This can also write to the store,
// when the placement options are still in an older layout.
void Settings::LoadOptionData() {
  // The clamp keeps a stored value from giving an impossible speed: 0 becomes 1 and 50 becomes 20.
  op_timeScale = std::clamp(store_.GetInt("timeScale", 1), kMinTimeScale, kMaxTimeScale);
  for (const IntOption& option : kIntOptions)
    this->*option.field = store_.GetInt(option.key, option.fallback);
  for (int key = 0; key < kAutoMonsterPacked; ++key)
    this->*kAutoMonsterFields[key] = store_.GetInt(kAutoMonsterKeys[key], 0);
  state_.language = store_.GetInt("lang", 0);
  for (const BoolOption& option : kBoolOptions) this->*option.field = GetBool(option.key, option.fallback);
  // Must come after the integers are read, since it unpacks those fields, and before the volume
  // check, which needs the unpacked volumes.
  LoadOptionDataChange();
  if (state_.hooks.sounds != nullptr) state_.hooks.sounds->VolumeCheck();
}

void Settings::LoadOptionDataChange() {
  Z_IntToBool(op_autoOptionBOXINT, op_autoOptionBOX, 0, 9);
  LoadAutoMonsterOptionData();
  Z_IntToBool(op_DecompositionBOXINT, op_DecompositionBOX, 0, 9);
  Z_IntToArray99(op_VolumeBOXINT, op_VolumeBOX, 0, 3);
  // A packed slot has room for more than 10, so each volume is brought into range after unpacking.
  for (int& volume : op_VolumeBOX) volume = std::clamp(volume, 0, kMaxVolume);
  Z_IntToArray99(op_GetMonRankBOXINT_1, op_GetMonRankBOX, 0, 3);
  Z_IntToArray99(op_GetMonRankBOXINT_2, op_GetMonRankBOX, 4, 7);
  Z_IntToArray99(op_GetMonRankBOXINT_3, op_GetMonRankBOX, 8, 11);
}

// Without monster content the array gets 20 entries. A later call, once the content is there,
// lengthens it if needed and keeps the values already set.
void Settings::EnsureAutoMonsterOptionBox() {
  std::size_t kinds = state_.db.MD.empty() ? kMonsterArrayWithoutContent : state_.db.MD.size();
  AtLeast(op_autoMonsterBOX, kinds);
}

// Fills op_autoMonsterBOX from whichever layout the marker names. For the present layout it reads
// the packed fields, not the store, so LoadOptionData has to fill them first; the older layouts
// are read from the store directly.
void Settings::LoadAutoMonsterOptionData() {
  EnsureAutoMonsterOptionBox();
  const int size = static_cast<int>(op_autoMonsterBOX.size());
  int format = store_.GetInt("autoMonsterBOXLevelVersion", 0);
  if (format == 1) {
    // A group is read only if its first index is inside the array. With 20 kinds, keys 0 to 4
    // start at 0, 4, 8, 12 and 16, and key 5 would start at 20, so the loop ends.
    for (int key = 0; key < 10 && key * kBase100PerKey < size; ++key) {
      Z_IntToArray99(store_.GetInt(kAutoMonsterKeys[key], 0), op_autoMonsterBOX, key * kBase100PerKey,
                     key * kBase100PerKey + kBase100PerKey - 1);
    }
  } else if (format != 0) {
    for (int key = 0; key < kAutoMonsterPacked && key * kDecimalPerKey < size; ++key) {
      Z_IntToArray1(this->*kAutoMonsterFields[key], op_autoMonsterBOX, key * kDecimalPerKey,
                    key * kDecimalPerKey + kDecimalPerKey - 1);
    }
    // The present layout needs no conversion, so the rewriting below is skipped.
    return;
  } else {
    // The oldest layout knows only on and off for the first 20 kinds. On becomes 3 (use), off
    // becomes 0, and kinds from 20 up start at 0.
    std::vector<bool> flags(size);
    Z_IntToBool(store_.GetInt("autoMonsterBOXINT", 0), flags, 0, kFlagsPerKey - 1);
    if (size > kFlagsPerKey) {
      Z_IntToBool(store_.GetInt("autoMonsterBOXINT_2", 0), flags, kFlagsPerKey, 2 * kFlagsPerKey - 1);
    }
    for (int i = 0; i < size; ++i) op_autoMonsterBOX[i] = flags[i] ? 3 : 0;
  }
  // Repacking has to come before writing, because the fields still hold integers in the old
  // layout. Keys 6 to 10 are left in the store, but once the marker is 2 no branch reads them.
  SaveAutoMonsterOptionData();
  WriteAutoMonsterKeys();
  try {
    // A failed write is only logged: the converted values are already in memory and loading goes
    // on with them.
    store_.Flush();
  } catch (const engine::FileError& error) {
    engine::LogWarning("[Settings] {}", error.what());
  }
}

// A key whose first kind lies past the array is set to 0, so no old digits stay in it. With 20
// kinds the keys start at 0, 9, 18, 27 and 36, and the last two become 0.
void Settings::SaveAutoMonsterOptionData() {
  const int size = static_cast<int>(op_autoMonsterBOX.size());
  for (int key = 0; key < kAutoMonsterPacked; ++key) {
    int start = key * kDecimalPerKey;
    this->*kAutoMonsterFields[key] =
        start < size ? Z_ArrayToInt1(op_autoMonsterBOX, start, start + kDecimalPerKey - 1) : 0;
  }
}

// The marker goes out together with the keys, because the digits would be misread under another
// layout number.
void Settings::WriteAutoMonsterKeys() {
  for (int key = 0; key < kAutoMonsterPacked; ++key)
    store_.SetInt(kAutoMonsterKeys[key], this->*kAutoMonsterFields[key]);
  store_.SetInt("autoMonsterBOXLevelVersion", kAutoMonsterFormat);
}

// Brings the packed fields up to date without touching the store. The player level and the monster
// ranks are copied from the game state first, so values set in those two options beforehand are
// overwritten.
void Settings::SaveOptionDataChange() {
  op_playerLevel = state_.SD.playerLevelSD;
  // A slot holds the rank plus one, so a nowRank of 0 is stored as 1. Monsters past the twelfth
  // slot are not recorded, and slots without a monster keep their value.
  for (std::size_t i = 0; i < state_.db.MD.size() && i < op_GetMonRankBOX.size(); ++i) {
    op_GetMonRankBOX[i] = state_.db.MD[i].nowRank + 1;
  }
  op_autoOptionBOXINT = Z_BoolToInt(op_autoOptionBOX, 0, 9);
  SaveAutoMonsterOptionData();
  op_DecompositionBOXINT = Z_BoolToInt(op_DecompositionBOX, 0, 9);
  op_VolumeBOXINT = Z_ArrayToInt99(op_VolumeBOX, 0, 3);
  op_GetMonRankBOXINT_1 = Z_ArrayToInt99(op_GetMonRankBOX, 0, 3);
  op_GetMonRankBOXINT_2 = Z_ArrayToInt99(op_GetMonRankBOX, 4, 7);
  op_GetMonRankBOXINT_3 = Z_ArrayToInt99(op_GetMonRankBOX, 8, 11);
}

void Settings::SaveOptionData() {
  try {
    WriteOptionData();
  } catch (const engine::FileError& error) {
    engine::LogWarning("[Settings] {}", error.what());
  }
}

// Packs first, since the loops below write the integer fields and would otherwise store stale
// ones. One flush at the end covers all keys.
void Settings::WriteOptionData() {
  SaveOptionDataChange();
  store_.SetInt("timeScale", op_timeScale);
  for (const IntOption& option : kIntOptions) store_.SetInt(option.key, this->*option.field);
  WriteAutoMonsterKeys();
  store_.SetInt("lang", state_.language);
  for (const BoolOption& option : kBoolOptions) SetBool(option.key, this->*option.field);
  store_.Flush();
  engine::LogDebug("SaveOptionData完了");
}

// Resets the speed, the start wave and the on/off options. Volumes, placement, the other arrays
// and the language keep their present values and are saved with the rest.
void Settings::ApplyOptionDefaults() {
  op_timeScale = 1;
  op_autoCardChoiceStartWave = 1;
  op_playerLevel = 1;
  for (const BoolOption& option : kBoolOptions) this->*option.field = option.fallback;
  SaveOptionData();
}

// Empties the store only. The fields in memory stay, so a later save writes them back. A write
// error is not caught here.
void Settings::DeleteOptionData() {
  store_.DeleteAll();
  store_.Flush();
}

}  // namespace cardfort
