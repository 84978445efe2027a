#pragma once

#include <filesystem>
#include <memory>

#include "content/sound_db.h"
#include "core/hooks.h"
#include "engine/audio/audio_library.h"
#include "engine/audio/audio_source.h"

namespace cardfort {

class GM;

// The title's music and the interface sounds from the sound catalogue, on one music source and one
// interface source. Made while the audio device is open and let go before it closes.
class SoundPlayer : public UiSounds {
 public:
  SoundPlayer(const std::filesystem::path& assetRoot, SoundDB catalogue, const GM& gm);

  void PlayBGM(int number);
  void StopBGM();
  void PlaySE3_UI(int number) override;
  // Music at 0.7 × the music setting / 10.
  void VolumeCheck() override;

 private:
  engine::AudioLibrary music_, sounds_;
  SoundDB catalogue_;
  const GM& gm_;
  engine::AudioSource bgm_, ui_;
};

}  // namespace cardfort
