#pragma once

#include <functional>
#include <string>

#include "engine/engine.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "widgets/game_button.h"

namespace cardfort::widgets {

// A window: it dims and blocks what is behind it, pops in, and has a title and, unless the game must
// stop there, a close button named "Close". Put its contents into Body().
class Window : public engine::Node {
 public:
  Window(engine::Engine& engine, std::string name, std::string title, engine::Vec2 size,
         bool closable = true);

  engine::Node& Body() { return *body_; }
  engine::Node& Frame() { return *frame_; }
  void SetTitle(std::string title) { title_->SetText(std::move(title)); }
  // Where the body begins under the frame's top edge.
  static constexpr float kBodyTop = 66;
  // Gives the frame a new height, for a window whose contents change from one opening to the next;
  // the title stays at the top and the body's top with it.
  void SetHeight(float height);
  engine::Label& TitleLabel() { return *title_; }
  void Open();
  void Close();
  bool IsOpen() const { return ActiveSelf(); }
  // Called when the player closes the window (its close button or a tap on the dimmed area).
  std::function<void()> onClose;
  bool closeOnOutsideTap = false;

  void Update(float dt) override;

 private:
  engine::Engine& engine_;
  engine::Blocker* blocker_;
  engine::Node* frame_;
  engine::Node* back_;
  engine::Node* inside_;
  engine::Node* header_;
  engine::Label* title_;
  engine::Node* body_;
};

// A bar that fills from the left, with a text on it.
class Gauge : public engine::Node {
 public:
  Gauge(engine::Engine& engine, std::string name, engine::Vec2 size, engine::Color fill);
  void SetValue(float fraction);
  void SetText(std::string text) { text_->SetText(std::move(text)); }

 private:
  engine::Panel* fill_;
  engine::Label* text_;
  float fraction_ = 0;
};

}  // namespace cardfort::widgets
