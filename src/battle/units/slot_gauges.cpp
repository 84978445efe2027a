#include "battle/units/slot_gauges.h"

#include <algorithm>
#include <cmath>

#include "battle/units/unit_figure.h"
#include "engine/renderer.h"
#include "engine/text.h"
#include "engine/ui/image.h"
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

namespace {
// The bars run from just inside the badge to the right reach; the badge sits over their left end.
constexpr float kBarLeft = -0.3f, kBarWidth = SlotGauges::kRightReach - kBarLeft;
constexpr float kBarCentre = kBarLeft + kBarWidth / 2;
constexpr float kBadge = 0.36f;  // its diameter
constexpr float kBadgeCentre = -SlotGauges::kLeftReach + kBadge / 2;
constexpr float kCanvasPerUnit = 48;
constexpr float kBuffIcon =
    0.24f;  // a buff's icon, each way  // the badge's number is laid out in canvas units
}  // namespace

SlotGauges::SlotGauges(engine::Assets& assets, bool withHp) : Node("SlotGauges"), assets_(assets) {
  order = 600;
  if (withHp) {
    hpSlider = &Add<UnitGauge>(engine::Vec2{kBarWidth, 0.1f}, kHpGreen, "HPSlider");
    hpSlider->position = {kBarCentre, kAboveRest + 0.06f};
  }
  attackSlider = &Add<UnitGauge>(engine::Vec2{kBarWidth, 0.06f}, widgets::palette::kGold, "AttackSlider");
  attackSlider->position = {kBarCentre, kAboveRest + (withHp ? -0.06f : 0)};
  // Power, speed and shield, each in its own place above the bars while it lasts.
  const char* icons[3] = {"fx/buff-power", "fx/buff-speed", "fx/buff-shield"};
  for (std::size_t i = 0; i < 3; ++i) {
    auto& icon = Add<engine::Image>(assets_, icons[i], "BuffIcon");
    icon.size = {kBuffIcon, kBuffIcon};
    icon.position = {kBarLeft + 0.08f + kBuffIcon * static_cast<float>(i), kAboveRest + 0.27f};
    icon.SetActive(false);
    buffIconBOX[i] = &icon;
  }
}

void SlotGauges::SetLevel(int level) {
  if (levelText == nullptr) {
    auto& badge = Add<engine::Image>(assets_, "ui/level-badge");
    badge.size = {kBadge, kBadge};
    badge.position = {kBadgeCentre, kAboveRest};
    // The number is laid out in canvas units and shrunk to world units.
    engine::TextStyle style = widgets::TextOf(15);
    style.minSize = 8;
    style.wrap = false;
    auto& label = badge.Add<engine::Label>("1", style, "Level");
    // The box is the badge's full height: the font's line is taller than its digits.
    label.size = {kBadge * kCanvasPerUnit * 0.9f, kBadge * kCanvasPerUnit};
    label.scale = {1 / kCanvasPerUnit, 1 / kCanvasPerUnit};
    levelText = &label;
  }
  static_cast<engine::Label*>(levelText)->SetText(std::to_string(level));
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
