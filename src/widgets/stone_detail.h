#pragma once

#include <functional>
#include <string>

#include "engine/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "widgets/stone_tile.h"

namespace cardfort::widgets {

// What a stone's detail shows, as plain values.
struct StoneDetailLook {
  StoneTileLook tile;
  std::string partName;
  std::string rarityName;
  std::string description;
};

// A stone's detail: its tile, part and rarity names (the rarity in its colour), the description and a
// lock button. The lock button is named after its handler, "Button_StoneLockToggle", and calls onLock;
// the host adds its own actions (equip, decompose, ...) into Actions(), a row under the text.
class StoneDetail : public engine::Node {
 public:
  StoneDetail(engine::Engine& engine, std::string name, engine::Vec2 size);

  void Show(const StoneDetailLook& look);
  void SetLocked(bool locked);
  engine::Node& Actions() { return *actions_; }
  std::function<void()> onLock;
  const StoneDetailLook& Look() const { return look_; }

 private:
  StoneDetailLook look_;
  StoneTile* tile_;
  engine::Label* part_;
  engine::Label* rarity_;
  engine::Label* description_;
  engine::Button* lockButton_;
  Padlock* lockMark_;
  engine::Node* actions_;
};

}  // namespace cardfort::widgets
