#pragma once

#include <string>

#include "content/sound_db.h"

namespace cardfort {

class SoundManager;

// The sound test's modes: which list of the sound catalogue it walks and how it plays a number.
struct SoundTestMode {
  enum : int { Music = 0, Action = 1, Interface = 2, Monster = 3, Human = 4, Voice = 5, Count = 6 };
};

// The mode's label, shown above the pickers.
const std::string& SoundModeLabel(int mode, int language);
// The highest number of the mode. For music it is one past the last clip: that number stops the music.
// NOLINTNEXTLINE(bugprone-reserved-identifier): the name the tool panel's handlers know it by
int S00__SoundNumLengthGet(const SoundDB& db, int mode);
// Plays number n of the mode, as a scene would play it.
void PlaySoundCheck(SoundManager& sound, int mode, int n);

}  // namespace cardfort
