#pragma once

namespace cardfort {

// Indices of SaveData::dailySuuBOX: what the player has taken today.
struct DailyCount {
  enum : int {
    FreeGacha = 0,
    FreeCoins = 1,
    FreeGems = 2,
    Sweeps = 3,
    DoubledBattleRewards = 4,
    PaperStagePlays = 5,
    MoneyStagePlays = 6
  };
};

// Indices of SaveData::weekSuuBOX and Week_GetBool.
struct WeekCount {
  enum : int { FreeLegendPiece = 0 };
};
struct WeekFlag {
  enum : int { LastWeekKillReward = 0 };
};

// Indices of SaveData::quest_W_IntBOX, the weekly counters.
struct WeeklyCounter {
  enum : int { Logins = 0, NormalClears = 1, EventClears = 2, AllClears = 3, Merges = 4, DailyClaims = 5 };
};

// Indices of SaveData::quest_M_IntBOX, the monthly counters.
struct MonthlyCounter {
  enum : int { Logins = 0, AllClears = 1, Merges = 2, DailyClaims = 3, WeeklyClaims = 4 };
};

// Indices of SaveData::iconNumBOX_SD, the player's icon.
struct IconPart {
  enum : int { Colour = 0, Picture = 1 };
};

// Indices of SaveData::onceBOX and onceItemBOX.
struct OnceFlag {
  enum : int {
    GiftChapter10 = 0,
    GiftChapter11 = 1,
    GiftChapter12 = 2,
    GiftChapter13 = 3,
    GiftChapter18 = 4,
    StorePageFromReview = 5
  };
};

}  // namespace cardfort
