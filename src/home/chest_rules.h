#pragma once

#include <array>

namespace cardfort {

// What a stage chest holds, by kind of content.
struct ChestItem {
  enum : int { Coins = 0, Gems = 1, Energy = 2, MonsterPapers = 3, Stone = 4, Count = 5 };
};

struct ChestContents {
  std::array<bool, ChestItem::Count> has{};
  std::array<int, ChestItem::Count> amount{};  // for the stone: its rarity
};

// The fixed bundle of chest 0, 1 or 2 of a normal stage.
ChestContents StageChestItemLoad(int stage, int chest);

}  // namespace cardfort
