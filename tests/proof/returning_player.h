#pragma once

#include <gtest/gtest.h>

#include "playtest/driver.h"
#include "support/installation.h"

namespace cardfort::monkey {

// A player with a record taps the title and waits for the home.
inline void TapOnToTheHome(playtest::Driver& driver) {
  ASSERT_TRUE(driver.Execute("until TapStartButton 900").value("ok", false));
  driver.Execute("tap TapStartButton");
  ASSERT_TRUE(driver.Execute("until HomeScene 1800").value("ok", false));
}

}  // namespace cardfort::monkey
