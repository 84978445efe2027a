#include "widgets/stone_tile.h"

#include <algorithm>
#include <cmath>

#include "engine/assets.h"
#include "engine/shapes.h"
#include "widgets/palette.h"

namespace cardfort::widgets {
namespace {

// The pictures a stone tile uses when the art folder has them; each has a drawing in code to fall back on.
constexpr const char* kStonePictures[] = {"stone/rod",  "stone/hand",   "stone/ring",
                                          "stone/hood", "stone/mantle", "stone/boots"};
constexpr const char* kPartIcons[] = {"icon/part-rod",  "icon/part-hand",   "icon/part-ring",
                                      "icon/part-hood", "icon/part-mantle", "icon/part-boots"};
constexpr const char* kPartLetters[] = {"R", "H", "Ri", "Ho", "M", "B"};

struct RarityStyle {
  engine::Color colour;
  const char* mark = nullptr;
  float frameWidth = 0;  // thicker frames for higher rarities
};
constexpr RarityStyle kRarities[] = {
    {engine::Color::Hex(0xb8b0c8), "N", 2.5f},      {engine::Color::Hex(0x6bcf7f), "G", 3.0f},
    {engine::Color::Hex(0x4dabf7), "R", 3.5f},      {engine::Color::Hex(0xb07cf0), "E", 4.0f},
    {engine::Color::Hex(0xffc94d), "L", 4.5f},      {engine::Color::Hex(0x7ff5ff), "O", 5.0f},
    {engine::Color::Hex(0xff7ad9), "\u2605", 5.5f},
};
constexpr engine::Color kNewYellow{1, 235 / 255.0f, 4 / 255.0f, 1};

const RarityStyle* StyleOf(int rarity) {
  if (rarity < 0 || rarity >= static_cast<int>(std::size(kRarities))) return nullptr;
  return &kRarities[rarity];
}

engine::Color Darker(engine::Color c, float f) { return {c.r * f, c.g * f, c.b * f, c.a}; }
engine::Color Lighter(engine::Color c, float f) {
  return {c.r + (1 - c.r) * f, c.g + (1 - c.g) * f, c.b + (1 - c.b) * f, c.a};
}

engine::RoundedPicture Rounded(engine::Engine& e, engine::Color fill, engine::Color outline, float radius,
                               float outlineWidth, float highlight = 0.18f) {
  engine::RoundedLook look;
  look.fill = fill;
  look.outline = outline;
  // Whole and half units keep the picture's arithmetic exact (a computed radius can trip its corner maths).
  look.radius = std::max(1.0f, std::round(radius * 2) / 2);
  look.outlineWidth = outlineWidth;
  look.highlight = highlight;
  return engine::MakeRounded(e.GetRenderer(), look);
}

}  // namespace

Padlock::Padlock(engine::Engine& engine, float height) : Node("Padlock"), engine_(engine), height_(height) {
  size = {height * 0.8f, height};
  shackle_ = &Add<engine::Image>();
  shackle_->size = {height * 0.56f, height * 0.56f};
  hollow_ = &shackle_->Add<engine::Image>(
      engine::MakeDisc(engine.GetRenderer(), palette::kInk, palette::kInk, 4, 0));
  hollow_->size = {height * 0.24f, height * 0.24f};
  body_ = &Add<engine::Panel>(nullptr, engine::Insets{}, "Body");
  body_->size = {height * 0.78f, height * 0.56f};
  body_->position = {0, height * 0.2f};
  hole_ =
      &Add<engine::Image>(engine::MakeDisc(engine.GetRenderer(), palette::kInk, palette::kInk, 4, 0), "Hole");
  hole_->size = {height * 0.16f, height * 0.16f};
  hole_->position = {0, height * 0.2f};
  SetLocked(false);
}

void Padlock::SetLocked(bool locked) {
  // Gold and shut when locked; open, it stays bright, so that it reads on a dark chip as well as a lock.
  engine::Color metal = locked ? palette::kGold : palette::kCream;
  shackle_->SetTexture(engine::MakeDisc(engine_.GetRenderer(), metal, palette::kInk, 10, 3));
  // An open lock lifts its shackle and swings it aside.
  shackle_->position =
      locked ? engine::Vec2{0, -height_ * 0.12f} : engine::Vec2{height_ * 0.16f, -height_ * 0.26f};
  auto body = Rounded(engine_, metal, palette::kInk, height_ * 0.12f, 2, 0.3f);
  body_->SetTexture(body.texture, body.insets);
}

engine::Color RarityColor(int rarity) {
  const RarityStyle* style = StyleOf(rarity);
  return style != nullptr ? style->colour : engine::Color::Hex(0x5a4a7a);
}

const char* RarityMark(int rarity) {
  const RarityStyle* style = StyleOf(rarity);
  return style != nullptr ? style->mark : "";
}

StoneTile::StoneTile(engine::Engine& engine, std::string name, engine::Vec2 size)
    : Button(std::move(name)), engine_(engine) {
  this->size = size;
  sink = 2;
  float s = std::min(size.x, size.y);
  auto glow = Rounded(engine, palette::kGold, palette::kInk, s * 0.2f, 2, 0.3f);
  selection_ = &Add<engine::Panel>(glow.texture, glow.insets, "Selection");
  selection_->size = size + engine::Vec2{10, 10};
  selection_->SetActive(false);
  back_ = &Add<engine::Panel>(nullptr, engine::Insets{}, "Back");
  back_->size = size;

  gem_ = &Add<engine::Node>("Gem");
  gem_->position = {0, -s * 0.06f};
  gemBody_ = &gem_->Add<engine::Image>();
  gemBody_->size = {s * 0.44f, s * 0.44f};
  gemBody_->rotation = 45;
  gemFacet_ = &gem_->Add<engine::Image>();
  gemFacet_->size = {s * 0.22f, s * 0.22f};
  gemFacet_->rotation = 45;
  gemFacet_->position = {-s * 0.05f, -s * 0.05f};
  gemPicture_ = &gem_->Add<engine::Image>();
  gemPicture_->size = {s * 0.66f, s * 0.66f};
  gemPicture_->preserveAspect = true;
  shine_ = &gem_->Add<engine::Image>(
      engine::MakeDisc(engine.GetRenderer(), engine::Color{1, 1, 1, 0.9f}, engine::Color{1, 1, 1, 0}, 6, 0),
      "Shine");
  shine_->size = {s * 0.09f, s * 0.09f};
  shine_->position = {-s * 0.08f, -s * 0.1f};

  markBack_ = &Add<engine::Panel>(nullptr, engine::Insets{}, "MarkBack");
  // Never smaller than one letter at the smallest size it shrinks to.
  markBack_->size = {std::max(18.0f, s * 0.3f), std::max(16.0f, s * 0.26f)};
  markBack_->anchor = {1, 0};
  markBack_->position = {-s * 0.17f, s * 0.15f};
  mark_ = &markBack_->Add<engine::Label>("", TextOf(std::max(14.0f, s * 0.2f)), "Mark");
  mark_->size = markBack_->size;
  mark_->EditStyle().minSize = 8;  // one letter in a corner: it shrinks with a small tile

  partIcon_ = &Add<engine::Image>();
  partIcon_->size = {s * 0.3f, s * 0.3f};
  partIcon_->anchor = {0, 0};
  partIcon_->position = {s * 0.18f, s * 0.18f};
  partIcon_->preserveAspect = true;
  partLetter_ = &Add<engine::Label>("", TextOf(14, palette::kCream), "PartLetter");
  partLetter_->size = {s * 0.36f, s * 0.26f};
  partLetter_->anchor = {0, 0};
  partLetter_->position = {s * 0.2f, s * 0.15f};

  lock_ = &Add<Padlock>(engine, std::max(14.0f, s * 0.24f));
  lock_->anchor = {0, 1};
  lock_->position = {s * 0.17f, -s * 0.34f};

  // The caption's box is as tall as a line of its text with the outline, so that a count is never cut.
  const float captionText = std::max(14.0f, s * 0.22f);
  caption_ = &Add<engine::Label>("", TextOf(captionText), "Caption");
  caption_->size = {size.x - 6, std::max(s * 0.28f, captionText * 1.5f + 4)};
  caption_->anchor = {0.5f, 1};
  caption_->position = {0, -s * 0.15f};

  Show(look_);
}

void StoneTile::Show(const StoneTileLook& look) {
  look_ = look;
  const RarityStyle* style = StyleOf(look.rarity);
  bool empty = style == nullptr;
  float s = std::min(size.x, size.y);
  engine::Color colour = RarityColor(look.rarity);
  // The frame is the back's outline: its colour and thickness follow the rarity.
  engine::Color backFill = empty ? palette::kNight : Lerp(palette::kNight, colour, 0.22f);
  auto back = Rounded(engine_, backFill, empty ? engine::Color::Hex(0x4a3a6a) : colour, s * 0.18f,
                      empty ? 2.0f : style->frameWidth * std::clamp(s / 80, 0.6f, 1.4f), 0.06f);
  back_->SetTexture(back.texture, back.insets);

  int part = std::clamp(look.part, 0, 5);
  bool picture = !empty && engine_.GetAssets().HasPicture(kStonePictures[part]);
  gemPicture_->SetActive(picture);
  gemBody_->SetActive(!picture);
  gemFacet_->SetActive(!picture && !empty);
  shine_->SetActive(!empty);
  if (picture) {
    gemPicture_->SetPicture(engine_.GetAssets(), kStonePictures[part]);
    gemPicture_->tint = Lighter(colour, 0.25f);
  } else {
    // A cut gem: the body in the rarity's colour, a lighter facet and a glint; an empty slot shows its
    // socket as a dark hollow.
    engine::Color body = empty ? palette::kInk : colour;
    auto bodyPicture = Rounded(engine_, body, palette::kInk, s * 0.07f, empty ? 0 : 2.5f, 0.3f);
    gemBody_->SetTexture(bodyPicture.texture);
    auto facet = Rounded(engine_, Lighter(colour, 0.55f), engine::Color{1, 1, 1, 0}, s * 0.04f, 0, 0.2f);
    gemFacet_->SetTexture(facet.texture);
  }

  bool compact = s < 44;  // a slot in a part's row: the gem alone
  markBack_->SetActive(!empty && !compact);
  if (!empty) {
    auto markPicture = Rounded(engine_, Darker(colour, 0.55f), palette::kInk, 6, 2, 0.1f);
    markBack_->SetTexture(markPicture.texture, markPicture.insets);
    mark_->SetText(style->mark);
    mark_->EditStyle().color = Lighter(colour, 0.3f);
  }

  bool icon = !empty && engine_.GetAssets().HasPicture(kPartIcons[part]);
  bool part_shown = look.showPart && !compact && !empty;
  partIcon_->SetActive(icon && part_shown);
  partLetter_->SetActive(part_shown && !icon);
  if (icon) partIcon_->SetPicture(engine_.GetAssets(), kPartIcons[part]);
  partLetter_->SetText(kPartLetters[part]);

  SetLocked(look.locked);
  caption_->SetActive(!look.caption.empty() && !empty);
  caption_->SetText(look.caption);
  caption_->EditStyle().color = look.isNew ? kNewYellow : palette::kCream;
}

void StoneTile::SetLocked(bool locked) {
  look_.locked = locked;
  // Tiles mark only locked stones, unless the padlock is a button: a button shows both states, as the
  // detail's does.
  bool show = look_.showLock && look_.rarity >= 0 && (locked || lockToggle_ != nullptr);
  lock_->SetActive(show);
  if (lockToggle_ != nullptr) {
    lockToggle_->SetActive(show);
    // The chip under the padlock takes the lock's colour in its rim: gold when locked.
    if (show) {
      lockChip_->SetTexture(engine::MakeDisc(engine_.GetRenderer(), palette::kInk,
                                             locked ? palette::kGold : engine::Color::Hex(0x9a88c0), 17,
                                             2.5f));
    }
  }
  if (show) lock_->SetLocked(locked);
}

void StoneTile::AddLockToggle(std::string name) {
  if (lockToggle_ != nullptr) return;
  // A touch target of 44 on the tile's lower left corner, a little over its edges so that the tile's
  // middle stays the tile's. The padlock is drawn large on a dark chip in the target's middle, where it
  // sinks with the press; the caption moves to the right of the target, so that a tap on the count
  // opens the stone rather than locking it.
  constexpr float kTarget = 44;
  constexpr float kOver = 4;
  constexpr float kChip = 34;
  constexpr float kPadlock = 24;
  lockToggle_ = &Add<engine::Button>(std::move(name));
  lockToggle_->size = {kTarget, kTarget};
  lockToggle_->anchor = {0, 1};
  lockToggle_->pivot = {0, 1};
  lockToggle_->position = {-kOver, kOver};
  lockToggle_->sink = 2;
  lockToggle_->onClick = [this] {
    if (onLock) onLock();
  };
  lockChip_ = &lockToggle_->Add<engine::Image>();
  lockChip_->size = {kChip, kChip};
  lockChip_->anchor = {0.5f, 0.5f};
  lockChip_->position = {1, -1};  // nearer the tile, off the screen-facing corner of the target
  Release(*lock_);
  lock_ = &lockChip_->Add<Padlock>(engine_, kPadlock);
  lock_->anchor = {0.5f, 0.5f};
  lock_->position = {0, 1};

  const float captionLeft = kTarget - kOver;
  caption_->size.x = size.x - captionLeft - 2;
  caption_->position.x = captionLeft / 2 - 1;
  SetLocked(look_.locked);
}

void StoneTile::SetSelected(bool selected) {
  selected_ = selected;
  selection_->SetActive(selected);
}

void StoneTile::Flash() { flash_ = 1; }

void StoneTile::Update(float) {
  // Real time, so the glint moves while a battle is paused too.
  float dt = static_cast<float>(engine_.Time().dt);
  time_ += dt;
  float s = std::min(size.x, size.y);
  // The glint travels across the gem every few seconds, higher rarities more often.
  float period = 3.2f - 0.3f * std::max(0, look_.rarity);
  float phase = std::fmod(time_ + 0.37f * look_.part, period) / period;
  shine_->position = {-s * 0.12f + s * 0.2f * std::min(1.0f, phase * 4), -s * 0.1f};
  shine_->tint.a = phase < 0.25f ? std::sin(phase * 4 * 3.14159f) : 0.35f;
  if (selected_) selection_->tint.a = 0.65f + 0.35f * std::sin(time_ * 6);
  if (flash_ > 0) {
    flash_ = std::max(0.0f, flash_ - dt * 2.5f);
    gem_->scale = engine::Vec2{1, 1} * (1 + 0.25f * flash_);
  }
}

void StoneTile::PressChanged(bool pressed) {
  gem_->scale = pressed ? engine::Vec2{0.92f, 0.92f} : engine::Vec2{1, 1};
}

}  // namespace cardfort::widgets
