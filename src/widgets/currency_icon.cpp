/*
 * Makes the icon for a currency in one of two ways. LookOf gives the picture's name and the look
 * of a substitute; when the assets have the picture it becomes a single image, otherwise a plain
 * node is filled with a drawn shape and perhaps a letter. Either way the caller gets one node of
 * the asked size.
 */
#include "widgets/currency_icon.h"

#include "engine/assets.h"
#include "engine/shapes.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "widgets/palette.h"

namespace cardfort::widgets {
namespace {

struct IconLook {
  const char* picture = nullptr;
  engine::Color fill;
  const char* mark = nullptr;  // a letter drawn on the drawn-in icon
  bool diamond = false;
};

// The mark is a string for every kind, never null, which AddCurrencyIcon relies on when it reads
// the first character.
IconLook LookOf(Currency kind) {
  switch (kind) {
    case Currency::Coin:
      return {"icon/coin", palette::kGold, "", false};
    case Currency::Gem:
      return {"icon/gem", palette::kBlue, "", true};
    case Currency::Energy:
      return {"icon/energy", palette::kGreen, "E", false};
    case Currency::MonsterPaper:
      return {"icon/paper", palette::kCream, "P", true};
    case Currency::EquipPaper:
      return {"icon/equip-paper", engine::Color::Hex(0xc8b8e8), "P", true};
    case Currency::Exp:
      return {"icon/exp", palette::kViolet, "XP", false};
  }
  // Reached only by a value that is none of the named kinds.
  return {"", palette::kCream, "", false};
}

}  // namespace

engine::Node& AddCurrencyIcon(engine::Engine& engine, engine::Node& parent, Currency kind, float size,
                              std::string name) {
  IconLook look = LookOf(kind);
  if (engine.GetAssets().HasPicture(look.picture)) {
    // Moving the name here is fine although it is moved again below, since this branch returns.
    auto& image = parent.Add<engine::Image>(engine.GetAssets(), look.picture, std::move(name));
    image.size = {size, size};
    image.preserveAspect = true;
    return image;
  }
  auto& icon = parent.Add<engine::Node>(std::move(name));
  icon.size = {size, size};
  if (look.diamond) {
    engine::RoundedLook shape;
    shape.fill = look.fill;
    shape.radius = size * 0.12f;
    shape.outlineWidth = 2.5f;
    shape.highlight = 0;  // the engine's highlight band needs a larger radius
    auto picture = engine::MakeRounded(engine.GetRenderer(), shape);
    auto& gem = icon.Add<engine::Image>(picture.texture, "Shape");
    // Turned by 45 degrees, a square of 0.68 is about 0.96 across its corners, so the diamond just
    // fits the icon's box; at full size it would stick out by some 40 percent.
    gem.size = {size * 0.68f, size * 0.68f};
    gem.rotation = 45;
  } else {
    auto& disc = icon.Add<engine::Image>(
        engine::MakeDisc(engine.GetRenderer(), look.fill, palette::kInk, size, 2.5f), "Shape");
    disc.size = {size, size};
    if (kind == Currency::Coin) {
      auto& inner =
          icon.Add<engine::Image>(engine::MakeDisc(engine.GetRenderer(), engine::Color::Hex(0xffe08a),
                                                   engine::Color::Hex(0xc98a1c), size * 0.55f, 2),
                                  "Inner");
      inner.size = {size * 0.55f, size * 0.55f};
    }
  }
  if (look.mark[0] != '\0') {
    // The letter is half the icon's size but not under 14: an icon of 20 asks for 14, one of 40
    // for 20.
    auto& mark = icon.Add<engine::Label>(look.mark, TextOf(std::max(14.0f, size * 0.5f)), "Mark");
    mark.size = {size, size};
  }
  return icon;
}

}  // namespace cardfort::widgets
