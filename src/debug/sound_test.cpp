/*
 * Looks up a mode's label, clip list and play method in one table row, using member pointers so
 * that the same code serves all modes. The rows must stay in the order of SoundTestMode. An
 * unknown mode gets an empty label, a top of 0 and no sound.
 */
#include "debug/sound_test.h"

#include <array>
#include <vector>

#include "content/language_text.h"
#include "core/sound_manager.h"

namespace cardfort {
namespace {

struct ModeRow {
  LanguageText label;
  std::vector<SoundClip> SoundDB::*clips = nullptr;
  void (SoundManager::*play)(int) = nullptr;
};

const std::array<ModeRow, SoundTestMode::Count> kModes = {{
    {{"BGM\n最大値でBGMをSTOP", "BGM\nthe top number stops it"}, &SoundDB::bgmClips, &SoundManager::PlayBGM},
    {{"SE", "SE"}, &SoundDB::audioClips, &SoundManager::PlaySE2_Action_Super},
    {{"SE_UI", "SE_UI"}, &SoundDB::audioClips_Window, &SoundManager::PlaySE3_UI},
    {{"SE_Monster", "SE_Monster"}, &SoundDB::audioClips_Monster, &SoundManager::PlaySE2_MonsterAction_Super},
    {{"SE_Human", "SE_Human"}, &SoundDB::audioClips_Human, &SoundManager::PlaySE2_HumanAction_Super},
    {{"Voice", "Voice"}, &SoundDB::voiceClips, &SoundManager::PlaySE4_Voice},
}};

bool Known(int mode) { return mode >= 0 && mode < SoundTestMode::Count; }

}  // namespace

const std::string& SoundModeLabel(int mode, int language) {
  static const std::string kNone;
  if (!Known(mode)) return kNone;
  return PickLanguage(language, kModes[mode].label.JAP, kModes[mode].label.ENG);
}

int S00__SoundNumLengthGet(const SoundDB& db, int mode) {
  if (!Known(mode)) return 0;
  int count = static_cast<int>((db.*kModes[mode].clips).size());
  // Eight clips give a top of 8 for music and 7 for the other modes.
  return mode == SoundTestMode::Music ? count : count - 1;
}

void PlaySoundCheck(SoundManager& sound, int mode, int n) {
  if (!Known(mode)) return;
  // Tested before playing, because this number has no clip. With no music at all, 0 is already the
  // stop number.
  if (mode == SoundTestMode::Music && n == S00__SoundNumLengthGet(sound.db, mode)) {
    sound.StopBGM();
    return;
  }
  (sound.*kModes[mode].play)(n);
}

}  // namespace cardfort
