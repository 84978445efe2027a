#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace cardfort::shop {

// The batch decomposition's option in the game manager's options.
inline constexpr int kBatchOption = 1;

// The gem-for-coin exchanges, by button.
struct CoinOffer {
  int gems;
  int64_t coins;
};
inline constexpr CoinOffer kCoinOffers[] = {
    {100, 300}, {300, 900}, {980, 3000}, {3000, 10000}, {5800, 20000}};
inline constexpr int kCoinOfferCount = 5;
// Any other button pays nothing and gets nothing.
CoinOffer CoinOfferOf(int n);

// Legend pieces for a random stone of a rarity (Legend 4, O-parts 7, God 8); any other rarity costs more
// than a player can have.
inline constexpr int kUnbuyable = 99999999;
int RareStoneCost(int rarity);
inline constexpr int kFixedStoneCost = 4;

// The free items: one free claim, then two more through the bonus-reward request, per day or week.
inline constexpr int kFreeClaims = 3;
inline constexpr int64_t kFreeCoins = 100;
inline constexpr int kFreeGems = 50;
inline constexpr int kFreePieces = 1;
// What a free item's counter reads after u claims: "Free", then the bonus claims left.
std::string FreeCounterText(int claims);
// What the next press does after u claims.
enum class FreeClaim { Free, Bonus, Limit };
FreeClaim NextFreeClaim(int claims);

// The shop's designers' values (data/ShopManager.json): the fixed stones of the piece exchange; entry 0
// is never offered.
struct ShopConfig {
  std::vector<int> monStoneIdBOX;
};
ShopConfig LoadShopConfig(const std::string& fileText);

}  // namespace cardfort::shop
