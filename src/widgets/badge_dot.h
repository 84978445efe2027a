#pragma once

#include "engine/engine.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace cardfort::widgets {

// The red dot on a button that has something waiting, with a count when one is given.
class BadgeDot : public engine::Node {
 public:
  BadgeDot(engine::Engine& engine, std::string name, float diameter = 22);
  // 0 shows a plain dot.
  void SetCount(int count);
  void Update(float dt) override;

 private:
  engine::Image* disc_;
  engine::Label* count_;
  float time_ = 0;
};

}  // namespace cardfort::widgets
