#include "widgets/toast.h"

#include "engine/tween.h"
#include "widgets/game_button.h"
#include "widgets/palette.h"

namespace cardfort::widgets {

Toast::Toast(engine::Engine& engine) : Node("popUpTextObj") {
  order = 1000;
  anchor = {0.5f, 0.42f};
  body_ = &Add<engine::Node>("Body");
  auto picture = PanelPicture(engine.GetRenderer(), engine::Color::Hex(0x2a1b3d, 0.92f), 18, 4);
  back_ = &body_->Add<engine::Panel>(picture.texture, picture.insets, "Back");
  label_ = &body_->Add<engine::Label>("", TextOf(20), "popUpText");
  label_->EditStyle().markup = true;
  SetActive(false);
}

void Toast::Show(std::string text) {
  running_.Stop();
  label_->SetText(std::move(text));
  label_->size = {440, 0};
  engine::Vec2 drawn = label_->TextSize();
  label_->size = {440, drawn.y + 4};
  back_->size = {std::max(200.0f, std::min(480.0f, drawn.x + 48)), drawn.y + 36};
  SetActive(true);
  if (engine::Engine* engine = GetEngine()) running_ = engine->Steps().Start(*this, Play());
}

engine::Step Toast::Play() {
  body_->tint.a = 1;
  body_->position = {0, 12};
  body_->scale = {0.7f, 0.7f};
  Run(engine::MoveTo(body_, engine::Vec2(0, 0), 0.25f, engine::Ease::OutCubic));
  engine::Step grow = engine::ScaleTo(body_, engine::Vec2(1, 1), 0.25f, engine::Ease::OutBack);
  co_await grow;
  co_await engine::RealSeconds(1.8);
  engine::Step fade = engine::FadeTo(body_, 0, 0.35f, engine::Ease::InCubic);
  co_await fade;
  SetActive(false);
}

}  // namespace cardfort::widgets
