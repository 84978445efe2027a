#pragma once

#include <cstdint>
#include <string>

#include <gtest/gtest.h>

#include "playtest/driver.h"
#include "support/temp_folder.h"

namespace cardfort::monkey {

// A game in a fresh folder with a seeded random and a fixed clock.
inline GameOptions Installation(const TempFolder& folder, const std::string& locale, std::uint64_t seed) {
  GameOptions options;
  options.dataDir = folder.path();
  options.assetRoot = CARDFORT_ASSET_ROOT;
  options.locale = locale;
  options.seed = seed;
  options.time = "2026-08-05T12:00:00Z";
  return options;
}

// A player with a record taps the title and waits for the home.
inline void TapOnToTheHome(playtest::Driver& driver) {
  ASSERT_TRUE(driver.Execute("until TapStartButton 900").value("ok", false));
  driver.Execute("tap TapStartButton");
  ASSERT_TRUE(driver.Execute("until HomeScene 1800").value("ok", false));
}

}  // namespace cardfort::monkey
