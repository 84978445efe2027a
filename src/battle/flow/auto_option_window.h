#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/node.h"
#include "engine/ui/label.h"
#include "widgets/controls.h"

namespace cardfort {

class GM;

// Texts of the page, in the battle scene's table (assets/text/battle.json).
struct AutoOptionText {
  enum : int { PreferG = 27, PreferF = 28, AvoidNewMonster = 29, MonsterMarks = 30 };
};

// The card page of the option window: the rules of the automatic card choice and the mark of each
// monster kind. Every change is stored in the settings at once.
class AutoOptionWindow : public engine::Node {
 public:
  static constexpr const char* kName = "AutoOptionWindow";
  static constexpr int kRules = 3;  // [0] prefer rank G, [1] prefer rank F, [2] avoid new monsters
  static constexpr int kMonsterButtons = 12;

  AutoOptionWindow(engine::Engine& engine, GM& gm);

  // Builds the page inside `page` the first time, then fills it from the settings.
  static AutoOptionWindow& OpenIn(engine::Node& page, engine::Engine& engine, GM& gm);

  void AutoOptionOpen();
  void AutoMonsterViewRefresh();
  // "◎" for 4, "◯" for 3, nothing for any other mark.
  static std::string AutoMonsterMarkText(int value);
  void OP_autoCardChoiceButton();
  void OP_AutoOptionButton(int num);
  void OP_AutoMonsterButton(int num);

 private:
  std::string Text(int n) const;
  void Relabel();

  engine::Engine& engine_;
  GM& gm_;
  widgets::CheckBox* autoChoiceCheckOBJ = nullptr;
  std::array<widgets::CheckBox*, kRules> autoOptionCheckOBJBOX{};
  std::array<engine::Node*, kMonsterButtons> autoButtonMonsterOBJBOX{};
  std::array<engine::Image*, kMonsterButtons> monsterImages_{};
  std::array<engine::Label*, kMonsterButtons> autoMonsterMarkTextBOX{};
  std::vector<std::pair<engine::Label*, int>> labels_;  // label and its text (negative: option labels)
};

}  // namespace cardfort
