/*
 * A panel with a stone's tile, name, rarity and description, a lock button and a row for actions.
 * The constructor lays out empty parts by fixed distances from the edges; Show then fills them and
 * ends in SetLocked, which can also be called alone to change just the lock. A tap on the lock
 * button only calls onLock and leaves the shown state as it is.
 */
#include "widgets/stone_detail.h"

#include "engine/assets.h"
#include "engine/shapes.h"
#include "engine/ui/image.h"
#include "widgets/game_button.h"
#include "widgets/palette.h"

namespace cardfort::widgets {
namespace {

constexpr float kTile = 96;
constexpr float kPad = 14;

}  // namespace

StoneDetail::StoneDetail(engine::Engine& engine, std::string name, engine::Vec2 size)
    : Node(std::move(name)) {
  this->size = size;
  auto panel = PanelPicture(engine.GetRenderer(), engine::Color::Hex(0x2e2150), 14);
  auto& back = Add<engine::Panel>(panel.texture, panel.insets, "Back");
  back.size = size;

  tile_ = &Add<StoneTile>(engine, "DetailTile", engine::Vec2{kTile, kTile});
  // The tile is here to be looked at, so it takes no taps.
  tile_->interactable = false;
  tile_->anchor = {0, 0};
  tile_->position = {kPad + kTile / 2, kPad + kTile / 2};

  float textLeft = kPad * 2 + kTile;
  // The 60 is the lock button's 56 and a gap of 4, so a long name stops short of the button.
  float textWidth = size.x - textLeft - kPad - 60;
  part_ = &Add<engine::Label>("", TextOf(22, palette::kCream, engine::Align::Start), "PartName");
  part_->size = {textWidth, 30};
  part_->anchor = {0, 0};
  part_->pivot = {0, 0.5f};
  part_->position = {textLeft, kPad + 16};
  rarity_ = &Add<engine::Label>("", TextOf(20, palette::kCream, engine::Align::Start), "RarityName");
  rarity_->size = {textWidth, 28};
  rarity_->anchor = {0, 0};
  rarity_->pivot = {0, 0.5f};
  rarity_->position = {textLeft, kPad + 48};

  engine::TextStyle body = TextOf(17, palette::kCream, engine::Align::Start);
  body.vertical = engine::Align::Start;
  body.outlineWidth = 0;
  description_ = &Add<engine::Label>("", body, "Description");
  description_->anchor = {0, 0};
  description_->pivot = {0, 0};
  description_->position = {textLeft, kPad + 66};
  // The text starts at 80 and ends 70 above the bottom, 4 clear of the actions row. In a panel 300
  // high it covers 80 to 230, and the actions begin at 234.
  description_->size = {size.x - textLeft - kPad, size.y - kPad * 2 - 66 - 56};

  lockButton_ =
      &Add<GameButton>(engine, "Button_StoneLockToggle", "", ButtonKind::Violet, engine::Vec2{56, 48});
  lockButton_->anchor = {1, 0};
  lockButton_->position = {-kPad - 28, kPad + 26};
  // onLock is looked up at the tap, so it may be set after construction; until then a tap does
  // nothing.
  lockButton_->onClick = [this] {
    if (onLock) onLock();
  };
  lockMark_ = &lockButton_->Add<Padlock>(engine, 26);
  lockMark_->position = {0, -3};

  actions_ = &Add<engine::Node>("Actions");
  actions_->size = {size.x - kPad * 2, 52};
  actions_->anchor = {0.5f, 1};
  actions_->position = {0, -kPad - 26};
}

void StoneDetail::Show(const StoneDetailLook& look) {
  look_ = look;
  // A copy, so the cleared caption and the forced lock sign stay out of look_.
  StoneTileLook tile = look.tile;
  tile.caption.clear();
  tile.showLock = true;
  tile_->Show(tile);
  part_->SetText(look.partName);
  rarity_->SetText(std::string(RarityMark(tile.rarity)) + "  " + look.rarityName);
  rarity_->EditStyle().color = RarityColor(tile.rarity);
  description_->SetText(look.description);
  SetLocked(tile.locked);
}

// Tile, padlock, button colour and the stored look all change here together, so they can't
// disagree.
void StoneDetail::SetLocked(bool locked) {
  look_.tile.locked = locked;
  tile_->SetLocked(locked);
  // A closed padlock on gold when locked, an open one on violet otherwise.
  lockMark_->SetLocked(locked);
  // The cast holds because the constructor made this button as a GameButton; putting another type
  // there would break it.
  static_cast<GameButton*>(lockButton_)->SetKind(locked ? ButtonKind::Gold : ButtonKind::Violet);
}

}  // namespace cardfort::widgets
