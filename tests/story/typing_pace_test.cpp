/*
 * Pins down how long typing rests after a single character and how long a whole line takes. The
 * first test checks PauseAfter against a table of characters; the second checks that TypingSeconds
 * adds such pauses up and ends with one more second.
 */
#include "story/typing_pace.h"

#include <gtest/gtest.h>

namespace cardfort {
namespace {

// One character with the pause expected after it; language is 0 for Japanese and 1 for English.
struct PauseCase {
  const char* name;
  char32_t character;
  int language;
  TypingSpeed speed;
  double seconds;
  // The wait is one frame, however long that lasts, so seconds stays 0.
  bool oneFrame;
  bool ticks;
};

TEST(TypingPace, EachCharacterWaitsItsOwnTime) {
  // Slow lengthens the letters' pauses, while the full stop keeps 0.3 s even at Slow.
  const PauseCase cases[] = {
      {"Japanese letter", U'あ', 0, TypingSpeed::Normal, 0.12, false, true},
      {"English letter", U'a', 1, TypingSpeed::Normal, 0.04, false, true},
      {"slow Japanese letter", U'あ', 0, TypingSpeed::Slow, 0.17, false, true},
      {"slow English letter", U'a', 1, TypingSpeed::Slow, 0.06, false, true},
      {"ideographic comma", U'、', 0, TypingSpeed::Normal, 0.3, false, false},
      {"comma", U',', 1, TypingSpeed::Normal, 0.3, false, false},
      {"full stop", U'.', 1, TypingSpeed::Slow, 0.3, false, false},
      {"ideographic space", U'\u3000', 0, TypingSpeed::Normal, 0.3, false, false},
      {"ideographic full stop", U'。', 0, TypingSpeed::Normal, 0.6, false, false},
      {"line break", U'\n', 1, TypingSpeed::Normal, 0.6, false, false},
      {"ellipsis", U'…', 0, TypingSpeed::Normal, 1.0, false, false},
      {"space", U' ', 1, TypingSpeed::Normal, 0, true, false},
      {"exclamation mark is a letter", U'！', 0, TypingSpeed::Normal, 0.12, false, true},
  };
  for (const PauseCase& c : cases) {
    SCOPED_TRACE(c.name);
    CharacterPause pause = PauseAfter(c.character, c.language, c.speed);
    EXPECT_DOUBLE_EQ(pause.seconds, c.seconds);
    EXPECT_EQ(pause.oneFrame, c.oneFrame);
    EXPECT_EQ(pause.ticks, c.ticks);
  }
}

TEST(TypingPace, ALineTakesItsPausesAndAClosingSecond) {
  const double frame = 1.0 / 30;
  EXPECT_NEAR(TypingSeconds(U"あいうえおかきくけこ", 0, TypingSpeed::Normal, frame), 10 * 0.12 + 1, 1e-9);
  // Five letters give 0.2 s, the comma 0.3 s, the space one frame of 1/30 s and the close 1 s,
  // about 1.533 s.
  EXPECT_NEAR(TypingSeconds(U"Hi, you", 1, TypingSpeed::Normal, frame), 5 * 0.04 + 0.3 + frame + 1, 1e-9);
  // An empty line still takes the closing second.
  EXPECT_NEAR(TypingSeconds(U"", 0, TypingSpeed::Slow, frame), 1, 1e-9);
}

}  // namespace
}  // namespace cardfort
