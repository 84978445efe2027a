/*
 * Passes the battle's sound calls on to the game's SoundManager, and drops them when the pointer
 * is null, so that callers need no check of their own.
 */
#include "battle/flow/sound_player.h"

#include "core/sound_manager.h"

namespace cardfort {

void SoundPlayer::PlayBGM(int number) {
  if (sounds_ != nullptr) sounds_->PlayBGM(number);
}
void SoundPlayer::PauseBGM() {
  if (sounds_ != nullptr) sounds_->PauseBGM();
}
void SoundPlayer::UnPauseBGM() {
  if (sounds_ != nullptr) sounds_->UnPauseBGM();
}
void SoundPlayer::StopBGM() {
  if (sounds_ != nullptr) sounds_->StopBGM();
}
void SoundPlayer::PlaySE1_Stage(int number) {
  if (sounds_ != nullptr) sounds_->PlaySE1_Stage(number);
}
void SoundPlayer::PlaySE2_Action_Super(int number) {
  if (sounds_ != nullptr) sounds_->PlaySE2_Action_Super(number);
}
void SoundPlayer::PlaySE4_Voice(int number) {
  if (sounds_ != nullptr) sounds_->PlaySE4_Voice(number);
}
// An empty clip name is dropped as well; a real one is wrapped in a SoundClip first.
void SoundPlayer::PlayClip(const std::string& clip) {
  if (sounds_ != nullptr && !clip.empty()) sounds_->PlayClip(SoundClip{clip});
}
void SoundPlayer::UiSound(int number) {
  if (sounds_ != nullptr) sounds_->PlaySE3_UI(number);
}

}  // namespace cardfort
