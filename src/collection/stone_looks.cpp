/*
 * Turns a stone id into the plain records that the tile and detail widgets draw, taking part and
 * rarity from the id itself and the lock, names and description from the game manager.
 */
#include "collection/stone_looks.h"

#include "core/gm.h"

namespace cardfort {

widgets::StoneTileLook StoneLookOf(const GM& gm, int stoneId, bool showLock) {
  widgets::StoneTileLook look;
  if (stoneId == kNoStone || stoneId < 0) return look;
  look.part = stone_id::PartOf(stoneId);
  look.rarity = stone_id::RarityOf(stoneId);
  look.showLock = showLock;
  look.locked = gm.IsStoneLocked(stoneId);
  return look;
}

widgets::StoneTileLook StoneLookWithCount(const GM& gm, int stoneId, int count, bool isNew) {
  widgets::StoneTileLook look = StoneLookOf(gm, stoneId);
  look.isNew = isNew;
  look.caption = isNew ? "NEW" : std::to_string(count);
  return look;
}

widgets::StoneDetailLook StoneDetailOf(const GM& gm, int stoneId) {
  widgets::StoneDetailLook look;
  look.tile = StoneLookOf(gm, stoneId);
  // The tile is filled before this test, so an id that the manager does not know still shows its
  // part and rarity, but with empty texts.
  if (stoneId == kNoStone || !gm.StoneExists(stoneId)) return look;
  look.partName = gm.ReturnPartsNameSTR(stone_id::PartOf(stoneId));
  look.rarityName = gm.ReturnRareNameSTR(stone_id::RarityOf(stoneId));
  look.description = gm.ReturnStoneDescriptionSTR(stoneId);
  return look;
}

}  // namespace cardfort
