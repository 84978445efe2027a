#pragma once

#include <string>

namespace cardfort {

// How fast a cutscene line is typed: normal for the speech window, slow for the opening narration.
enum class TypingSpeed { Normal, Slow };

// The wait after one typed character of a cutscene line. A space takes one frame (`oneFrame`);
// only a letter (anything but a pause mark or a space) makes the typing tick.
struct CharacterPause {
  double seconds = 0;
  bool oneFrame = false;
  bool ticks = false;
};

// A typed line stays this long after its last character before it counts as finished.
inline constexpr double kLineClosingSeconds = 1.0;

CharacterPause PauseAfter(char32_t c, int language, TypingSpeed speed);

// The time a whole line takes to type, closing second included (for tests and diagnostics).
double TypingSeconds(const std::u32string& line, int language, TypingSpeed speed, double frameSeconds);

}  // namespace cardfort
