#include "widgets/toast.h"

#include <algorithm>

#include "widgets/game_button.h"
#include "widgets/palette.h"

namespace cardfort::widgets {

Toast::Toast(engine::Engine& engine) : Node("Toast"), engine_(engine) {
  order = 1000;
  anchor = {0.5f, 0.72f};
  auto look = PanelPicture(engine.GetRenderer(), Color::Hex(0x241a3a, 0.94f), 18);
  panel_ = &Add<engine::Panel>(look.texture, look.insets, "Panel");
  panel_->size = {480, 76};
  engine::TextStyle style = TextOf(20);
  style.markup = false;
  label_ = &panel_->Add<engine::Label>("", style, "Text");
  label_->size = {450, 64};
  SetActive(false);
}

void Toast::Show(std::string text) {
  label_->SetText(std::move(text));
  shown_ = 0;
  SetActive(true);
  Update(0);
}

void Toast::Update(float) {
  shown_ += static_cast<float>(engine_.Time().dt);
  // In over a fifth of a second, rising a little; out over the last half second.
  const float in = std::min(shown_ / 0.2f, 1.0f);
  const float out = std::clamp((kSeconds - shown_) / 0.5f, 0.0f, 1.0f);
  tint.a = std::min(in, out);
  position = {0, 16 * (1 - in)};
  if (shown_ >= kSeconds) SetActive(false);
}

}  // namespace cardfort::widgets
