#pragma once

#include "home/home_sound.h"

namespace cardfort {

// The home's music and action sounds on the game's one sound player; silent while there is none.
class HomeSoundPlayer : public HomeSound {
 public:
  void PlayBGM(int number) override;
  void StopBGM() override;
  void PauseBGM() override;
  void UnPauseBGM() override;
  void PlaySE2_Action(int number) override;
};

}  // namespace cardfort
