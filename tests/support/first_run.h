#pragma once

#include <gtest/gtest.h>

#include <string>

#include "playtest/driver.h"

namespace cardfort {

// A new player taps through the title's first-run windows (language, terms and a name) and waits while
// the title hands the game on to its next scene.
inline void TapThroughTheFirstRun(playtest::Driver& driver) {
  for (const std::string line :
       {"wait 30", "tap TapStartButton", "wait 20", "tap LanguageWindowOK", "wait 20", "tap TermWindowOK",
        "wait 20", "tap firstInputField", "type Mirel", "tap NameOK"}) {
    auto answer = driver.Execute(line);
    if (!answer["ok"]) ADD_FAILURE() << line << ": " << answer.dump();
  }
  for (int wait = 0; wait < 40 && driver.Execute("look")["scene"] == "TitleScene"; ++wait)
    driver.Execute("wait 15");
}

}  // namespace cardfort
