/*
 * Fits the dim to the canvas by undoing its parent's place and scale.
 */
#include "widgets/screen_dim.h"

#include <algorithm>

#include "engine/engine.h"

namespace cardfort::widgets {

void ScreenDim::Fit() {
  engine::Engine* engine = GetEngine();
  if (engine == nullptr || Parent() == nullptr) return;
  const engine::Vec2 canvas = engine->CanvasSize();
  const engine::Affine parent = Parent()->WorldMatrix();
  anchor = pivot = {0.5f, 0.5f};
  rotation = 0;
  scale = {1, 1};
  position = parent.Inverse().Apply(canvas * 0.5f);
  // Under a parent at half scale the size doubles. The floor avoids dividing by zero while a
  // parent is scaled to nothing.
  size = {canvas.x / std::max(parent.ScaleX(), 1e-3f), canvas.y / std::max(parent.ScaleY(), 1e-3f)};
}

}  // namespace cardfort::widgets
