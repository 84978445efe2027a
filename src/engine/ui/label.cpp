/*
 * Caches a laid-out text and renders it again only when needed. The setters mark it dirty, and
 * Refresh does the work the next time the label is drawn or measured.
 */
#include "engine/ui/label.h"

#include "engine/engine.h"

namespace cardfort::engine {

Label::Label(std::string text, TextStyle style, std::string name)
    : Node(std::move(name)), text_(std::move(text)), style_(style) {}

void Label::SetText(std::string text) {
  if (text == text_) return;
  text_ = std::move(text);
  dirty_ = true;
}

void Label::SetStyle(const TextStyle& style) {
  if (style == style_) return;
  style_ = style;
  dirty_ = true;
}

// Marks the text dirty at the call, so make changes through the reference before the next Refresh.
TextStyle& Label::EditStyle() {
  dirty_ = true;
  return style_;
}

void Label::Refresh() {
  // `size` can change without a setter, so it is compared with the size last rendered for.
  if (!dirty_ && renderedFor_ == size) return;
  Engine* engine = GetEngine();
  // The label stays dirty and tries again once it has an engine.
  if (engine == nullptr) return;
  rendered_ = engine->Text().Render(text_, style_, size);
  renderedFor_ = size;
  dirty_ = false;
}

bool Label::Clipped() {
  Refresh();
  return rendered_.clipped;
}

Vec2 Label::TextSize() {
  Refresh();
  return rendered_.size;
}

void Label::Draw(DrawState& state) {
  Refresh();
  if (!rendered_.texture) return;
  Vec2 offset{0, 0};
  // Moves the centred picture to an edge: text 120 wide in a box of 200 shifts by 40. An axis of
  // size 0 has no edge and stays centred.
  Vec2 half = (size - rendered_.size) * 0.5f;
  if (size.x > 0) {
    if (style_.horizontal == Align::Start) offset.x = -half.x;
    if (style_.horizontal == Align::End) offset.x = half.x;
  }
  if (size.y > 0) {
    if (style_.vertical == Align::Start) offset.y = -half.y;
    if (style_.vertical == Align::End) offset.y = half.y;
  }
  Affine m = state.PictureMatrix() * Affine::Translate(offset);
  state.renderer.DrawImage(*rendered_.texture, m, rendered_.size, state.tint);
}

}  // namespace cardfort::engine
