#pragma once

#include <string>

#include "core/hooks.h"

namespace cardfort {

// What the screens hosted in the home scene's tabs (shop, equipment, gacha, roster) call on the home
// controller, which stands above them. The home controller implements it while its scene lives.
class HomeLink : public HomeHooks {
 public:
  // The live home controller, or null outside the home scene.
  static HomeLink* ins;

  // One readiness report of a tab's set-up ("GachaManager", "EquipManager", "MinionManager").
  virtual void HomeInitFinish(const std::string& name) = 0;
  virtual void PopUpText(const std::string& text) = 0;
  virtual void EnergyUIEdit() = 0;
  // The taught action of a home tutorial is done: the frames go and the chapter finishes.
  virtual void TutorialFinish() = 0;
  // Points the player at the battle start after a tutorial.
  virtual void TutorialBattleFrameOn() = 0;
  // The music of a tab (Happy New Month changes the numbers).
  virtual void HomeBGMChange(int tab) = 0;
};

}  // namespace cardfort
