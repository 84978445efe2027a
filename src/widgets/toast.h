#pragma once

#include <string>

#include "engine/engine.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace cardfort::widgets {

// A short message that rises near the bottom of the screen, stays a moment and fades; a new one
// replaces the one showing. It takes no taps.
class Toast : public engine::Node {
 public:
  explicit Toast(engine::Engine& engine);
  void Show(std::string text);
  const std::string& Text() const { return label_->Text(); }
  void Update(float dt) override;

  static constexpr float kSeconds = 2.6f;

 private:
  engine::Engine& engine_;
  engine::Panel* panel_;
  engine::Label* label_;
  float shown_ = kSeconds;
};

}  // namespace cardfort::widgets
