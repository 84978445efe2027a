/*
 * Loads save files written in older shapes and checks what the manager makes of them, then does
 * the same for stored options. WriteOldFile puts a record on disk under a chosen version, and
 * DataLoad migrates it, queues gifts and repairs its arrays. The repair also runs for a file of
 * the current version, which gets no gifts. The option tests instead change the preferences and
 * call LoadOptionData, where each number packs several values as decimal digits.
 */
#include <nlohmann/json.hpp>

#include "core/digit_packing.h"
#include "core/save_file_format.h"
#include "core/save_json.h"
#include "engine/storage/atomic_file.h"
#include "gm_fixture.h"

namespace cardfort::testing {
namespace {

using Migration = GMTest;

// Writes a save file as an older version wrote it.
void WriteOldFile(GM& gm, const SaveData& record, const char* version, int dailyFlags = 10) {
  nlohmann::ordered_json document;
  document["SD"] = SaveDataToJson(record);
  // Replaces the flag array of today's length, so a test can write the eight flags of an older
  // record.
  document["SD"]["quest_D_CheckBool"] = std::vector<bool>(dailyFlags);
  // A null version leaves the field out altogether, which loads as older than every migration
  // step.
  if (version != nullptr) document["AppVersion"] = version;
  engine::WriteFileAtomically(gm.GetSavePath(),
                              EncodeSaveFile(document.dump(), {true, true, gm.EncryptionPassword}));
}

TEST_F(Migration, AFileWithoutAVersionRunsEveryStep) {
  SaveData old;
  old.myMoney = 1234;
  old.killEnemy = -5;
  old.weekKillEnemy = 77;
  // These claimed steps are worth 5100 gems, which arrive as the last queued present: 2000000 +
  // 5100 = 2005100.
  old.quest_all_GetInt[0] = 3;
  old.quest_all_GetInt[1] = 5;
  WriteOldFile(*gm, old, nullptr, 8);
  gm->TitleInitFinish(InitStep::VersionChecked);
  ASSERT_TRUE(gm->DataLoad());
  EXPECT_EQ(gm->SD.myMoney_Long, 1234);
  EXPECT_EQ(gm->SD.killEnemy_Long, -5);
  EXPECT_EQ(gm->SD.weekKillEnemy_Long, 0);  // cleared before 1.018, copied from a cleared count
  EXPECT_EQ(gm->SD.quest_D_CheckBool.size(), 10u);
  // Two presents go directly into the box, while the four below stay queued after the load.
  EXPECT_EQ(gm->SD.presentItemID, (std::vector<int>{2003000, 2005000}));
  std::vector<int> queued;
  for (const auto& present : gm->SD.pendingPresents) queued.push_back(present.itemId);
  EXPECT_EQ(queued, (std::vector<int>{2000300, 2012300, 3399999, 2005100}));
}

TEST_F(Migration, TheSameVersionOnlyRepairsShapes) {
  WriteOldFile(*gm, SaveData{}, "1.035", 8);
  ASSERT_TRUE(gm->DataLoad());
  EXPECT_EQ(gm->SD.quest_D_CheckBool.size(), 10u);
  EXPECT_TRUE(gm->SD.pendingPresents.empty());
  EXPECT_TRUE(gm->SD.presentItemID.empty());
}

TEST_F(Migration, ADowngradeGivesNoUpdateGift) {
  WriteOldFile(*gm, SaveData{}, "9.0");
  ASSERT_TRUE(gm->DataLoad());
  EXPECT_TRUE(gm->SD.pendingPresents.empty());
}

TEST_F(Migration, TheMissedTutorialBonusJoinsTheCompensation) {
  SaveData old;
  old.finishChapter = 13;
  WriteOldFile(*gm, old, "1.031");
  ASSERT_TRUE(gm->DataLoad());
  EXPECT_EQ(gm->SD.pendingPresents.back().itemId, 2002700);
  // ChapterFinish queues its gift under the same key, so a player compensated here cannot receive
  // it a second time.
  EXPECT_EQ(gm->SD.queuedPresentKeys.back(), "tutorial-completion:chapter13");
}

TEST(EarlyAchievementCompensation, SumsTheClaimedSteps) {
  const std::vector<int> partly = {3, 5}, everything = {9, 25}, secondOnly = {0, 1}, empty = {};
  EXPECT_EQ(GM::CalculateEarlyAchievementGemCompensation(&partly), 5100);
  // The two sums belong to the first and second entry, each with its steps fully claimed. A null
  // list counts as no claims.
  EXPECT_EQ(GM::CalculateEarlyAchievementGemCompensation(&everything), 11800 + 20900);
  EXPECT_EQ(GM::CalculateEarlyAchievementGemCompensation(&secondOnly), 400);
  EXPECT_EQ(GM::CalculateEarlyAchievementGemCompensation(&empty), 0);
  EXPECT_EQ(GM::CalculateEarlyAchievementGemCompensation(nullptr), 0);
}

TEST(VersionNumbers, CompareAsExactDecimals) {
  auto v = [](const char* text) { return ParseVersionNumber(text); };
  EXPECT_EQ(v("1.000"), v("1.0"));
  EXPECT_EQ(v(" 1.035 "), v("1.035"));
  // The text is one decimal number, not parts between dots: 0.035 is below 0.1, although 35 is
  // above 1.
  EXPECT_LT(v("1.035"), v("1.1"));
  EXPECT_LT(v("1.029"), v("1.031"));
  EXPECT_GT(v("1,001.5"), v("999"));
  // ParseVersionNumber turns unreadable text into 0, whereas VersionNumber::Parse reports it as no
  // value.
  EXPECT_EQ(v("beta"), v("0"));
  EXPECT_FALSE(VersionNumber::Parse("1.0.3").has_value());
}

TEST_F(Migration, ARepairedRecordStaysWithinTheContent) {
  SaveData old;
  old.subMonNumBOX_SD = {7, 999};  // the content knows no sub-monsters
  old.iconNumBOX_SD = {-3};
  old.finishStageStarBOX = {9, 3};
  old.equipStoneBOX_2_SD = std::vector<int>(60, 9999);
  old.equipStoneBOX_2_SD[0] = 5077;  // no such kind
  // In 1701 the hundreds digit is the rarity and the last two digits are the kind, so the kind
  // exists but the rarity does not.
  old.equipStoneBOX_2_SD[1] = 1701;  // a rarity digit of 7, on a kind that has a God stone
  old.stoneInventory[5077] = 3;
  old.stoneInventory[1701] = 1;
  // Id 0 names a real stone and is the only one of the three to survive, so 0 must not be used to
  // mean "no stone".
  old.stoneInventory[0] = 2;
  old.presentItemID = {2000100};
  // Month 13 is no date, so the load replaces it with the clock's current day.
  old.presentDeleteTime = {20261399};
  // Twice this level plus 30 would overflow an int, so loading has to lower it. The check below
  // multiplies as long long to avoid overflowing itself.
  old.playerLevelSD = INT32_MAX;
  WriteOldFile(*gm, old, "1.035");
  ASSERT_TRUE(gm->DataLoad());
  EXPECT_EQ(gm->SD.iconNumBOX_SD, (std::vector<int>{0, 0}));
  EXPECT_EQ(gm->SD.finishStageStarBOX, (std::vector<int>{3, 3, 0, 0, 0, 0}));
  EXPECT_EQ(gm->SD.equipStoneBOX_2_SD[0], kNoStone);
  EXPECT_EQ(gm->SD.equipStoneBOX_2_SD[1], kNoStone);
  EXPECT_EQ(gm->SD.stoneInventory.Keys(), std::vector<int>{0});
  EXPECT_EQ(gm->SD.presentMsg, std::vector<std::string>{"Item"});
  EXPECT_EQ(gm->SD.presentDeleteTime, std::vector<int>{20260920});
  EXPECT_EQ(gm->SD.monLevelBOX_SD.size(), 30u);
  EXPECT_LE(2LL * gm->SD.playerLevelSD + 30, INT32_MAX) << "the energy maximum of any level fits";
}

TEST_F(Migration, ArraysTheMigrationLeavesShortAreGrownAfterIt) {
  SaveData old;
  old.quest_D_GetBool = {true, false, true};  // beside ten daily flags, so no version step grows it
  old.quest_W_IntBOX = {5, 6};
  old.quest_M_GetBool = std::vector<bool>(4, true);
  WriteOldFile(*gm, old, "1.035");
  ASSERT_TRUE(gm->DataLoad());
  // Growing keeps the stored values at the front and appends false or 0.
  EXPECT_EQ(gm->SD.quest_D_GetBool,
            (std::vector<bool>{true, false, true, false, false, false, false, false, false, false}));
  EXPECT_EQ(gm->SD.quest_W_IntBOX, (std::vector<int>{5, 6, 0, 0, 0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(gm->SD.quest_M_GetBool.size(), 15u);
}

using OptionStore = GMTest;

TEST_F(OptionStore, AnEmptyStoreGivesTheDefaultsAndIsRewrittenInTheNewFormat) {
  EXPECT_EQ(gm->op_VolumeBOX, (std::vector<int>{7, 10, 10, 10}));
  EXPECT_EQ(gm->op_GetMonRankBOX[0], 1);
  EXPECT_TRUE(gm->op_autoOptionBOX[0]);
  // Start-up has already stored the format number, even though there was nothing to convert.
  EXPECT_EQ(gm->preferences.GetInt("autoMonsterBOXLevelVersion", 0), 2);
}

TEST_F(OptionStore, OldMonsterMarksAreReadAndStoredInTheNewFormat) {
  // Start-up stored format 2; unless that key goes, 101 would be read as new marks. An old mark of
  // 1 becomes 3, so 101 is stored back as 303.
  gm->preferences.DeleteAll();
  gm->preferences.SetInt("autoMonsterBOXINT", 101);
  gm->LoadOptionData();
  EXPECT_EQ((std::vector<int>(gm->op_autoMonsterBOX.begin(), gm->op_autoMonsterBOX.begin() + 3)),
            (std::vector<int>{3, 0, 3}));
  EXPECT_EQ(gm->preferences.GetInt("autoMonsterBOXINT", 0), 303);
}

TEST_F(OptionStore, StoredValuesAreReadIntoTheirRanges) {
  gm->preferences.SetInt("timeScale", 0);
  // Each volume takes two digits, so this holds 99 four times, and each is cut to 10.
  gm->preferences.SetInt("VolumeBOXINT", 99999999);
  gm->preferences.SetInt("autoOptionBOXINT", 1'000'000'002);  // tenth flag and a stray digit
  // A digit other than 1 leaves its flag alone, and the first flag is on by default. Clearing them
  // all shows that the stray 2 does not set it.
  gm->op_autoOptionBOX.assign(10, false);
  gm->LoadOptionData();
  EXPECT_EQ(gm->op_timeScale, 1);
  EXPECT_EQ(gm->op_VolumeBOX, (std::vector<int>{10, 10, 10, 10}));
  EXPECT_TRUE(gm->op_autoOptionBOX[9]);
  EXPECT_FALSE(gm->op_autoOptionBOX[0]);
  EXPECT_EQ(Z_BoolToInt(gm->op_autoOptionBOX, 0, 9), 1'000'000'000);
}

TEST(DigitPacking, KeepsFlagsWhoseDigitIsNotOne) {
  std::vector<bool> flags = {true, false, true};
  Z_IntToBool(20, flags, 0, 2);  // digits 0, 2, 0
  EXPECT_EQ(flags, (std::vector<bool>{true, false, true}));
  std::vector<int> values(46, 0);
  values[44] = 4;
  values[45] = 4;
  // Index 44 is the ninth digit, 4 * 10^8. Index 45 lies outside the range; as a tenth digit its 4
  // would not fit an int.
  EXPECT_EQ(Z_ArrayToInt1(values, 36, 44), 400000000);
  std::vector<int> volumes(4);
  // The lowest pair comes first: 07, then 10, 10 and 10.
  Z_IntToArray99(10101007, volumes, 0, 3);
  EXPECT_EQ(volumes, (std::vector<int>{7, 10, 10, 10}));
}

TEST_F(OptionStore, TheCardPageUnlockTakesExactlyItsPrice) {
  NewGame();
  // The price is 1000, so one gem less is refused with a message, and the exact amount leaves 0
  // and runs the callback.
  gm->SD.myJem = 999;
  gm->Button_OptionMonBuy({});
  EXPECT_FALSE(gm->SD.onceItemBOX[0]);
  EXPECT_EQ(home.popUps, std::vector<int>{24});
  gm->SD.myJem = 1000;
  bool hidden = false;
  gm->Button_OptionMonBuy([&] { hidden = true; });
  EXPECT_TRUE(gm->SD.onceItemBOX[0]);
  EXPECT_EQ(gm->SD.myJem, 0);
  EXPECT_TRUE(hidden);
}

}  // namespace
}  // namespace cardfort::testing
