#pragma once

#include <string>

#include "engine/engine.h"
#include "engine/node.h"

namespace cardfort {

class GM;

// A stone's rarity as a gem of its colour with its letter (N, G, R, E, L, O, ✦), so that it reads
// without its colour. Used by the home's results and lists.
engine::Node& AddStoneBadge(engine::Engine& engine, engine::Node& parent, int rarity, float size);

// A stone with its rarity, its part and its lock mark, for the result windows.
engine::Node& AddStoneTile(engine::Engine& engine, engine::Node& parent, const GM& gm, int stoneId,
                           float size);

}  // namespace cardfort
