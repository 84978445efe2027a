/*
 * A pulsing disc with a number on it. SetCount changes the text and the disc's width, while Update
 * scales the whole node, so the two never disturb each other.
 */
#include "widgets/badge_dot.h"

#include <cmath>

#include "engine/shapes.h"
#include "widgets/palette.h"

namespace cardfort::widgets {

BadgeDot::BadgeDot(engine::Engine& engine, std::string name, float diameter) : Node(std::move(name)) {
  size = {diameter, diameter};
  order = 50;
  disc_ = &Add<engine::Image>(
      engine::MakeDisc(engine.GetRenderer(), palette::kRed, engine::Color::Hex(0xffffff), diameter, 2.5f),
      "Disc");
  disc_->size = size;
  count_ = &Add<engine::Label>("", TextOf(14), "Count");
  count_->size = {diameter + 8, diameter};
  count_->EditStyle().minSize = 10;
}

void BadgeDot::SetCount(int count) {
  count_->SetText(count > 0 ? std::to_string(count) : std::string());
  // Two digits need room: a dot of 22 becomes 29.7 wide from 10 on. It starts from the node's own
  // size, so repeated calls don't add up.
  float width = count >= 10 ? size.x * 1.35f : size.x;
  disc_->size = {width, size.y};
}

// A slow pulse, so that a waiting reward catches the eye.
void BadgeDot::Update(float dt) {
  time_ += dt;
  // The scale runs between 0.92 and 1.08, one beat in about 1.6 seconds.
  float s = 1.0f + 0.08f * std::sin(time_ * 4.0f);
  scale = {s, s};
}

}  // namespace cardfort::widgets
