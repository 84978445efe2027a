/*
 * Looks up the wait after one typed character, pause marks first and letter pace last, and adds
 * those waits up for a whole line.
 */
#include "story/typing_pace.h"

namespace cardfort {
namespace {

constexpr double kShortPause = 0.3;  // after 、 , . and the ideographic space
constexpr double kLongPause = 0.6;   // after 。 and a line break
constexpr double kEllipsisPause = 1.0;

// Letter waits by speed and language.
struct LetterPace {
  double japanese;
  double english;
};
constexpr LetterPace kNormalPace = {0.12, 0.04};
constexpr LetterPace kSlowPace = {0.17, 0.06};

}  // namespace

CharacterPause PauseAfter(char32_t c, int language, TypingSpeed speed) {
  switch (c) {
    case U'\u3001':  // 、
    case U',':
    case U'.':
    case U'\u3000':
      return {kShortPause, false, false};
    case U'\u3002':  // 。
    case U'\n':
      return {kLongPause, false, false};
    case U'\u2026':  // …
      return {kEllipsisPause, false, false};
    case U' ':
      return {0, true, false};
    default:
      break;
  }
  // Only characters not matched above get here. Language 0 takes the Japanese pace, every other
  // value the English one.
  const LetterPace& pace = speed == TypingSpeed::Slow ? kSlowPace : kNormalPace;
  return {language == 0 ? pace.japanese : pace.english, false, true};
}

double TypingSeconds(const std::u32string& line, int language, TypingSpeed speed, double frameSeconds) {
  // Even an empty line takes this second. "a b" in English at normal speed with 0.02 s frames
  // takes 1 + 0.04 + 0.02 + 0.04 = 1.10 s.
  double total = kLineClosingSeconds;
  for (char32_t c : line) {
    CharacterPause pause = PauseAfter(c, language, speed);
    total += pause.oneFrame ? frameSeconds : pause.seconds;
  }
  return total;
}

}  // namespace cardfort
