#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "core/save_data.h"

namespace cardfort {

class GM;

enum class QuestRewardKind { Gems, Coins, Energy };
struct QuestReward {
  QuestRewardKind kind = QuestRewardKind::Gems;
  int amount = 0;
};

// A weekly or monthly quest: a counter of its period reaches a requirement. The last quests count
// the quests of their period already achieved instead of a counter.
inline constexpr int kAchievedInPeriod = -1;
struct PeriodQuest {
  int counter = 0;  // index of quest_W_IntBOX / quest_M_IntBOX, or kAchievedInPeriod
  int requirement = 0;
  QuestReward reward;
};

using enum QuestRewardKind;
inline constexpr std::array<PeriodQuest, 10> kWeeklyQuests = {{
    {0, 5, {Gems, 500}},     // log in on 5 days
    {0, 7, {Gems, 1000}},    // log in on 7 days
    {1, 25, {Coins, 3000}},  // clear 25 normal stages
    {2, 20, {Coins, 3000}},  // clear 20 event stages
    {3, 70, {Coins, 5000}},  // clear 70 stages
    {4, 10, {Energy, 100}},  // merge 10 stones
    {5, 30, {Gems, 500}},    // claim 30 daily rewards
    {5, 50, {Gems, 1000}},   // claim 50 daily rewards
    {kAchievedInPeriod, 5, {Gems, 1000}},
    {kAchievedInPeriod, 9, {Gems, 1500}},
}};

inline constexpr std::array<PeriodQuest, 15> kMonthlyQuests = {{
    {0, 10, {Gems, 1000}},
    {0, 20, {Gems, 1500}},
    {0, 28, {Gems, 3000}},
    {1, 100, {Gems, 500}},
    {1, 200, {Gems, 500}},
    {1, 300, {Gems, 1000}},
    {2, 15, {Energy, 100}},
    {2, 30, {Energy, 200}},
    {3, 100, {Gems, 1000}},
    {3, 200, {Gems, 2000}},
    {4, 15, {Gems, 2000}},
    {4, 30, {Gems, 3000}},
    {kAchievedInPeriod, 5, {Gems, 3000}},
    {kAchievedInPeriod, 9, {Gems, 3000}},
    {kAchievedInPeriod, 14, {Gems, 3000}},
}};

// The daily quests' rewards, outside and during Happy New Month.
struct DailyQuestReward {
  QuestReward normal;
  QuestReward happyNewMonth;
};
inline constexpr std::array<DailyQuestReward, 8> kDailyQuestRewards = {{
    {{Energy, 20}, {Energy, 20}},  // the day's login
    {{Gems, 50}, {Gems, 100}},     // a normal stage cleared
    {{Coins, 100}, {Coins, 200}},  // a sweep
    {{Gems, 50}, {Gems, 100}},     // a stone merge
    {{Energy, 30}, {Energy, 30}},  // a gacha draw
    {{Gems, 200}, {Gems, 400}},    // five daily quests achieved
    {{Coins, 300}, {Coins, 600}},  // an event stage cleared
    {{Gems, 100}, {Gems, 200}},    // seven daily quests achieved
}};

// The achievement whose steps give a stone (as a present) instead of gems.
inline constexpr int kStoneAchievement = 8;
inline constexpr int kAchievementKinds = 9;

// Weekly quests.
int ReturnWeekQuestCount();
int ReturnRequire_Week(int num);
int ReturnNowValue_Week(const SaveData& sd, int num);
int ReturnFinQuest_Week(const SaveData& sd);
void QuestCheck_Week(SaveData& sd);
int ReturnReceivableQuest_Week(const SaveData& sd);

// Monthly quests.
int ReturnMonthQuestCount();
int ReturnRequire_Month(int num);
int ReturnNowValue_Month(const SaveData& sd, int num);
int ReturnFinQuest_Month(const SaveData& sd);
void QuestCheck_Month(SaveData& sd);
int ReturnReceivableQuest_Month(const SaveData& sd);

// Daily quests achieved and not yet taken.
int ReturnReceivableQuest_Day(const SaveData& sd);

// Achievements: the value that achievement `num` counts, and whether its next step can be taken.
int64_t AchievementValue(const GM& gm, int num);
bool AchievementClaimable(const GM& gm, int num);
bool AchievementFinished(const GM& gm, int num);
int ReturnReceivableAchievements(const GM& gm);

// The claims. Each pays and marks the quest and returns true, or refuses and changes nothing. None saves.
bool ClaimDailyQuest(GM& gm, int num, bool happyNewMonth);
bool ClaimWeeklyQuest(GM& gm, int num);
bool ClaimMonthlyQuest(GM& gm, int num);
// A stone step is sent to the present box with `stoneTitle`.
bool ClaimAchievement(GM& gm, int num, const std::string& stoneTitle);

void PayReward(GM& gm, const QuestReward& reward);

}  // namespace cardfort
