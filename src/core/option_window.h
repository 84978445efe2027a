#pragma once

#include <array>
#include <functional>
#include <vector>

#include "content/language_text.h"
#include "core/help_window.h"
#include "engine/engine.h"
#include "widgets/controls.h"
#include "widgets/game_button.h"
#include "widgets/window.h"

namespace cardfort {

class GM;

// The labels of the option window, in the order of GM.json's optionSTR.
struct OptionText {
  enum : int {
    Title = 0,
    TabSettings,
    TabCards,
    AutoCardChoice,
    AutoChoiceFast,
    BattleStartAuto,
    Music,
    Effects,
    Interface,
    Voices,
    MonsterOffer,
    MonsterOfferButton,
    Count
  };
};

// The option window's pages, numbered as their tabs.
struct OptionPage {
  enum : int { Settings = 1, Cards = 2, Count };
};
// The option window's check boxes, numbered as their handler's argument.
struct OptionCheck {
  enum : int { AutoCardChoice = 0, AutoChoiceFast = 1, BattleStartAuto = 2, Count };
};

// The option window's widgets, laid out; its behaviour is OptionWindow.
class OptionWindowView : public widgets::Window {
 public:
  OptionWindowView(engine::Engine& engine, const std::vector<LanguageText>& labels);

  std::array<engine::Node*, OptionPage::Count> pages{};  // by OptionPage; entry 0 stays empty
  std::array<widgets::GameButton*, OptionPage::Count> tabs{};
  std::array<widgets::CheckBox*, OptionCheck::Count> checks{};
  std::array<widgets::TrackSlider*, 4> sliders{};  // in the order of op_VolumeBOX
  std::array<engine::Label*, 4> sliderNumbers{};
  std::vector<std::pair<engine::Label*, int>> labels;  // each label with its text number
  engine::Node* cardPage = nullptr;                    // where the automatic-choice view is shown
  engine::Node* monsterOffer = nullptr;                // optionObjBOX[1]: the 1000-gem unlock
  widgets::GameButton* closeButton = nullptr;
  HelpManager* help = nullptr;          // above the window's own contents
  HelpButtonObj* helpButton = nullptr;  // explains the card page; shown with it
};

// The option window, opened from the home screen and from the battle.
class OptionWindow {
 public:
  OptionWindow(GM& gm, OptionWindowView& view, const std::vector<LanguageText>& labels);

  void Button_OptionOpen();
  void Button_OptionTab(int page);
  void Button_OptionChange(int which);
  void Slider_OptionSound(int index, float value);
  void SoundEdit();
  void OptionEdit();
  void OptionEdit_Card();
  void Button_OptionClose();
  bool IsOpen() const { return view_.IsOpen(); }

  // Opens the automatic-choice view in the card page; set by the battle's card rules.
  std::function<void(engine::Node& page)> autoOptionOpen;

 private:
  void ShowPage(int page);

  GM& gm_;
  OptionWindowView& view_;
  const std::vector<LanguageText>& labels_;
};

}  // namespace cardfort
