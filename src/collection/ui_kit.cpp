/*
 * Builds the labels, buttons, panels, windows, scroll views and icons of the collection screens.
 * Each builder adds a node to the given parent, which owns it, and returns a reference for further
 * changes. Most pass through Place, which sets size, anchor and position. AddIcon prefers a
 * picture from the assets and otherwise composes the icon from discs and rounded panels.
 */
#include "collection/ui_kit.h"

#include "engine/assets.h"
#include "engine/shapes.h"

namespace cardfort::ui {
namespace {

// The art that stands for each icon, when it has been drawn.
constexpr const char* kIconPictures[] = {"icon/coin", "icon/gem", "icon/legend-piece", "icon/paper",
                                         "icon/ticket"};

// Leaves the pivot as the node has it, so a caller who wants to measure from an edge sets the
// pivot afterwards.
template <typename T>
T& Place(T& node, Vec2 size, Vec2 position, Vec2 anchor) {
  node.size = size;
  node.anchor = anchor;
  node.position = position;
  return node;
}

engine::RoundedPicture Look(engine::Engine& e, engine::Color fill, float radius, float outline = 2.5f) {
  engine::RoundedLook look;
  look.fill = fill;
  look.radius = radius;
  look.outlineWidth = outline;
  look.highlight = 0.3f;
  return engine::MakeRounded(e.GetRenderer(), look);
}

}  // namespace

engine::Label& AddLabel(engine::Node& parent, std::string text, engine::TextStyle style, Vec2 size,
                        Vec2 position, Vec2 anchor, std::string name) {
  return Place(parent.Add<engine::Label>(std::move(text), style, std::move(name)), size, position, anchor);
}

widgets::GameButton& AddButton(engine::Engine& engine, engine::Node& parent, std::string name,
                               std::string text, widgets::ButtonKind kind, Vec2 size, Vec2 position,
                               Vec2 anchor, float textSize) {
  // The size goes to the constructor and not through Place, so only the anchor and position are
  // left to set.
  auto& button =
      parent.Add<widgets::GameButton>(engine, std::move(name), std::move(text), kind, size, textSize);
  button.anchor = anchor;
  button.position = position;
  return button;
}

engine::Panel& AddPanel(engine::Engine& engine, engine::Node& parent, engine::Color fill, Vec2 size,
                        Vec2 position, Vec2 anchor, float radius) {
  auto picture = widgets::PanelPicture(engine.GetRenderer(), fill, radius);
  return Place(parent.Add<engine::Panel>(picture.texture, picture.insets), size, position, anchor);
}

widgets::Window& AddWindow(engine::Engine& engine, engine::Node& parent, std::string name, std::string title,
                           Vec2 size) {
  // The window's anchor and pivot are both the top left corner, so it covers the screen from
  // there; size is handed to the constructor and is not the size of the covering node.
  auto& window = parent.Add<widgets::Window>(engine, std::move(name), std::move(title), size);
  window.anchor = {0, 0};
  window.pivot = {0, 0};
  return window;
}

engine::ScrollView& AddScroll(engine::Node& parent, Vec2 size, Vec2 position, Vec2 anchor) {
  return Place(parent.Add<engine::ScrollView>(), size, position, anchor);
}

engine::Node& AddIcon(engine::Engine& engine, engine::Node& parent, Icon icon, float height, Vec2 position,
                      Vec2 anchor) {
  // The holder is a square of the given height and is returned in both cases, so callers can move
  // or hide an icon without knowing how it was made.
  auto& holder = Place(parent.Add<engine::Node>("Icon"), Vec2{height, height}, position, anchor);
  // The enum value is the index, so Icon and kIconPictures must keep the same order and length.
  const char* picture = kIconPictures[static_cast<int>(icon)];
  if (engine.GetAssets().HasPicture(picture)) {
    auto& image = holder.Add<engine::Image>(engine.GetAssets(), picture);
    image.size = holder.size;
    image.preserveAspect = true;
    return holder;
  }
  using widgets::palette::kInk;
  switch (icon) {
    case Icon::Coin: {
      auto& disc = holder.Add<engine::Image>(
          engine::MakeDisc(engine.GetRenderer(), widgets::palette::kGold, kInk, 16, 3));
      disc.size = holder.size;
      auto& inner = holder.Add<engine::Image>(engine::MakeDisc(
          engine.GetRenderer(), engine::Color::Hex(0xffe08a), engine::Color::Hex(0xc98a1c), 10, 2));
      // Smaller than the disc and added after it, so the gold shows as a rim around it.
      inner.size = holder.size * 0.55f;
      break;
    }
    case Icon::Gem:
    case Icon::Piece: {
      engine::Color fill = icon == Icon::Gem ? widgets::palette::kIce : widgets::palette::kGold;
      auto picture = Look(engine, fill, 4);
      auto& body = holder.Add<engine::Panel>(picture.texture, picture.insets);
      // A square turned by 45 degrees is as wide as its diagonal: 0.66 × 1.41 is about 0.93 of the
      // height, so the diamond stays inside the holder.
      body.size = holder.size * 0.66f;
      body.rotation = 45;
      auto facet = Look(engine, engine::Color{1, 1, 1, 0.7f}, 2, 0);
      auto& shine = holder.Add<engine::Panel>(facet.texture, facet.insets);
      shine.size = holder.size * 0.22f;
      shine.rotation = 45;
      // Shifts the highlight up and to the left of the middle. It is scaled with the height to
      // keep its place at every icon size.
      shine.position = {-height * 0.1f, -height * 0.1f};
      break;
    }
    case Icon::Paper:
    case Icon::Ticket: {
      engine::Color fill = icon == Icon::Paper ? widgets::palette::kCream : engine::Color::Hex(0xff9ec4);
      auto picture = Look(engine, fill, 3);
      auto& sheet = holder.Add<engine::Panel>(picture.texture, picture.insets);
      // Paper stands upright and is tilted a little, while a ticket lies flat at the full width,
      // so the two differ in shape as well as colour.
      sheet.size = icon == Icon::Paper ? Vec2{height * 0.7f, height * 0.9f} : Vec2{height, height * 0.6f};
      sheet.rotation = icon == Icon::Paper ? -8 : 0;
      break;
    }
  }
  return holder;
}

engine::TextStyle BodyText(float size, engine::Color colour) {
  engine::TextStyle style = widgets::TextOf(size, colour, engine::Align::Start);
  // Starts the text at the top of its box, so a short text does not float in the middle of a tall
  // one.
  style.vertical = engine::Align::Start;
  style.outlineWidth = 0;
  return style;
}

}  // namespace cardfort::ui
