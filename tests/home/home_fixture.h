#pragma once

#include <string>

#include "core/gm_fixture.h"
#include "core/server_time.h"

namespace cardfort::testing {

// A game manager with a new record that may save, a clock the test moves, and the content that the
// home rules read (chapters, monsters, stages).
class HomeTest : public GMTest {
 protected:
  void SetUp() override {
    GMTest::SetUp();
    NewGame();
    gm->db.MD.resize(12);
    gm->db.subMD.resize(13);
    gm->db.stageData.resize(61);
  }

  // Sets the backend's clock and returns the same time.
  UtcTime At(const std::string& time) {
    backend.now = time;
    return *ParseServerTime(time);
  }
};

}  // namespace cardfort::testing
