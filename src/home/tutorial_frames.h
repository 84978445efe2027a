#pragma once

#include <functional>
#include <memory>

#include "engine/ui/image.h"

namespace cardfort {

class HomeManager;
class MinionManager;
class EquipManager;

// The highlight frames of the home tutorials, by the number that a chapter's frame list names. A
// chapter lists its frames in the order of its steps, so a later step has the higher number.
struct TutorialFrameOf {
  enum : int {
    MonstersTab = 0,      // the bottom bar's monsters tab
    MonsterEntry = 1,     // the first monster on the roster
    MonsterLevelUp = 2,   // its level-up button
    EquipTab = 3,         // the bottom bar's equipment tab
    RodCard = 4,          // the Rod on the equipment screen
    RodStone = 5,         // the first Rod stone of the list
    EquipButton = 6,      // the stone detail's equip button
    RodLevelUp = 7,       // the Rod window's level-up button
    MergeOpen = 8,        // the merge button
    MergeStone = 9,       // the first stone that can be merged
    SubMonsterList = 10,  // the sub-monster list's title
    LordEntry = 11,       // the lord on the sub-monster list
    PartyOpen = 12,       // the lord's party button
    MergePlay = 13,       // the merge window's merge button, once a stone is chosen
    HomeTab = 14,         // the bottom bar's home tab, from any other tab
    BattleStart = 15,     // the battle start button
    PartySlot = 16,       // the first slot of the party window
    Count = 17,
  };
};

// A home tutorial's highlight around the control of one step. The tutorial turns its frames on all at
// once; each one shows only while `applies` holds (the right list on screen, the right entry open) and
// while no window covers its control, so a player who follows the frames is led from step to step and
// never to a control that does nothing yet or that a tap cannot reach.
class TutorialFrame : public engine::Panel {
 public:
  TutorialFrame(std::shared_ptr<engine::Texture> texture, engine::Insets insets, std::string name,
                std::function<bool()> applies);
  void Update(float dt) override;

 private:
  bool TargetReachable() const;

  std::function<bool()> applies_;
  float time_ = 0;
};

// Puts the frames of the roster's and the equipment screen's tutorial steps on their controls.
void FrameCollectionSteps(HomeManager& home, MinionManager& minion, EquipManager& equip);

}  // namespace cardfort
