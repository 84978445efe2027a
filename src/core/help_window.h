#pragma once

#include <array>
#include <string>

#include "content/language_text.h"
#include "engine/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"

namespace cardfort {

class GM;

// What the "?" buttons explain: the "areas" of the common text table, by number.
struct HelpTopic {
  enum : int { AutoCards = 0, StageSelect = 1, EventStages = 2, Battle = 3, Count };
};

// The help text of a topic; empty when the table lacks it.
LanguageTextArea HelpTextOf(const GM& gm, int topic);

// A scene's help windows: one for about five lines, one for about ten and one that scrolls for any
// length, shown over a back control that hides them again.
class HelpManager : public engine::Node {
 public:
  enum Size : int { Small = 0, Medium = 1, Large = 2 };
  explicit HelpManager(engine::Engine& engine);

  void HelpWindowOn(int size, const std::string& str);
  void Hide();
  bool Showing() const { return backReturnObj->ActiveSelf(); }

  engine::Node* backReturnObj;
  std::array<engine::Node*, 3> helpWindowBOX{};
  std::array<engine::Label*, 3> helpTextBOX{};

 private:
  engine::ScrollView* scroll_;
};

// A small "?" button that opens its help text in the scene's help window of its size. Its control
// is named "HelpButton:" and its topic.
class HelpButtonObj : public engine::Button {
 public:
  HelpButtonObj(engine::Engine& engine, HelpManager& helpManager, int size, LanguageTextArea helpText);
  HelpButtonObj(engine::Engine& engine, HelpManager& helpManager, int size, const GM& gm, int topic);
  void HelpButton();

  HelpManager& helpManager;
  int size;
  LanguageTextArea helpText;
};

}  // namespace cardfort
