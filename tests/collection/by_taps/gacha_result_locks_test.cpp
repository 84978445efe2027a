#include <gtest/gtest.h>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <cctype>
#include <memory>
#include <string>
#include <vector>

#include "collection/by_taps/game_by_taps.h"
#include "collection/gacha/gacha_manager.h"
#include "core/gm.h"
#include "core/stone_id.h"
#include "playtest/driver.h"
#include "support/first_run.h"
#include "support/installation.h"
#include "support/temp_folder.h"

namespace cardfort::playtest {
namespace {

// The whole game by taps through the test driver, a player past the tutorials with gems for the gacha.
class GachaResultLocksByTaps : public GameByTaps {
 protected:
  GachaResultLocksByTaps() : GameByTaps("ja", 11) {}

  void ComeHome() {
    Run("scene HomeScene");
    CloseWhatGreetsAtHome();
  }
  // Pays a draw on the gacha tab, skips its reveal and waits for its results' pull-again button.
  void Draw(const std::string& button) {
    Run("tap " + button);
    Run("wait 10");
    Run("tap G_PullYesButton");
    Run("until G_StartButton 120");
    Run("tap G_StartButton");
    Run("until G_SkipButton 120");
    Run("tap G_SkipButton");
    Run("until " + button + " 600");
  }
  const GachaResults& Results() { return GachaManager::ins->results; }
  // The result tiles on screen, with the stone each shows.
  std::vector<GachaResultItem*> ShownTiles() {
    std::vector<GachaResultItem*> tiles;
    for (engine::Node* node : driver->game().Engine().DrawOrder())
      if (auto* tile = dynamic_cast<GachaResultItem*>(node); tile != nullptr && tile->ActiveInHierarchy())
        tiles.push_back(tile);
    return tiles;
  }
  // Every tile on screen shows the lock of its own stone's kind, as the game manager holds it; answers
  // how many tiles of `id`'s kind there were.
  int ExpectEveryTileShowsItsLock(int id) {
    int ofKind = 0;
    for (GachaResultItem* tile : ShownTiles()) {
      const int shown = Results().stone_IdBOX[tile->resultIndex];
      EXPECT_EQ(tile->stoneId, shown) << tile->Name();
      EXPECT_EQ(tile->Look().locked, gm().IsStoneLocked(shown)) << tile->Name();
      if (stone_id::LockKey(shown) == stone_id::LockKey(id)) ++ofKind;
    }
    return ofKind;
  }
  // Whether the gacha's stone detail on screen shows its stone locked.
  bool DetailShowsLocked() {
    for (engine::Node* node : driver->game().Engine().DrawOrder()) {
      auto* detail = dynamic_cast<widgets::StoneDetail*>(node);
      if (detail == nullptr) continue;
      for (engine::Node* up = detail->Parent(); up != nullptr; up = up->Parent())
        if (up == GachaManager::ins) return detail->Look().tile.locked;
    }
    ADD_FAILURE() << "no stone detail on screen";
    return false;
  }
  // On a shown tile the padlock's target and the count beside it lie apart, both can be tapped, and a
  // tap on the count's very left edge opens the stone's detail and leaves its lock alone.
  void ExpectTheCountOpensTheDetail(int pull) {
    const nlohmann::json look = driver->Execute("look");
    const auto rectOf = [&](const std::string& name) {
      for (const auto& button : look["buttons"])
        if (button["name"] == name) return button["rect"].get<std::vector<float>>();
      ADD_FAILURE() << name << " cannot be tapped";
      return std::vector<float>{0, 0, 0, 0};
    };
    const std::vector<float> tile = rectOf(fmt::format("G_StoneDetailOpenButton:{}", pull));
    const std::vector<float> padlock = rectOf(fmt::format("Button_LockToggle:{}", pull));
    EXPECT_GE(padlock[2], 44);
    EXPECT_GE(padlock[3], 44);
    std::vector<float> count;
    for (const auto& text : look["texts"]) {
      const auto at = text["rect"].get<std::vector<float>>();
      const bool inLowerHalf = at[0] >= tile[0] - 1 && at[0] + at[2] <= tile[0] + tile[2] + 1 &&
                               at[1] > tile[1] + tile[3] / 2 && at[1] < tile[1] + tile[3];
      const std::string shown = text["text"];
      if (inLowerHalf && (shown == "NEW" || std::isdigit(static_cast<unsigned char>(shown[0])) != 0))
        count = at;
    }
    ASSERT_EQ(count.size(), 4u) << "the count of tile " << pull;
    EXPECT_GE(count[0], padlock[0] + padlock[2]) << "the padlock's target covers the count";
    const int id = Results().stone_IdBOX[pull];
    const bool locked = gm().IsStoneLocked(id);
    Run(fmt::format("tap {} {}", count[0] + 1, count[1] + count[3] / 2));
    Run("wait 10");
    EXPECT_EQ(gm().IsStoneLocked(id), locked);
    EXPECT_EQ(DetailShowsLocked(), locked) << "the detail of the stone tapped";
    EXPECT_EQ(gm().selectedStoneId, id);
    Run("tap Close");
    Run("wait 10");
  }
  // The first pull at or after `from` whose kind is not locked yet and stands in the draw at least
  // `tiles` times.
  int FirstUnlockedPull(int from, int tiles = 1) {
    for (int i = from; i < Results().count; ++i) {
      const int key = stone_id::LockKey(Results().stone_IdBOX[i]);
      int ofKind = 0;
      for (int j = 0; j < Results().count; ++j) ofKind += stone_id::LockKey(Results().stone_IdBOX[j]) == key;
      if (!gm().IsStoneLocked(Results().stone_IdBOX[i]) && ofKind >= tiles) return i;
    }
    return -1;
  }
};

// The padlock of each result tile locks and unlocks the very stone it shows, in the ten's fixed layout and
// down the long list of a hundred: every tile of that part and kind follows, the stone's detail agrees,
// and the locks come back with the record when the game is started anew.
TEST_F(GachaResultLocksByTaps, EachTilesPadlockTogglesItsStonesKindInBothLayoutsAndIsKept) {
  TapThroughTheFirstRun(*driver);
  gm().SD.finishChapter = static_cast<int>(gm().db.tutorialData.size()) - 1;
  gm().SD.finishStage = 12;
  gm().SD.myJem = 40'000;
  ComeHome();
  Run("tap Home_HomeCanvasChange:0");
  Run("wait 15");

  Draw("G_TenPullButton");
  ASSERT_EQ(Results().count, 10);
  ASSERT_EQ(ShownTiles().size(), 10u) << "the ten's fixed tiles";
  const int tenth = 9, ten = Results().stone_IdBOX[tenth];
  ASSERT_FALSE(gm().IsStoneLocked(ten));
  ExpectTheCountOpensTheDetail(tenth);
  Run(fmt::format("tap Button_LockToggle:{}", tenth));
  EXPECT_TRUE(gm().IsStoneLocked(ten));
  EXPECT_EQ(gm().selectedStoneId, ten);
  EXPECT_GE(ExpectEveryTileShowsItsLock(ten), 1);
  // The padlock is the tile's corner only: the tile itself still opens the detail, which agrees.
  Run(fmt::format("tap G_StoneDetailOpenButton:{}", tenth));
  Run("wait 10");
  EXPECT_TRUE(DetailShowsLocked());
  Run("tap Button_StoneLockToggle");
  EXPECT_FALSE(DetailShowsLocked());
  EXPECT_FALSE(gm().IsStoneLocked(ten)) << "the detail's button unlocks it again";
  Run("tap Close");
  Run("wait 10");
  ExpectEveryTileShowsItsLock(ten);
  Run(fmt::format("tap Button_LockToggle:{}", tenth));
  Run(fmt::format("tap Button_LockToggle:{}", tenth));
  EXPECT_FALSE(gm().IsStoneLocked(ten)) << "a second tap unlocks";
  Run(fmt::format("tap Button_LockToggle:{}", tenth));
  ASSERT_TRUE(gm().IsStoneLocked(ten));
  ExpectEveryTileShowsItsLock(ten);

  // A hundred: far down the list, out of view until the driver scrolls to it.
  Run("tap G_CloseButton");
  Run("wait 10");
  Draw("G_HundredPullButton");
  ASSERT_EQ(Results().count, 100);
  ASSERT_EQ(ShownTiles().size(), 100u) << "the long list's pooled tiles";
  ExpectEveryTileShowsItsLock(ten);  // a kind locked before shows locked from the start
  // A kind that stands on several tiles, the one tapped far down the list: all of them follow.
  const int far = FirstUnlockedPull(60, 2);
  ASSERT_GE(far, 0);
  const int hundred = Results().stone_IdBOX[far];
  Run(fmt::format("tap Button_LockToggle:{}", far));
  EXPECT_TRUE(gm().IsStoneLocked(hundred));
  EXPECT_TRUE(gm().IsStoneLocked(ten)) << "another kind's lock stays";
  EXPECT_GE(ExpectEveryTileShowsItsLock(hundred), 2);
  // Locking and unlocking again near the top.
  const int near = FirstUnlockedPull(0);
  ASSERT_GE(near, 0);
  const int other = Results().stone_IdBOX[near];
  Run(fmt::format("tap Button_LockToggle:{}", near));
  Run(fmt::format("tap Button_LockToggle:{}", near));
  EXPECT_FALSE(gm().IsStoneLocked(other));
  ExpectEveryTileShowsItsLock(other);

  // The game quits as a player quits it and starts again on the same folder.
  Run("restart");
  ComeHome();
  EXPECT_TRUE(gm().IsStoneLocked(ten));
  EXPECT_TRUE(gm().IsStoneLocked(hundred));
  EXPECT_FALSE(gm().IsStoneLocked(other));
  // A lock covers every rarity of its part and kind, and nothing else.
  const int kind = stone_id::LockKey(ten);
  int locked = 0;
  gm().SD.stoneLockInventory.ForEach([&](int key, bool on) {
    if (!on) return;
    ++locked;
    EXPECT_TRUE(key == kind || key == stone_id::LockKey(hundred)) << key;
  });
  EXPECT_EQ(locked, stone_id::LockKey(ten) == stone_id::LockKey(hundred) ? 1 : 2);
}

}  // namespace
}  // namespace cardfort::playtest
