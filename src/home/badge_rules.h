#pragma once

#include <array>

#include "core/save_data.h"

namespace cardfort {

class GM;

// The red dots of the home screen, by where they sit.
struct Badge {
  enum : int {
    PresentButton = 0,  // with the count of presents
    QuestButton = 1,    // with the count of claimable quests
    DailyTab = 2,
    AchievementTab = 3,
    ShopTab = 4,
    ShopGachaPage = 5,
    FreeGacha = 6,
    ShopItemPage = 7,
    FreeCoins = 8,
    FreeGems = 9,
    HomeTab = 10,
    RankingButton = 11,
    RankingTab = 12,
    RankingClaim = 13,
    FreeLegendPiece = 14,
    NewsButton = 15,
    PeriodTab = 16,
    Count = 17
  };
};

struct BadgeState {
  std::array<bool, Badge::Count> lit{};
  int presentCount = 0;
  int questCount = 0;  // shown on the quest button
};

inline constexpr int64_t kSmallestRewardedKills = 5000;

// Last week's kill reward can be claimed.
bool LastWeekDefeatCheck(const SaveData& sd);

// The news badge: the content names a newer version than the one last opened.
bool VersionInfoCheck(const std::string& requestOpenVersionNum, const std::string& infoCheckVersion);

// Recomputes every badge. It removes expired presents and sets the achieved flags of the period
// quests on the way, as the checks do.
BadgeState ComputeBadges(GM& gm);

}  // namespace cardfort
