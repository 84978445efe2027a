/*
 * Scrolls one content node inside a clipped view by moving it up by an offset. Drag, wheel, Reveal
 * and the glide all go through SetOffset, which clamps the offset and then places the content. A
 * drag also leaves a velocity behind, which Update spends frame by frame once the drag has ended.
 */
#include "engine/ui/scroll_view.h"

#include <algorithm>
#include <cmath>

#include "engine/engine.h"

namespace cardfort::engine {

ScrollView::ScrollView(std::string name) : Node(std::move(name)) {
  clipChildren = true;
  content_ = &Add<Node>("Content");
  content_->anchor = {0.5f, 0};
  content_->pivot = {0.5f, 0};
}

void ScrollView::SetContentHeight(float height) {
  content_->size = {size.x, height};
  // Setting the same offset again clamps it to the new height, so content that became shorter is
  // not left scrolled past its end.
  SetOffset(offset_);
}

float ScrollView::MaxOffset() const { return std::max(0.0f, content_->size.y - size.y); }

void ScrollView::SetOffset(float offset) {
  offset_ = std::clamp(offset, 0.0f, MaxOffset());
  Place();
}

void ScrollView::Place() {
  content_->size.x = size.x;
  content_->position = {0, -offset_};
}

void ScrollView::Reveal(const Node& node) {
  Rect view = CanvasRect();
  Rect target = node.CanvasRect();
  if (target.y < view.y) SetOffset(offset_ - (view.y - target.y) - 8);
  if (target.y + target.h > view.y + view.h) SetOffset(offset_ + (target.y + target.h - view.y - view.h) + 8);
}

void ScrollView::OnDrag(Vec2 delta) {
  dragging_ = true;
  // Converts the drag from canvas units to the view's own: at a scale of 2, a delta of -10 scrolls
  // by 5. Both lower bounds prevent a division by zero for a view without height.
  float scale = CanvasRect().h / std::max(1.0f, size.y);
  float step = -delta.y / std::max(0.001f, scale);
  SetOffset(offset_ + step);
  // Turns the last drag step into a speed per second, as if 30 such steps came each second.
  velocity_ = step * 30;
}

void ScrollView::OnDragEnd() { dragging_ = false; }

void ScrollView::OnWheel(float lines) { SetOffset(offset_ - lines * 60); }

void ScrollView::Update(float) {
  // Placed on every update, even when nothing scrolls, so that a changed view width reaches the
  // content.
  Place();
  if (dragging_ || velocity_ == 0) return;
  Engine* engine = GetEngine();
  float dt = engine != nullptr ? static_cast<float>(engine->Time().dt) : 0.0f;
  SetOffset(offset_ + velocity_ * dt);
  // Raising to the power of dt makes the slowdown independent of the frame rate: 4% of the speed
  // is left after one second, whether it took 30 frames or 60.
  velocity_ *= std::pow(0.04f, dt);
  if (std::abs(velocity_) < 5 || offset_ <= 0 || offset_ >= MaxOffset()) velocity_ = 0;
}

}  // namespace cardfort::engine
