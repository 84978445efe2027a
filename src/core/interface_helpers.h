#pragma once

#include <string>

#include "engine/geometry.h"
#include "engine/node.h"

namespace cardfort {

// The values of one shake; set together and read-only afterwards.
struct ShakeInfo {
  ShakeInfo() = default;
  ShakeInfo(float duration, float strength, float vibrato, engine::Vec2 randomOffset)
      : Duration(duration), Strength(strength), Vibrato(vibrato), RandomOffset(randomOffset) {}
  float Duration = 0;
  float Strength = 0;
  float Vibrato = 0;
  engine::Vec2 RandomOffset{0, 0};
};

// Shakes its own position around a rest position with decaying noise (the battle camera, a monster's
// bars). Put what should shake inside it.
class ShakeByPerlinNoise : public engine::Node {
 public:
  explicit ShakeByPerlinNoise(std::string name = "Shake") : Node(std::move(name)) {}
  void StartShake(float duration, float strength, float vibrato);
  void SetPosition(engine::Vec2 at);
  static float GetPerlinNoiseValue(float offset, float speed, float time);
  bool Shaking() const { return _isDoShake; }

  void Start() override;
  void Update(float dt) override;

 private:
  ShakeInfo _shakeInfo;
  engine::Vec2 _initPosition{0, 0};
  bool _isDoShake = false;
  float _totalShakeTime = 0;
};

// Slides its own position 20 units up over one second of game time, each time it is shown.
class UISlideUp : public engine::Node {
 public:
  explicit UISlideUp(std::string name = "SlideUp") : Node(std::move(name)) {}
  void OnEnable() override;
  void OnDisable() override { sliding_ = false; }
  void Update(float dt) override;

 private:
  engine::Vec2 start_{0, 0};
  float elapsed_ = 0;
  bool sliding_ = false;
};

// Scene moves and interface sounds for buttons bound in a scene.
namespace ButtonManager {
void Scene_ToBattleScene(engine::Node& from);
void Scene_ToHomeScene(engine::Node& from);
void Scene_ToTitleScene(engine::Node& from);
void Scene_ToEventScene(engine::Node& from);
// Keeps the battle's speed step in the settings.
void Save_Option(int timeMag);
void ButtonUpSE();
void ButtonDownSE();
void ButtonSE_Normal();
void ButtonSE_Bad();
}  // namespace ButtonManager

}  // namespace cardfort
