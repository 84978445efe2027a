#pragma once

#include <array>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/engine.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"
#include "widgets/game_button.h"

namespace cardfort {

// Indices of the panel's value displays (Mir_Debug::debugTextBOX).
struct DebugDisplay {
  enum : int {
    BattleMode = 0,
    BattleStage = 1,
    StageLevel = 2,
    EditMonster = 3,
    EditLevel = 4,
    EditLastLevel = 5,
    StartMonster = 6,
    SoundLabel = 7,
    SoundMode = 8,
    SoundNumber = 9,
    Chapter = 10,
    Count = 11
  };
};

// Indices of the panel's pictures (Mir_Debug::debugImageBOX).
struct DebugImage {
  enum : int { EditMonster = 0, StartMonster = 1, Voice = 2, Count = 3 };
};

// The sections that open with their tool, one at a time: the level editor and the sound test share
// their pickers' values, so two of them never stand open together.
struct DebugSection {
  enum : int { LevelEditor = 0, StartMonster = 1, Story = 2, SoundTest = 3, Count = 4 };
};

// The tool panel's widgets: a small handle at the screen's edge, and the panel that it opens over the
// lower part of the screen, its tools in a scroll view. It leaves the game uncovered until opened, and
// the game above it visible while open. Its behaviour is Mir_Debug.
class DebugPanelView : public engine::Node {
 public:
  explicit DebugPanelView(engine::Engine& engine);

  widgets::GameButton* handle = nullptr;
  engine::Node* sheet = nullptr;  // the panel itself, hidden until the handle opens it
  engine::Label* debugLogText = nullptr;
  std::array<engine::Label*, DebugDisplay::Count> debugTextBOX{};
  std::array<engine::Image*, DebugImage::Count> debugImageBOX{};
  engine::Image* voiceOff = nullptr;  // stands in the indicator's place while voices are off
  engine::ScrollView* scroll = nullptr;
  std::array<engine::Node*, DebugSection::Count> sectionBodies{};

  // The panel's buttons by the tool they call.
  widgets::GameButton& ButtonOf(const std::string& tool) const;
  const std::map<std::string, widgets::GameButton*>& Buttons() const { return buttons_; }

  bool IsOpen() const { return sheet->ActiveSelf(); }
  void Open();
  void Close();
  // Shows one section's body, folding the others (Count folds them all).
  void ShowSection(int section);
  // Puts every label into the language (0 Japanese, any other English).
  void Relabel(int language);
  // Stacks the sections and sizes the scrolled content to them.
  void Relayout();

 private:
  engine::Node& Section(int title, const char* openTool = nullptr, int body = -1);
  engine::Node& Row(engine::Node& parent, float height);
  void Buttons(engine::Node& parent, const std::vector<std::pair<const char*, int>>& tools,
               widgets::ButtonKind kind = widgets::ButtonKind::Violet, int columns = 2);
  engine::Node& Picker(engine::Node& parent, int title, const std::string& tool, int display);
  widgets::GameButton& AddButton(engine::Node& parent, const std::string& tool, int text,
                                 widgets::ButtonKind kind, engine::Vec2 size);
  engine::Label& AddLabel(engine::Node& parent, int text, engine::TextStyle style, engine::Vec2 size);

  engine::Engine& engine_;
  engine::Node* frame_ = nullptr;
  engine::Node* content_ = nullptr;
  std::map<std::string, widgets::GameButton*> buttons_;
  std::vector<std::pair<engine::Label*, int>> labels_;  // each label with its text number
  std::vector<engine::Node*> bodies_;                   // every section's rows, folded or not
};

}  // namespace cardfort
