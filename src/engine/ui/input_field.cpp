/*
 * Keeps the committed text apart from the IME composition and shows both through one child label.
 * Edits change text_, then call Show to rebuild the label, then report through onChange; SetText
 * skips the report. Focus is recorded both here and in the engine, so the paths that end it have
 * to keep the two in step.
 */
#include "engine/ui/input_field.h"

#include "engine/utf8.h"

namespace cardfort::engine {

InputField::InputField(std::string name, TextStyle style) : Node(std::move(name)) {
  style.markup = false;
  style.wrap = false;
  label_ = &Add<Label>("", style, "Text");
  Show();
}

InputField::~InputField() {
  if (focused_) {
    // The engine must not keep a pointer to a destroyed field.
    if (Engine* engine = GetEngine(); engine != nullptr && engine->Focused() == this) engine->Focus(nullptr);
  }
}

void InputField::SetText(const std::string& text) {
  text_ = maxUnits > 0 ? TruncateUtf16(EncodeUtf8(DecodeUtf8(text)), maxUnits) : EncodeUtf8(DecodeUtf8(text));
  Show();
}

void InputField::OnRelease(Vec2, bool inside) {
  if (!inside) return;
  if (Engine* engine = GetEngine()) engine->Focus(this);
  focused_ = true;
  Show();
}

void InputField::OnDisable() {
  if (focused_) Blur();
}

void InputField::Update(float) {
  label_->size = size - Vec2{16, 4};
  if (!focused_) return;
  Engine* engine = GetEngine();
  blink_ += engine != nullptr ? static_cast<float>(engine->Time().dt) : 0.0f;
  Show();
}

void InputField::InsertText(const std::string& utf8) {
  // Pasted text may hold line breaks; a one-line field keeps the rest of the line.
  std::string clean;
  for (char32_t c : DecodeUtf8(utf8)) {
    if (c == U'\n' || c == U'\r' || c == U'\t') c = U' ';
    // Other control characters below 0x20 are dropped, so a tab becomes a space but an escape
    // character vanishes.
    if (c >= 0x20) clean += EncodeUtf8(c);
  }
  std::string next = text_ + clean;
  if (maxUnits > 0) next = TruncateUtf16(next, maxUnits);
  // Cleared even when the text stays the same, since the inserted text takes the composition's
  // place.
  composition_.clear();
  if (next == text_) return;
  text_ = next;
  Show();
  if (onChange) onChange(text_);
}

void InputField::SetComposition(const std::string& utf8) {
  composition_ = EncodeUtf8(DecodeUtf8(utf8));
  Show();
}

void InputField::Backspace() {
  // While a composition is open, the committed text before it stays untouched.
  if (!composition_.empty() || text_.empty()) return;
  text_ = DropLastCharacter(text_);
  Show();
  if (onChange) onChange(text_);
}

void InputField::Submit() {
  // Blur clears focused_ first, so a further Blur returns early and onEndEdit runs once. That
  // callback may move the focus elsewhere, hence the check below.
  Blur();
  if (Engine* engine = GetEngine(); engine != nullptr && engine->Focused() == this) engine->Focus(nullptr);
}

void InputField::Blur() {
  if (!focused_) return;
  focused_ = false;
  composition_.clear();
  Show();
  if (onEndEdit) onEndEdit(text_);
}

void InputField::Show() {
  std::string shown = text_;
  if (masked) {
    shown.clear();
    for (std::size_t i = 0, n = DecodeUtf8(text_).size(); i < n; ++i) shown += "\u25CF";
  }
  shown += composition_;
  // Half a second on, half a second off: blink_ = 0.3 gives 0 and shows the caret, 0.7 gives 1 and
  // hides it.
  bool caret = focused_ && static_cast<int>(blink_ * 2) % 2 == 0;
  if (shown.empty() && !focused_) {
    label_->SetText(placeholder);
    label_->tint = Color{1, 1, 1, 0.5f};
  } else {
    label_->SetText(shown + (caret ? "|" : " "));
    label_->tint = Color{};
  }
}

}  // namespace cardfort::engine
