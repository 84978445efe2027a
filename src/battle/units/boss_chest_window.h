#pragma once

#include <array>

#include "battle/flow/battle_units.h"
#include "engine/node.h"

namespace cardfort::engine {
class Assets;
class Image;
class Label;
}  // namespace cardfort::engine

namespace cardfort {

class BossChestSound;

// One card of the chest window: a frame coloured by the card's rank, its picture, title and text.
class ChestCard : public engine::Node {
 public:
  explicit ChestCard(engine::Assets& assets);
  void Write(const CardFace& face);
  void Start() override;

 private:
  engine::Assets& assets_;
  engine::Node* frame_ = nullptr;
  engine::Image* picture_ = nullptr;
  engine::Label* title_ = nullptr;
  engine::Label* text_ = nullptr;
  CardFace face_;
  int rank_ = 0;
};

// The boss chest's window over the whole canvas: it dims and blocks the battle, opens the chest of the
// boss's rank and deals its cards (BossChestSound), then waits for the battle to hide it.
class BossChestWindow : public engine::Node {
 public:
  explicit BossChestWindow(engine::Assets& assets);

  void WriteCard(int place, const CardFace& face);
  void Open(int rank);
  void Hide();
  BossChestSound& Reveal() { return *reveal_; }
  void Update(float dt) override;

 private:
  BossChestSound* reveal_ = nullptr;
  std::array<ChestCard*, 11> cards_{};
};

}  // namespace cardfort
