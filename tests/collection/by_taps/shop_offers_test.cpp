#include <gtest/gtest.h>

#include <fmt/format.h>

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "collection/by_taps/game_by_taps.h"
#include "core/gm.h"
#include "core/stone_id.h"
#include "playtest/driver.h"
#include "support/first_run.h"
#include "support/installation.h"
#include "support/temp_folder.h"

namespace cardfort::playtest {
namespace {

// The whole game by taps through the test driver, a player past the tutorials in the shop tab.
class ShopOffersByTaps : public GameByTaps {
 protected:
  ShopOffersByTaps() : GameByTaps("en", 5) {}

  // Closes what greets the player at home until its start button can be tapped. From the title the
  // game goes home by itself; from anywhere else the home is loaded.
  void ComeHome() {
    const auto scene = driver->Execute("look")["scene"];
    if (scene == "TitleScene") Run("until HomeScene 900");
    if (scene != "TitleScene" && scene != "HomeScene") Run("scene HomeScene");
    CloseWhatGreetsAtHome();
  }
  int Owned(int rarity) {
    int n = 0;
    sd().stoneInventory.ForEach([&](int id, int count) {
      if (stone_id::RarityOf(id) == rarity) n += count;
    });
    return n;
  }
};

// Every exchange of the shop, tapped once with exactly the gems and pieces that all of them cost: each
// pays its price and gives its goods, the last leaves nothing, and the game started anew on the same
// folder holds what was bought.
TEST_F(ShopOffersByTaps, EveryExchangePaysItsPriceAndGivesItsGoods) {
  TapThroughTheFirstRun(*driver);
  sd().finishChapter = static_cast<int>(gm().db.tutorialData.size()) - 1;
  sd().finishStage = 12;
  struct Coins {
    int gems;
    int64_t coins;
  };
  const Coins kCoinOffers[] = {{100, 300}, {300, 900}, {980, 3000}, {3000, 10000}, {5800, 20000}};
  struct Stone {
    int rarity, pieces;
  };
  const Stone kRandomStones[] = {{Rarity::Legend, 4}, {Rarity::Oparts, 7}, {Rarity::God, 8}};
  const int kFixedStones[] = {1419, 1420, 1421, 1422};
  constexpr int kFixedPieces = 4;
  int gems = 0, pieces = 0;
  for (const Coins& offer : kCoinOffers) gems += offer.gems;
  for (const Stone& offer : kRandomStones) pieces += offer.pieces;
  pieces += kFixedPieces * static_cast<int>(std::size(kFixedStones));
  ComeHome();
  sd().myJem = gems;  // after the day's login gifts
  sd().legendPiece = pieces;
  // What each rarity should hold at the end: one more of each random rarity and of each fixed stone's.
  std::map<int, int> expected;
  for (int r = Rarity::Legend; r <= Rarity::God; ++r) expected[r] = Owned(r);
  for (const Stone& offer : kRandomStones) ++expected[offer.rarity];
  for (int id : kFixedStones) ++expected[stone_id::RarityOf(id)];
  Run("tap Home_HomeCanvasChange:0");
  Run("wait 15");

  // A random stone of each high rarity for pieces, shown in the result window.
  for (const Stone& offer : kRandomStones) {
    SCOPED_TRACE(offer.rarity);
    const int before = Owned(offer.rarity), left = sd().legendPiece;
    Run(fmt::format("tap BuyButton_Rare:{}", offer.rarity));
    Run("wait 10");
    EXPECT_EQ(sd().legendPiece, left - offer.pieces);
    EXPECT_EQ(Owned(offer.rarity), before + 1);
    EXPECT_EQ(stone_id::RarityOf(gm().selectedStoneId), offer.rarity);
    Run("tap Close");
    Run("wait 10");
  }
  // The fixed stones, from their own window.
  Run("tap Button_LegendPieceMonOpen");
  Run("wait 15");
  for (int i = 0; i < static_cast<int>(std::size(kFixedStones)); ++i) {
    SCOPED_TRACE(kFixedStones[i]);
    const int left = sd().legendPiece;
    Run(fmt::format("tap BuyButton_Mon:{}", i + 1));
    Run("wait 10");
    EXPECT_EQ(sd().legendPiece, left - kFixedPieces);
    EXPECT_EQ(gm().GetStoneCount(kFixedStones[i]), 1);
    Run("tap Close");  // the result, back to the window
    Run("wait 10");
  }
  Run("tap Close");
  Run("wait 10");
  EXPECT_EQ(sd().legendPiece, 0);
  // With no pieces left, an exchange is refused and gives nothing.
  for (int r = Rarity::Legend; r <= Rarity::God; ++r) EXPECT_EQ(Owned(r), expected[r]) << r;
  Run("tap BuyButton_Rare:4");
  EXPECT_EQ(sd().legendPiece, 0);
  EXPECT_EQ(Owned(Rarity::Legend), expected[Rarity::Legend]);
  // Each exchange saved what it did: the game started anew on the same folder, with no quit, holds it.
  Run("kill");
  Run("wait 30");
  EXPECT_EQ(sd().legendPiece, 0);
  for (int id : kFixedStones) EXPECT_EQ(gm().GetStoneCount(id), 1) << id;
  for (int r = Rarity::Legend; r <= Rarity::God; ++r) EXPECT_EQ(Owned(r), expected[r]) << r;
  // Through the title, whose start-up lets the game save again.
  Run("until TapStartButton 900");
  Run("tap TapStartButton");
  ComeHome();
  sd().myJem = gems;
  Run("tap Home_HomeCanvasChange:0");
  Run("wait 15");

  // Gems for coins, at each of the five rates, down the shop page.
  Run("tap Button_ShopLabelChange:1");
  Run("wait 15");
  const int64_t coinsBefore = sd().myMoney_Long;
  int64_t bought = 0;
  for (int n = 0; n < static_cast<int>(std::size(kCoinOffers)); ++n) {
    SCOPED_TRACE(n);
    const int left = sd().myJem;
    Run(fmt::format("tap Button_BuyCoin:{}", n));
    bought += kCoinOffers[n].coins;
    EXPECT_EQ(sd().myJem, left - kCoinOffers[n].gems);
    EXPECT_EQ(sd().myMoney_Long, coinsBefore + bought);
  }
  EXPECT_EQ(sd().myJem, 0);
  Run("tap Button_BuyCoin:0");
  EXPECT_EQ(sd().myJem, 0) << "refused without the gems";
  EXPECT_EQ(sd().myMoney_Long, coinsBefore + bought);

  Run("kill");
  Run("wait 30");
  EXPECT_EQ(sd().myJem, 0);
  EXPECT_EQ(sd().myMoney_Long, coinsBefore + bought);
}

}  // namespace
}  // namespace cardfort::playtest
