#pragma once

#include <functional>
#include <string>

#include "engine/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace cardfort::widgets {

// The colour of each stone rarity, Normal to God.
engine::Color RarityColor(int rarity);
// The rarity's mark, told without its colour: N, G, R, E, L, O and ★ for God.
const char* RarityMark(int rarity);

// A padlock drawn in code: closed and gold when locked, open and cream otherwise.
class Padlock : public engine::Node {
 public:
  Padlock(engine::Engine& engine, float height);
  void SetLocked(bool locked);

 private:
  engine::Engine& engine_;
  float height_;
  engine::Image* shackle_;
  engine::Image* hollow_;
  engine::Panel* body_;
  engine::Image* hole_;
};

// What a stone tile shows, as plain values. A rarity below 0 is an empty slot.
struct StoneTileLook {
  int part = 0;
  int rarity = -1;
  bool showLock = false;
  bool locked = false;
  // The caption under the stone: the owned count, "NEW" (drawn in yellow), or nothing.
  std::string caption;
  bool isNew = false;
  // Whether the part is marked too (lists that mix parts); small tiles never mark it.
  bool showPart = false;
};

// One stone as every screen shows it: the gem of its part on a frame whose colour, thickness and
// corner mark follow its rarity, the part's icon, an optional lock and a caption. It is a button; a tap
// calls onClick. The stone pictures are drawn in code when the art folder lacks them.
class StoneTile : public engine::Button {
 public:
  StoneTile(engine::Engine& engine, std::string name, engine::Vec2 size);

  void Show(const StoneTileLook& look);
  const StoneTileLook& Look() const { return look_; }
  void SetLocked(bool locked);
  // Makes the padlock a button of its own, named `name`, that calls onLock; the padlock then shows both
  // states, so that the player sees what a tap on it would change. The rest of the tile, the caption
  // included, stays onClick's.
  void AddLockToggle(std::string name);
  std::function<void()> onLock;
  void SetSelected(bool selected);
  bool Selected() const { return selected_; }
  // A short light pulse over the tile (a stone just won).
  void Flash();

  void Update(float dt) override;

 protected:
  void PressChanged(bool pressed) override;

 private:
  engine::Engine& engine_;
  StoneTileLook look_;
  engine::Panel* back_;
  engine::Node* gem_;
  engine::Image* gemBody_;
  engine::Image* gemFacet_;
  engine::Image* gemPicture_;
  engine::Image* shine_;
  engine::Panel* markBack_;
  engine::Label* mark_;
  engine::Image* partIcon_;
  engine::Label* partLetter_;
  Padlock* lock_;
  engine::Button* lockToggle_ = nullptr;
  engine::Image* lockChip_ = nullptr;
  engine::Label* caption_;
  engine::Panel* selection_;
  float time_ = 0;
  float flash_ = 0;
  bool selected_ = false;
};

}  // namespace cardfort::widgets
