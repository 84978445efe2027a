/*
 * Computes the contents of a stage's chests from the stage number alone, with richer bundles on
 * every fifth and tenth stage. StageChestItemLoad picks the bundle and With turns its short list
 * into the two arrays, where kinds not listed stay false and 0.
 */
#include "home/chest_rules.h"

namespace cardfort {
namespace {

ChestContents With(std::initializer_list<std::pair<int, int>> items) {
  ChestContents contents;
  for (auto [kind, amount] : items) {
    contents.has[kind] = true;
    contents.amount[kind] = amount;
  }
  return contents;
}

}  // namespace

ChestContents StageChestItemLoad(int stage, int chest) {
  const bool fifth = stage % 5 == 0, tenth = stage % 10 == 0;
  switch (chest) {
    case 0:
      // The tenth is tested before the fifth, since each multiple of ten is also one of five.
      // Stage 20 gives 60 papers here, stage 15 gives 15 * 3 + 15 = 60 and stage 7 gives 24.
      if (tenth) return With({{ChestItem::Coins, 200}, {ChestItem::MonsterPapers, 30 * (stage / 10)}});
      if (fifth) return With({{ChestItem::Coins, 100}, {ChestItem::MonsterPapers, 15 * (stage / 5) + 15}});
      return With({{ChestItem::Coins, 100}, {ChestItem::MonsterPapers, 2 * stage + 10}});
    case 1:
      return With({{ChestItem::Gems, 50}, {ChestItem::Energy, 30}});
    case 2:
      // The second number is the stone's rarity: stage 10 gives 3 and stage 40 gives 6, where it
      // stays. On the fifths below it runs from 2 at stage 5 to 4 at stage 25 and stays there.
      if (tenth) return With({{ChestItem::Gems, 200}, {ChestItem::Stone, stage < 50 ? stage / 10 + 2 : 6}});
      if (fifth) return With({{ChestItem::Gems, 100}, {ChestItem::Stone, stage < 30 ? stage / 10 + 2 : 4}});
      return With({{ChestItem::Coins, 200}, {ChestItem::Gems, 100}});
    default:
      return {};
  }
}

}  // namespace cardfort
