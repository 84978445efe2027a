#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

#include "core/gm.h"
#include "playtest/driver.h"
#include "support/installation.h"
#include "support/temp_folder.h"

namespace cardfort::playtest {

// The whole game on a fresh folder of its own, played through the test driver by taps.
class GameByTaps : public ::testing::Test {
 protected:
  GameByTaps(const std::string& locale, std::uint64_t seed)
      : driver(std::make_unique<Driver>(Installation(folder, locale, seed))) {}

  // Runs one driver command; a refused one fails the test and answers false.
  bool Run(const std::string& line) {
    auto answer = driver->Execute(line);
    if (!answer["ok"]) ADD_FAILURE() << line << ": " << answer.dump();
    return answer["ok"];
  }
  GM& gm() { return *GM::ins; }
  SaveData& sd() { return GM::ins->SD; }
  // Closes what greets the player at home until its start button can be tapped.
  void CloseWhatGreetsAtHome() {
    bool home = false;
    for (int tries = 0; tries < 20 && !home; ++tries) {
      home = driver->Execute("until Button_BattleStart 150")["ok"];
      if (!home) driver->Execute("tap Close");
    }
    ASSERT_TRUE(home) << "at home";
  }

  TempFolder folder;
  std::unique_ptr<Driver> driver;
};

}  // namespace cardfort::playtest
