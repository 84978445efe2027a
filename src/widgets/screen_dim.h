#pragma once

#include <string>

#include "engine/ui/image.h"

namespace cardfort::widgets {

// The dim behind a window: it covers the screen exactly, whatever the shape of the screen and wherever
// its parent stands, and takes every tap on it. A dim far larger than the screen would cost the
// software renderer the whole of its size.
class ScreenDim : public engine::Blocker {
 public:
  explicit ScreenDim(engine::Color colour = engine::Color::Hex(0x000000, 0.55f), std::string name = "Blocker")
      : Blocker(colour, std::move(name)) {}
  void OnEnable() override { Fit(); }
  void Update(float) override { Fit(); }
  // Takes the screen's place and size now.
  void Fit();
};

}  // namespace cardfort::widgets
