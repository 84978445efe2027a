#include "home/stone_view.h"

#include <algorithm>

#include "core/gm.h"
#include "core/stone_id.h"
#include "engine/assets.h"
#include "engine/shapes.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "widgets/palette.h"

namespace cardfort {

using namespace engine;
namespace palette = widgets::palette;

namespace {

struct RarityLook {
  Color colour;
  const char* letter;
};
constexpr RarityLook kRarities[] = {
    {Color::Hex(0xc8c0d8), "N"},  {Color::Hex(0x6bcf7f), "G"}, {Color::Hex(0x4dabf7), "R"},
    {Color::Hex(0xb07cf0), "E"},  {Color::Hex(0xffc94d), "L"}, {Color::Hex(0xff7a45), "O"},
    {Color::Hex(0xff5fa8), "G+"},
};

}  // namespace

Node& AddStoneBadge(Engine& engine, Node& parent, int rarity, float size) {
  const RarityLook& look = kRarities[std::clamp(rarity, 0, 6)];
  auto& badge = parent.Add<Node>("StoneBadge");
  badge.size = {size, size};
  std::string picture = "stone/" + std::to_string(std::clamp(rarity, 0, 6));
  if (engine.GetAssets().HasPicture(picture)) {
    auto& image = badge.Add<Image>(engine.GetAssets(), picture, "Picture");
    image.size = badge.size;
    image.preserveAspect = true;
  } else {
    RoundedLook shape;
    shape.fill = look.colour;
    shape.radius = size * 0.14f;
    shape.outlineWidth = 2.5f;
    shape.highlight = 0;
    auto gem = MakeRounded(engine.GetRenderer(), shape);
    auto& body = badge.Add<Panel>(gem.texture, gem.insets, "Gem");
    body.size = {size * 0.7f, size * 0.7f};
    body.rotation = 45;
  }
  auto& letter = badge.Add<Label>(look.letter, widgets::TextOf(std::max(14.0f, size * 0.36f)), "Rarity");
  letter.size = badge.size;
  return badge;
}

Node& AddStoneTile(Engine& engine, Node& parent, const GM& gm, int stoneId, float size) {
  auto& tile = parent.Add<Node>("StoneTile");
  tile.size = {size, size};
  int rarity = stone_id::RarityOf(stoneId), part = stone_id::PartOf(stoneId);
  RoundedLook frame;
  frame.fill = Color::Hex(0x241a3a);
  frame.outline = kRarities[std::clamp(rarity, 0, 6)].colour;
  frame.outlineWidth = 3;
  frame.radius = 12;
  frame.highlight = 0;
  auto back = MakeRounded(engine.GetRenderer(), frame);
  tile.Add<Panel>(back.texture, back.insets, "Frame").size = tile.size;
  auto& badge = AddStoneBadge(engine, tile, rarity, size * 0.62f);
  badge.position = {0, -size * 0.08f};
  auto& partName =
      tile.Add<Label>(gm.ReturnPartsNameSTR(std::clamp(part, 0, 5)), widgets::TextOf(14), "Part");
  partName.size = {size, 18};
  partName.anchor = {0.5f, 1};
  partName.pivot = {0.5f, 1};
  partName.position = {0, -2};
  if (gm.IsStoneLocked(stoneId)) {
    auto& lock =
        tile.Add<Image>(MakeDisc(engine.GetRenderer(), palette::kGold, palette::kInk, 20, 2), "Lock");
    lock.size = {20, 20};
    lock.anchor = {1, 0};
    lock.position = {-10, 10};
  }
  return tile;
}

}  // namespace cardfort
