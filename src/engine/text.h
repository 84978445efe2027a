#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "engine/geometry.h"
#include "engine/renderer.h"

// The font library's own name for its font, declared here so that no caller of the engine sees its header.
using TTF_Font = struct _TTF_Font;  // NOLINT(bugprone-reserved-identifier)

namespace cardfort::engine {

enum class Align { Start, Centre, End };

struct TextStyle {
  float size = 20;  // canvas units
  Color color = Color::Hex(0xfff3d6);
  Color outline = Color::Hex(0x2a1b3d);
  float outlineWidth = 2;  // canvas units; 0 for none
  Align horizontal = Align::Centre;
  Align vertical = Align::Centre;
  bool wrap = true;
  bool shrinkToFit = true;
  float minSize = 14;
  float lineSpacing = 1.15f;
  bool markup = true;  // <color=#rrggbb>...</color>; off for anything a player typed

  bool operator==(const TextStyle&) const = default;
};

// A laid-out text: its picture, the size it takes on the canvas, and whether it failed to fit its box.
struct RenderedText {
  std::shared_ptr<Texture> texture;
  Vec2 size{0, 0};
  bool clipped = false;
  float usedSize = 0;
  int lines = 0;
};

// One run of characters that share a colour, for layout.
struct StyledChar {
  char32_t character = 0;
  Color color;
};
std::vector<StyledChar> ParseMarkup(const std::string& utf8, Color base, bool markup);
// Where lines may break: after a space, between CJK characters, but never before closing marks
// such as 、。）」 nor after opening ones such as （「, between a number and its counter, nor inside a word
// in katakana. A zero-width space (U+200B) allows a break where none would be and draws nothing. A label
// that may shrink shrinks before it breaks a word where no break is allowed.
bool MayBreakBetween(char32_t before, char32_t after);

// Lays out and draws texts with a primary font and a fallback for the characters it lacks.
class TextRenderer {
 public:
  TextRenderer(Renderer& renderer, std::vector<std::filesystem::path> fonts);
  ~TextRenderer();

  // Lays `utf8` into a box of `box` canvas units (0 on an axis: unbounded).
  RenderedText Render(const std::string& utf8, const TextStyle& style, Vec2 box);
  // The width of one line, for layout before drawing.
  float MeasureLine(const std::string& utf8, float size);

 private:
  struct Line {
    std::vector<StyledChar> chars;
    float width = 0;
    bool wrapped = false;     // begun by a wrap, not by a line break of the text
    bool brokeAWord = false;  // begun inside a word, where no break was allowed
  };
  // A wrapped paragraph of Japanese does not end on a line of one or two characters: the line above
  // hands it a few more at the nearest place it may break.
  void KeepOrphansCompany(std::vector<Line>& lines, int pixels, float maxWidth);
  TTF_Font* Font(std::size_t index, int pixels, int outline);
  std::size_t FontFor(char32_t character, int pixels);
  float Advance(char32_t character, int pixels);
  std::vector<Line> Wrap(const std::vector<StyledChar>& chars, int pixels, float maxWidth, bool wrap);
  RenderedText Draw(const std::vector<Line>& lines, const TextStyle& style, int pixels, Vec2 box);

  Renderer& renderer_;
  std::vector<std::filesystem::path> fonts_;
  std::map<std::tuple<std::size_t, int, int>, TTF_Font*> open_;
  std::map<std::pair<char32_t, int>, float> advances_;
};

}  // namespace cardfort::engine
