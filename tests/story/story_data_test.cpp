#include <filesystem>
#include <map>
#include <set>

#include <gtest/gtest.h>

#include "content/content_loader.h"
#include "story/chapter_scripts.h"
#include "story/event_detail.h"

namespace cardfort {
namespace {

namespace fs = std::filesystem;

constexpr int kStoryScene = 1;  // EventDB::scene of a chapter told by a cutscene

class StoryData : public ::testing::Test {
 protected:
  StoryData() {
    records = LoadEventDetails(root, report);
    stage = LoadEventSceneData(root, report);
    content = LoadContent(root, contentReport);
  }
  fs::path root = CARDFORT_ASSET_ROOT;
  ContentReport report, contentReport;
  std::vector<EventDetail> records;
  EventSceneData stage;
  Content content;
};

TEST_F(StoryData, ReadsWithoutProblemsAndNamesOnlyBuiltPicturesAndClips) {
  for (const ContentIssue& issue : report.issues)
    ADD_FAILURE() << issue.file << " " << issue.entry << ": " << issue.message;
  for (const AssetUse& use : report.sprites) {
    EXPECT_TRUE(fs::exists(root / "art" / (use.name + ".png")))
        << use.file << " " << use.entry << ": " << use.name;
  }
  for (const AssetUse& use : report.clips) {
    EXPECT_TRUE(fs::exists(root / "sound" / (use.name + ".ogg")))
        << use.file << " " << use.entry << ": " << use.name;
  }
  // The scripts place eight figures, five effect marks and three backgrounds.
  EXPECT_EQ(stage.characterBOX.size(), 8u);
  EXPECT_EQ(stage.eventObjBOX.size(), 5u);
  EXPECT_EQ(stage.backGroundBOX.size(), 3u);
}

TEST_F(StoryData, EveryCutsceneChapterHasOneRecordThatItsScriptCanPlay) {
  ASSERT_EQ(records.size(), kChapterScriptCount);
  std::map<int, int> recordsByChapter;
  for (const EventDetail& r : records) ++recordsByChapter[r.chapterNum];
  const auto& chapters = content.db.tutorialData;
  std::set<int> cutsceneChapters;
  for (std::size_t c = 0; c < chapters.size(); ++c) {
    if (chapters[c].scene == kStoryScene) cutsceneChapters.insert(static_cast<int>(c));
  }
  for (int chapter : cutsceneChapters) EXPECT_EQ(recordsByChapter[chapter], 1) << "chapter " << chapter;
  for (auto [chapter, count] : recordsByChapter) {
    EXPECT_TRUE(cutsceneChapters.count(chapter))
        << "record for chapter " << chapter << ", which is no cutscene";
  }

  for (std::size_t i = 0; i < records.size(); ++i) {
    SCOPED_TRACE("record " + std::to_string(i));
    const EventDetail& r = records[i];
    EXPECT_EQ(r.waitTime.size(), r.set.size());
    EXPECT_GE(r.set.size(), 8u) << "a scene worth reading";
    EXPECT_GE(r.backGroundNum, 0);
    EXPECT_LT(r.backGroundNum, static_cast<int>(stage.backGroundBOX.size()));
    for (const SerifuSet& line : r.set) {
      EXPECT_FALSE(line.serifu.JAP.empty());
      EXPECT_FALSE(line.serifu.ENG.empty());
    }
  }
  // The prologue's aftermath runs 31 lines before its last stretch; the four episodes that move to
  // the throne room show more than their castle lines, and start in the castle, whose background the
  // move hides.
  EXPECT_GE(records[1].set.size(), 31u);
  for (std::size_t i = 8; i <= 11; ++i) {
    EXPECT_GT(records[i].set.size(), 7u) << "record " << i;
    EXPECT_EQ(records[i].backGroundNum, StoryBackground::Castle) << "record " << i;
  }
  // The prologue leads into the tutorial battle; every other cutscene back home.
  for (std::size_t i = 0; i < records.size(); ++i)
    EXPECT_EQ(records[i].toBattleScene, i == 0) << "record " << i;
}

}  // namespace
}  // namespace cardfort
