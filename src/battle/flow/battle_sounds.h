#pragma once

#include <string>

namespace cardfort {

// The sounds the battle plays: music by number, stage stings, action sounds, voices and interface
// sounds. The game's sound player implements it; a test may record the calls.
class BattleSounds {
 public:
  virtual ~BattleSounds() = default;
  virtual void PlayBGM(int number) = 0;
  virtual void PauseBGM() = 0;
  virtual void UnPauseBGM() = 0;
  virtual void StopBGM() = 0;
  virtual void PlaySE1_Stage(int number) = 0;
  virtual void PlaySE2_Action_Super(int number) = 0;
  virtual void PlaySE4_Voice(int number) = 0;
  virtual void PlayClip(const std::string& clip) = 0;
  virtual void UiSound(int number) = 0;  // 0 open, 1 close, 2 normal, 3 good, 4 bad, 5 buy
};

}  // namespace cardfort
