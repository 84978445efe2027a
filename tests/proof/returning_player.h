#pragma once

#include <gtest/gtest.h>

#include <string>

#include "playtest/driver.h"
#include "support/installation.h"

namespace cardfort::monkey {

// A player with a record taps the title and waits for the home.
inline void TapOnToTheHome(playtest::Driver& driver) {
  ASSERT_TRUE(driver.Execute("until TapStartButton 900").value("ok", false));
  driver.Execute("tap TapStartButton");
  ASSERT_TRUE(driver.Execute("until HomeScene 1800").value("ok", false));
}

// Whether a tap would reach the control of that name now.
inline bool Reachable(playtest::Driver& driver, const std::string& name) {
  return driver.Execute("until " + name + " 0").value("ok", false);
}

// From wherever the home's arrival stands to its battle button, closing what it opened on the way.
inline void ReachHomeButton(playtest::Driver& driver) {
  const char* const kOnward[] = {"Close", "OK", "skipChapterOpen", "skipChapterButton"};
  for (int i = 0; i < 300; ++i) {
    if (Reachable(driver, "Button_BattleStart")) return;
    bool tapped = false;
    for (const char* name : kOnward)
      if (!tapped && Reachable(driver, name))
        tapped = driver.Execute(std::string("tap ") + name).value("ok", false);
    if (!tapped) driver.Execute("wait 10");
  }
  FAIL() << "the home's battle button never came";
}

}  // namespace cardfort::monkey
