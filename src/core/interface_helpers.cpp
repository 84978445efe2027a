/*
 * Moves two kinds of interface node around and gives buttons their scene changes, option saving
 * and sounds. Each node keeps a base position and an elapsed time; every Update writes the base
 * plus an offset worked out from that time, until a flag ends the motion. The button functions
 * hold no state: they reach the game manager and the sound manager through their global instances
 * and do nothing while these are null.
 */
#include "core/interface_helpers.h"

#include "core/gm.h"
#include "core/screen_fit.h"
#include "core/sound_manager.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/noise.h"
#include "engine/random.h"

namespace cardfort {

void ShakeByPerlinNoise::Start() { _initPosition = position; }

void ShakeByPerlinNoise::StartShake(float duration, float strength, float vibrato) {
  engine::Random& random = engine::GameRandom();
  // Each axis reads the noise from its own random place, so x and y do not swing together and two
  // shakes with equal values differ.
  engine::Vec2 offset{random.Range(0.0f, 100.0f), random.Range(0.0f, 100.0f)};
  _shakeInfo = ShakeInfo(duration, strength, vibrato, offset);
  _isDoShake = true;
  _totalShakeTime = 0;
}

// Moves the rest position as well, so a running shake carries on around the new place and ends
// there.
void ShakeByPerlinNoise::SetPosition(engine::Vec2 at) {
  _initPosition = at;
  position = at;
}

float ShakeByPerlinNoise::GetPerlinNoiseValue(float offset, float speed, float time) {
  // Recentres the noise: 0.5 becomes 0, 0.75 becomes 0.5 and 1 becomes 1.
  return (engine::GradientNoise(speed * time + offset, 0) - 0.5f) * 2;
}

void ShakeByPerlinNoise::Update(float dt) {
  if (!_isDoShake) return;
  float t = _totalShakeTime;
  const ShakeInfo& s = _shakeInfo;
  float dx = ShakeOffset(engine::GradientNoise(s.Strength * t + s.RandomOffset.x, 0), s.Strength, s.Vibrato,
                         t, s.Duration);
  float dy = ShakeOffset(engine::GradientNoise(s.Strength * t + s.RandomOffset.y, 0), s.Strength, s.Vibrato,
                         t, s.Duration);
  // The canvas's y points down where the world's points up; a shake looks the same either way.
  position = _initPosition + engine::Vec2{dx, dy};
  // Time advances after the offset is computed, so the first frame of a shake is drawn for time 0.
  _totalShakeTime += dt;
  // The last frame drops the offset just written and returns exactly to rest, so no remainder
  // builds up over repeated shakes.
  if (_totalShakeTime >= s.Duration) {
    _isDoShake = false;
    _totalShakeTime = 0;
    position = _initPosition;
  }
}

void UISlideUp::OnEnable() {
  start_ = position;
  elapsed_ = 0;
  sliding_ = true;
}

void UISlideUp::Update(float dt) {
  if (!sliding_) return;
  elapsed_ += dt;
  // Up the screen is -y on the canvas.
  position = start_ - engine::Vec2{0, SlideUpOffset(elapsed_)};
  if (elapsed_ >= 1) sliding_ = false;
}

namespace ButtonManager {
namespace {

// Stops the music, waits a frame and loads the scene.
engine::Step MoveTo(engine::Engine* engine, std::string scene) {
  if (SoundManager::ins != nullptr) SoundManager::ins->StopBGM();
  co_await engine::NextFrame();
  engine->Scenes().Load(scene);
}

void Move(engine::Node& from, const char* scene) {
  engine::Engine* engine = from.GetEngine();
  // A node without an engine has nowhere to run the step, so the press is ignored.
  if (engine == nullptr) return;
  // The move runs on the persistent root, so it outlives the button that started it.
  engine->Steps().Start(engine->Scenes().Persistent(), MoveTo(engine, scene));
}

}  // namespace

void Scene_ToBattleScene(engine::Node& from) { Move(from, "BattleScene"); }
void Scene_ToHomeScene(engine::Node& from) { Move(from, "HomeScene"); }
void Scene_ToTitleScene(engine::Node& from) { Move(from, "TitleScene"); }
void Scene_ToEventScene(engine::Node& from) { Move(from, "EventScene"); }

void Save_Option(int timeMag) {
  if (GM::ins == nullptr) return;
  GM::ins->op_timeScale = timeMag;
  GM::ins->SaveOptionData();
  engine::LogInfo("SaveOptionData実行");
}

void ButtonUpSE() {
  if (SoundManager::ins != nullptr) SoundManager::ins->ButtonUpSE();
}
void ButtonDownSE() {
  if (SoundManager::ins != nullptr) SoundManager::ins->ButtonDownSE();
}
void ButtonSE_Normal() {
  if (SoundManager::ins != nullptr) SoundManager::ins->ButtonSE_Normal();
}
void ButtonSE_Bad() {
  if (SoundManager::ins != nullptr) SoundManager::ins->ButtonSE_Bad();
}

}  // namespace ButtonManager
}  // namespace cardfort
