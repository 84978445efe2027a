// A new player's first day, played by taps: the early stages must be won quickly, and levelling must
// be what carries the player on.
#include <gtest/gtest.h>

#include "playtest/bot/campaign.h"
#include "support/temp_folder.h"

namespace cardfort::bot {
namespace {

// Ten stages, their stars for the second group, and a few defeats.
constexpr int kBattlesOnTheDay = 24;

CampaignResult PlayFirstDay(std::uint64_t seed, bool upgrade, TempFolder& folder,
                            int battles = kBattlesOnTheDay) {
  GameOptions game;
  game.dataDir = folder.path();
  game.assetRoot = CARDFORT_ASSET_ROOT;
  game.seed = seed;
  game.locale = "en";
  CampaignOptions options;
  options.upgrade = upgrade;
  options.days = 1;
  options.lastStage = 10;
  options.battlesPerDay = battles;
  game.time = options.startTime;
  playtest::Driver driver(game);
  Player player(driver);
  CampaignResult result = Campaign(player, options).Run();
  driver.Finish();
  return result;
}

// Battles fought at a stage up to and including its first win.
int TriesToWin(const CampaignResult& result, int stage) {
  int tries = 0;
  for (const auto& b : result.battles) {
    if (b.stage != stage) continue;
    ++tries;
    if (b.won) return tries;
  }
  return 0;
}

TEST(FirstDay, AnUpgradingPlayerWinsTheFirstStagesQuicklyAndReachesStageTen) {
  TempFolder folder;
  CampaignResult result = PlayFirstDay(1, true, folder);
  for (int stage = 1; stage <= 5; ++stage) {
    int tries = TriesToWin(result, stage);
    EXPECT_GE(tries, 1) << "stage " << stage << " was never won";
    EXPECT_LE(tries, 2) << "stage " << stage;
  }
  EXPECT_GE(result.highestOnFirstDay, 10);
}

// The story's tutorial battle comes first on a new installation; it is one of the day's battles, not one
// on top of them.
TEST(FirstDay, TheStorysBattlesCountAmongTheDaysBattles) {
  TempFolder folder;
  constexpr int kFew = 3;
  CampaignResult result = PlayFirstDay(1, true, folder, kFew);
  EXPECT_EQ(result.battles.size(), static_cast<std::size_t>(kFew));
}

}  // namespace
}  // namespace cardfort::bot
