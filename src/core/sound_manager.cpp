/*
 * Plays sounds by their number in a catalogue table. A number becomes a clip through Clip or the
 * music library, and the clip goes onto the source for its role; battle effects share a pool whose
 * index SoundPool picks. Volumes come from the settings in GM::ins, so they take effect only once
 * that exists and VolumeCheck is called. The functions in EV reach the player through
 * SoundManager::ins and play nothing without one.
 */
#include "core/sound_manager.h"

#include "core/gm.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/random.h"

namespace cardfort {

SoundManager* SoundManager::ins = nullptr;

// The first player made becomes `ins`; a later one leaves it alone. The catalogue is kept by
// reference and must outlive the player. If GM::ins is not set yet, the volume check does nothing
// and has to be called again later.
SoundManager::SoundManager(const SoundDB& db, const std::filesystem::path& musicFolder,
                           const std::filesystem::path& soundFolder)
    : db(db), music_(musicFolder), sounds_(soundFolder) {
  if (ins == nullptr) ins = this;
  // As many sources as the pool counts, because its picks are used as indexes here without a
  // further check.
  for (int i = 0; i < kActionPoolSize; ++i) se2_Action.push_back(std::make_unique<engine::AudioSource>());
  bgm.SetLoop(true);
  VolumeCheck();
}

SoundManager::~SoundManager() {
  if (ins == this) ins = nullptr;
}

namespace {

// Lives in a scene and silences the sound player when the scene goes.
class SoundsEndWithScene : public engine::Node {
 public:
  SoundsEndWithScene() : Node("SoundsEndWithScene") {}
  ~SoundsEndWithScene() override {
    // The player may already be gone when the scene is destroyed.
    if (SoundManager::ins == nullptr) return;
    SoundManager::ins->StopBGM();
    // Channels 1 to 4 cover all sources but the music, which is stopped above.
    for (int channel = 1; channel <= 4; ++channel) SoundManager::ins->StopSingle(channel);
  }
};

}  // namespace

// Stops nothing now: the node it adds does so in its destructor. `inScene` serves only to find the
// engine, and the node goes into the engine's current scene.
void SoundManager::AudioDontDestroyFinnish(engine::Node& inScene) {
  engine::Engine* engine = inScene.GetEngine();
  engine::Scene* scene = engine != nullptr ? engine->Scenes().Current() : nullptr;
  if (scene == nullptr) return;
  scene->Add<SoundsEndWithScene>();
  engine::LogInfo("サウンドdon'tデストロイ完了");
}

// Gives null for a number outside the table. The pool and voice methods then leave their sources
// as they are, while PlaySE1_Stage and PlaySE3_UI hand the null on to their source.
std::shared_ptr<const engine::AudioClip> SoundManager::Clip(const std::vector<SoundClip>& table, int n) {
  // Every number the code and the content use exists in its table; the content check says so.
  if (n < 0 || static_cast<std::size_t>(n) >= table.size()) {
    engine::LogError("[Sound] No clip {} in a table of {}.", n, table.size());
    return nullptr;
  }
  return sounds_.Get(table[static_cast<std::size_t>(n)].name);
}

// A number outside the table leaves the current music and its number unchanged. It does not ask
// whether n is playing already; CmpBGM tells a caller that.
void SoundManager::PlayBGM(int n) {
  if (n < 0 || static_cast<std::size_t>(n) >= db.bgmClips.size()) {
    engine::LogError("[Sound] No music {}.", n);
    return;
  }
  bgm.SetClip(music_.Get(db.bgmClips[static_cast<std::size_t>(n)].name));
  bgmNumber_ = n;
  bgm.Play();
}

void SoundManager::UnPauseBGM() {
  if (!bgm.Clip() || bgm.IsPlaying()) return;
  // A position past the start means the music was halted midway and continues from there; at 0 it
  // is started.
  if (bgm.Time() > 0) {
    bgm.Resume();
  } else {
    bgm.Play();
  }
}

// Tells which music was chosen last, not whether it sounds: paused music still matches.
bool SoundManager::CmpBGM(int n) const { return bgmNumber_ == n && bgm.Clip() != nullptr; }

void SoundManager::PlaySE1_Stage(int n) {
  se1_Stage.SetClip(Clip(db.audioClips, n));
  se1_Stage.Play();
}

void SoundManager::PlaySE3_UI(int n) {
  se3_Window.SetClip(Clip(db.audioClips_Window, n));
  se3_Window.Play();
}

void SoundManager::PlayClip(std::shared_ptr<const engine::AudioClip> clip) {
  if (!clip) return;
  if (se4_Voice.Clip() == clip && se4_Voice.IsPlaying()) return;
  se4_Voice.SetClip(std::move(clip));
  se4_Voice.Play();
}

// A missing clip returns before the pool is asked, so it does not move the pool's position.
void SoundManager::PlayDroppable(std::shared_ptr<const engine::AudioClip> clip) {
  if (!clip) return;
  int i = pool.PickDroppable([this](int k) { return se2_Action[static_cast<std::size_t>(k)]->IsPlaying(); });
  if (i < 0) return;
  engine::AudioSource& source = *se2_Action[static_cast<std::size_t>(i)];
  source.SetClip(std::move(clip));
  source.Play();
}

// Uses the same twelve sources as PlayDroppable, so it can cut a droppable sound too.
void SoundManager::PlayAlways(std::shared_ptr<const engine::AudioClip> clip) {
  if (!clip) return;
  engine::AudioSource& source = *se2_Action[static_cast<std::size_t>(pool.PickAlways())];
  source.SetClip(std::move(clip));
  source.Play();
}

void SoundManager::StopSingle(int channel) {
  switch (channel) {
    case 1:
      se1_Stage.Stop();
      break;
    case 2:
      for (auto& source : se2_Action) source->Stop();
      break;
    case 3:
      se3_Window.Stop();
      break;
    case 4:
      se4_Voice.Stop();
      break;
    default:
      break;
  }
}

void SoundManager::VolumeCheck() {
  if (GM::ins == nullptr) return;
  const auto& volume = GM::ins->op_VolumeBOX;
  // A volume missing from the settings counts as 10, the full level.
  auto at = [&](std::size_t i) { return i < volume.size() ? static_cast<float>(volume[i]) : 10.0f; };
  // Music is held to 70 percent of the other sounds: a setting of 7 gives 0.49 here but 0.7 for an
  // effect.
  bgm.SetVolume(at(0) * 0.7f / 10.0f);
  se1_Stage.SetVolume(at(1) / 10.0f);
  for (auto& source : se2_Action) source->SetVolume(at(1) / 10.0f);
  se3_Window.SetVolume(at(2) / 10.0f);
  se4_Voice.SetVolume(at(3) / 10.0f);
}

void SoundManager::BGMVolumeCheck() { BGMVolumeChange(1); }

// Scales the music for the moment, for example for a fade: setting 10 with factor 0.5 gives 0.35.
// The factor is not kept, so the next volume check undoes it.
void SoundManager::BGMVolumeChange(float factor) {
  if (GM::ins == nullptr || GM::ins->op_VolumeBOX.empty()) return;
  bgm.SetVolume(factor * 0.7f * static_cast<float>(GM::ins->op_VolumeBOX[Volume::Music]) / 10.0f);
}

void SoundManager::RandomSE(int from, int to, int select) {
  // The upper bound is `to` + 1 so that `to` itself is in the draw. A number is drawn even if
  // `select` matches none of the cases.
  int k = engine::GameRandom().Range(from, to + 1);
  if (select == 1) PlaySE1_Stage(k);
  if (select == 2) PlaySE2_Action(k);
  if (select == -2) PlaySE2_Action_Super(k);
}

}  // namespace cardfort

namespace cardfort::EV {

void PlaySingle() {
  if (SoundManager::ins != nullptr) SoundManager::ins->PlaySE2_Action(27);
}

void Animation_HappyNewMonthSingle() {
  if (SoundManager::ins != nullptr) SoundManager::ins->PlaySE2_Action(5);
}

void Animation_HappyNewMonthSingle_2() {
  if (SoundManager::ins != nullptr) SoundManager::ins->PlaySE2_MonsterAction_HNM(0);
}

void EVFinish(engine::Node& animation) {
  if (SoundManager::ins != nullptr) SoundManager::ins->UnPauseBGM();
  animation.SetActive(false);
}

}  // namespace cardfort::EV
