#pragma once

#include "battle/flow/battle_sounds.h"

namespace cardfort {

class SoundManager;

// The battle's sounds through the game's sound player; silent while there is none (a test without
// an audio device).
class SoundPlayer : public BattleSounds {
 public:
  explicit SoundPlayer(SoundManager* sounds) : sounds_(sounds) {}

  void PlayBGM(int number) override;
  void PauseBGM() override;
  void UnPauseBGM() override;
  void StopBGM() override;
  void PlaySE1_Stage(int number) override;
  void PlaySE2_Action_Super(int number) override;
  void PlaySE4_Voice(int number) override;
  void PlayClip(const std::string& clip) override;
  void UiSound(int number) override;

 private:
  SoundManager* sounds_;
};

}  // namespace cardfort
