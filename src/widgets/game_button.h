#pragma once

#include <string>

#include "engine/engine.h"
#include "engine/shapes.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace cardfort::widgets {

enum class ButtonKind { Gold, Blue, Violet, Grey, Red, Green };

// The game's button: a rounded face on a lip that sinks when pressed, with a label and an optional icon.
// One gold button stands for a screen's main action. The node's name is the handler it calls.
class GameButton : public engine::Button {
 public:
  GameButton(engine::Engine& engine, std::string name, std::string text, ButtonKind kind, engine::Vec2 size,
             float textSize = 20);

  void SetText(std::string text) { label_->SetText(std::move(text)); }
  engine::Label& TextLabel() { return *label_; }
  // An icon at the left of the label.
  void SetIcon(const std::string& picture, float height = 28);
  void SetKind(ButtonKind kind);
  // A greyed face for an action that cannot be taken now; it still takes taps (to explain why).
  void SetDimmed(bool dimmed);

  void Update(float dt) override;

 protected:
  void PressChanged(bool pressed) override;

 private:
  void Restyle();
  engine::Engine& engine_;
  ButtonKind kind_;
  bool dimmed_ = false;
  engine::Panel* face_;
  engine::Node* content_;
  engine::Label* label_;
  engine::Image* icon_ = nullptr;
  float lip_;
};

// The look of a panel of a window or a card.
engine::RoundedPicture PanelPicture(engine::Renderer& renderer, engine::Color fill, float radius = 16,
                                    float lip = 0);

}  // namespace cardfort::widgets
