#pragma once

#include <array>
#include <filesystem>
#include <string>

#include "battle/flow/battle_manager.h"
#include "core/battle_setup.h"

namespace cardfort {

// The designers' battle tables read from the data folder: the card-rank chances by band of cleared
// waves, and the equipment's flat power and hit points by level.
struct BattleTables {
  std::array<WaveCardPerData, 4> WCPer{};
  BattleSetupTables setup;
  std::string problem;  // empty when both files were read whole
};

// Reads BattleManager.json and equipPrm.json under `dataFolder`. A missing or broken file leaves its
// tables empty and says so in `problem`; the battle then draws no ranked cards and adds no equipment.
BattleTables LoadBattleTables(const std::filesystem::path& dataFolder);

}  // namespace cardfort
