/*
 * Turns a UTF-8 string with colour tags into one texture of wrapped, aligned and outlined text.
 * Render parses the tags into coloured characters and tries font sizes downwards: Wrap splits the
 * characters into lines at each size, and Draw paints the accepted lines on an SDL surface that
 * becomes the texture. Widths inside are in pixels, two to a canvas unit, while boxes and results
 * are in canvas units. Opened fonts and character advances are cached by pixel size, because
 * wrapping asks for the same ones many times.
 */
#include "engine/text.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include <SDL.h>
#include <SDL_ttf.h>

#include "engine/log.h"
#include "engine/utf8.h"

namespace cardfort::engine {
namespace {

// Pictures are made at twice the canvas size.
constexpr float kPixelsPerUnit = 2;

// Covers CJK punctuation, kana, ideographs and full-width forms. Hangul syllables lie outside, so
// Korean text breaks at its spaces.
bool IsCjk(char32_t c) {
  return (c >= 0x3000 && c <= 0x30FF) || (c >= 0x3400 && c <= 0x9FFF) || (c >= 0xFF00 && c <= 0xFFEF) ||
         (c >= 0xF900 && c <= 0xFAFF);
}

// Characters that may not begin a line: closing brackets, stops, small kana and the long vowel
// mark.
bool IsClosing(char32_t c) {
  static const std::u32string kClosing =
      U"、。，．）」』】〉》！？・ー…ぁぃぅぇぉっゃゅょァィゥェォッャュョ,.!?)]}:;%";
  return kClosing.find(c) != std::u32string::npos;
}

// Katakana spell loan words letter by letter; the middle dot that parts two such words is left out.
bool IsKatakana(char32_t c) {
  return (c >= 0x30A1 && c <= 0x30FF && c != 0x30FB) || (c >= 0xFF66 && c <= 0xFF9F);
}

// Characters that may not end a line.
bool IsOpening(char32_t c) {
  static const std::u32string kOpening = U"（「『【〈《([{";
  return kOpening.find(c) != std::u32string::npos;
}

// Takes a name or # with 6 or 8 hex digits; "#ff000080" gives red with alpha 128/255, about 0.5.
// On false, out is left as it was.
bool ParseColour(std::string_view value, Color& out) {
  static const std::map<std::string, std::uint32_t, std::less<>> kNamed = {
      {"red", 0xf0506e},    {"green", 0x6bcf7f},  {"blue", 0x4dabf7},  {"yellow", 0xffc94d},
      {"gold", 0xffc94d},   {"white", 0xffffff},  {"black", 0x000000}, {"cyan", 0x7ff5ff},
      {"orange", 0xff9f43}, {"purple", 0x9b7be0}, {"grey", 0x9a90a8},  {"gray", 0x9a90a8}};
  if (!value.empty() && value[0] == '#') {
    std::string hex(value.substr(1));
    if (hex.size() != 6 && hex.size() != 8) return false;
    for (char ch : hex) {
      // Checked first because stoul would stop quietly at a stray letter or throw when it finds no
      // digit.
      if (!std::isxdigit(static_cast<unsigned char>(ch))) return false;
    }
    std::uint32_t rgb = static_cast<std::uint32_t>(std::stoul(hex.substr(0, 6), nullptr, 16));
    float alpha = hex.size() == 8 ? std::stoul(hex.substr(6, 2), nullptr, 16) / 255.0f : 1.0f;
    out = Color::Hex(rgb, alpha);
    return true;
  }
  auto it = kNamed.find(value);
  if (it == kNamed.end()) return false;
  out = Color::Hex(it->second);
  return true;
}

// A zero-width space marks where a word that may not break otherwise may break; it is never drawn.
constexpr char32_t kBreakHere = U'\u200b';

}  // namespace

// The second range holds the full-width digits.
bool IsDigit(char32_t c) { return (c >= U'0' && c <= U'9') || (c >= U'\uff10' && c <= U'\uff19'); }

bool MayBreakBetween(char32_t before, char32_t after) {
  // The bans come first, since these signs would often pass the CJK test at the end: in "す。" the
  // stop has to stay with its word.
  if (IsClosing(after) || IsOpening(before)) return false;
  // A number keeps the counter or word that follows it: "1つ", "3回", "10秒".
  if (IsDigit(before) && IsCjk(after)) return false;
  // A word in katakana is one word, as a word in letters is: "コミュニティ", "ショット".
  if (IsKatakana(before) && IsKatakana(after)) return false;
  // The break falls after the space, which stays on the upper line, where Wrap trims ordinary
  // spaces.
  if (before == U' ' || before == U'\u3000') return true;
  // Two Latin letters give false, so a word in letters stays whole; a letter beside an ideograph
  // gives true.
  return IsCjk(before) || IsCjk(after);
}

// Keeps a stack of colours with the base at the bottom, and each character takes the top one. A
// "<" without a ">", or a tag that is not understood, falls through and is kept as ordinary text.
std::vector<StyledChar> ParseMarkup(const std::string& utf8, Color base, bool markup) {
  std::u32string text = DecodeUtf8(utf8);
  std::vector<StyledChar> out;
  out.reserve(text.size());
  std::vector<Color> stack{base};
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (markup && text[i] == U'<') {
      std::size_t close = text.find(U'>', i);
      if (close != std::u32string::npos) {
        std::string tag = EncodeUtf8(text.substr(i + 1, close - i - 1));
        Color colour;
        if (tag.rfind("color=", 0) == 0 && ParseColour(std::string_view(tag).substr(6), colour)) {
          // Multiplying the alphas lets coloured words fade with the whole text: 0.5 in the tag
          // over a base of 0.5 gives 0.25.
          stack.push_back(colour.WithAlpha(colour.a * base.a));
          i = close;
          continue;
        }
        if (tag == "/color") {
          // The base is kept, so a closing tag too many changes nothing and back() stays valid.
          if (stack.size() > 1) stack.pop_back();
          i = close;
          continue;
        }
      }
    }
    // Dropped so that "\r\n" counts as one line break.
    if (text[i] == U'\r') continue;
    out.push_back({text[i], stack.back()});
  }
  return out;
}

TextRenderer::TextRenderer(Renderer& renderer, std::vector<std::filesystem::path> fonts)
    : renderer_(renderer), fonts_(std::move(fonts)) {
  // At least one font is needed, as FontFor falls back to index 0. The list's order is the order
  // of preference.
  if (fonts_.empty()) throw std::runtime_error("no font found");
  if (TTF_WasInit() == 0 && TTF_Init() != 0)
    throw std::runtime_error(std::string("fonts: ") + TTF_GetError());
}

TextRenderer::~TextRenderer() {
  // Has to happen while SDL_ttf is still initialised.
  for (auto& [key, font] : open_) TTF_CloseFont(font);
}

TTF_Font* TextRenderer::Font(std::size_t index, int pixels, int outline) {
  // The outline belongs in the key because it is a setting of the font object: letters drawn with
  // a shared one would come out outlined too.
  auto key = std::make_tuple(index, pixels, outline);
  auto it = open_.find(key);
  if (it != open_.end()) return it->second;
  TTF_Font* font = TTF_OpenFont(fonts_[index].c_str(), pixels);
  if (font == nullptr) throw std::runtime_error("cannot open font " + fonts_[index].string());
  TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
  if (outline > 0) TTF_SetFontOutline(font, outline);
  open_[key] = font;
  return font;
}

// Returns the first font that has the character, or font 0 when none does.
std::size_t TextRenderer::FontFor(char32_t character, int pixels) {
  for (std::size_t i = 0; i < fonts_.size(); ++i) {
    if (TTF_GlyphIsProvided32(Font(i, pixels, 0), character)) return i;
  }
  return 0;
}

float TextRenderer::Advance(char32_t character, int pixels) {
  auto key = std::make_pair(character, pixels);
  auto it = advances_.find(key);
  if (it != advances_.end()) return it->second;
  int advance = 0;
  TTF_GlyphMetrics32(Font(FontFor(character, pixels), pixels, 0), character, nullptr, nullptr, nullptr,
                     nullptr, &advance);
  advances_[key] = static_cast<float>(advance);
  return static_cast<float>(advance);
}

// Measures the string as one line: tags count as characters, and line breaks are not honoured.
float TextRenderer::MeasureLine(const std::string& utf8, float size) {
  // A size of 14 becomes 28 pixels; the lower bound keeps tiny sizes from rounding to 0.
  int pixels = std::max(1, static_cast<int>(std::lround(size * kPixelsPerUnit)));
  float width = 0;
  for (char32_t c : DecodeUtf8(utf8))
    if (c != kBreakHere) width += Advance(c, pixels);
  return width / kPixelsPerUnit;
}

// Fills lines greedily and, on overflow, moves what follows the last allowed break to a new line.
// With 10 pixels a character and room for 50, "aa bbbb" overflows at the third b: "bb" moves down,
// the upper line is trimmed to "aa", and the rest follows to make "bbbb". Without wrapping or a
// positive width, only newlines split.
std::vector<TextRenderer::Line> TextRenderer::Wrap(const std::vector<StyledChar>& chars, int pixels,
                                                   float maxWidth, bool wrap) {
  // Starting with one line keeps back() valid and the result non-empty, which the height sums in
  // Render and Draw rely on.
  std::vector<Line> lines(1);
  std::size_t lastBreak = 0;  // index in the current line after which it may break; 0 for none
  for (const StyledChar& sc : chars) {
    if (sc.character == U'\n') {
      lines.emplace_back();
      lastBreak = 0;
      continue;
    }
    Line& line = lines.back();
    if (sc.character == kBreakHere) {
      if (!line.chars.empty()) lastBreak = line.chars.size();
      continue;
    }
    float advance = Advance(sc.character, pixels);
    // Noted before the overflow test, so a break right before the overflowing character counts;
    // then nothing is carried down.
    if (!line.chars.empty() && MayBreakBetween(line.chars.back().character, sc.character)) {
      lastBreak = line.chars.size();
    }
    bool overflows = wrap && maxWidth > 0 && line.width + advance > maxWidth && !line.chars.empty();
    // An overflowing space may hang over the edge, and is trimmed once a later character starts a
    // new line.
    if (overflows && sc.character != U' ') {
      Line next;
      if (lastBreak > 0) {
        next.chars.assign(line.chars.begin() + static_cast<long>(lastBreak), line.chars.end());
        line.chars.resize(lastBreak);
      }
      while (!line.chars.empty() && line.chars.back().character == U' ') line.chars.pop_back();
      line.width = 0;
      for (auto& c : line.chars) line.width += Advance(c.character, pixels);
      for (auto& c : next.chars) next.width += Advance(c.character, pixels);
      next.wrapped = true;
      // With no break to use, the character alone starts the next line. The flag tells Render to
      // try a smaller size.
      next.brokeAWord = lastBreak == 0;
      lines.push_back(std::move(next));
      lastBreak = 0;
    }
    // Fetched again because push_back may have moved the lines and left the earlier reference
    // dangling.
    Line& target = lines.back();
    // Later lines drop leading spaces; the first keeps its indent.
    if (target.chars.empty() && sc.character == U' ' && lines.size() > 1) continue;
    target.chars.push_back(sc);
    target.width += advance;
  }
  if (wrap && maxWidth > 0) KeepOrphansCompany(lines, pixels, maxWidth);
  return lines;
}

// When a paragraph's wrapped last line has only one or two characters and starts with CJK, pulls
// down enough of the line above to make at least four. With 10 above and 1 below it wants 3, so it
// tries a break at 7, then at earlier places.
void TextRenderer::KeepOrphansCompany(std::vector<Line>& lines, int pixels, float maxWidth) {
  constexpr std::size_t kOrphan = 2, kCompany = 4;
  for (std::size_t i = 1; i < lines.size(); ++i) {
    Line& last = lines[i];
    const bool endsParagraph = i + 1 == lines.size() || !lines[i + 1].wrapped;
    if (!last.wrapped || !endsParagraph || last.chars.empty() || last.chars.size() > kOrphan ||
        !IsCjk(last.chars.front().character))
      continue;
    Line& above = lines[i - 1];
    // The latest place in the line above that leaves the last line at least kCompany characters.
    const std::size_t want = kCompany - last.chars.size();
    // Keeps the subtraction below from wrapping round and leaves the upper line at least two
    // characters.
    if (above.chars.size() <= want + 1) continue;
    for (std::size_t k = above.chars.size() - want; k > 1; --k) {
      if (!MayBreakBetween(above.chars[k - 1].character, above.chars[k].character)) continue;
      float moved = 0;
      for (std::size_t c = k; c < above.chars.size(); ++c) moved += Advance(above.chars[c].character, pixels);
      // Earlier breaks would move even more, so the search ends here.
      if (last.width + moved > maxWidth) break;
      last.chars.insert(last.chars.begin(), above.chars.begin() + static_cast<long>(k), above.chars.end());
      above.chars.resize(k);
      last.width += moved;
      above.width -= moved;
      break;
    }
  }
}

// Lowers the size by one unit until the text fits with no word broken, or until it may shrink no
// further. From 20 with a minimum of 17.5 it tries 20, 19 and 18. The last attempt is drawn even
// if it does not fit, and is then marked as clipped. A box side of 0 or less sets no limit.
RenderedText TextRenderer::Render(const std::string& utf8, const TextStyle& style, Vec2 box) {
  RenderedText result;
  std::vector<StyledChar> chars = ParseMarkup(utf8, style.color, style.markup);
  if (chars.empty()) return result;
  float size = style.size;
  while (true) {
    int pixels = std::max(1, static_cast<int>(std::lround(size * kPixelsPerUnit)));
    // The outline shrinks with the letters: 2 units at size 20 are 4 pixels, and 2 pixels at size
    // 10.
    float outline = style.outlineWidth * kPixelsPerUnit * size / style.size;
    float maxWidth = box.x > 0 ? box.x * kPixelsPerUnit - 2 * outline : 0;
    std::vector<Line> lines = Wrap(chars, pixels, maxWidth, style.wrap);
    float widest = 0;
    for (auto& line : lines) widest = std::max(widest, line.width);
    float fontHeight = static_cast<float>(TTF_FontHeight(Font(0, pixels, 0)));
    float lineHeight = fontHeight * style.lineSpacing;
    // The first line takes the full font height, and each further line adds the spaced height.
    float height = fontHeight + lineHeight * static_cast<float>(lines.size() - 1) + 2 * outline;
    // Half a pixel of slack keeps rounding from forcing a smaller size.
    bool fits = (box.x <= 0 || widest + 2 * outline <= box.x * kPixelsPerUnit + 0.5f) &&
                (box.y <= 0 || height <= box.y * kPixelsPerUnit + 0.5f);
    // A word is broken inside only when even the smallest size cannot keep it whole.
    const bool canShrink = style.shrinkToFit && size - 1 >= style.minSize;
    const bool brokeAWord =
        std::any_of(lines.begin(), lines.end(), [](const Line& line) { return line.brokeAWord; });
    if ((fits && !brokeAWord) || !canShrink) {
      result = Draw(lines, style, pixels, box);
      result.clipped = !fits;
      result.usedSize = size;
      result.lines = static_cast<int>(lines.size());
      return result;
    }
    size -= 1;
  }
}

RenderedText TextRenderer::Draw(const std::vector<Line>& lines, const TextStyle& style, int pixels,
                                Vec2 box) {
  RenderedText result;
  // Same scaling as in Render, rounded because SDL_ttf takes outlines in whole pixels.
  int outline = static_cast<int>(
      std::lround(style.outlineWidth * kPixelsPerUnit * pixels / (style.size * kPixelsPerUnit)));
  float lineHeight = static_cast<float>(TTF_FontHeight(Font(0, pixels, 0))) * style.lineSpacing;
  float widest = 0;
  for (auto& line : lines) widest = std::max(widest, line.width);
  // The 2 extra pixels leave a margin of one on each side, matching the start positions of x and y
  // below.
  int width = static_cast<int>(std::ceil(widest)) + 2 * outline + 2;
  float fontHeight = static_cast<float>(TTF_FontHeight(Font(0, pixels, 0)));
  int height = static_cast<int>(std::ceil(fontHeight + lineHeight * static_cast<float>(lines.size() - 1))) +
               2 * outline + 2;
  SDL_Surface* canvas = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
  if (canvas == nullptr) return result;
  SDL_FillRect(canvas, nullptr, SDL_MapRGBA(canvas->format, 0, 0, 0, 0));

  // Outlines of every line first, so a line's outline never covers the letters of the line above.
  for (int pass = outline > 0 ? 0 : 1; pass < 2; ++pass) {
    float y = static_cast<float>(outline) + 1;
    for (const Line& line : lines) {
      float x = static_cast<float>(outline) + 1;
      if (style.horizontal == Align::Centre) x += (widest - line.width) / 2;
      if (style.horizontal == Align::End) x += widest - line.width;
      // One render call takes one font and one colour, so neighbours that share both are gathered
      // into a run. The first character matches itself, so each round moves on.
      for (std::size_t i = 0; i < line.chars.size();) {
        std::size_t font = FontFor(line.chars[i].character, pixels);
        Color colour = line.chars[i].color;
        std::u32string run;
        float runWidth = 0;
        while (i < line.chars.size() && FontFor(line.chars[i].character, pixels) == font &&
               line.chars[i].color == colour) {
          run += line.chars[i].character;
          runWidth += Advance(line.chars[i].character, pixels);
          ++i;
        }
        std::string runText = EncodeUtf8(run);
        bool blank = std::all_of(run.begin(), run.end(), [](char32_t c) { return c == U' '; });
        // Runs of spaces are not rendered but still advance x below.
        if (!blank) {
          TTF_Font* face = Font(font, pixels, pass == 0 ? outline : 0);
          // The outline takes on the letter's alpha, so both fade together.
          Color c = pass == 0 ? style.outline.WithAlpha(style.outline.a * colour.a) : colour;
          SDL_Color sdl{c.R8(), c.G8(), c.B8(), c.A8()};
          if (SDL_Surface* glyphs = TTF_RenderUTF8_Blended(face, runText.c_str(), sdl)) {
            SDL_SetSurfaceBlendMode(glyphs, SDL_BLENDMODE_BLEND);
            // An outlined glyph picture is larger by the outline on each side, so it starts that
            // much further up and left to sit around its letters.
            int shift = pass == 0 ? -outline : 0;
            SDL_Rect at{static_cast<int>(std::lround(x)) + shift, static_cast<int>(std::lround(y)) + shift, 0,
                        0};
            SDL_BlitSurface(glyphs, nullptr, canvas, &at);
            SDL_FreeSurface(glyphs);
          }
        }
        // Moves by the same advances that Wrap summed, so the line keeps the width used for
        // alignment.
        x += runWidth;
      }
      y += lineHeight;
    }
  }
  (void)box;
  result.texture = renderer_.MakeTexture(canvas);
  // Back to canvas units: a canvas 200 pixels wide is 100 units.
  result.size = {width / kPixelsPerUnit, height / kPixelsPerUnit};
  SDL_FreeSurface(canvas);
  return result;
}

}  // namespace cardfort::engine
