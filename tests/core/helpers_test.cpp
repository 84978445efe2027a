/*
 * Pins down small calculations that need no running game: screen fitting, number pickers,
 * typewriter steps, text limits, language choice and sound source picking. Most are plain
 * functions given numbers; LanguageManager and SoundPool keep state between calls, so the order of
 * those calls matters.
 */
#include <gtest/gtest.h>

#include "core/gm.h"
#include "core/language_manager.h"
#include "core/screen_fit.h"
#include "core/sound_pool.h"

namespace cardfort {
namespace {

TEST(ScreenFit, KeepsTheTargetAspectWithBars) {
  // A 9:16 picture 1080 wide is 1920 high, which is 0.8 of 2400 and leaves a bar of 0.1 at each
  // end. At 1536 by 2048 it is 1152 wide, or 0.75.
  ScreenRect tall = AspectViewport(9, 16, 1080, 2400);
  EXPECT_NEAR(tall.y, 0.1f, 1e-6);
  EXPECT_NEAR(tall.height, 0.8f, 1e-6);
  ScreenRect wide = AspectViewport(9, 16, 1536, 2048);
  EXPECT_NEAR(wide.x, 0.125f, 1e-6);
  EXPECT_NEAR(wide.width, 0.75f, 1e-6);
  Anchors whole = SafeAreaAnchors({0, 0, 1080, 2400}, {true, true, true, true}, 1080, 2400);
  EXPECT_EQ(whole.minX, 0);
  EXPECT_EQ(whole.maxY, 1);
  Anchors notch = SafeAreaAnchors({0, 0, 1080, 2300}, {false, false, true, false}, 1080, 2400);
  EXPECT_NEAR(notch.maxY, 2300.0f / 2400, 1e-6);
  EXPECT_EQ(ShakeOffset(1, 100, 0.2f, 0, 1), 0.2f);
  // The limit of 0.2 shrinks with the time left, so halfway it is 0.1, and a noise value of 0
  // gives its negative end.
  EXPECT_NEAR(ShakeOffset(0, 100, 0.2f, 0.5f, 1), -0.1f, 1e-6);
  // The slide covers 20 units in one second and then holds.
  EXPECT_EQ(SlideUpOffset(0.5f), 10);
  EXPECT_EQ(SlideUpOffset(3), 20);
}

TEST(NumberPickers, WrapOverTheirRange) {
  // The last argument says whether 0 belongs to the range; without it the values wrap between 1
  // and 9.
  EXPECT_EQ(GM::Button_NumSelectUp(9, 9, true), 0);
  EXPECT_EQ(GM::Button_NumSelectUp(9, 9, false), 1);
  EXPECT_EQ(GM::Button_NumSelectDown(0, 9, true), 9);
  EXPECT_EQ(GM::Button_NumSelectDown(1, 9, false), 9);
  EXPECT_EQ(GM::Button_NumSelectDown(1, 9, true), 0);
}

TEST(Typewriter, WalksByCharacterWithPausesAndFrames) {
  auto steps = TypewriterSteps("a、b", 0, true);
  ASSERT_EQ(steps.size(), 3u);
  EXPECT_EQ(steps[0].shown, "a");
  EXPECT_TRUE(steps[0].sound);
  EXPECT_FLOAT_EQ(steps[0].waitSeconds, 0.1f);
  EXPECT_EQ(steps[1].shown, "a、");
  EXPECT_FALSE(steps[1].sound);
  EXPECT_FLOAT_EQ(steps[1].waitSeconds, 0.3f);
  EXPECT_FLOAT_EQ(TypewriterSteps("ab", 1, true)[0].waitSeconds, 0.04f);
  for (const auto& step : TypewriterSteps("  ", 0, true)) {
    EXPECT_FALSE(step.sound);
    EXPECT_EQ(step.waitSeconds, 0);
  }
  EXPECT_TRUE(TypewriterSteps("", 0, true).empty());
}

TEST(Utf16Limit, NeverCutsACharacter) {
  EXPECT_EQ(TruncateToUtf16Units("魔王さま", 3), "魔王さ");
  // The emoji takes two UTF-16 units, so with "a" it needs three; at a limit of two it is dropped
  // whole.
  EXPECT_EQ(TruncateToUtf16Units("a\U0001F600b", 2), "a");
  EXPECT_EQ(TruncateToUtf16Units("a\U0001F600b", 3), "a\U0001F600");
}

TEST(LanguagePick, AnyLanguageButZeroIsEnglish) {
  SceneTexts texts;
  texts.messages = {{"はい", "Yes"}};
  int language = 2;
  LanguageManager lang(texts, language);
  EXPECT_EQ(lang.ReturnLangSTR(0), "Yes");
  // The manager refers to this variable, so a change shows without building it again.
  language = 0;
  EXPECT_EQ(lang.ReturnLangSTR(0), "はい");
  EXPECT_EQ(lang.ReturnLangSTR(5), "");
}

TEST(ActionSoundPool, DropsOrCutsByItsTwoRules) {
  SoundPool pool(4);
  bool busy[4] = {true, true, false, false};
  auto playing = [&](int i) { return busy[i]; };
  EXPECT_EQ(pool.PickDroppable(playing), -1);  // moves to 1, which is busy
  EXPECT_EQ(pool.nowSE2Num, 1);
  EXPECT_EQ(pool.PickDroppable(playing), 2);
  pool.nowSE2Num = 3;
  EXPECT_EQ(pool.PickDroppable(playing), -1);  // back to 0 whatever 3 does; 0 is busy
  EXPECT_EQ(pool.nowSE2Num, 0);
  std::vector<int> turns;
  // PickAlways advances without asking what is playing, so it also hands out the busy sources 0
  // and 1.
  for (int i = 0; i < 5; ++i) turns.push_back(pool.PickAlways());
  EXPECT_EQ(turns, (std::vector<int>{1, 2, 3, 0, 1}));
}

}  // namespace
}  // namespace cardfort
