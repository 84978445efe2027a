/*
 * Two input controls whose look is drawn in code. The check box keeps its state and shows or hides
 * a mark to match, while the slider derives its fill and knob from Value() at each Update, so
 * nothing else has to move them.
 */
#include "widgets/controls.h"

#include "engine/shapes.h"
#include "widgets/game_button.h"
#include "widgets/palette.h"

namespace cardfort::widgets {

CheckBox::CheckBox(engine::Engine& engine, std::string name, float side) : Button(std::move(name)) {
  size = {side, side};
  sink = 2;
  auto box = PanelPicture(engine.GetRenderer(), palette::kCream, 10, 3);
  auto& face = Add<engine::Panel>(box.texture, box.insets, "Box");
  face.size = size;
  mark_ = &Add<engine::Label>("\u2713", TextOf(side * 0.7f, palette::kGreen), "Mark");
  mark_->size = size;
  mark_->position = {0, -2};
  // This comes last because it reaches through mark_, which must exist by now.
  SetChecked(false);
}

void CheckBox::SetChecked(bool checked) {
  checked_ = checked;
  mark_->SetActive(checked);
}

TrackSlider::TrackSlider(engine::Engine& engine, std::string name, engine::Vec2 size)
    : Slider(std::move(name)) {
  this->size = size;
  auto track = PanelPicture(engine.GetRenderer(), engine::Color::Hex(0x1c1430), size.y / 2 - 2);
  auto& back = Add<engine::Panel>(track.texture, track.insets, "Track");
  back.size = {size.x, size.y * 0.55f};
  engine::RoundedLook look;
  look.fill = palette::kGold;
  // Half the fill's height of 0.4 * size.y, which makes its ends round.
  look.radius = size.y * 0.2f;
  look.outlineWidth = 0;
  auto bar = engine::MakeRounded(engine.GetRenderer(), look);
  fill_ = &Add<engine::Panel>(bar.texture, bar.insets, "Fill");
  fill_->anchor = {0, 0.5f};
  fill_->pivot = {0, 0.5f};
  fill_->position = {3, 0};
  knob_ = &Add<engine::Image>(
      engine::MakeDisc(engine.GetRenderer(), palette::kCream, palette::kInk, size.y * 0.5f, 2.5f), "Knob");
  knob_->size = {size.y, size.y};
  knob_->anchor = {0, 0.5f};
}

void TrackSlider::Update(float) {
  float inner = size.x - 6;
  // The fill never gets narrower than it is high, so its round ends keep their shape near zero.
  fill_->size = {std::max(size.y * 0.4f, inner * Value()), size.y * 0.4f};
  // The knob's centre stays half a knob inside both ends: on a 200 by 30 slider it runs from 15 to
  // 185.
  knob_->position = {size.y / 2 + (size.x - size.y) * Value(), 0};
}

}  // namespace cardfort::widgets
