#include "home/tutorial_frames.h"

#include <algorithm>
#include <cmath>

#include "collection/equip/equip_manager.h"
#include "collection/roster/minion_manager.h"
#include "core/gm.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "home/home_manager.h"

namespace cardfort {

TutorialFrame::TutorialFrame(std::shared_ptr<engine::Texture> texture, engine::Insets insets,
                             std::string name, std::function<bool()> applies)
    : Panel(std::move(texture), insets, std::move(name)), applies_(std::move(applies)) {}

void TutorialFrame::Update(float dt) {
  time_ += dt;
  // A frame that does not apply yet stays on but clear, so it needs no one to turn it on again.
  bool shown = (!applies_ || applies_()) && TargetReachable();
  tint.a = shown ? 0.75f + 0.25f * std::sin(time_ * 5) : 0;
}

// A window opened over the framed control dims it; the frame would glow through the dimmer and point
// at a control that a tap cannot reach, so it waits until the control is the topmost thing again.
bool TutorialFrame::TargetReachable() const {
  const engine::Node* target = Parent();
  engine::Engine* engine = GetEngine();
  if (target == nullptr || engine == nullptr) return true;
  const engine::Node* hit = engine->HitTest(target->CanvasRect().Centre());
  for (const engine::Node* n = hit; n != nullptr; n = n->Parent())
    if (n == target) return true;
  return false;
}

namespace {

constexpr int kFirstMonster = 0;
constexpr int kLord = 0;
constexpr int kRod = 0;

}  // namespace

void FrameCollectionSteps(HomeManager& home, MinionManager& minion, EquipManager& equip) {
  GM& gm = home.gm();
  auto frame = [&home](engine::Node& screen, const char* control, int index, std::function<bool()> applies) {
    engine::Node* target = screen.Find(control);
    if (target == nullptr) {
      engine::LogWarning("[Home] The tutorial step {} has no control {}.", index, control);
      return;
    }
    home.AddTutorialFrame(*target, index, std::move(applies));
  };
  auto monsters = [&minion] { return minion.mode == MinionManager::Mode::Monsters; };
  auto subMonsters = [&minion] { return minion.mode == MinionManager::Mode::SubMonsters; };

  // Monster level-up: the first monster, then its own level-up button.
  frame(minion, "Button_MinionDetailOpen:0", TutorialFrameOf::MonsterEntry, monsters);
  frame(minion, "Button_UpgradeMinion", TutorialFrameOf::MonsterLevelUp,
        [&minion, monsters] { return monsters() && minion.selectedNum == kFirstMonster; });
  // The party: the sub-monster list, the lord on it, his party button, the first slot.
  frame(minion, "Button_SubTitle:1", TutorialFrameOf::SubMonsterList, monsters);
  frame(minion, "Button_MinionDetailOpen:0", TutorialFrameOf::LordEntry, subMonsters);
  frame(minion, "Button_PartyWindowOpen", TutorialFrameOf::PartyOpen,
        [&minion, subMonsters] { return subMonsters() && minion.selectedNum == kLord; });
  // Pressing a slot that holds him already would take him out again.
  frame(minion, "Button_PartyEdit:0", TutorialFrameOf::PartySlot, [&minion, &gm, subMonsters] {
    const auto& party = gm.SD.subMonNumBOX_SD;
    return subMonsters() && minion.selectedNum == kLord &&
           std::find(party.begin(), party.end(), kLord) == party.end();
  });

  // Equipping a stone and levelling the Rod both start from the Rod.
  auto rod = [&equip] { return equip.selectEquip == kRod; };
  frame(equip, "Equip_SelectEquipButton:0", TutorialFrameOf::RodCard, {});
  frame(equip, "StoneList_Select:0", TutorialFrameOf::RodStone, rod);
  frame(equip, "Button_EquipStoneCheck", TutorialFrameOf::EquipButton, {});
  frame(equip, "Button_EquipUpgrade", TutorialFrameOf::RodLevelUp, rod);
  // Merging: the merge window, a stone in it, then its merge button once a stone is chosen.
  frame(equip, "Button_SingleMarge_Open", TutorialFrameOf::MergeOpen, {});
  frame(equip, "SingleList_Select:0", TutorialFrameOf::MergeStone,
        [&gm] { return gm.selectedStoneId == kNoStone; });
  frame(equip, "SingleMarge_Play", TutorialFrameOf::MergePlay,
        [&gm] { return gm.selectedStoneId != kNoStone; });
}

}  // namespace cardfort
