#pragma once

namespace cardfort {

// The music and action sounds the home plays. The game's sound player answers it; without one the
// home is silent but for the interface sounds, which go through the game manager.
class HomeSound {
 public:
  virtual ~HomeSound() = default;
  virtual void PlayBGM(int number) = 0;
  virtual void StopBGM() = 0;
  virtual void PauseBGM() = 0;
  virtual void UnPauseBGM() = 0;
  virtual void PlaySE2_Action(int number) = 0;
};

// Action sounds of the home, by their number in the sound catalogue.
struct HomeActionSound {
  enum : int { StageChest = 24, Stamp = 25, LevelUp = 26 };
};

}  // namespace cardfort
