#include <gtest/gtest.h>

#include "core/sound_manager.h"
#include "engine/audio/audio_clip.h"
#include "story/chapter_scripts.h"
#include "story_fixture.h"

namespace cardfort::testing {
namespace {

constexpr int kTestChapter = 6;  // a chapter that ends at home
constexpr int kPrologueChapter = 1;
const std::string kTenLetters = "あいうえおかきくけこ";
const std::string kEightLetters = "あいうえおかきく";

// A record of our own in place of the chapter's, played by the generic script.
EventManager& LoadRecord(StoryTest& t, EventDetail record, bool voice, ChapterScript script = &AllAuto) {
  t.gm().SD.finishChapter = record.chapterNum - 1;
  EventManager& m = t.Load(record.chapterNum, voice);
  m.eventDetailBOX = {std::move(record)};
  m.eventCoroutineBOX[0] = script;
  return m;
}

// Frames until `done` holds, or -1 when it does not within `limit`.
template <typename Done>
int FramesUntil(StoryTest& t, Done done, int limit = 3000) {
  for (int i = 0; i <= limit; ++i) {
    if (done()) return i;
    t.Frames(1);
  }
  return -1;
}

class CutscenePlayer : public StoryTest {};

TEST_F(CutscenePlayer, WithoutVoicesALineGoesOnceTypedAndItsClosingSecondIsOver) {
  EventManager& m = LoadRecord(*this, RecordOf(kTestChapter, {kTenLetters, kEightLetters}), /*voice=*/false);
  Frames(1);
  ASSERT_EQ(m.ShownLine(), 0);
  // 10 letters at 0.12 s and the closing second: 2.2 s, 66 frames.
  int frames = FramesUntil(*this, [&] { return m.ShownLine() == 1; });
  EXPECT_NEAR(frames, 66, 2);
  EXPECT_EQ(View().windowText->Text(), kEightLetters.substr(0, 3)) << "the next line types from its start";
}

TEST_F(CutscenePlayer, AVoicedLineStaysForItsVoiceTimeUnlessTappedAway) {
  struct Case {
    const char* name;
    int tapAt;  // frame of a tap on the screen, -1 for none
    int nextLineAt;
  };
  // The line types in about 2 s (60 frames) and has 5 s (150 frames) of voice.
  const Case cases[] = {
      {"untouched", -1, 150},
      {"tapped while typing: the line shows whole and still waits out its voice", 10, 150},
      {"tapped once typed: the wait ends at once", 90, 92},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EventManager& m =
        LoadRecord(*this, RecordOf(kTestChapter, {kEightLetters, kTenLetters}, 5), /*voice=*/true);
    Frames(1);
    int frame = 0;
    bool checkedWhole = false;
    while (m.ShownLine() == 0 && frame < 400) {
      if (frame == c.tapAt) {
        ASSERT_TRUE(driver->Execute("tap Button_TapSkip")["ok"]);
        frame += 2;
      }
      if (c.tapAt == 10 && frame == 12) {
        EXPECT_EQ(View().windowText->Text(), kEightLetters);
        EXPECT_FALSE(m.ing_Comment);
        checkedWhole = true;
      }
      Frames(1);
      ++frame;
    }
    EXPECT_NEAR(frame, c.nextLineAt, 3);
    EXPECT_EQ(checkedWhole, c.tapAt == 10);
  }
}

// A script that shows a line without waiting for it, as the prologue's aftermath does, then goes on
// to the record's other lines.
engine::Step ShowThenGoOn(EventManager* em) {
  em->CommentOn_Window();
  co_await engine::Seconds(0.2);
  co_await em->AutoCommentToFinish();
  co_await engine::Seconds(3);
}

TEST_F(CutscenePlayer, ALineShownBeforeTheLastHasTypedNeitherSkipsNorGarblesOne) {
  const std::vector<std::string> lines = {kTenLetters, "さしすせそ", "たちつてと"};
  for (bool voice : {false, true}) {
    SCOPED_TRACE(voice ? "voices on" : "voices off");
    EventManager& m = LoadRecord(*this, RecordOf(kTestChapter, lines, 0.5f), voice, &ShowThenGoOn);
    std::vector<int> shown;
    while (InCutscene() && !m.Finished()) {
      if (shown.empty() || shown.back() != m.ShownLine()) shown.push_back(m.ShownLine());
      if (m.commentText != nullptr) {
        const std::string& text = m.commentText->Text();
        ASSERT_EQ(m.commentSTR.compare(0, text.size(), text), 0) << "typed from one line only: " << text;
        if (!m.ing_Comment) {
          ASSERT_EQ(text, m.commentSTR) << "an ended line shows whole";
        }
      }
      ASSERT_LE(m.eventDetailNum, 3);
      Frames(1);
    }
    EXPECT_EQ(shown, (std::vector<int>{-1, 0, 1, 2})) << "every line once, in order";
    EXPECT_EQ(m.eventDetailNum, 3);
    EXPECT_EQ(m.waitOverruns, 0);
  }
}

// Shows a line, lets it end on its own, then waits for the next line in the ordinary way.
engine::Step ShowWaitThenOneLine(EventManager* em) {
  em->CommentOn_Window();
  co_await engine::Seconds(4);
  co_await em->AutoComment(1);
  em->CommentOff_Window();
  co_await engine::Seconds(3);
}

TEST_F(CutscenePlayer, ALineWaitWaitsForItsOwnLineNotTheEndOfTheLastOne) {
  EventManager& m =
      LoadRecord(*this, RecordOf(kTestChapter, {"あい", kTenLetters}), /*voice=*/false, &ShowWaitThenOneLine);
  FramesUntil(*this, [&] { return m.ShownLine() == 1; });
  int frames = FramesUntil(*this, [&] { return !View().TextWindowObj->ActiveSelf(); });
  EXPECT_NEAR(frames, 66, 2) << "the second line stays until its own typing is done";
}

TEST_F(CutscenePlayer, TheSpeechWindowAndTheSkipButtonKeepInsideTheSafeArea) {
  // The 135 x 240 picture shows the 540 x 960 canvas: four units a pixel. A home bar of 10 px and a
  // notch of 15 px.
  engine().SetSafeArea({0, 10, 135, 215});
  LoadRecord(*this, RecordOf(kTestChapter, {kTenLetters}), /*voice=*/false);
  FramesUntil(*this, [&] { return View().TextWindowObj->ActiveSelf(); });
  engine::Rect speech = View().TextWindowObj->CanvasRect();
  engine::Rect skip = View().skipButton->CanvasRect();
  EXPECT_NEAR(speech.y + speech.h, 960 - 40 - 14, 1e-3);
  EXPECT_NEAR(skip.y, 60 + 14, 1e-3);
  EXPECT_NEAR(skip.x + skip.w, 540 - 14, 1e-3);
}

TEST_F(CutscenePlayer, ARecordWithoutLinesEndsAtOnceAndFinishesItsChapterOnce) {
  EventManager& m = LoadRecord(*this, RecordOf(kTestChapter, {}), /*voice=*/true);
  Frames(1);
  EXPECT_TRUE(m.Finished());
  // The skip window's button, pressed as the script ends and then again, finishes nothing more.
  m.skipChapterButton();
  m.skipChapterButton();
  EXPECT_EQ(gm().SD.finishChapter, kTestChapter);
  EXPECT_EQ(gm().nowChapter, kTestChapter + 1);
  EXPECT_NE(FramesUntil(
                *this, [&] { return SceneName() == "HomeScene"; }, 30),
            -1);
}

TEST_F(CutscenePlayer, SkippingMidLineFinishesTheChapterAndMovesOn) {
  gm().SD.finishChapter = kTestChapter - 1;
  EventManager& m = Load(kTestChapter);
  FramesUntil(*this, [&] { return m.ing_Comment; });
  ASSERT_TRUE(driver->Execute("tap skipChapterOpen")["ok"]);
  Frames(10);  // the window pops in
  EXPECT_EQ(View().skipText->Text(), m.ReturnText(m.Record()->chapterName));
  EXPECT_FALSE(driver->Execute("tap Button_TapSkip")["ok"]) << "the skip window covers the screen";
  ASSERT_TRUE(driver->Execute("tap skipChapterButton")["ok"]);
  EXPECT_FALSE(driver->Execute("tap skipChapterButton")["ok"]) << "a second tap reaches nothing";
  EXPECT_EQ(gm().SD.finishChapter, kTestChapter);
  EXPECT_EQ(gm().nowChapter, kTestChapter + 1);
  EXPECT_NE(FramesUntil(
                *this, [&] { return SceneName() == "HomeScene"; }, 30),
            -1);
}

TEST_F(CutscenePlayer, TheSkipWindowCanBeClosedAndTheCutsceneGoesOn) {
  EventManager& m = Load(kTestChapter);
  Frames(5);
  ASSERT_TRUE(driver->Execute("tap skipChapterOpen")["ok"]);
  Frames(10);  // the window pops in
  ASSERT_TRUE(driver->Execute("tap Close")["ok"]);
  const auto& sound = SoundManager::ins->se3_Window.Clip();
  ASSERT_NE(sound, nullptr);
  EXPECT_EQ(sound->Name(), "ui/close") << "the window closes with the close sound";
  EXPECT_FALSE(m.Finished());
  EXPECT_TRUE(driver->Execute("tap Button_TapSkip")["ok"]);
}

TEST_F(CutscenePlayer, TheNewPlayersPrologueLeadsIntoTheTutorialBattle) {
  gm().SD.finishChapter = 0;
  gm().battleStage = 4;
  Load(kPrologueChapter);
  Frames(30);
  ASSERT_TRUE(driver->Execute("tap skipChapterOpen")["ok"]);
  Frames(10);  // the window pops in
  ASSERT_TRUE(driver->Execute("tap skipChapterButton")["ok"]);
  EXPECT_NE(FramesUntil(
                *this, [&] { return SceneName() == "BattleScene"; }, 30),
            -1);
  EXPECT_EQ(gm().SD.finishChapter, kPrologueChapter);
  EXPECT_EQ(gm().nowChapter, 2) << "the tutorial battle's chapter";
  EXPECT_EQ(gm().battleStage, 0);
}

TEST_F(CutscenePlayer, AReplayedChapterLeavesProgressAndTheNextBattleAsTheyWere) {
  const int finished = 20, stage = 17;
  for (bool skip : {true, false}) {
    SCOPED_TRACE(skip ? "skipped" : "watched to the end");
    gm().SD.finishChapter = finished;
    EventManager& m = Load(kTestChapter, /*voice=*/false);
    gm().battleStage = stage;  // the home left in that frame has set up its own
    if (skip) {
      Frames(30);
      m.skipChapterButton();
    }
    ASSERT_NE(FramesUntil(
                  *this, [&] { return m.Finished(); }, 20000),
              -1);
    EXPECT_EQ(gm().SD.finishChapter, finished);
    EXPECT_EQ(gm().nowChapter, finished + 1);
    EXPECT_EQ(gm().battleStage, stage);
    ASSERT_NE(FramesUntil(
                  *this, [&] { return SceneName() == "HomeScene"; }, 30),
              -1);
  }
}

// Watched again, the prologue still leads into the tutorial battle, a normal stage whatever was played
// last; the battle gives the player's record and chapter back on its way out.
TEST_F(CutscenePlayer, AReplayedPrologueLeadsIntoTheTutorialBattleAndMovesNoChapter) {
  const int finished = 20;
  gm().SD.finishChapter = finished;
  gm().battleMode = 1;
  gm().battleStage = 7;
  EventManager& m = Load(kPrologueChapter, /*voice=*/false);
  Frames(30);
  m.skipChapterButton();
  ASSERT_NE(FramesUntil(
                *this, [&] { return SceneName() == "BattleScene"; }, 30),
            -1);
  EXPECT_EQ(gm().SD.finishChapter, finished);
  EXPECT_EQ(gm().nowChapter, 2) << "the tutorial battle's chapter";
  EXPECT_EQ(gm().battleMode, 0);
  EXPECT_EQ(gm().battleStage, 0);
}

// A chapter past the story's table (as a player who has seen the last one is left with) plays the prologue
// as one watched again, leads home, and is not written into the record.
TEST_F(CutscenePlayer, AChapterWithoutARecordPlaysThePrologueAndRecordsNothing) {
  const int last = static_cast<int>(gm().db.tutorialData.size()) - 1;
  gm().SD.finishChapter = last;
  EventManager& m = Load(last + 1, /*voice=*/false);
  Frames(1);
  EXPECT_EQ(m.eventBOXNum, 0);
  EXPECT_EQ(m.Record()->chapterNum, kPrologueChapter);
  Frames(30);
  m.skipChapterButton();
  ASSERT_NE(FramesUntil(
                *this, [&] { return m.Finished(); }, 20000),
            -1);
  EXPECT_EQ(gm().SD.finishChapter, last);
  EXPECT_EQ(m.NextScene(), "HomeScene");
}

TEST_F(CutscenePlayer, TheLordLooksHisLevel) {
  const std::pair<int, int> cases[] = {{1, StoryFigureSlot::LordYoung},  {20, StoryFigureSlot::LordYoung},
                                       {21, StoryFigureSlot::Prince},    {40, StoryFigureSlot::Prince},
                                       {41, StoryFigureSlot::LordGrown}, {99, StoryFigureSlot::LordGrown}};
  for (auto [level, figure] : cases) {
    gm().SD.subMonLevelBOX_SD[0] = level;
    EXPECT_EQ(LordChoice(&gm()), figure) << "level " << level;
  }
  EXPECT_EQ(LordChoice(nullptr), StoryFigureSlot::LordYoung);
}

TEST(ChapterScripts, TheGenericScriptPlaysTheRecordsWithoutAScriptOfTheirOwn) {
  std::array<ChapterScript, kChapterScriptCount> table{};
  EventBOXInit(table);
  for (std::size_t i = 0; i < table.size(); ++i) {
    bool generic = (i >= 3 && i <= 7) || i >= 14;
    EXPECT_EQ(table[i] == &AllAuto, generic) << "record " << i;
  }
}

}  // namespace
}  // namespace cardfort::testing
