#pragma once

#include <filesystem>
#include <memory>
#include <vector>

#include "content/sound_db.h"
#include "core/hooks.h"
#include "core/sound_pool.h"
#include "engine/audio/audio_library.h"
#include "engine/audio/audio_source.h"
#include "engine/node.h"

namespace cardfort {

class GM;

// The one sound player of the run: background music, single stage effects, a pool of action sources
// for the many short effects of battle, interface sounds and voices. Callers name a sound by its number
// in one of the catalogue's tables. Volumes follow the player's settings.
class SoundManager : public UiSounds {
 public:
  static SoundManager* ins;
  static constexpr int kActionPoolSize = 12;

  // Music names are under `musicFolder`, every other clip under `soundFolder`.
  SoundManager(const SoundDB& db, const std::filesystem::path& musicFolder,
               const std::filesystem::path& soundFolder);
  ~SoundManager() override;
  SoundManager(const SoundManager&) = delete;
  SoundManager& operator=(const SoundManager&) = delete;

  void PlayBGM(int n);
  void StopBGM() { bgm.Stop(); }
  void PauseBGM() { bgm.Pause(); }
  void UnPauseBGM();
  bool CmpBGM(int n) const;

  void PlaySE1_Stage(int n);
  void PlaySE2_Action(int n) { PlayDroppable(Clip(db.audioClips, n)); }
  void PlaySE2_Action_Super(int n) { PlayAlways(Clip(db.audioClips, n)); }
  void PlaySE2_MonsterAction(int n) { PlayDroppable(Clip(db.audioClips_Monster, n)); }
  void PlaySE2_MonsterAction_Super(int n) { PlayAlways(Clip(db.audioClips_Monster, n)); }
  void PlaySE2_HumanAction(int n) { PlayDroppable(Clip(db.audioClips_Human, n)); }
  void PlaySE2_HumanAction_Super(int n) { PlayAlways(Clip(db.audioClips_Human, n)); }
  void PlaySE2_MonsterAction_HNM(int n) { PlayDroppable(Clip(db.audioClips_HappyNewMonth, n)); }
  void PlaySE3_UI(int n) override;
  void ButtonUpSE() { PlaySE3_UI(UiSound::Open); }
  void ButtonDownSE() { PlaySE3_UI(UiSound::Close); }
  void ButtonSE_Normal() { PlaySE3_UI(UiSound::Normal); }
  void ButtonSE_Good() { PlaySE3_UI(UiSound::Good); }
  void ButtonSE_Bad() { PlaySE3_UI(UiSound::Bad); }
  void ButtonSE_Buy() { PlaySE3_UI(UiSound::Buy); }
  void PlaySE4_Voice(int n) { PlayClip(Clip(db.voiceClips, n)); }
  // A given clip on the voice source, unless that very clip plays there now; another voice is cut.
  void PlayClip(std::shared_ptr<const engine::AudioClip> clip);
  void PlayClip(const SoundClip& clip) { PlayClip(sounds_.Get(clip.name)); }
  void StopClip() { se4_Voice.Stop(); }
  void StopSingle(int channel);

  void VolumeCheck() override;
  void BGMVolumeCheck();
  void AudioStart() { BGMVolumeCheck(); }
  void BGMVolumeChange(float factor);
  void PitchUp() { se1_Stage.SetPitch(se1_Stage.Pitch() * 1.01f); }
  void PitchDefult() { se1_Stage.SetPitch(1); }
  void RandomSE(int from, int to, int select);
  // Hands what the player sounds now over to the scene on show: every source stops when that scene is
  // replaced. The player itself belongs to the app and goes on serving the next scene.
  void AudioDontDestroyFinnish(engine::Node& inScene);

  // The sources, by the names the rules give them.
  engine::AudioSource bgm;
  engine::AudioSource se1_Stage;
  std::vector<std::unique_ptr<engine::AudioSource>> se2_Action;
  engine::AudioSource se3_Window;
  engine::AudioSource se4_Voice;
  SoundPool pool{kActionPoolSize};
  const SoundDB& db;

 private:
  std::shared_ptr<const engine::AudioClip> Clip(const std::vector<SoundClip>& table, int n);
  void PlayDroppable(std::shared_ptr<const engine::AudioClip> clip);
  void PlayAlways(std::shared_ptr<const engine::AudioClip> clip);

  engine::AudioLibrary music_;
  engine::AudioLibrary sounds_;
  int bgmNumber_ = -1;
};

}  // namespace cardfort

namespace cardfort {

// The sounds that event animations call at their keyframes.
namespace EV {
void PlaySingle();                       // action sound 27
void Animation_HappyNewMonthSingle();    // action sound 5
void Animation_HappyNewMonthSingle_2();  // the monthly event's sound 0
// The end of an event animation: the music goes on, and the animation's own object is hidden.
void EVFinish(engine::Node& animation);
}  // namespace EV

}  // namespace cardfort
