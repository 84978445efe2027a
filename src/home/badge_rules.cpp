/*
 * Works out which dots the home screen lights and the counts shown with them. ComputeBadges starts
 * from an empty state on each call and only switches marks on, so a dot goes out by not being lit
 * again. The two small checks supply the conditions for the ranking and news dots; the rest comes
 * from the save record and the quest rules.
 */
#include "home/badge_rules.h"

#include "core/counters.h"
#include "core/gm.h"
#include "core/version_number.h"
#include "home/quest_rules.h"

namespace cardfort {

bool LastWeekDefeatCheck(const SaveData& sd) {
  // WeekInit in the calendar rules clears this flag and moves the finished week's kills into
  // weekKillEnemyBefore_Long, which opens the claim again.
  return !sd.Week_GetBool[WeekFlag::LastWeekKillReward] &&
         sd.weekKillEnemyBefore_Long >= kSmallestRewardedKills;
}

bool VersionInfoCheck(const std::string& requestOpenVersionNum, const std::string& infoCheckVersion) {
  auto wanted = VersionNumber::Parse(requestOpenVersionNum);
  // The two failures differ on purpose of the result: a wanted version that does not parse lights
  // nothing, while a seen version that does not parse counts as not yet opened.
  if (!wanted) return false;
  auto seen = VersionNumber::Parse(infoCheckVersion);
  if (!seen) return true;
  return *seen < *wanted;
}

BadgeState ComputeBadges(GM& gm) {
  SaveData& sd = gm.SD;
  BadgeState state;
  auto light = [&state](std::initializer_list<int> marks) {
    for (int mark : marks) state.lit[mark] = true;
  };

  // Runs before the count, so expired presents neither light the button nor add to its number.
  gm.PresentDeleteCheck();
  if (!sd.presentItemID.empty()) {
    state.presentCount = static_cast<int>(sd.presentItemID.size());
    light({Badge::PresentButton, Badge::HomeTab});
  }

  int achievements = ReturnReceivableAchievements(gm);
  if (achievements > 0) light({Badge::AchievementTab});
  int daily = ReturnReceivableQuest_Day(sd);
  if (daily > 0) light({Badge::DailyTab});
  int quests = achievements + daily;

  // These set the achieved flags and therefore come before the receivable quests are counted.
  QuestCheck_Week(sd);
  QuestCheck_Month(sd);
  int period = ReturnReceivableQuest_Week(sd) + ReturnReceivableQuest_Month(sd);
  if (quests > 0) {
    state.questCount = quests;
    light({Badge::QuestButton, Badge::HomeTab});
  }
  if (period > 0) {
    // Replaces the count set just above with the full sum: 2 daily and 1 weekly quest first give
    // 2, then 3. Without period quests the first number stands.
    state.questCount = period + quests;
    light({Badge::QuestButton, Badge::PeriodTab, Badge::HomeTab});
  }

  // A counter of 0 means the free offer is still unused. DayInit clears the daily counters and
  // WeekInit the weekly ones, which brings these dots back.
  if (sd.dailySuuBOX[DailyCount::FreeGacha] == 0)
    light({Badge::ShopTab, Badge::ShopGachaPage, Badge::FreeGacha});
  if (sd.weekSuuBOX[WeekCount::FreeLegendPiece] == 0)
    light({Badge::ShopTab, Badge::ShopGachaPage, Badge::FreeLegendPiece});
  if (sd.dailySuuBOX[DailyCount::FreeCoins] == 0)
    light({Badge::ShopTab, Badge::ShopItemPage, Badge::FreeCoins});
  if (sd.dailySuuBOX[DailyCount::FreeGems] == 0)
    light({Badge::ShopTab, Badge::ShopItemPage, Badge::FreeGems});
  if (LastWeekDefeatCheck(sd))
    light({Badge::HomeTab, Badge::RankingButton, Badge::RankingTab, Badge::RankingClaim});
  if (VersionInfoCheck(gm.db.requestOpenVersionNum, sd.infoCheckVersion)) light({Badge::NewsButton});
  return state;
}

}  // namespace cardfort
