#pragma once

namespace cardfort {

// A stone id is part × 1000 + rarity × 100 + kind; 9999 means no stone.
struct Rarity {
  enum : int { Normal, Good, Rare, Epic, Legend, Oparts, God, Count };
};
struct Part {
  enum : int { Rod, Hand, Ring, Hood, Mantle, Boots, Count };
};

namespace stone_id {
constexpr int Make(int part, int rarity, int kind) { return part * 1000 + rarity * 100 + kind; }
constexpr int PartOf(int id) { return id / 1000; }
constexpr int RarityOf(int id) { return (id % 1000) / 100; }
constexpr int KindOf(int id) { return id % 100; }
// One lock covers every rarity of a kind in its part.
constexpr int LockKey(int id) { return PartOf(id) * 1000 + KindOf(id); }
}  // namespace stone_id

}  // namespace cardfort
