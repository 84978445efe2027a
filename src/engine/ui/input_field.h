#pragma once

#include <functional>
#include <string>

#include "engine/engine.h"
#include "engine/ui/label.h"

namespace cardfort::engine {

// A one-line text field. A tap focuses it; typed text, IME composition and paste go into it. Its
// text is never read as markup. `maxUnits` limits the length in 16-bit units, cutting no character.
class InputField : public Node, public TextTarget {
 public:
  explicit InputField(std::string name, TextStyle style = {});
  ~InputField() override;

  const std::string& Text() const { return text_; }
  void SetText(const std::string& text);
  std::string placeholder;
  std::size_t maxUnits = 0;  // 0: no limit
  bool masked = false;
  std::function<void(const std::string&)> onChange;
  std::function<void(const std::string&)> onEndEdit;
  bool Focused() const { return focused_; }

  bool Interactive() const override { return true; }
  bool Tappable() const override { return true; }
  void OnRelease(Vec2 canvas, bool inside) override;
  void OnDisable() override;
  void Update(float dt) override;

  void InsertText(const std::string& utf8) override;
  void SetComposition(const std::string& utf8) override;
  void Backspace() override;
  void Submit() override;
  void Blur() override;

 private:
  void Show();
  std::string text_;
  std::string composition_;
  Label* label_;
  bool focused_ = false;
  float blink_ = 0;
};

}  // namespace cardfort::engine
