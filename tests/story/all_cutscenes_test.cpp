#include <gtest/gtest.h>

#include "story_fixture.h"

namespace cardfort::testing {
namespace {

// How the player goes through a cutscene.
enum class Play { Untouched, TappedThrough, Skipped };

struct Way {
  const char* name;
  bool voice;
  Play play;
};

const Way kWays[] = {
    {"VoicesOnUntouched", true, Play::Untouched},
    {"VoicesOffUntouched", false, Play::Untouched},
    {"VoicesOnTappedThrough", true, Play::TappedThrough},
    {"VoicesOffTappedThrough", false, Play::TappedThrough},
    {"Skipped", true, Play::Skipped},
};

// A point of the screen away from the skip button.
constexpr engine::Vec2 kTapAt = {270, 420};

class AllCutscenes : public StoryTest, public ::testing::WithParamInterface<Way> {};

// Every cutscene, played as a new player would meet it, shows every line once and in order, each
// typed from its own text only, never lets a line wait run into its limits, finishes its chapter
// once and moves on.
TEST_P(AllCutscenes, PlayToTheirEndAndFinishTheirChapterOnce) {
  const Way& way = GetParam();
  constexpr int kFrameLimit = 20000;
  ContentReport report;
  const std::vector<EventDetail> records = LoadEventDetails(CARDFORT_ASSET_ROOT, report);
  ASSERT_FALSE(records.empty());
  for (std::size_t r = 0; r < records.size(); ++r) {
    const int chapter = records[r].chapterNum;
    const int language = static_cast<int>((r + static_cast<std::size_t>(way.play)) % 2);
    SCOPED_TRACE("record " + std::to_string(r) + (language == 0 ? " in Japanese" : " in English"));
    gm().SD.finishChapter = chapter - 1;
    EventManager& m = Load(chapter, way.voice, language);
    const int lines = static_cast<int>(records[r].set.size());
    const int skipAt = 40 + 29 * static_cast<int>(r);
    std::vector<int> shown;
    int frame = 0;
    for (; InCutscene() && frame < kFrameLimit; ++frame) {
      if (m.ShownLine() >= 0 && (shown.empty() || shown.back() != m.ShownLine()))
        shown.push_back(m.ShownLine());
      ASSERT_LE(m.eventDetailNum, lines);
      if (m.commentText != nullptr) {
        const std::string& text = m.commentText->Text();
        ASSERT_EQ(m.commentSTR.compare(0, text.size(), text), 0) << "typed from one line only: " << text;
      }
      if (m.Finished()) {
        driver->Frame();
        continue;
      }
      if (way.play == Play::TappedThrough) {
        // A quick tap on the screen every few frames, looked at frame by frame.
        if (frame % 4 == 0) engine().Press(kTapAt);
        if (frame % 4 == 1) engine().Release(kTapAt);
      }
      if (way.play == Play::Skipped && frame == skipAt) {
        ASSERT_TRUE(driver->Execute("tap skipChapterOpen")["ok"]);
        Frames(10);
        ASSERT_TRUE(driver->Execute("tap skipChapterButton")["ok"]);
        frame += 12;
        continue;
      }
      EXPECT_EQ(m.waitOverruns, 0);
      driver->Frame();
    }
    ASSERT_LT(frame, kFrameLimit) << "the cutscene did not end";
    if (way.play != Play::Skipped) {
      std::vector<int> all(static_cast<std::size_t>(lines));
      for (int i = 0; i < lines; ++i) all[static_cast<std::size_t>(i)] = i;
      EXPECT_EQ(shown, all) << "every line once, in order";
    }
    EXPECT_EQ(gm().SD.finishChapter, chapter);
    EXPECT_EQ(gm().nowChapter, chapter + 1);
    EXPECT_EQ(SceneName(), records[r].toBattleScene ? "BattleScene" : "HomeScene");
  }
}

INSTANTIATE_TEST_SUITE_P(Ways, AllCutscenes, ::testing::ValuesIn(kWays),
                         [](const ::testing::TestParamInfo<Way>& info) { return info.param.name; });

}  // namespace
}  // namespace cardfort::testing
