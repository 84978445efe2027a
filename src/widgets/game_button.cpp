/*
 * Draws the button and moves its parts. The face is a picture remade by Restyle whenever the kind,
 * the dimming or the press changes; the label and icon sit in a content node above it, so a press
 * shifts them together. Update lays out icon and label side by side, and has work only once
 * SetIcon has made an icon.
 */
#include "widgets/game_button.h"

#include "engine/assets.h"
#include "engine/text.h"
#include "widgets/palette.h"

namespace cardfort::widgets {
namespace {

struct KindLook {
  engine::Color face;
  engine::Color lip;
  engine::Color text;
};

KindLook LookOf(ButtonKind kind) {
  switch (kind) {
    case ButtonKind::Gold:
      return {palette::kGold, engine::Color::Hex(0xc98a1c), palette::kInk};
    case ButtonKind::Blue:
      return {palette::kBlue, engine::Color::Hex(0x2f74c0), palette::kCream};
    case ButtonKind::Violet:
      return {palette::kViolet, engine::Color::Hex(0x45307a), palette::kCream};
    case ButtonKind::Grey:
      return {engine::Color::Hex(0x9a90a8), engine::Color::Hex(0x6a6078), palette::kCream};
    case ButtonKind::Red:
      return {palette::kRed, engine::Color::Hex(0xa8304c), palette::kCream};
    case ButtonKind::Green:
      return {palette::kGreen, engine::Color::Hex(0x3c9450), palette::kCream};
  }
  return {palette::kViolet, palette::kInk, palette::kCream};
}

// The label's colours for a kind: ink with no outline on gold, the kind's colour with the ink outline
// on every other face.
void ColourLabel(engine::TextStyle& style, ButtonKind kind) {
  // Only colour and outline are taken over, so the label's size, alignment and minimum size
  // survive a change of kind.
  const engine::TextStyle plain = TextOf(style.size, LookOf(kind).text);
  style.color = plain.color;
  style.outline = plain.outline;
  style.outlineWidth = plain.outlineWidth;
  if (kind == ButtonKind::Gold) style.outline = engine::Color::Hex(0xfff3d6, 0.0f), style.outlineWidth = 0;
}

}  // namespace

engine::RoundedPicture PanelPicture(engine::Renderer& renderer, engine::Color fill, float radius, float lip) {
  engine::RoundedLook look;
  look.fill = fill;
  look.radius = radius;
  look.lipHeight = lip;
  look.lip = palette::kInk;
  look.highlight = 0.06f;
  look.shade = 0.0f;
  return engine::MakeRounded(renderer, look);
}

GameButton::GameButton(engine::Engine& engine, std::string name, std::string text, ButtonKind kind,
                       engine::Vec2 size, float textSize)
    : Button(std::move(name)), engine_(engine), kind_(kind) {
  this->size = size;
  // A button 60 high gets a lip of 5.4; below about 33 the lip stays at 3, above about 67 at 6.
  lip_ = std::clamp(size.y * 0.09f, 3.0f, 6.0f);
  sink = lip_ * 0.7f;
  face_ = &Add<engine::Panel>(nullptr, engine::Insets{}, "Face");
  face_->size = size;
  content_ = &Add<engine::Node>("Content");
  content_->size = {size.x - 16, size.y - lip_ - 6};
  // The content sits a little above the middle, since the lip takes up the bottom of the button.
  content_->position = {0, -lip_ / 2 - 2};
  engine::TextStyle style = TextOf(textSize, LookOf(kind).text);
  ColourLabel(style, kind);
  label_ = &content_->Add<engine::Label>(std::move(text), style, "Label");
  label_->size = content_->size;
  Restyle();
}

// The old kind is compared before it is overwritten, as the label is recoloured only on a step to
// or from gold.
void GameButton::SetKind(ButtonKind kind) {
  // Only gold has a label of its own colours; between the others a colour the caller chose stays.
  if ((kind == ButtonKind::Gold) != (kind_ == ButtonKind::Gold)) ColourLabel(label_->EditStyle(), kind);
  kind_ = kind;
  Restyle();
}

// The kind is kept beneath the grey, so lifting the dimming brings its face back; the label's
// colours don't change.
void GameButton::SetDimmed(bool dimmed) {
  dimmed_ = dimmed;
  Restyle();
}

void GameButton::SetIcon(const std::string& picture, float height) {
  if (icon_ == nullptr) icon_ = &content_->Add<engine::Image>();
  icon_->SetPicture(engine_.GetAssets(), picture);
  engine::Vec2 own = icon_->GetTexture()->Size();
  // The width follows the picture's own shape: 64 by 32 at height 28 gives 56. The picture must
  // have a height above zero.
  icon_->size = {own.x * height / own.y, height};
  // Places icon and label at once instead of at the next frame.
  Update(0);
}

void GameButton::Update(float) {
  if (icon_ == nullptr) return;
  // The label's own width, not the box it was last given, so the icon never squeezes it down a step a frame.
  float natural =
      engine_.Text().MeasureLine(label_->Text(), label_->Style().size) + 2 * label_->Style().outlineWidth;
  // In a button 200 wide the content is 184. With an icon of 28 and text of 100 the total is 134,
  // so the icon's centre lands at -53 and the label's at 17, leaving a gap of 6. Longer text is
  // held to 150.
  float textWidth = std::min(natural, content_->size.x - icon_->size.x - 6);
  float total = icon_->size.x + 6 + textWidth;
  icon_->position = {-total / 2 + icon_->size.x / 2, 0};
  label_->size = {textWidth + 4, content_->size.y};
  label_->position = {total / 2 - textWidth / 2, 0};
}

void GameButton::Restyle() {
  KindLook look = LookOf(dimmed_ ? ButtonKind::Grey : kind_);
  engine::RoundedLook rounded;
  rounded.fill = look.face;
  rounded.lip = look.lip;
  rounded.radius = std::min(14.0f, size.y * 0.3f);
  rounded.lipHeight = Pressed() ? lip_ * 0.3f : lip_;
  // On a small face the highlight band would shrink to a stray line.
  if (rounded.radius < 8) rounded.highlight = 0;
  engine::RoundedPicture picture = engine::MakeRounded(engine_.GetRenderer(), rounded);
  face_->SetTexture(picture.texture, picture.insets);
  // Pressed, the picture loses 0.7 of the lip in height and its centre drops by 0.35, so the
  // bottom edge stays put while the top sinks by 0.7. The lip shrinks by the same 0.7, so the face
  // above it keeps its height.
  face_->size = {size.x, size.y - (Pressed() ? lip_ * 0.7f : 0)};
  face_->position = {0, Pressed() ? lip_ * 0.35f : 0};
}

void GameButton::PressChanged(bool pressed) {
  // The content drops by sink, which the constructor sets to the same 0.7 of the lip, so the label
  // travels with the face. Restyle asks Pressed() rather than this argument, so the two must
  // agree.
  content_->position.y = -lip_ / 2 - 2 + (pressed ? sink : 0);
  Restyle();
}

}  // namespace cardfort::widgets
