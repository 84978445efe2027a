#include <gtest/gtest.h>

#include "core/gm.h"
#include "core/language_manager.h"
#include "core/screen_fit.h"
#include "core/sound_pool.h"

namespace cardfort {
namespace {

TEST(ScreenFit, ShakeAndSlideUpFollowTheirCurves) {
  EXPECT_EQ(ShakeOffset(1, 100, 0.2f, 0, 1), 0.2f);
  EXPECT_NEAR(ShakeOffset(0, 100, 0.2f, 0.5f, 1), -0.1f, 1e-6);
  EXPECT_EQ(SlideUpOffset(0.5f), 10);
  EXPECT_EQ(SlideUpOffset(3), 20);
}

TEST(NumberPickers, WrapOverTheirRange) {
  EXPECT_EQ(GM::Button_NumSelectUp(9, 9, true), 0);
  EXPECT_EQ(GM::Button_NumSelectUp(9, 9, false), 1);
  EXPECT_EQ(GM::Button_NumSelectDown(0, 9, true), 9);
  EXPECT_EQ(GM::Button_NumSelectDown(1, 9, false), 9);
  EXPECT_EQ(GM::Button_NumSelectDown(1, 9, true), 0);
}

TEST(LanguagePick, AnyLanguageButZeroIsEnglish) {
  SceneTexts texts;
  texts.messages = {{"はい", "Yes"}};
  int language = 2;
  LanguageManager lang(texts, language);
  EXPECT_EQ(lang.ReturnLangSTR(0), "Yes");
  language = 0;
  EXPECT_EQ(lang.ReturnLangSTR(0), "はい");
  EXPECT_EQ(lang.ReturnLangSTR(5), "");
}

// Fixed labels follow the language the scene last relabelled in; a label in a window is set again each
// time the window opens; the language buttons change the language and relabel at once.
TEST(LanguageLabels, RelabelOnSceneStartOnWindowOpenAndOnTheLanguageButtons) {
  SceneTexts texts;
  int language = 0;
  LanguageManager lang(texts, language);
  int sounds = 0;
  lang.openSound = [&] { ++sounds; };
  engine::Node scene;
  auto& tab = scene.Add<engine::Label>();
  auto& window = scene.Add<engine::Node>();
  auto& title = window.Add<engine::Label>();
  lang.AddLabel(tab, {"ショップ", "Shop"});
  window.Add<TextLangCheck>(lang, lang.AddLabel(title, {"メニュー", "Menu"}));
  EXPECT_EQ(tab.Text(), "ショップ");

  language = 2;  // changed elsewhere: only a relabelling shows it
  EXPECT_EQ(tab.Text(), "ショップ");
  lang.LangChange();
  EXPECT_EQ(tab.Text(), "Shop");
  EXPECT_EQ(lang.lang, 2);
  window.SetActive(false);
  title.SetText("stale");
  window.SetActive(true);
  EXPECT_EQ(title.Text(), "Menu") << "set again as the window opens";

  lang.LangChangeButton_JAP();
  EXPECT_EQ(language, 0);
  EXPECT_EQ(tab.Text(), "ショップ");
  EXPECT_EQ(title.Text(), "メニュー");
  lang.LangChangeButton_ENG();
  EXPECT_EQ(language, 1);
  EXPECT_EQ(title.Text(), "Menu");
  EXPECT_EQ(sounds, 2);
  lang.TextLangCheck(7);  // outside the list: nothing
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
  std::vector<int> turns(5);
  for (int& turn : turns) turn = pool.PickAlways();
  EXPECT_EQ(turns, (std::vector<int>{1, 2, 3, 0, 1}));
}

}  // namespace
}  // namespace cardfort
