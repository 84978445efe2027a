#pragma once

#include <string>

#include "engine/engine.h"
#include "widgets/stone_tile.h"

namespace cardfort {

class GachaManager;

// One stone of a draw's results: the shared stone tile of pull `resultIndex`, whose tap opens the stone's
// detail and whose padlock is a toggle of its own ("Button_LockToggle:" and the pull). The fixed tiles of
// one and ten pulls and the pooled tiles of the long list are all of this kind.
class GachaResultItem : public widgets::StoneTile {
 public:
  GachaResultItem(engine::Engine& engine, GachaManager& manager, int resultIndex, engine::Vec2 size);

  // Shows pull `resultIndex`: stone `id` of rarity `rare` and part `parts`, "NEW" or the owned count.
  void SetResult(int resultIndex, int id, int rare, int parts, bool isNew, int stoneCount);
  // Redraws the padlock from the stone's lock as it stands now.
  void RefreshLock();
  void Button_DetailOpen();
  // Locks or unlocks the shown stone's part and kind, and every tile of that kind with it.
  void Button_LockToggle();

  int resultIndex = 0;
  int stoneId = -1;

 private:
  GachaManager& gachaManager_;
};

}  // namespace cardfort
