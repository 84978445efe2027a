#pragma once

#include <string>

#include "engine/engine.h"
#include "engine/node.h"

namespace cardfort::widgets {

enum class Currency { Coin, Gem, Energy, MonsterPaper, EquipPaper, Exp };

// The picture that stands beside an amount. Drawn in code until its picture exists under art/icon.
engine::Node& AddCurrencyIcon(engine::Engine& engine, engine::Node& parent, Currency kind, float size,
                              std::string name = "Icon");

}  // namespace cardfort::widgets
