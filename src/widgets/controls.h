#pragma once

#include <string>

#include "engine/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace cardfort::widgets {

// A square box that shows a check mark when on. Its name is the handler it calls.
class CheckBox : public engine::Button {
 public:
  CheckBox(engine::Engine& engine, std::string name, float side = 44);
  void SetChecked(bool checked);
  bool Checked() const { return checked_; }

 private:
  engine::Label* mark_;
  bool checked_ = false;
};

// A slider over a rounded track, with a knob and the filled part in gold.
class TrackSlider : public engine::Slider {
 public:
  TrackSlider(engine::Engine& engine, std::string name, engine::Vec2 size);
  void Update(float dt) override;

 private:
  engine::Panel* fill_;
  engine::Image* knob_;
};

}  // namespace cardfort::widgets
