/*
 * Defines the record that holds a player's whole saved state, the sizes of its arrays and the list
 * of its saved fields. A default-constructed SaveData is a fresh record, and its array lengths are
 * also the measure to which short arrays of a loaded record are grown. VisitSaveFields hands each
 * listed field with its name to a visitor, so code that treats all fields alike needs no list of
 * its own. A new field therefore needs two entries: the member with its default, and a line in
 * VisitSaveFields.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/insertion_map.h"

namespace cardfort {

// A present that waits to enter the present box.
struct PendingPresent {
  // Built like the ids in the present box: leading digit for the kind, lower six digits for the
  // amount.
  int itemId = 0;
  // May be empty; the default message is put in when the present moves into the box.
  std::string message;
  bool operator==(const PendingPresent&) const = default;
};

// Sizes of the record's arrays; code indexes them without checks of its own.
struct SaveSizes {
  static constexpr int kMonsters = 30;
  static constexpr int kSubMonsterLevels = 50;
  // Larger than kSubMonsterLevels, so an index that fits the flag arrays need not fit the level
  // and paper arrays.
  static constexpr int kSubMonsterFlags = 99;
  static constexpr int kParts = 6;
  // Ten slots for each of the six parts: slot 34 is part 3, i = 4. It has to change together with
  // kParts.
  static constexpr int kPresetSlots = 60;
  static constexpr int kPresets = 8;
  // One more than kPresets, so a preset number from 1 to 8 can serve as an index without
  // subtracting 1.
  static constexpr int kPresetNames = 9;
  static constexpr int kDailyQuests = 10;
  static constexpr int kWeeklyQuests = 10;
  static constexpr int kMonthlyQuests = 15;
  static constexpr int kCounters = 10;
  static constexpr int kAchievements = 30;
  static constexpr int kOnce = 30;
  static constexpr int kStageChests = 15;
  // Five slots for a stage number modulo 5, and slot 5 for the first stage of the next group.
  static constexpr int kStageStars = 6;
};

// Indices of SaveData::onceItemBOX: what the player has bought or redeemed once and for all.
struct OnceItem {
  // These are positions in the saved array, so an existing number must keep its meaning; new
  // entries take free numbers below kOnce.
  enum : int { CardPageUnlock = 0, GiftCode = 1 };
};

// Marks an empty stone slot. A new int array is filled with 0, which is not this marker, so
// emptying a slot means writing 9999.
inline constexpr int kNoStone = 9999;
// Marks an empty party slot. Sub-monster kinds count from 0, so 0 cannot stand for empty.
inline constexpr int kNoSubMonster = 999;

// The whole persistent state of one player. Every field is saved under its own name.
struct SaveData {
  // Identity and profile.
  std::string playerIdSD, appleIdSD, playFabIdSD, firebaseUIdSD, playerNameSD;
  // Here and below, the parentheses give a length and not a value: the array starts with that many
  // zeros, false flags or empty strings.
  std::vector<int> iconNumBOX_SD = std::vector<int>(2);  // [0] colour, [1] picture

  // Save bookkeeping.
  std::string saveTime;
  int uploadCount = 0;
  std::string infoCheckVersion = "1.000";
  bool discordInvitationShown = false;

  // Currencies.
  int64_t myMoney_Long = 0, moneyUsed_Long = 0, moneyTotal_Long = 0;
  int myMoney = 0, moneyUsed = 0, moneyTotal = 0;  // as kept before 1.031
  int myJem = 0, usedJem = 0;
  int legendPiece = 0, legendPieceTotal = 0;
  int stoneGachaSuu = 0;

  // Player level and energy.
  int playerLevelSD = 1;
  int playerExpSD = 0;
  int playerTotalExpSD = 0;
  int playerEnergy = 0;
  std::string nextEnergyTime = "300";
  std::string homeCheckTime;

  // Monsters, sub-monsters and equipment.
  std::vector<int> monLevelBOX_SD = std::vector<int>(SaveSizes::kMonsters);
  std::vector<int> monPaperBOX_SD = std::vector<int>(SaveSizes::kMonsters);
  // Must stay as long as monLevelBOX_SD, because the repair after loading walks both by the level
  // array's length. It holds each checked formation to 0 to 2.
  std::vector<int> monFormationBOX_SD = std::vector<int>(SaveSizes::kMonsters);
  // For kinds the content knows, loading limits the level to between 0 and the number of the
  // kind's requiredExp entries, or 1 if it has none.
  std::vector<int> subMonLevelBOX_SD = std::vector<int>(SaveSizes::kSubMonsterLevels);
  std::vector<int> subMonPaperBOX_SD = std::vector<int>(SaveSizes::kSubMonsterLevels);
  std::vector<int> subMonNumBOX_SD = std::vector<int>(2);  // 999 = empty slot
  // A vector of bool packs its elements, so indexing gives a proxy object; a bool& cannot be bound
  // to an element.
  std::vector<bool> subMonBoolBOX_SD = std::vector<bool>(SaveSizes::kSubMonsterFlags);
  std::vector<bool> subMonEVBoolBOX_SD = std::vector<bool>(SaveSizes::kSubMonsterFlags);
  std::vector<int> equipLevelBOX_SD = std::vector<int>(SaveSizes::kParts);
  std::vector<int> equipPaperBOX_SD = std::vector<int>(SaveSizes::kParts);

  // Stones and presets: slot part × 10 + i of a preset holds a stone id or 9999.
  std::vector<int> equipStoneBOX_SD = std::vector<int>(SaveSizes::kPresetSlots);
  // The presets are separate fields because each is saved under its own name; PresetArray turns a
  // preset number into the right one.
  std::vector<int> equipStoneBOX_2_SD = std::vector<int>(SaveSizes::kPresetSlots);
  std::vector<int> equipStoneBOX_3_SD = std::vector<int>(SaveSizes::kPresetSlots);
  std::vector<int> equipStoneBOX_4_SD = std::vector<int>(SaveSizes::kPresetSlots);
  std::vector<int> equipStoneBOX_5_SD = std::vector<int>(SaveSizes::kPresetSlots);
  std::vector<int> equipStoneBOX_6_SD = std::vector<int>(SaveSizes::kPresetSlots);
  std::vector<int> equipStoneBOX_7_SD = std::vector<int>(SaveSizes::kPresetSlots);
  std::vector<int> equipStoneBOX_8_SD = std::vector<int>(SaveSizes::kPresetSlots);
  // Starts at 1 because preset numbers run from 1 to 8, and PresetArray returns nullptr for 0.
  int equipStonePresetNum_SD = 1;
  std::vector<std::string> equipStonePresetNameBOX_SD = std::vector<std::string>(SaveSizes::kPresetNames);
  // Loading raises negative counts to 0 and, once a stone catalogue exists, drops ids it does not
  // contain.
  InsertionMap<int, int> stoneInventory;         // id → count
  InsertionMap<int, bool> stoneObtainedHistory;  // id → ever owned
  // Key 3012 means part 3, kind 12. The kind must stay below 1000, or it would run into the next
  // part.
  InsertionMap<int, bool> stoneLockInventory;    // part × 1000 + kind → locked

  // Story and stage progress.
  int finishChapter = 0;
  // The highest normal stage cleared; clearing an earlier stage again leaves it as it is.
  int finishStage = 0;
  // Goes up by one with each StageFinish, repeated stages and event stages included, so it can
  // exceed finishStage.
  int finishStageTotal = 0;
  // Best result for each slot, 0 to 3 stars; loading forces other values into that range.
  std::vector<int> finishStageStarBOX = std::vector<int>(SaveSizes::kStageStars);
  std::vector<bool> openStageChestBOX = std::vector<bool>(SaveSizes::kStageChests);
  std::vector<bool> onceBOX = std::vector<bool>(SaveSizes::kOnce);
  std::vector<bool> onceItemBOX = std::vector<bool>(SaveSizes::kOnce);
  int batchCount = 0;

  // Calendar marks and counters.
  std::string saveDate;
  // Loading holds weekDay to 0 to 6, weekNum to 0 to 11 and loginStamp to 0 to 7, moving a value
  // outside to the nearer end.
  int weekDay = 0;
  int weekNum = 0;
  int loginCount = 0;
  int loginStamp = 0;
  std::vector<int> dailySuuBOX = std::vector<int>(SaveSizes::kCounters);
  std::vector<int> weekSuuBOX = std::vector<int>(SaveSizes::kCounters);
  std::vector<int> monthSuuBOX = std::vector<int>(SaveSizes::kCounters);
  std::vector<bool> Week_GetBool = std::vector<bool>(SaveSizes::kCounters);
  // Indexed by DailyQuest. FiveDone and SevenDone are marks in the same array, derived from how
  // many others are set.
  std::vector<bool> quest_D_CheckBool = std::vector<bool>(SaveSizes::kDailyQuests);
  std::vector<bool> quest_D_GetBool = std::vector<bool>(SaveSizes::kDailyQuests);
  std::vector<bool> quest_W_CheckBool = std::vector<bool>(SaveSizes::kWeeklyQuests);
  std::vector<bool> quest_W_GetBool = std::vector<bool>(SaveSizes::kWeeklyQuests);
  // Holds counts, not flags; StageFinish raises the entries for all clears and for the clears of
  // each mode.
  std::vector<int> quest_W_IntBOX = std::vector<int>(SaveSizes::kWeeklyQuests);
  std::vector<bool> quest_M_CheckBool = std::vector<bool>(SaveSizes::kMonthlyQuests);
  std::vector<bool> quest_M_GetBool = std::vector<bool>(SaveSizes::kMonthlyQuests);
  std::vector<int> quest_M_IntBOX = std::vector<int>(SaveSizes::kMonthlyQuests);
  std::vector<int> quest_all_GetInt = std::vector<int>(SaveSizes::kAchievements);

  // Ranking and kills.
  int64_t killEnemy_Long = 0, weekKillEnemy_Long = 0, weekKillEnemyBefore_Long = 0;
  int killEnemy = 0, weekKillEnemy = 0, weekKillEnemyBefore = 0;  // as kept before 1.031
  bool rankingNG = false;
  bool rankingParticipation = true;
  bool rankingNameNG = false;
  std::string rankingWeekEndUtc;
  bool weeklyRankingRewardClaimed = false;
  int weeklyRankingRewardClaimedVersion = 0;

  // Bonus rewards.
  int rewardPassValue = 0;
  int rewardWatchValue = 0;
  int rewardCharge = 0;

  // Present box: entry i of the three lists is one present.
  std::vector<int> presentItemID;
  // The id list decides how many presents there are; a change to one list must be made at the same
  // index in the other two.
  std::vector<std::string> presentMsg;
  // 0 stands for a day not yet known and is replaced by today as soon as the day is known.
  std::vector<int> presentDeleteTime;  // last day as yyyymmdd
  // Presents here have no last day yet; they get one when they move into the box.
  std::vector<PendingPresent> pendingPresents;
  // Keys outlast the presents they were queued with, which is what stops a reward from being
  // queued again later.
  std::vector<std::string> queuedPresentKeys;

  // Carried and kept at their defaults.
  int subExpSD = 0, subTotalExpSD = 0, wk_Rank = 0, wk_AllPlayer = 0, wk_MaxRank = 0, hiRankStone = 0;

  // The eight preset arrays in preset order 1 to 8.
  std::vector<int>* PresetArray(int preset);
};

// Visits every saved field under its name, in the record's order.
template <typename V, typename R>
void VisitSaveFields(V& v, R& r) {
  // The string is the name under which the value is saved, so renaming a member must leave its
  // string alone or older records lose the value. R may be const, as when only sizes are read, or
  // mutable, as when arrays are grown. The visitor must accept every field type: numbers, flags,
  // strings, vectors and the insertion maps.
  v("playerIdSD", r.playerIdSD);
  v("appleIdSD", r.appleIdSD);
  v("playFabIdSD", r.playFabIdSD);
  v("firebaseUIdSD", r.firebaseUIdSD);
  v("playerNameSD", r.playerNameSD);
  v("iconNumBOX_SD", r.iconNumBOX_SD);
  v("saveTime", r.saveTime);
  v("uploadCount", r.uploadCount);
  v("infoCheckVersion", r.infoCheckVersion);
  v("discordInvitationShown", r.discordInvitationShown);
  v("myMoney_Long", r.myMoney_Long);
  v("moneyUsed_Long", r.moneyUsed_Long);
  v("moneyTotal_Long", r.moneyTotal_Long);
  // The older int amounts are visited beside their 64-bit successors, so values stored under the
  // old names can still be reached.
  v("myMoney", r.myMoney);
  v("moneyUsed", r.moneyUsed);
  v("moneyTotal", r.moneyTotal);
  v("myJem", r.myJem);
  v("usedJem", r.usedJem);
  v("legendPiece", r.legendPiece);
  v("legendPieceTotal", r.legendPieceTotal);
  v("stoneGachaSuu", r.stoneGachaSuu);
  v("playerLevelSD", r.playerLevelSD);
  v("playerExpSD", r.playerExpSD);
  v("playerTotalExpSD", r.playerTotalExpSD);
  v("playerEnergy", r.playerEnergy);
  v("nextEnergyTime", r.nextEnergyTime);
  v("homeCheckTime", r.homeCheckTime);
  v("monLevelBOX_SD", r.monLevelBOX_SD);
  v("monPaperBOX_SD", r.monPaperBOX_SD);
  v("monFormationBOX_SD", r.monFormationBOX_SD);
  v("subMonLevelBOX_SD", r.subMonLevelBOX_SD);
  v("subMonPaperBOX_SD", r.subMonPaperBOX_SD);
  v("subMonNumBOX_SD", r.subMonNumBOX_SD);
  v("subMonBoolBOX_SD", r.subMonBoolBOX_SD);
  v("subMonEVBoolBOX_SD", r.subMonEVBoolBOX_SD);
  v("equipLevelBOX_SD", r.equipLevelBOX_SD);
  v("equipPaperBOX_SD", r.equipPaperBOX_SD);
  // The load repair compares the preset names and those of several quest arrays as text, to leave
  // their growth to other code. A string changed here must be changed in that set too.
  v("equipStoneBOX_SD", r.equipStoneBOX_SD);
  v("equipStoneBOX_2_SD", r.equipStoneBOX_2_SD);
  v("equipStoneBOX_3_SD", r.equipStoneBOX_3_SD);
  v("equipStoneBOX_4_SD", r.equipStoneBOX_4_SD);
  v("equipStoneBOX_5_SD", r.equipStoneBOX_5_SD);
  v("equipStoneBOX_6_SD", r.equipStoneBOX_6_SD);
  v("equipStoneBOX_7_SD", r.equipStoneBOX_7_SD);
  v("equipStoneBOX_8_SD", r.equipStoneBOX_8_SD);
  v("equipStonePresetNum_SD", r.equipStonePresetNum_SD);
  v("equipStonePresetNameBOX_SD", r.equipStonePresetNameBOX_SD);
  v("stoneInventory", r.stoneInventory);
  v("stoneObtainedHistory", r.stoneObtainedHistory);
  v("stoneLockInventory", r.stoneLockInventory);
  v("finishChapter", r.finishChapter);
  v("finishStage", r.finishStage);
  v("finishStageTotal", r.finishStageTotal);
  v("finishStageStarBOX", r.finishStageStarBOX);
  v("openStageChestBOX", r.openStageChestBOX);
  v("onceBOX", r.onceBOX);
  v("onceItemBOX", r.onceItemBOX);
  v("batchCount", r.batchCount);
  v("saveDate", r.saveDate);
  v("weekDay", r.weekDay);
  v("weekNum", r.weekNum);
  v("loginCount", r.loginCount);
  v("loginStamp", r.loginStamp);
  v("dailySuuBOX", r.dailySuuBOX);
  v("weekSuuBOX", r.weekSuuBOX);
  v("monthSuuBOX", r.monthSuuBOX);
  v("Week_GetBool", r.Week_GetBool);
  v("quest_D_CheckBool", r.quest_D_CheckBool);
  v("quest_D_GetBool", r.quest_D_GetBool);
  v("quest_W_CheckBool", r.quest_W_CheckBool);
  v("quest_W_GetBool", r.quest_W_GetBool);
  v("quest_W_IntBOX", r.quest_W_IntBOX);
  v("quest_M_CheckBool", r.quest_M_CheckBool);
  v("quest_M_GetBool", r.quest_M_GetBool);
  v("quest_M_IntBOX", r.quest_M_IntBOX);
  v("quest_all_GetInt", r.quest_all_GetInt);
  v("killEnemy_Long", r.killEnemy_Long);
  v("weekKillEnemy_Long", r.weekKillEnemy_Long);
  v("weekKillEnemyBefore_Long", r.weekKillEnemyBefore_Long);
  v("killEnemy", r.killEnemy);
  v("weekKillEnemy", r.weekKillEnemy);
  v("weekKillEnemyBefore", r.weekKillEnemyBefore);
  v("rankingNG", r.rankingNG);
  v("rankingParticipation", r.rankingParticipation);
  v("rankingNameNG", r.rankingNameNG);
  v("rankingWeekEndUtc", r.rankingWeekEndUtc);
  v("weeklyRankingRewardClaimed", r.weeklyRankingRewardClaimed);
  v("weeklyRankingRewardClaimedVersion", r.weeklyRankingRewardClaimedVersion);
  v("rewardPassValue", r.rewardPassValue);
  v("rewardWatchValue", r.rewardWatchValue);
  v("rewardCharge", r.rewardCharge);
  // The three lists are visited as independent fields, so nothing here keeps their lengths equal;
  // loading ends with PresentListNormalize for that reason.
  v("presentItemID", r.presentItemID);
  v("presentMsg", r.presentMsg);
  v("presentDeleteTime", r.presentDeleteTime);
  // The one vector whose elements are a struct, so a visitor that handles elements by type needs a
  // case for PendingPresent.
  v("pendingPresents", r.pendingPresents);
  v("queuedPresentKeys", r.queuedPresentKeys);
  v("subExpSD", r.subExpSD);
  v("subTotalExpSD", r.subTotalExpSD);
  v("wk_Rank", r.wk_Rank);
  v("wk_AllPlayer", r.wk_AllPlayer);
  v("wk_MaxRank", r.wk_MaxRank);
  v("hiRankStone", r.hiRankStone);
}

}  // namespace cardfort
