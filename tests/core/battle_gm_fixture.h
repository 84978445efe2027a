#pragma once

#include <memory>

#include <gtest/gtest.h>

#include "core/battle_content.h"
#include "core/battle_setup.h"
#include "core/gm.h"
#include "core/gm_fixture.h"
#include "support/test_gm.h"

namespace cardfort::testing {

// A game manager with the test battle content, a new record that may save, player level 12 (every
// kind usable) and no stones unless a test equips them.
class BattleGMTest : public ::testing::Test {
 protected:
  void SetUp() override { Make(StoneDB{}); }
  void TearDown() override { gm.reset(); }

  // A second run on the same folder (as after a kill), loading what the first saved.
  bool Restart() {
    gm.reset();
    gm = std::make_unique<GM>(Config(), Content{TestDB(), StoneDB{}, {}, {}});
    gm->GMInit();
    gm->TitleInitFinish(InitStep::VersionChecked);
    return gm->DataLoad();
  }
  GMConfig Config() {
    GMConfig config;
    config.dataFolder = folder.path();
    config.EncryptionPassword = "test password";
    return config;
  }

  // Remakes the game manager with `stones` as the catalogue (Rod stones only).
  void Make(StoneDB stones) {
    gm.reset();
    Content content;
    content.db = TestDB();
    content.stoneDB = std::move(stones);
    gm = StartTestGM(folder.path(), std::move(content));
    gm->hooks.PF = &backend;
    gm->hooks.scenes = &scenes;
    StartNewGame(*gm);
    gm->SD.playerLevelSD = 12;
    gm->SD.subMonNumBOX_SD = {999, 999};
    gm->random.Seed(7);
  }
  // A catalogue whose Rod kinds are the given stones.
  void MakeWithRodStones(std::vector<StoneData> rod) {
    StoneDB stones;
    stones.stoneData_Rod = std::move(rod);
    Make(std::move(stones));
  }
  // Puts stone ids into the first slots of the preset in use.
  void Equip(std::vector<int> ids) {
    gm->EquipStonePresetInit();
    for (size_t i = 0; i < ids.size(); ++i) (*gm->equipStoneBOX)[i] = ids[i];
  }
  void SetUpBattle() { BattleStartInit(*gm, tables); }

  TempFolder folder;
  FakeBackend backend;
  FakeScenes scenes;
  BattleSetupTables tables{{0, 5, 10}, {0, 50, 100}};
  std::unique_ptr<GM> gm;
};

}  // namespace cardfort::testing
