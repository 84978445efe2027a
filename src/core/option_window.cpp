/*
 * Connects the option window's controls to the settings held by the game manager. A control
 * changes the setting there first, and the view is then redrawn from it, so the window keeps no
 * copy of its own. Changes take effect in memory at once and are saved when the window is closed.
 */
#include "core/option_window.h"

#include <cmath>

#include "core/gm.h"
#include "core/sound_manager.h"

namespace cardfort {

OptionWindow::OptionWindow(GM& gm, OptionWindowView& view, const std::vector<LanguageText>& labels)
    : gm_(gm), view_(view), labels_(labels) {
  // The callbacks capture this, so the window must stay at its address for as long as the view can
  // call them.
  for (int page = 1; page <= 2; ++page) view_.tabs[page]->onClick = [this, page] { Button_OptionTab(page); };
  for (int i = 0; i < 3; ++i) view_.checks[i]->onClick = [this, i] { Button_OptionChange(i); };
  // Sliders run in tenths of the stored volume: a slider at 0.7 passes on 7.
  for (int i = 0; i < 4; ++i)
    view_.sliders[i]->onChange = [this, i](float v) { Slider_OptionSound(i, v * 10); };
  view_.closeButton->onClick = [this] { Button_OptionClose(); };
  auto* buy = view_.monsterOffer->FindAs<engine::Button>("Button_OptionMonBuy");
  // The offer is hidden by the callback given to the game manager, not by the click itself.
  buy->onClick = [this] { gm_.Button_OptionMonBuy([this] { view_.monsterOffer->SetActive(false); }); };
  view_.helpButton->helpText = HelpTextOf(gm_, HelpTopic::AutoCards);
}

void OptionWindow::Button_OptionOpen() {
  gm_.ButtonUpSE();
  // Both pages are filled before the window opens, so it comes up with the current settings.
  OptionEdit();
  OptionEdit_Card();
  view_.Open();
  ShowPage(OptionPage::Settings);
}

void OptionWindow::Button_OptionTab(int page) {
  gm_.ButtonSE_Normal();
  // The card page shares the automatic choice with the settings page: show it as it now stands.
  if (page == OptionPage::Cards) OptionEdit_Card();
  ShowPage(page);
}

void OptionWindow::ShowPage(int page) {
  // Sets both pages on every call, so exactly one is shown and only its tab is gold, whichever was
  // open before.
  for (int p : {OptionPage::Settings, OptionPage::Cards}) {
    view_.pages[p]->SetActive(page == p);
    view_.tabs[p]->SetKind(page == p ? widgets::ButtonKind::Gold : widgets::ButtonKind::Violet);
  }
  view_.helpButton->SetActive(page == OptionPage::Cards);
}

void OptionWindow::Button_OptionChange(int which) {
  gm_.ButtonSE_Normal();
  if (which == OptionCheck::AutoCardChoice) gm_.op_autoCardChoice = !gm_.op_autoCardChoice;
  if (which == OptionCheck::AutoChoiceFast) gm_.op_autoChoiceFast = !gm_.op_autoChoiceFast;
  if (which == OptionCheck::BattleStartAuto) gm_.op_battleStartAuto = !gm_.op_battleStartAuto;
  OptionEdit();
}

void OptionWindow::Slider_OptionSound(int index, float value) {
  // Halves go to the even neighbour: 6.5 keeps 6 and 7.5 becomes 8.
  gm_.op_VolumeBOX[static_cast<std::size_t>(index)] = static_cast<int>(std::nearbyint(value));
  // Writes the rounded volume back to the slider: dragged to 0.73 it stores 7 and returns to 0.7.
  SoundEdit();
  if (SoundManager::ins != nullptr) SoundManager::ins->VolumeCheck();
}

void OptionWindow::SoundEdit() {
  for (int i = 0; i < 4; ++i) {
    int volume = gm_.op_VolumeBOX[static_cast<std::size_t>(i)];
    view_.sliders[i]->SetValue(static_cast<float>(volume) / 10.0f);
    view_.sliderNumbers[i]->SetText(std::to_string(volume));
  }
}

void OptionWindow::OptionEdit() {
  for (auto& [label, number] : view_.labels) {
    // A label whose number has no text in the list keeps what it shows.
    if (number >= 0 && number < static_cast<int>(labels_.size())) {
      label->SetText(gm_.ReturnText(labels_[static_cast<std::size_t>(number)]));
    }
  }
  if (OptionText::Title < static_cast<int>(labels_.size()))
    view_.SetTitle(gm_.ReturnText(labels_[OptionText::Title]));
  view_.checks[OptionCheck::AutoCardChoice]->SetChecked(gm_.op_autoCardChoice);
  view_.checks[OptionCheck::AutoChoiceFast]->SetChecked(gm_.op_autoChoiceFast);
  view_.checks[OptionCheck::BattleStartAuto]->SetChecked(gm_.op_battleStartAuto);
  SoundEdit();
}

void OptionWindow::OptionEdit_Card() {
  if (autoOptionOpen) autoOptionOpen(*view_.cardPage);
  // The offer stays on the card page until its unlock is recorded in the save.
  view_.monsterOffer->SetActive(!gm_.SD.onceItemBOX[OnceItem::CardPageUnlock]);
}

void OptionWindow::Button_OptionClose() {
  gm_.ButtonDownSE();
  // The checks and sliders above change only the values in memory; this call is what saves them.
  gm_.SaveOptionData();
  view_.Close();
}

}  // namespace cardfort
