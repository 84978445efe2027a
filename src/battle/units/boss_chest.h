#pragma once

#include <array>
#include <string>

#include "engine/node.h"
#include "engine/step.h"

namespace cardfort::engine {
class Animator;
class Assets;
class Image;
}  // namespace cardfort::engine

namespace cardfort {

// Chest ranks and the card slots of the chest window that each rank fills.
struct ChestRank {
  int rank;
  int cards;
  int firstSlot;
};
inline constexpr std::array<ChestRank, 4> kChestRanks{{{0, 1, 0}, {2, 2, 1}, {3, 3, 3}, {4, 5, 6}}};
// Draws a chest rank from k in 0..99: 10 % rank 4, 25 % rank 3, 30 % rank 2, 35 % rank 0.
int ChestRankFor(int k);

// The chest a boss carries: hidden under it until it dies, then it pops out one of three ways.
class BossChest : public engine::Node {
 public:
  BossChest(engine::Assets& assets, int rank);
  engine::Animator& Anim() { return *animator_; }
  void SetRank(engine::Assets& assets, int rank);

 private:
  engine::Image* picture_ = nullptr;
  engine::Animator* animator_ = nullptr;
};

// The chest card window: its animation opens the chest of a rank, reveals the rank's cards one by one
// and then hands back to the battle (BossChestFinish). The cards' faces are written by the card choice.
class BossChestSound : public engine::Node {
 public:
  static constexpr int kCardSlots = 11;

  explicit BossChestSound(engine::Assets& assets);

  engine::Node* bossChest_close = nullptr;
  engine::Node* bossChest_open = nullptr;
  std::array<engine::Node*, kCardSlots> chestCardBOX{};

  // Opens with the clip of a chest rank ("open_" followed by the rank).
  void Open(int rank);
  void OnEnable() override;

  // Events of the window's clips.
  void Chest_0_Start();
  void Chest_2_Start();
  void Chest_3_Start();
  void Chest_4_Start();
  void Chest_GetItem_0();
  void Chest_GetItem_1();
  void Chest_0_Card();
  void Chest_2_Card();
  void Chest_3_Card();
  void Chest_4_Card();
  void CardFinish();

 private:
  void ShowClosed(bool closed);
  engine::Step CardOnCoroutine(int start, int times);

  engine::Animator* animator_ = nullptr;
};

}  // namespace cardfort
