/*
 * Forwards each call to the sound manager and drops it when there is none; the pointer is read
 * anew on each call, so this player may be created before the manager exists.
 */
#include "home/home_sound_player.h"

#include "core/sound_manager.h"

namespace cardfort {

void HomeSoundPlayer::PlayBGM(int number) {
  if (SoundManager::ins != nullptr) SoundManager::ins->PlayBGM(number);
}
void HomeSoundPlayer::StopBGM() {
  if (SoundManager::ins != nullptr) SoundManager::ins->StopBGM();
}
void HomeSoundPlayer::PauseBGM() {
  if (SoundManager::ins != nullptr) SoundManager::ins->PauseBGM();
}
void HomeSoundPlayer::UnPauseBGM() {
  if (SoundManager::ins != nullptr) SoundManager::ins->UnPauseBGM();
}
void HomeSoundPlayer::PlaySE2_Action(int number) {
  if (SoundManager::ins != nullptr) SoundManager::ins->PlaySE2_Action(number);
}

}  // namespace cardfort
