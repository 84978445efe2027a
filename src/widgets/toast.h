#pragma once

#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/step.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace cardfort::widgets {

// Where a toast of `toast` (its usual place on the canvas) stands so that it covers none of the
// `windows`: its usual place when it is clear of them, else just below them, else just above them,
// else in the larger of the two gaps. Answers the centre's y.
float ToastCentreClearOf(engine::Rect toast, const std::vector<engine::Rect>& windows, float canvasHeight);

// Moves a toast of `size` from its usual place (where it stands at `position` zero) to one clear of
// the windows open on the screen.
void PlaceClearOfWindows(engine::Node& toast, engine::Vec2 size);

// A short message that pops up over everything, stays a moment and fades. Showing it again restarts
// its entrance, even while it is still up.
class Toast : public engine::Node {
 public:
  explicit Toast(engine::Engine& engine);
  void Show(std::string text);
  const std::string& Text() const { return label_->Text(); }
  // A window that opens or closes while the toast is up moves it clear again.
  void Update(float dt) override;

 private:
  engine::Step Play();
  engine::Node* body_;
  engine::Panel* back_;
  engine::Label* label_;
  engine::StepRef running_;
};

}  // namespace cardfort::widgets
