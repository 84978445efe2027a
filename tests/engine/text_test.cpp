#include "engine/text.h"

#include <gtest/gtest.h>

#include "engine/ui/label.h"
#include "engine/utf8.h"
#include "support/headless_engine.h"

namespace cardfort::engine {
namespace {

struct Utf8Case {
  const char* name;
  std::string bytes;
  std::u32string characters;
};

TEST(Utf8, BadBytesReadAsReplacementCharacters) {
  const Utf8Case cases[] = {
      {"plain", "ab", U"ab"},
      {"Japanese", "\xe9\xad\x94\xe7\x8e\x8b", U"\u9b54\u738b"},
      {"cut in the middle", "a\xe9\xad", U"a\ufffd\ufffd"},
      {"lone continuation", "\x80z", U"\ufffdz"},
      {"overlong slash", "\xc0\xaf", U"\ufffd\ufffd"},
      {"surrogate", "\xed\xa0\x80", U"\ufffd\ufffd\ufffd"},
      {"beyond the range", "\xf4\x90\x80\x80", U"\ufffd\ufffd\ufffd\ufffd"},
  };
  for (const Utf8Case& c : cases) EXPECT_EQ(DecodeUtf8(c.bytes), c.characters) << c.name;
}

TEST(Utf8, SixteenBitLimitsNeverCutACharacter) {
  std::string name =
      "ab\xf0\x9f\x98\x80"
      "c";  // a character outside the basic plane takes two units
  EXPECT_EQ(Utf16Length(name), 5u);
  EXPECT_EQ(TruncateUtf16(name, 3), "ab");
  EXPECT_EQ(TruncateUtf16(name, 4), "ab\xf0\x9f\x98\x80");
  EXPECT_EQ(TruncateUtf16("\xe9\xad\x94\xe7\x8e\x8b\xe3\x81\x95\xe3\x81\xbe", 3),
            "\xe9\xad\x94\xe7\x8e\x8b\xe3\x81\x95");  // 魔王さま keeps 魔王さ
  EXPECT_EQ(DropLastCharacter("\xe9\xad\x94\xe7\x8e\x8b"), "\xe9\xad\x94");
}

TEST(Markup, ColoursRunsAndCanBeSwitchedOff) {
  Color base = Color::Hex(0xffffff);
  auto chars = ParseMarkup("a<color=#ff0000>b</color>c", base, true);
  ASSERT_EQ(chars.size(), 3u);
  EXPECT_EQ(chars[1].color, Color::Hex(0xff0000));
  EXPECT_EQ(chars[2].color, base);
  EXPECT_EQ(ParseMarkup("a<color=#ff0000>b", base, false).size(), 17u);
  EXPECT_EQ(ParseMarkup("<b>x</b>", base, true).size(), 8u) << "unknown tags stay as text";
}

TEST(LineBreaks, NoLineStartsWithClosingMarks) {
  EXPECT_FALSE(MayBreakBetween(U'\u9b54', U'\u3001'));  // 、
  EXPECT_FALSE(MayBreakBetween(U'\u9b54', U'\u3002'));  // 。
  EXPECT_FALSE(MayBreakBetween(U'\u9b54', U'\uff09'));  // ）
  EXPECT_FALSE(MayBreakBetween(U'\u300c', U'\u9b54'));  // after 「
  EXPECT_TRUE(MayBreakBetween(U'\u9b54', U'\u738b'));
  EXPECT_TRUE(MayBreakBetween(U' ', U'w'));
  EXPECT_FALSE(MayBreakBetween(U'o', U'r'));
  EXPECT_FALSE(MayBreakBetween(U'1', U'\u3064'));       // 1つ
  EXPECT_FALSE(MayBreakBetween(U'\uff13', U'\u56de'));  // ３回
  EXPECT_TRUE(MayBreakBetween(U'\u304c', U'1'));        // が1
  EXPECT_FALSE(MayBreakBetween(U'\u30cb', U'\u30c6'));  // ニテ in コミュニティ
  EXPECT_FALSE(MayBreakBetween(U'\u30b7', U'\u30e7'));  // ショ
  EXPECT_FALSE(MayBreakBetween(U'\u30ad', U'\u30fc'));  // キー
  EXPECT_FALSE(MayBreakBetween(U'\uff7a', U'\uff90'));  // half-width ｺﾐ
  EXPECT_TRUE(MayBreakBetween(U'\u30fb', U'\u30b7'));   // after the dot of ダブル・ショット
  EXPECT_TRUE(MayBreakBetween(U'\u30c8', U'\u3092'));   // トを
  EXPECT_TRUE(MayBreakBetween(U'\u9b54', U'\u30b3'));   // 魔コ
}

TEST(Labels, WrapShrinkAndReportWhatDoesNotFit) {
  HeadlessEngine headless;
  auto& label = headless.scene().Add<Label>("", TextStyle{});
  label.size = {200, 80};

  label.SetText("");
  EXPECT_FALSE(label.Clipped());
  EXPECT_EQ(label.TextSize(), Vec2(0, 0)) << "an empty text draws nothing";

  std::string japanese;
  for (int i = 0; i < 10; ++i) japanese += "\xe9\xad\x94\xe7\x8e\x8b\xe3\x80\x82";  // 魔王。
  label.SetText(japanese);
  EXPECT_FALSE(label.Clipped()) << "it shrinks until it fits";
  EXPECT_LE(label.TextSize().x, 200.5f);

  std::string longWord(300, 'W');
  label.SetText(longWord);
  EXPECT_TRUE(label.Clipped());

  label.SetText("\xff\xfe broken bytes");
  EXPECT_GT(label.TextSize().x, 0) << "invalid UTF-8 still draws";
}

// A word with no place to break is kept whole by shrinking while the label may shrink, and broken only
// below its smallest size; a word with places to break wraps at them.
TEST(Labels, AWordIsShrunkBeforeItIsBrokenInside) {
  HeadlessEngine headless;
  TextStyle style;
  style.size = 16;
  style.minSize = 12;
  const std::string community = "\u30b3\u30df\u30e5\u30cb\u30c6\u30a3";  // コミュニティ
  for (const std::string& word : {community, std::string("Communities")}) {
    auto& probe = headless.scene().Add<Label>(word, style);
    const Vec2 whole = probe.TextSize();
    auto& label = headless.scene().Add<Label>(word, style);
    label.size = {whole.x * 0.9f, 80};
    EXPECT_LE(label.TextSize().y, whole.y) << word << ": one line, a little smaller";
    EXPECT_LT(label.TextSize().x, whole.x) << word;
    EXPECT_FALSE(label.Clipped()) << word;
    label.size = {whole.x * 0.6f, 80};
    EXPECT_GT(label.TextSize().y, whole.y) << word << ": broken once even the smallest size is too wide";
  }
}

// A zero-width space lets a compound in katakana break between its words, at its own size, and is
// never drawn.
TEST(Labels, AZeroWidthSpaceMarksWhereAWordMayBreak) {
  HeadlessEngine headless;
  TextStyle style;
  style.size = 16;
  style.minSize = 12;
  const std::string login = "\u30ed\u30b0\u30a4\u30f3", bonus = "\u30dc\u30fc\u30ca\u30b9";
  const Vec2 whole = headless.scene().Add<Label>(login + bonus, style).TextSize();
  const Vec2 half = headless.scene().Add<Label>(bonus, style).TextSize();
  EXPECT_EQ(headless.scene().Add<Label>(login + "\u200b" + bonus, style).TextSize(), whole) << "not drawn";
  auto& label = headless.scene().Add<Label>(login + "\u200b" + bonus, style);
  label.size = {whole.x * 0.8f, 80};
  EXPECT_NEAR(label.TextSize().x, half.x, 1) << "broken between its words";
  EXPECT_GT(label.TextSize().y, whole.y * 1.5f) << "on two lines of its own size";
  EXPECT_FALSE(label.Clipped());
}

// Ten characters in a line that holds nine would leave one alone below; the line above hands it three.
TEST(Labels, AJapaneseParagraphDoesNotEndOnALoneCharacter) {
  HeadlessEngine headless;
  TextStyle style;
  style.size = 20;
  style.shrinkToFit = false;
  auto& probe = headless.scene().Add<Label>("", style);
  std::string nine, six;
  for (int i = 0; i < 9; ++i) nine += "\xe9\xad\x94";  // 魔
  for (int i = 0; i < 6; ++i) six += "\xe9\xad\x94";
  probe.SetText(nine);
  const float nineWide = probe.TextSize().x, sixWide = [&] {
    probe.SetText(six);
    return probe.TextSize().x;
  }();
  auto& label = headless.scene().Add<Label>("", style);
  label.size = {nineWide + 2, 200};
  label.SetText(nine + "\xe9\xad\x94");
  EXPECT_LE(label.TextSize().x, sixWide + 1) << "six above, four below";
  label.SetText("We went down to the sea and swam for an hour or so.");
  EXPECT_FALSE(label.Clipped());
}

}  // namespace
}  // namespace cardfort::engine

#include <SDL.h>

#include "engine/shapes.h"

namespace cardfort::engine {
namespace {

TEST(RoundedPanels, AnyRadiusAndSizeMakeAPicture) {
  HeadlessEngine headless;
  for (float radius : {0.0f, 0.3f, 7.33f, 14.0f, 40.0f}) {
    RoundedLook look;
    look.fill = Color::Hex(0x6b4fb0);
    look.radius = radius;
    look.lipHeight = radius / 3;
    EXPECT_TRUE(MakeRounded(headless.display->GetRenderer(), look).texture) << radius;
  }
}

// A panel's picture is made once for each renderer and goes with it: one kept past its renderer would
// be a dead texture, handed to the next renderer that happens to stand at the same address and freed
// again when the program ends.
TEST(RoundedPanels, ArePicturesOfTheirOwnRendererAndGoWithIt) {
  RoundedLook look;
  look.fill = Color::Hex(0x3a2a5c);
  std::weak_ptr<Texture> first;
  for (int run = 0; run < 3; ++run) {
    auto display = Display::OpenHeadless(64, 64);
    RoundedPicture picture = MakeRounded(display->GetRenderer(), look);
    EXPECT_EQ(MakeRounded(display->GetRenderer(), look).texture, picture.texture) << "made once";
    if (run == 0) first = picture.texture;
    picture = {};
  }
  EXPECT_TRUE(first.expired()) << "the picture outlived its renderer";
}

// The middle of a panel over a white ground, drawn at its picture's own size.
Uint8 MiddleRed(HeadlessEngine& headless, const RoundedLook& look) {
  Renderer& renderer = headless.display->GetRenderer();
  RoundedPicture picture = MakeRounded(renderer, look);
  renderer.Clear(Color::Hex(0xffffff));
  renderer.DrawImage(*picture.texture, Affine::Translate({100, 100}), picture.texture->Size(),
                     Color{1, 1, 1, 1});
  Uint8 pixel[4] = {};
  SDL_Rect at{static_cast<int>(100 * renderer.PixelsPerUnit()),
              static_cast<int>(100 * renderer.PixelsPerUnit()), 1, 1};
  SDL_RenderReadPixels(renderer.Raw(), &at, SDL_PIXELFORMAT_RGBA32, pixel, 4);
  return pixel[0];
}

// A see-through face (a cover over a locked panel) shows what lies under it; a solid one does not.
TEST(RoundedPanels, ASeeThroughFaceLetsTheGroundShow) {
  HeadlessEngine headless;
  RoundedLook look;
  look.highlight = 0;
  look.shade = 0;
  look.fill = Color::Hex(0x120c22, 0.6f);
  EXPECT_GT(MiddleRed(headless, look), 80) << "the ink outline does not fill the face";
  look.fill = Color::Hex(0x120c22);
  EXPECT_LT(MiddleRed(headless, look), 40);
}

}  // namespace
}  // namespace cardfort::engine

namespace cardfort::engine {
namespace {

// A panel popping in passes through sizes and places between pixels, half see-through: at each step it
// shows one even fill across the seams of its nine pieces, with no darker or lighter line where two meet.
TEST(RoundedPanels, APoppingPanelShowsNoSeamBetweenItsPieces) {
  HeadlessEngine headless;
  Renderer& renderer = headless.display->GetRenderer();
  RoundedLook look;
  look.fill = Color::Hex(0x6b4fb0);
  look.highlight = look.shade = 0;
  RoundedPicture picture = MakeRounded(renderer, look);
  const Vec2 size{300, 120};
  const float ppu = renderer.PixelsPerUnit();
  for (float k = 0.85f; k <= 1.0f; k += 0.0071f) {
    renderer.Clear(Color::Hex(0xffffff));
    const Vec2 centre{270 + 7.3f * k, 300 + 3.1f * k};
    renderer.DrawNineSlice(*picture.texture, picture.insets,
                           Affine::Translate(centre) * Affine::Scale({k, k}), size, Color{1, 1, 1, 0.6f}, 1);
    const int y = static_cast<int>(centre.y * ppu);
    const int left = static_cast<int>((centre.x - k * size.x / 2 + 8) * ppu);
    const int width = static_cast<int>((k * size.x - 16) * ppu);
    std::vector<Uint8> row(static_cast<std::size_t>(4 * width));
    SDL_Rect at{left, y, width, 1};
    SDL_RenderReadPixels(renderer.Raw(), &at, SDL_PIXELFORMAT_RGBA32, row.data(), 4 * width);
    int seams = 0;
    for (int x = 1; x < width; ++x) seams += row[static_cast<std::size_t>(4 * x)] != row[0] ? 1 : 0;
    EXPECT_EQ(seams, 0) << "at scale " << k;
  }
}

}  // namespace
}  // namespace cardfort::engine
