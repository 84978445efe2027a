/*
 * Writes small content folders to a temporary place, loads them and looks at the records or at the
 * problems reported. LoadContent turns JSON into records and notes what it cannot read;
 * CheckContent then compares the loaded records with each other and with the pictures under the
 * root, so it has to run second and on the same report. A problem does not stop the loading, which
 * is why one folder can hold many faults and each is looked up by file, entry and part of its
 * message.
 */
#include "content/content_loader.h"

#include <fstream>

#include <gtest/gtest.h>

#include "support/temp_folder.h"

namespace cardfort {
namespace {

// An output stream does not create folders, so the parents are made first. The unnamed stream
// closes at the end of its statement, so the text is on disk before anything loads it.
void Put(const std::filesystem::path& path, const std::string& text) {
  std::filesystem::create_directories(path.parent_path());
  std::ofstream(path) << text;
}

// File and entry must match exactly, while the words need only occur somewhere in the message,
// which leaves its wording free to grow.
bool Reported(const ContentReport& report, const std::string& file, const std::string& entry,
              const std::string& words) {
  for (const auto& issue : report.issues) {
    if (issue.file == file && issue.entry == entry && issue.message.find(words) != std::string::npos)
      return true;
  }
  return false;
}

TEST(ContentLoader, ReadsRecordsUnderTheirFieldNames) {
  TempFolder root;
  Put(root / "data/DB.json", R"({"mon_requiredCoin": [0, 10, 20], "requestOpenVersionNum": "1.035"})");
  Put(root / "data/ED/000.json",
      R"({"enemyNum": 0, "enemyName": {"ja": "スライム", "en": "Slime"}, "baseHP": 40})");
  Put(root / "data/stageData.json", R"([{"stageNum": 1, "stageEnemy": [0], "WD": [{"per": [100]}]}])");
  Put(root / "data/stoneDB.json", R"({"stoneData_Rod": [{"statType": "CriPer", "minRare": 1}]})");
  Put(root / "text/home.json", R"([{"ja": "はい", "en": "Yes"}])");
  ContentReport report;
  // CheckContent is left out on purpose of this case: tables this small would not pass its length
  // checks.
  Content content = LoadContent(root.path(), report);
  // The message part is evaluated only when the expectation fails, so front() is not called on an
  // empty list.
  EXPECT_TRUE(report.issues.empty()) << report.issues.front().message;
  EXPECT_EQ(content.db.mon_requiredCoin, (std::vector<int>{0, 10, 20}));
  ASSERT_EQ(content.db.ED.size(), 1u);
  EXPECT_EQ(content.db.ED[0].enemyName.ENG, "Slime");
  EXPECT_EQ(content.db.stageData[0].WD[0].per, std::vector<int>{100});
  // The Rod list is reached here through box[0], by part index instead of by name.
  EXPECT_EQ(content.stoneDB.box[0][0].statType, StatType::CriPer);
  EXPECT_EQ(content.texts["home"].messages[0].JAP, "はい");
}

TEST(ContentLoader, ReportsEveryProblemWithFileAndEntry) {
  TempFolder root;
  // The text "ten" stands at index 1, so the report must name mon_requiredCoin[1] and not just the
  // table.
  Put(root / "data/DB.json", R"({"mon_requiredCoin": [0, "ten"], "colour": 3})");
  Put(root / "data/ED/000.json", R"({"enemyNum": 0, "enemyName": {"ja": "スライム", "en": ""}})");
  // Kind 2 without kind 1 is a permitted gap for enemies; the sub-monster written next, kind 1
  // without kind 0, is reported.
  Put(root / "data/ED/002.json", R"({"enemyNum": 2, "iconSprite": "enemy/slime"})");
  Put(root / "data/subMD/01.json", R"({"subMonNum": 1})");
  // Enemies 0 and 2 exist, so of the three kinds named here 5 and 1 are reported at their
  // positions, and one share stands against three kinds.
  Put(root / "data/stageData.json", R"([{"stageEnemy": [0, 5, 1], "WD": [{"per": [1]}], "WSPerData": 4}])");
  Put(root / "data/stageData_Event.json",
      R"([{"stageType": 3, "evTicketBOX": [0, 99], "stageBoss": [{"bossEnemy": 0, "bossBGM": 3}]}])");
  Put(root / "data/stoneDB.json", R"({"stoneData_Rod": [{"statType": "Sparkle"}]})");
  // A file that does not parse is reported as a whole and leaves the other files' reports in
  // place.
  Put(root / "data/tipsBOX.json", R"({not json)");
  ContentReport report;
  Content content = LoadContent(root.path(), report);
  CheckContent(content, root.path(), report);
  EXPECT_TRUE(Reported(report, "data/DB.json", "mon_requiredCoin[1]", "whole number"));
  EXPECT_TRUE(Reported(report, "data/DB.json", "colour", "unknown key"));
  EXPECT_TRUE(Reported(report, "data/ED/000.json", "enemyName", "missing English"));
  EXPECT_FALSE(Reported(report, "data/ED/002.json", "", "kinds 1 to 1 are missing"))
      << "enemies may be sparse";
  EXPECT_TRUE(Reported(report, "data/subMD/01.json", "", "kinds 0 to 0 are missing"));
  EXPECT_TRUE(Reported(report, "data/stageData.json", "[0].stageEnemy[2]", "enemy 1 does not exist"));
  EXPECT_TRUE(Reported(report, "data/ED/002.json", "iconSprite", "missing picture enemy/slime"));
  EXPECT_TRUE(Reported(report, "data/stageData.json", "[0].stageEnemy[1]", "enemy 5 does not exist"));
  EXPECT_TRUE(Reported(report, "data/stageData.json", "[0].WD[0].per", "1 shares for 3 enemy kinds"));
  EXPECT_TRUE(Reported(report, "data/stageData.json", "[0].WSPerData", "expected an object"));
  EXPECT_TRUE(Reported(report, "data/stoneDB.json", "stoneData_Rod[0].statType", "unknown effect kind"));
  EXPECT_TRUE(Reported(report, "data/stoneDB.json", "stoneData_Rod[0].value", "short table"));
  EXPECT_TRUE(Reported(report, "data/tipsBOX.json", "", "not valid JSON"));
  EXPECT_TRUE(Reported(report, "data/stageData_Event.json", "[0].stageType", "outside 0 to 2"));
  EXPECT_TRUE(Reported(report, "data/stageData_Event.json", "[0].evTicketBOX[1]", "ticket 99 does not"));
  EXPECT_FALSE(Reported(report, "data/stageData_Event.json", "[0].evTicketBOX[0]", ""));
  EXPECT_TRUE(Reported(report, "data/stageData_Event.json", "[0].stageBoss[0].bossBGM", "outside 0 to 2"));
}

TEST(ContentLoader, ChecksMonsterTablesAgainstTheLevels) {
  TempFolder root;
  // Two entries of requiredExp mean three levels' worth of entries in the per-level tables, index
  // 0 included: baseHP with 3 is long enough, the absent basePWN is short by 3, and
  // mon_requiredCoin needs 2.
  Put(root / "data/MD/00.json", R"({"monNum": 0, "requiredExp": [1, 2], "baseHP": [0, 10, 20],
      "CD": [{"cardRankNum": 9}], "baseFormation": 4})");
  ContentReport report;
  Content content = LoadContent(root.path(), report);
  CheckContent(content, root.path(), report);
  EXPECT_FALSE(Reported(report, "data/MD/00.json", "baseHP", "short table"));
  EXPECT_TRUE(Reported(report, "data/MD/00.json", "basePWN", "short table: 0 entries, at least 3"));
  EXPECT_TRUE(Reported(report, "data/MD/00.json", "CD[0].cardRankNum", "outside A to G"));
  EXPECT_TRUE(Reported(report, "data/MD/00.json", "baseFormation", "formation"));
  EXPECT_TRUE(Reported(report, "data/DB.json", "mon_requiredCoin", "kind 0 needs 2"));
  // A missing number of kinds belongs to no single record, so it is reported on the folder.
  EXPECT_TRUE(Reported(report, "data/MD", "", "1 monster kinds, 12 needed"));
}

}  // namespace
}  // namespace cardfort
