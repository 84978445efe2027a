#pragma once

#include <string>

#include "widgets/stone_detail.h"
#include "widgets/stone_tile.h"

namespace cardfort {

class GM;

// A stone's tile as the game manager knows it; 9999 gives an empty slot.
widgets::StoneTileLook StoneLookOf(const GM& gm, int stoneId, bool showLock = true);
// The same with the owned count, or "NEW" when the mark is set.
widgets::StoneTileLook StoneLookWithCount(const GM& gm, int stoneId, int count, bool isNew);
widgets::StoneDetailLook StoneDetailOf(const GM& gm, int stoneId);

}  // namespace cardfort
