#include "core/language_manager.h"

namespace cardfort {
namespace {

// The length of the UTF-8 character that starts at text[i], or 1 for a stray byte.
std::size_t CharacterLength(const std::string& text, std::size_t i) {
  auto byte = static_cast<unsigned char>(text[i]);
  std::size_t length = byte < 0x80           ? 1
                       : (byte >> 5) == 0x6  ? 2
                       : (byte >> 4) == 0xE  ? 3
                       : (byte >> 3) == 0x1E ? 4
                                             : 1;
  if (i + length > text.size()) return 1;
  for (std::size_t k = 1; k < length; ++k) {
    if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) return 1;
  }
  return length;
}

bool IsPause(const std::string& c) { return c == "、" || c == "。" || c == "," || c == "." || c == "\n"; }
bool IsSpace(const std::string& c) { return c == " " || c == "\u3000"; }

constexpr float kPauseSeconds = 0.3f;
constexpr float kJapaneseLetterSeconds = 0.1f;
constexpr float kEnglishLetterSeconds = 0.04f;

}  // namespace

std::vector<std::string> SplitCharacters(const std::string& text) {
  std::vector<std::string> characters;
  for (std::size_t i = 0; i < text.size();) {
    std::size_t length = CharacterLength(text, i);
    characters.push_back(text.substr(i, length));
    i += length;
  }
  return characters;
}

std::vector<TypewriterStep> TypewriterSteps(const std::string& text, int language, bool soundBool) {
  std::vector<TypewriterStep> steps;
  std::string shown;
  for (const auto& c : SplitCharacters(text)) {
    shown += c;
    if (IsPause(c)) {
      steps.push_back({shown, false, kPauseSeconds});
    } else if (IsSpace(c)) {
      steps.push_back({shown, false, 0});
    } else {
      steps.push_back({shown, soundBool, language == 0 ? kJapaneseLetterSeconds : kEnglishLetterSeconds});
    }
  }
  return steps;
}

std::string TruncateToUtf16Units(const std::string& text, std::size_t units) {
  std::string kept;
  std::size_t used = 0;
  for (const auto& c : SplitCharacters(text)) {
    std::size_t cost = c.size() == 4 ? 2 : 1;  // beyond the basic plane a character takes two units
    if (used + cost > units) break;
    kept += c;
    used += cost;
  }
  return kept;
}

}  // namespace cardfort
