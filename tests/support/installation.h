#pragma once

#include <cstdint>
#include <string>

#include "app/game.h"
#include "support/temp_folder.h"

namespace cardfort {

// A game in a fresh folder with a seeded random and a fixed clock, as a new device starts it.
inline GameOptions Installation(const TempFolder& folder, const std::string& locale, std::uint64_t seed) {
  GameOptions options;
  options.dataDir = folder.path();
  options.assetRoot = CARDFORT_ASSET_ROOT;
  options.locale = locale;
  options.seed = seed;
  options.time = "2026-08-05T12:00:00Z";
  return options;
}

}  // namespace cardfort
