#pragma once

#include <string>
#include <vector>

#include "core/save_data.h"

namespace cardfort::monkey {

// Every balance of the record that has fallen below zero, as "field = value".
std::vector<std::string> NegativeBalances(const SaveData& record);

// What the player had in `before` and no longer has in `after`, as "field: before → after": the
// chapter, the stage, the clears, the levels of the player, monsters, sub-monsters and equipment, the
// sub-monsters won, the stones ever owned and the kill count. Stones in the inventory may be spent
// only when `stonesSpent` (a merge, a break-down or a craft was asked for).
std::vector<std::string> LostProgress(const SaveData& before, const SaveData& after, bool stonesSpent);

// Stones held, all kinds together.
long long StonesHeld(const SaveData& record);

}  // namespace cardfort::monkey
