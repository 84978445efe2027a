#pragma once

#include <string>

#include "engine/engine.h"
#include "engine/step.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace cardfort::widgets {

// A short message that pops up over everything, stays a moment and fades. Showing it again restarts
// its entrance, even while it is still up.
class Toast : public engine::Node {
 public:
  explicit Toast(engine::Engine& engine);
  void Show(std::string text);
  const std::string& Text() const { return label_->Text(); }

 private:
  engine::Step Play();
  engine::Node* body_;
  engine::Panel* back_;
  engine::Label* label_;
  engine::StepRef running_;
};

}  // namespace cardfort::widgets
