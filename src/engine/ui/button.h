#pragma once

#include <functional>
#include <string>

#include "engine/node.h"

namespace cardfort::engine {

// A control that calls `onClick` when a press and release both land on it. Its children are its face:
// while pressed they sink by `sink` canvas units. The test driver lists it by its name.
class Button : public Node {
 public:
  explicit Button(std::string name = {}) : Node(std::move(name)) {}

  std::function<void()> onClick;
  bool interactable = true;
  float sink = 4;

  bool Pressed() const { return pressed_; }

  bool Interactive() const override { return interactable; }
  bool Tappable() const override { return interactable; }
  void OnPress(Vec2 canvas) override;
  void OnRelease(Vec2 canvas, bool inside) override;
  void OnCancel() override;
  void OnDisable() override;

 protected:
  virtual void PressChanged(bool pressed);

 private:
  bool pressed_ = false;
};

// A button that also reports how long it is held: `onHold` every frame while it is down.
class HoldButton : public Button {
 public:
  using Button::Button;
  std::function<void(bool down)> onHoldChange;
  std::function<void(float seconds)> onHold;
  void Update(float dt) override;

 protected:
  void PressChanged(bool pressed) override;

 private:
  float held_ = 0;
};

// A switch between on and off.
class Toggle : public Button {
 public:
  explicit Toggle(std::string name = {}, bool on = false);
  bool IsOn() const { return on_; }
  // Sets the value without calling `onChange`.
  void SetOn(bool on);
  std::function<void(bool)> onChange;
  std::function<void(bool)> onShow;  // redraws the face for a value

 private:
  bool on_;
};

// A horizontal slider from 0 to 1 across its box.
class Slider : public Node {
 public:
  explicit Slider(std::string name = {}) : Node(std::move(name)) {}
  float Value() const { return value_; }
  void SetValue(float value);  // without `onChange`
  std::function<void(float)> onChange;
  std::function<void(float)> onShow;

  bool Interactive() const override { return true; }
  bool Tappable() const override { return true; }
  bool Draggable() const override { return true; }
  void OnPress(Vec2 canvas) override;
  void OnDrag(Vec2 delta) override;

 private:
  void Change(float value);
  float value_ = 0;
};

}  // namespace cardfort::engine
