// Repairs a record read from a file before anything indexes it: short arrays grow to their sizes
// and stored numbers that index the content are brought into what the content allows. Nothing valid
// is dropped; an array that an older version kept shorter is left to the migration, which knows how
// to grow it, and whatever the migration leaves short is grown once it has run.

#include <algorithm>
#include <map>
#include <set>
#include <type_traits>

#include "core/gm.h"
#include "engine/log.h"

namespace cardfort {
namespace {

template <typename T>
struct IsVector : std::false_type {};
template <typename T>
struct IsVector<std::vector<T>> : std::true_type {};

// The arrays whose growth the migration or the preset repair owns.
const std::set<std::string> kGrownElsewhere = {
    "quest_D_CheckBool",  "quest_D_GetBool",    "dailySuuBOX",
    "quest_W_CheckBool",  "quest_W_GetBool",    "quest_W_IntBOX",
    "quest_M_CheckBool",  "quest_M_GetBool",    "quest_M_IntBOX",
    "equipStoneBOX_SD",   "equipStoneBOX_2_SD", "equipStoneBOX_3_SD",
    "equipStoneBOX_4_SD", "equipStoneBOX_5_SD", "equipStoneBOX_6_SD",
    "equipStoneBOX_7_SD", "equipStoneBOX_8_SD", "equipStonePresetNameBOX_SD"};

struct SizeCollector {
  std::map<std::string, std::size_t> sizes;
  template <typename T>
  void operator()(const char* name, const T& field) {
    if constexpr (IsVector<T>::value) sizes[name] = field.size();
  }
};

struct Grower {
  const std::map<std::string, std::size_t>& sizes;
  bool leaveToMigration;
  template <typename T>
  void operator()(const char* name, T& field) {
    if constexpr (IsVector<T>::value) {
      if (leaveToMigration && kGrownElsewhere.contains(name)) return;
      std::size_t size = sizes.at(name);
      if (field.size() < size) {
        engine::LogWarning("[Load] {} had {} entries; grown to {}", name, field.size(), size);
        field.resize(size);
      }
    }
  }
};

void ClampAll(std::vector<int>& values, int low, int high) {
  for (int& value : values) value = std::clamp(value, low, high);
}

int ClampLogged(const char* name, int value, int low, int high) {
  int clamped = std::clamp(value, low, high);
  if (clamped != value) engine::LogWarning("[Load] {} {} brought to {}", name, value, clamped);
  return clamped;
}

const std::map<std::string, std::size_t>& FreshSizes() {
  static const std::map<std::string, std::size_t> sizes = [] {
    SizeCollector collector;
    const SaveData fresh;
    VisitSaveFields(collector, fresh);
    return collector.sizes;
  }();
  return sizes;
}

}  // namespace

void GM::GrowArraysLeftShort() {
  Grower grower{FreshSizes(), false};
  VisitSaveFields(grower, SD);
}

void GM::RepairLoadedRecord() {
  Grower grower{FreshSizes(), true};
  VisitSaveFields(grower, SD);

  // Levels and formations of the kinds the content knows.
  for (std::size_t kind = 0; kind < db.MD.size() && kind < SD.monLevelBOX_SD.size(); ++kind) {
    int maxLevel = std::max<int>(1, static_cast<int>(db.MD[kind].requiredExp.size()));
    SD.monLevelBOX_SD[kind] = ClampLogged("monLevelBOX_SD", SD.monLevelBOX_SD[kind], 0, maxLevel);
    SD.monFormationBOX_SD[kind] = ClampLogged("monFormationBOX_SD", SD.monFormationBOX_SD[kind], 0, 2);
  }
  for (std::size_t kind = 0; kind < db.subMD.size() && kind < SD.subMonLevelBOX_SD.size(); ++kind) {
    int maxLevel = std::max<int>(1, static_cast<int>(db.subMD[kind].requiredExp.size()));
    SD.subMonLevelBOX_SD[kind] = ClampLogged("subMonLevelBOX_SD", SD.subMonLevelBOX_SD[kind], 0, maxLevel);
  }
  for (int& slot : SD.subMonNumBOX_SD) {
    bool known = slot >= 0 && (db.subMD.empty() ? slot < SaveSizes::kSubMonsterLevels
                                                : slot < static_cast<int>(db.subMD.size()));
    if (slot != kNoSubMonster && !known) {
      engine::LogWarning("[Load] party slot {} emptied", slot);
      slot = kNoSubMonster;
    }
  }
  ClampAll(SD.equipLevelBOX_SD, 0, INT32_MAX);
  ClampAll(SD.iconNumBOX_SD, 0, INT32_MAX);
  ClampAll(SD.finishStageStarBOX, 0, 3);
  ClampAll(SD.quest_all_GetInt, 0, INT32_MAX);
  // The energy maximum, 2 × level + 30, must stay a 32-bit amount.
  constexpr int kHighestPlayerLevel = (INT32_MAX - 30) / 2;
  SD.playerLevelSD = ClampLogged("playerLevelSD", SD.playerLevelSD, 1, kHighestPlayerLevel);
  SD.weekDay = ClampLogged("weekDay", SD.weekDay, 0, 6);
  SD.weekNum = ClampLogged("weekNum", SD.weekNum, 0, 11);
  SD.loginStamp = ClampLogged("loginStamp", SD.loginStamp, 0, 7);
  SD.rewardCharge = ClampLogged("rewardCharge", SD.rewardCharge, 0, 4);
  SD.finishChapter =
      ClampLogged("finishChapter", SD.finishChapter, 0,
                  db.tutorialData.empty() ? INT32_MAX : static_cast<int>(db.tutorialData.size()) - 1);
  SD.finishStage = ClampLogged("finishStage", SD.finishStage, 0,
                               db.stageData.empty() ? INT32_MAX : static_cast<int>(db.stageData.size()) - 1);

  // Stones, once a catalogue exists to judge them by.
  bool catalogue =
      std::any_of(stoneDB.box.begin(), stoneDB.box.end(), [](const auto& part) { return !part.empty(); });
  if (catalogue) {
    for (int preset = 1; preset <= SaveSizes::kPresets; ++preset) {
      for (int& slot : *SD.PresetArray(preset)) {
        if (slot != kNoStone && !StoneExists(slot)) {
          engine::LogWarning("[Load] unknown stone {} taken out of preset {}", slot, preset);
          slot = kNoStone;
        }
      }
    }
    for (int id : SD.stoneInventory.Keys()) {
      if (!StoneExists(id)) {
        engine::LogWarning("[Load] unknown stone {} ({} copies) dropped", id, SD.stoneInventory.get(id, 0));
        SD.stoneInventory.erase(id);
      }
    }
    for (int key : SD.stoneLockInventory.Keys()) {
      int part = key / 1000, kind = key % 1000;
      if (key < 0 || part >= Part::Count || kind >= static_cast<int>(stoneDB.box[part].size())) {
        SD.stoneLockInventory.erase(key);
      }
    }
  }
  SD.stoneInventory.ForEach([](int, int& count) { count = std::max(count, 0); });

  // Dates: a last day that names no real day counts from the day it is next seen.
  for (int& lastDay : SD.presentDeleteTime) {
    if (lastDay != 0 && !IntYyyyMmDdToDate(lastDay).ok()) lastDay = 0;
  }
  PresentListNormalize();
  if (!SD.saveDate.empty() && !ParseStoredTime(SD.saveDate + "T00:00:00Z")) SD.saveDate.clear();
}

}  // namespace cardfort
