/*
 * Plays catalogue clips by index, ignoring numbers outside the catalogue. Interface volume is read
 * at each sound, but music volume only when a track starts or VolumeCheck is called, so a changed
 * music setting needs that call to reach a track already playing.
 */
#include "app/sound_player.h"

#include "core/gm.h"

namespace cardfort {

SoundPlayer::SoundPlayer(const std::filesystem::path& assetRoot, SoundDB catalogue, const GM& gm)
    : music_(assetRoot / "music"), sounds_(assetRoot / "sound"), catalogue_(std::move(catalogue)), gm_(gm) {
  bgm_.SetLoop(true);
  VolumeCheck();
}

void SoundPlayer::PlayBGM(int number) {
  if (number < 0 || number >= static_cast<int>(catalogue_.bgmClips.size())) return;
  bgm_.SetClip(music_.Get(catalogue_.bgmClips[number].name));
  VolumeCheck();
  bgm_.Play();
}

void SoundPlayer::StopBGM() { bgm_.Stop(); }

void SoundPlayer::PlaySE3_UI(int number) {
  if (number < 0 || number >= static_cast<int>(catalogue_.audioClips_Window.size())) return;
  ui_.SetClip(sounds_.Get(catalogue_.audioClips_Window[number].name));
  ui_.SetVolume(static_cast<float>(gm_.op_VolumeBOX[Volume::Interface]) / Settings::kMaxVolume);
  ui_.Play();
}

void SoundPlayer::VolumeCheck() {
  // A music setting of 5 out of 10 gives 0.7 × 5 / 10 = 0.35.
  bgm_.SetVolume(0.7f * static_cast<float>(gm_.op_VolumeBOX[Volume::Music]) / Settings::kMaxVolume);
}

}  // namespace cardfort
