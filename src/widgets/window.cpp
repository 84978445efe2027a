/*
 * Builds the common window and a progress bar. A Window covers the whole canvas with a dimming
 * blocker and holds a frame of fixed width with ribbon, title and body; it is built once, hidden,
 * then shown and hidden by Open and Close. Gauge stands apart and only resizes its fill.
 */
#include "widgets/window.h"

#include "engine/tween.h"
#include "widgets/palette.h"
#include "widgets/screen_dim.h"

namespace cardfort::widgets {

Window::Window(engine::Engine& engine, std::string name, std::string title, engine::Vec2 size, bool closable)
    : Node(std::move(name)), engine_(engine) {
  order = 100;
  blocker_ = &Add<ScreenDim>();
  // The flag is read at the tap, so it may be set at any time after construction.
  blocker_->onTap = [this] {
    if (closeOnOutsideTap) Close();
  };
  frame_ = &Add<engine::Node>("Frame");
  frame_->size = size;
  auto& back =
      frame_->Add<engine::Panel>(PanelPicture(engine.GetRenderer(), palette::kPanel, 22, 6).texture,
                                 PanelPicture(engine.GetRenderer(), palette::kPanel, 22, 6).insets, "Back");
  back.size = size;
  back_ = &back;
  // A blocker inside the frame keeps taps on the window from reaching the dimmed area's handler.
  auto& inside = frame_->Add<engine::Blocker>(engine::Color::Hex(0, 0));
  inside.size = size;
  inside_ = &inside;
  auto ribbon = PanelPicture(engine.GetRenderer(), palette::kViolet, 14, 4);
  auto& header = frame_->Add<engine::Panel>(ribbon.texture, ribbon.insets, "Header");
  header.size = {size.x * 0.72f, 52};
  header.anchor = {0.5f, 0};
  header.position = {0, 4};
  header_ = &header;
  title_ = &header.Add<engine::Label>(std::move(title), TextOf(24), "Title");
  title_->size = {header.size.x - 24, 40};
  title_->position = {0, -2};
  body_ = &frame_->Add<engine::Node>("Body");
  // The 96 is kBodyTop plus 30 left free at the bottom: a frame 400 high has a body of 304 that
  // ends at 370. SetHeight repeats the number, so change both together.
  body_->size = {size.x - 40, size.y - 96};
  body_->anchor = {0.5f, 0};
  body_->pivot = {0.5f, 0};
  body_->position = {0, kBodyTop};
  if (closable) {
    auto& close =
        frame_->Add<GameButton>(engine, "Close", "\u00d7", ButtonKind::Red, engine::Vec2{48, 48}, 28);
    close.anchor = {1, 0};
    close.position = {-12, 12};
    close.onClick = [this] { Close(); };
  }
  SetActive(false);
}

void Window::SetHeight(float height) {
  frame_->size.y = height;
  back_->size.y = height;
  inside_->size.y = height;
  body_->size.y = height - 96;
}

void Window::Open() {
  SetActive(true);
  // Fits the size and the ribbon at once instead of waiting for the next frame's Update.
  Update(0);
  Run(engine::PopIn(frame_));
}

void Window::Close() {
  // A second Close does nothing, so onClose runs once per opening. The window is already inactive
  // when onClose runs, so the handler sees IsOpen() as false and may open it again.
  if (!ActiveSelf()) return;
  SetActive(false);
  if (onClose) onClose();
}

void Window::Update(float) {
  size = engine_.CanvasSize();  // the dim fits itself
  // A window that names itself in its body shows no empty ribbon.
  header_->SetActive(!title_->Text().empty());
}

Gauge::Gauge(engine::Engine& engine, std::string name, engine::Vec2 size, engine::Color fill)
    : Node(std::move(name)) {
  this->size = size;
  auto trough = PanelPicture(engine.GetRenderer(), engine::Color::Hex(0x1c1430), size.y / 2 - 1);
  auto& back = Add<engine::Panel>(trough.texture, trough.insets, "Trough");
  back.size = size;
  engine::RoundedLook look;
  look.fill = fill;
  // The fill is 6 shorter than the trough, so this radius makes its ends half circles: at height
  // 24, radius 9 on a bar of 18.
  look.radius = size.y / 2 - 3;
  look.outlineWidth = 0;
  look.highlight = 0.3f;
  auto bar = engine::MakeRounded(engine.GetRenderer(), look);
  fill_ = &Add<engine::Panel>(bar.texture, bar.insets, "Fill");
  fill_->anchor = {0, 0.5f};
  fill_->pivot = {0, 0.5f};
  fill_->position = {3, 0};
  text_ = &Add<engine::Label>("", TextOf(std::max(14.0f, size.y - 8)), "Text");
  text_->size = size;
  SetValue(0);
}

void Gauge::SetValue(float fraction) {
  fraction_ = std::clamp(fraction, 0.0f, 1.0f);
  float inner = size.x - 6;
  // The fill is never narrower than it is high, which keeps its round ends whole. In a 200 by 24
  // gauge, 0.5 gives 97 and 0.05 gives 18 rather than 9.7; at zero the fill is hidden, as that
  // minimum would still show.
  fill_->size = {std::max(size.y - 6, inner * fraction_), size.y - 6};
  fill_->SetActive(fraction_ > 0);
}

}  // namespace cardfort::widgets
