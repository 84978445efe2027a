/*
 * Holds the shop's price and claim rules apart from the view, and reads the list of fixed stones
 * from JSON text.
 */
#include "collection/shop/shop_rules.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/log.h"

namespace cardfort::shop {
namespace {

struct PieceCost {
  int rarity, pieces;
};
constexpr PieceCost kPieceCosts[] = {{4, 4}, {5, 7}, {6, 8}};

}  // namespace

CoinOffer CoinOfferOf(int n) { return n >= 0 && n < kCoinOfferCount ? kCoinOffers[n] : CoinOffer{0, 0}; }

int RareStoneCost(int rarity) {
  for (PieceCost cost : kPieceCosts)
    if (cost.rarity == rarity) return cost.pieces;
  return kUnbuyable;
}

std::string FreeCounterText(int claims) {
  if (claims <= 0) return "Free";
  // The free claim is not part of the two: after 1 claim this reads 2/2, after 2 it reads 1/2, and
  // after 3 it reads 0/2.
  return fmt::format("      {}/2", kFreeClaims - claims);
}

FreeClaim NextFreeClaim(int claims) {
  if (claims <= 0) return FreeClaim::Free;
  return claims < kFreeClaims ? FreeClaim::Bonus : FreeClaim::Limit;
}

ShopConfig LoadShopConfig(const std::string& fileText) {
  ShopConfig config;
  try {
    // A missing key gives an empty list; malformed text or a wrong type throws, and the config
    // then stays empty after a warning.
    config.monStoneIdBOX = nlohmann::json::parse(fileText).value("monStoneIdBOX", std::vector<int>());
  } catch (const std::exception& e) {
    engine::LogWarning("[Shop] The shop data does not read: {}", e.what());
  }
  return config;
}

}  // namespace cardfort::shop
