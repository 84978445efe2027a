/*
 * Turns presses, releases and drags into button, toggle and slider callbacks. A button changes its
 * pressed state through PressChanged, which moves the face and which HoldButton extends to time
 * the hold. Toggle is built on onClick, while Slider handles its input itself.
 */
#include "engine/ui/button.h"

#include <algorithm>

#include "engine/engine.h"
#include "engine/log.h"

namespace cardfort::engine {

void Button::OnPress(Vec2) {
  if (!interactable) return;
  pressed_ = true;
  PressChanged(true);
}

void Button::OnRelease(Vec2, bool inside) {
  if (!pressed_) return;
  pressed_ = false;
  PressChanged(false);
  // A button disabled in mid-press still rises, but does not click.
  if (!inside || !interactable || !onClick) return;
  // The log shows what the player tapped before whatever went wrong.
  LogInfo("[UI] Tapped {}", Name());
  onClick();
}

void Button::OnCancel() {
  if (!pressed_) return;
  pressed_ = false;
  PressChanged(false);
}

void Button::OnDisable() { OnCancel(); }

void Button::PressChanged(bool pressed) {
  // The shift is relative, so `sink` and the set of children must not change during a press if the
  // face is to return to its place.
  for (auto& child : Children()) child->position.y += pressed ? sink : -sink;
}

void HoldButton::PressChanged(bool pressed) {
  Button::PressChanged(pressed);
  held_ = 0;
  if (onHoldChange) onHoldChange(pressed);
}

void HoldButton::Update(float) {
  if (!Pressed()) return;
  Engine* engine = GetEngine();
  held_ += engine != nullptr ? static_cast<float>(engine->Time().dt) : 0.0f;
  if (onHold) onHold(held_);
}

Toggle::Toggle(std::string name, bool on) : Button(std::move(name)), on_(on) {
  // The flip itself lives in onClick, so replacing that callback stops the toggle working; listen
  // through onChange.
  onClick = [this] {
    on_ = !on_;
    if (onShow) onShow(on_);
    if (onChange) onChange(on_);
  };
}

void Toggle::SetOn(bool on) {
  on_ = on;
  if (onShow) onShow(on_);
}

void Slider::SetValue(float value) {
  value_ = std::clamp(value, 0.0f, 1.0f);
  if (onShow) onShow(value_);
}

void Slider::Change(float value) {
  value = std::clamp(value, 0.0f, 1.0f);
  if (value == value_) return;
  value_ = value;
  if (onShow) onShow(value_);
  if (onChange) onChange(value_);
}

void Slider::OnPress(Vec2 canvas) {
  Vec2 local = CanvasToLocal(canvas);
  // Local x runs from the centre: on a box 200 wide, x = 50 gives 0.75.
  if (size.x > 0) Change(local.x / size.x + 0.5f);
}

void Slider::OnDrag(Vec2 delta) {
  float width = CanvasRect().w;
  if (width > 0) Change(value_ + delta.x / width);
}

}  // namespace cardfort::engine
