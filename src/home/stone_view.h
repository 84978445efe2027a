#pragma once

#include <string>

#include "engine/engine.h"
#include "engine/node.h"
#include "widgets/stone_tile.h"

namespace cardfort {

class GM;

// A stone of a rarity, whatever its part (a reward that is drawn when it is paid).
engine::Node& AddStoneBadge(engine::Engine& engine, engine::Node& parent, int rarity, float size);

// A stone with its rarity, its part and its lock, for the result windows; taps pass through it.
widgets::StoneTile& AddStoneTile(engine::Engine& engine, engine::Node& parent, const GM& gm, int stoneId,
                                 float size);

}  // namespace cardfort
