#include "home/stone_view.h"

#include <algorithm>

#include "core/gm.h"
#include "core/stone_id.h"
#include "engine/assets.h"
#include "engine/ui/image.h"
#include "widgets/stone_tile.h"

namespace cardfort {

using namespace engine;

Node& AddStoneBadge(Engine& engine, Node& parent, int rarity, float size) {
  auto& badge = parent.Add<Image>(engine.GetAssets(),
                                  "stone/rarity-" + std::to_string(std::clamp(rarity, 0, 6)), "StoneBadge");
  badge.size = {size, size};
  badge.preserveAspect = true;
  return badge;
}

widgets::StoneTile& AddStoneTile(Engine& engine, Node& parent, const GM& gm, int stoneId, float size) {
  auto& tile = parent.Add<widgets::StoneTile>(engine, "StoneTile", Vec2{size, size});
  widgets::StoneTileLook look;
  look.part = std::clamp(stone_id::PartOf(stoneId), 0, 5);
  look.rarity = std::clamp(stone_id::RarityOf(stoneId), 0, 6);
  // Only a locked stone is marked; the mark follows a later change of the lock.
  look.showLock = true;
  look.locked = gm.IsStoneLocked(stoneId);
  look.showPart = true;
  tile.Show(look);
  // The tile only shows the stone; a tap goes to the control it stands on.
  tile.interactable = false;
  return tile;
}

}  // namespace cardfort
