#pragma once

#include <string>

#include "engine/node.h"
#include "engine/text.h"

namespace cardfort::engine {

// A text laid into the node's box: it wraps, shrinks to fit, and knows when it still does not fit.
class Label : public Node {
 public:
  explicit Label(std::string text = {}, TextStyle style = {}, std::string name = {});

  void SetText(std::string text);
  const std::string& Text() const { return text_; }
  void SetStyle(const TextStyle& style);
  TextStyle& EditStyle();
  const TextStyle& Style() const { return style_; }
  // Whether the text did not fit its box at the smallest size allowed.
  bool Clipped();
  // The size that the drawn text takes on the canvas.
  Vec2 TextSize();

  void Draw(DrawState& state) override;

 private:
  void Refresh();

  std::string text_;
  TextStyle style_;
  RenderedText rendered_;
  bool dirty_ = true;
  Vec2 renderedFor_{-1, -1};
};

}  // namespace cardfort::engine
