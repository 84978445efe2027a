/*
 * Works out quest and achievement progress from the save record and pays the rewards. Weekly and
 * monthly quests share the same templates, which compare period counters with fixed tables and set
 * achieved flags; a claim then needs the achieved flag set and the taken flag clear. Claims feed
 * upward: a daily claim raises a weekly and a monthly counter, and a weekly claim raises a monthly
 * one. Achievements keep no flags, only the number of steps already taken, and their values are
 * worked out afresh from the record on each call.
 */
#include "home/quest_rules.h"

#include <algorithm>

#include "core/counters.h"
#include "core/gm.h"

namespace cardfort {
namespace {

// Gives a quest's progress, or 0 for a number outside the table. A counting quest has no counter
// of its own: it counts the set flags among the first N, its own included once it is achieved, so
// `achieved` must hold at least N entries.
template <std::size_t N>
int NowValue(const std::array<PeriodQuest, N>& quests, const std::vector<int>& counters,
             const std::vector<bool>& achieved, int num) {
  if (num < 0 || num >= static_cast<int>(N)) return 0;
  int counter = quests[num].counter;
  if (counter == kAchievedInPeriod) {
    return static_cast<int>(std::count(achieved.begin(), achieved.begin() + N, true));
  }
  return counters[counter];
}

// An unknown number gives 0, the same answer as NowValue, so neither reads past the table.
template <std::size_t N>
int Require(const std::array<PeriodQuest, N>& quests, int num) {
  return num >= 0 && num < static_cast<int>(N) ? quests[num].requirement : 0;
}

// In quest order, so that the counting quests see the flags set earlier in the same pass.
template <std::size_t N>
void Check(const std::array<PeriodQuest, N>& quests, const std::vector<int>& counters,
           std::vector<bool>& achieved) {
  // With all eight counter quests of the week done, quest 8 counts 8 of the 5 it needs and is set;
  // quest 9 then counts 9 and is set in the same pass. A flag is only ever set here, so an
  // achieved quest stays achieved if its counter later drops.
  for (int i = 0; i < static_cast<int>(N); ++i) {
    if (NowValue(quests, counters, achieved, i) >= quests[i].requirement) achieved[i] = true;
  }
}

// Both flag lists must hold at least `count` entries; each quest adds 1 only when it is achieved
// and not yet taken.
int Receivable(const std::vector<bool>& achieved, const std::vector<bool>& taken, int count) {
  int n = 0;
  for (int i = 0; i < count; ++i) n += achieved[i] && !taken[i];
  return n;
}

// Each player level makes one more monster count, up to the size of the monster table, so the sums
// below never index past that table.
int UsableMonsters(const GM& gm) {
  return std::clamp(gm.SD.playerLevelSD, 0, static_cast<int>(gm.db.MD.size()));
}

// A kind beyond the end of the saved flags counts as not owned.
bool OwnedSubMonster(const GM& gm, int kind) {
  return kind < static_cast<int>(gm.SD.subMonBoolBOX_SD.size()) && gm.SD.subMonBoolBOX_SD[kind];
}

// The shorter of the table and the saved levels, so that an index below it is valid in both.
int SubMonsterKinds(const GM& gm) {
  return std::min(static_cast<int>(gm.db.subMD.size()), static_cast<int>(gm.SD.subMonLevelBOX_SD.size()));
}

}  // namespace

int ReturnWeekQuestCount() { return static_cast<int>(kWeeklyQuests.size()); }
int ReturnRequire_Week(int num) { return Require(kWeeklyQuests, num); }
int ReturnNowValue_Week(const SaveData& sd, int num) {
  return NowValue(kWeeklyQuests, sd.quest_W_IntBOX, sd.quest_W_CheckBool, num);
}
int ReturnFinQuest_Week(const SaveData& sd) {
  return static_cast<int>(
      std::count(sd.quest_W_CheckBool.begin(), sd.quest_W_CheckBool.begin() + ReturnWeekQuestCount(), true));
}
void QuestCheck_Week(SaveData& sd) { Check(kWeeklyQuests, sd.quest_W_IntBOX, sd.quest_W_CheckBool); }
int ReturnReceivableQuest_Week(const SaveData& sd) {
  return Receivable(sd.quest_W_CheckBool, sd.quest_W_GetBool, ReturnWeekQuestCount());
}

int ReturnMonthQuestCount() { return static_cast<int>(kMonthlyQuests.size()); }
int ReturnRequire_Month(int num) { return Require(kMonthlyQuests, num); }
int ReturnNowValue_Month(const SaveData& sd, int num) {
  return NowValue(kMonthlyQuests, sd.quest_M_IntBOX, sd.quest_M_CheckBool, num);
}
int ReturnFinQuest_Month(const SaveData& sd) {
  return static_cast<int>(
      std::count(sd.quest_M_CheckBool.begin(), sd.quest_M_CheckBool.begin() + ReturnMonthQuestCount(), true));
}
void QuestCheck_Month(SaveData& sd) { Check(kMonthlyQuests, sd.quest_M_IntBOX, sd.quest_M_CheckBool); }
int ReturnReceivableQuest_Month(const SaveData& sd) {
  return Receivable(sd.quest_M_CheckBool, sd.quest_M_GetBool, ReturnMonthQuestCount());
}

int ReturnReceivableQuest_Day(const SaveData& sd) {
  return Receivable(sd.quest_D_CheckBool, sd.quest_D_GetBool, static_cast<int>(kDailyQuestRewards.size()));
}

// An unknown number gives 0. The result is 64-bit, and the sums are built in that width.
int64_t AchievementValue(const GM& gm, int num) {
  const SaveData& sd = gm.SD;
  int usable = UsableMonsters(gm);
  switch (num) {
    case 0:
      return sd.loginCount;
    case 1:
      return sd.finishStage;
    case 2:
      return sd.finishStageTotal;
    case 3:
      return sd.playerTotalExpSD;
    case 4: {
      int64_t sum = 0;
      for (int i = 0; i < usable; ++i) sum += sd.monLevelBOX_SD[i];
      return sum;
    }
    case 5: {
      int64_t sum = 0;
      for (int i = 0; i < SubMonsterKinds(gm); ++i) {
        if (OwnedSubMonster(gm, i)) sum += sd.subMonLevelBOX_SD[i];
      }
      return sum;
    }
    // The first level earns nothing, hence the minus one: monster levels 1 to 10 give 0, 11 gives
    // 1 and 21 gives 2, while a sub-monster needs level 21 for its first.
    case 6: {  // rank-ups: every 10 monster levels, every 20 sub-monster levels
      int64_t sum = 0;
      for (int i = 0; i < usable; ++i) sum += (sd.monLevelBOX_SD[i] - 1) / 10;
      for (int i = 0; i < SubMonsterKinds(gm); ++i) {
        if (OwnedSubMonster(gm, i)) sum += (sd.subMonLevelBOX_SD[i] - 1) / 20;
      }
      return sum;
    }
    case 7:
      // Widening the first operand makes the addition itself 64-bit.
      return static_cast<int64_t>(sd.rewardWatchValue) + sd.rewardPassValue;
    case 8:
      return sd.stoneGachaSuu;
    default:
      return 0;
  }
}

// The saved number counts the steps taken and is also the index of the next one, so the
// achievement is finished when it reaches the number of requirements. An unknown achievement
// counts as finished, which makes AchievementClaimable refuse it.
bool AchievementFinished(const GM& gm, int num) {
  if (num < 0 || num >= static_cast<int>(gm.db.achieveDB.size())) return true;
  return gm.SD.quest_all_GetInt[num] >= static_cast<int>(gm.db.achieveDB[num].required.size());
}

// The finished test must come first, because it is what keeps both `num` and `step` within their
// lists.
bool AchievementClaimable(const GM& gm, int num) {
  if (AchievementFinished(gm, num)) return false;
  int step = gm.SD.quest_all_GetInt[num];
  return AchievementValue(gm, num) >= gm.db.achieveDB[num].required[step];
}

// Adds at most 1 per achievement, even when its value already meets several further steps.
int ReturnReceivableAchievements(const GM& gm) {
  int n = 0;
  int rows = std::min(static_cast<int>(gm.db.achieveDB.size()), SaveSizes::kAchievements);
  for (int i = 0; i < rows; ++i) n += AchievementClaimable(gm, i);
  return n;
}

void PayReward(GM& gm, const QuestReward& reward) {
  switch (reward.kind) {
    case QuestRewardKind::Gems:
      gm.GetJem(reward.amount);
      break;
    case QuestRewardKind::Coins:
      gm.GetCoin(reward.amount);
      break;
    case QuestRewardKind::Energy:
      gm.SD.playerEnergy += reward.amount;
      break;  // no cap
  }
}

// Unlike the weekly and monthly claims, this runs no check first, so the daily achieved flag must
// already be set.
bool ClaimDailyQuest(GM& gm, int num, bool happyNewMonth) {
  SaveData& sd = gm.SD;
  if (num < 0 || num >= static_cast<int>(kDailyQuestRewards.size())) return false;
  if (!sd.quest_D_CheckBool[num] || sd.quest_D_GetBool[num]) return false;
  const DailyQuestReward& reward = kDailyQuestRewards[num];
  PayReward(gm, happyNewMonth ? reward.happyNewMonth : reward.normal);
  sd.quest_D_GetBool[num] = true;
  // These counters drive the quests that ask for claimed daily rewards; their flags change at the
  // next QuestCheck_Week or QuestCheck_Month.
  ++sd.quest_W_IntBOX[WeeklyCounter::DailyClaims];
  ++sd.quest_M_IntBOX[MonthlyCounter::DailyClaims];
  return true;
}

bool ClaimWeeklyQuest(GM& gm, int num) {
  SaveData& sd = gm.SD;
  // Refreshes the flags first, so that a counter which has just reached its requirement can be
  // claimed without a separate check.
  QuestCheck_Week(sd);
  if (num < 0 || num >= ReturnWeekQuestCount()) return false;
  if (!sd.quest_W_CheckBool[num] || sd.quest_W_GetBool[num]) return false;
  PayReward(gm, kWeeklyQuests[num].reward);
  sd.quest_W_GetBool[num] = true;
  ++sd.quest_M_IntBOX[MonthlyCounter::WeeklyClaims];
  return true;
}

bool ClaimMonthlyQuest(GM& gm, int num) {
  SaveData& sd = gm.SD;
  QuestCheck_Month(sd);
  if (num < 0 || num >= ReturnMonthQuestCount()) return false;
  if (!sd.quest_M_CheckBool[num] || sd.quest_M_GetBool[num]) return false;
  PayReward(gm, kMonthlyQuests[num].reward);
  sd.quest_M_GetBool[num] = true;
  return true;
}

// Takes one step per call, so a value that has passed three requirements needs three calls.
bool ClaimAchievement(GM& gm, int num, const std::string& stoneTitle) {
  if (!AchievementClaimable(gm, num)) return false;
  int& step = gm.SD.quest_all_GetInt[num];
  const std::vector<int>& values = gm.db.achieveDB[num].jemValue;
  // A step with no listed value counts as 0.
  int value = step < static_cast<int>(values.size()) ? values[step] : 0;
  if (num == kStoneAchievement) {
    // The present number is built from the rarity: a value of 3 gives 3399999.
    gm.PresentAdd(3099999 + value * 100000, stoneTitle);  // a random stone of rarity `value`
  } else {
    gm.GetJem(value);
  }
  // `step` refers to the saved count, so this moves the record on; it comes last because the value
  // above is read with the old index.
  ++step;
  return true;
}

}  // namespace cardfort
