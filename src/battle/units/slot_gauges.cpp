#include "battle/units/slot_gauges.h"

#include <algorithm>
#include <cmath>

#include "battle/units/unit_figure.h"
#include "engine/renderer.h"
#include "engine/text.h"
#include "engine/ui/label.h"
#include "widgets/palette.h"

namespace cardfort {

UnitGauge::UnitGauge(engine::Vec2 barSize, engine::Color fillColour, std::string name)
    : Node(std::move(name)), fill(fillColour) {
  size = barSize;
}

void UnitGauge::SetValue(float value) {
  value_ = std::clamp(std::isfinite(value) ? value : 0.0f, 0.0f, 1.0f);
}

void UnitGauge::Draw(engine::DrawState& state) {
  constexpr float kEdge = 0.03f;
  state.renderer.FillBox(state.matrix, {size.x + 2 * kEdge, size.y + 2 * kEdge},
                         widgets::palette::kInk * state.tint);
  float width = size.x * value_;
  if (width <= 0) return;
  engine::Affine left = state.matrix * engine::Affine::Translate({(width - size.x) / 2, 0});
  state.renderer.FillBox(left, {width, size.y}, fill * state.tint);
}

SlotGauges::SlotGauges(bool withHp) : Node("SlotGauges") {
  order = 600;
  if (withHp) {
    hpSlider = &Add<UnitGauge>(engine::Vec2{0.9f, 0.1f}, kHpGreen, "HPSlider");
    hpSlider->position = {0, 0.06f};
  }
  attackSlider = &Add<UnitGauge>(engine::Vec2{0.9f, 0.06f}, widgets::palette::kGold, "AttackSlider");
  attackSlider->position = {0, withHp ? -0.06f : 0};
  const engine::Color icons[3] = {kPowerAura.WithAlpha(1), kSpeedAura.WithAlpha(1), widgets::palette::kCream};
  for (std::size_t i = 0; i < 3; ++i) {
    auto& icon = Add<UnitGauge>(engine::Vec2{0.12f, 0.12f}, icons[i], "BuffIcon");
    icon.position = {-0.55f, 0.2f - 0.15f * static_cast<float>(i)};
    icon.SetActive(false);
    buffIconBOX[i] = &icon;
  }
}

void SlotGauges::SetLevel(int level) {
  if (levelText == nullptr) {
    // The label is laid out in canvas units and shrunk to world units.
    auto& label = Add<engine::Label>("Lv 1", widgets::TextOf(16), "Level");
    label.size = {64, 28};
    label.scale = {1 / 48.0f, 1 / 48.0f};
    label.position = {0.62f, 0};
    levelText = &label;
  }
  static_cast<engine::Label*>(levelText)->SetText("Lv " + std::to_string(level));
}

void SlotGauges::SetPosition(engine::Vec2 rest) {
  rest_ = rest;
  position = rest;
}

void SlotGauges::StartShake(float seconds, float strength, float vibrato) {
  shakeLeft_ = seconds;
  shakeStrength_ = strength / 1000;  // the strength is given in canvas tenths; a world unit is 48 of them
  shakeTime_ = vibrato;
}

void SlotGauges::Update(float dt) {
  if (shakeLeft_ <= 0) return;
  shakeLeft_ = std::fmax(0.0f, shakeLeft_ - dt);
  shakeTime_ += dt;
  float fade = shakeLeft_ > 0 ? shakeLeft_ : 0;
  position = rest_ + engine::Vec2{std::sin(shakeTime_ * 47) * shakeStrength_ * fade,
                                  std::cos(shakeTime_ * 39) * shakeStrength_ * fade};
  if (shakeLeft_ <= 0) position = rest_;
}

}  // namespace cardfort
