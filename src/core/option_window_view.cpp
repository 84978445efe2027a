/*
 * Builds the widget tree of the option window once, in the view's constructor: two tabs with a
 * page each, check boxes and volume sliders on the first page, the card view and the unlock offer
 * on the second, and a close and a help button on the frame. Each widget that belongs to a
 * numbered choice is stored under that number, and the same number follows the colon in its name.
 * Captions start empty and are collected in labels with their text numbers, so the words can be
 * set from that list.
 */
#include "core/option_window.h"

#include "engine/assets.h"
#include "widgets/palette.h"

namespace cardfort {

using engine::Vec2;
using widgets::TextOf;

namespace {

constexpr Vec2 kWindow{500, 700};
constexpr float kRow = 62;

// Creates an empty caption and enters it in view.labels. Anchor and pivot are both the top centre,
// so at.x is an offset from the parent's middle line and at.y the distance of the label's top from
// the parent's top.
engine::Label& AddLabel(OptionWindowView& view, engine::Node& parent, int text, Vec2 at, Vec2 size,
                        engine::Align align = engine::Align::Start) {
  auto& label = parent.Add<engine::Label>("", TextOf(20, widgets::palette::kCream, align));
  label.anchor = {0.5f, 0};
  label.pivot = {0.5f, 0};
  label.position = at;
  label.size = size;
  view.labels.emplace_back(&label, text);
  return label;
}

}  // namespace

// The built-in close control is turned off because the window brings its own button,
// Button_OptionClose.
OptionWindowView::OptionWindowView(engine::Engine& engine, const std::vector<LanguageText>&)
    : Window(engine, "optionWindow", "", kWindow, /*closable=*/false) {
  order = 900;
  engine::Node& body = Body();
  for (int page : {OptionPage::Settings, OptionPage::Cards}) {
    auto& tab = body.Add<widgets::GameButton>(engine, "Button_OptionTab:" + std::to_string(page), "",
                                              widgets::ButtonKind::Violet, Vec2{200, 52});
    tab.anchor = {0.5f, 0};
    const bool first = page == OptionPage::Settings;
    // The centres lie 212 apart and the tabs are 200 wide, which leaves a gap of 12 between them.
    tab.position = {first ? -106.0f : 106.0f, 26};
    tabs[page] = &tab;
    labels.emplace_back(&tab.TextLabel(), first ? OptionText::TabSettings : OptionText::TabCards);
    auto& content = body.Add<engine::Node>(first ? "OptionPage1" : "OptionPage2");
    content.anchor = {0.5f, 0};
    content.pivot = {0.5f, 0};
    content.position = {0, 68};
    // With the 500 by 700 window this gives pages of 460 by 460.
    content.size = {kWindow.x - 40, kWindow.y - 240};
    pages[page] = &content;
  }

  engine::Node& settings = *pages[OptionPage::Settings];
  // Listed in the order of OptionCheck, since the loop uses one index for the text, the handler
  // argument and the slot in checks.
  const int checkTexts[OptionCheck::Count] = {OptionText::AutoCardChoice, OptionText::AutoChoiceFast,
                                              OptionText::BattleStartAuto};
  for (int i = 0; i < OptionCheck::Count; ++i) {
    // The rows start at 12, 74 and 136. The check box is placed at y + 24, the middle of the 48
    // high label.
    float y = 12 + kRow * static_cast<float>(i);
    AddLabel(*this, settings, checkTexts[i], {-40, y}, {360, 48});
    auto& check = settings.Add<widgets::CheckBox>(engine, "Button_OptionChange:" + std::to_string(i));
    check.anchor = {0.5f, 0};
    check.position = {190, y + 24};
    checks[i] = &check;
  }
  const int volumeTexts[] = {OptionText::Music, OptionText::Effects, OptionText::Interface,
                             OptionText::Voices};
  for (int i = 0; i < 4; ++i) {
    // The volume rows follow the three check rows after a gap of 16, so they start at 214, 276,
    // 338 and 400. The last label ends at 448, inside the 460 high page; one more check box would
    // need the 3 changed and more height.
    float y = 12 + kRow * 3 + 16 + kRow * static_cast<float>(i);
    AddLabel(*this, settings, volumeTexts[i], {-140, y}, {160, 48});
    auto& slider =
        settings.Add<widgets::TrackSlider>(engine, "Slider_OptionSound:" + std::to_string(i), Vec2{190, 34});
    slider.anchor = {0.5f, 0};
    slider.position = {60, y + 24};
    sliders[i] = &slider;
    // Not entered in labels, because it shows a value and has no text number.
    auto& number = settings.Add<engine::Label>("", TextOf(20, widgets::palette::kGold, engine::Align::End));
    number.anchor = {0.5f, 0};
    number.position = {195, y + 24};
    number.size = {50, 40};
    sliderNumbers[i] = &number;
  }

  engine::Node& cards = *pages[OptionPage::Cards];
  cardPage = &cards.Add<engine::Node>("autoOptionPage");
  cardPage->size = cards.size;
  auto& offer = cards.Add<engine::Node>("monsterOffer");
  offer.anchor = {0.5f, 1};
  offer.position = {0, -70};
  offer.size = {kWindow.x - 60, 120};
  AddLabel(*this, offer, OptionText::MonsterOffer, {0, 0}, {kWindow.x - 60, 56}, engine::Align::Centre);
  auto& buy = offer.Add<widgets::GameButton>(engine, "Button_OptionMonBuy", "", widgets::ButtonKind::Gold,
                                             Vec2{260, 56});
  buy.anchor = {0.5f, 0};
  buy.position = {0, 90};
  // The icon is optional: without the picture the button keeps its caption alone.
  if (engine.GetAssets().HasPicture("icon/gem")) buy.SetIcon("icon/gem", 26);
  labels.emplace_back(&buy.TextLabel(), OptionText::MonsterOfferButton);
  monsterOffer = &offer;

  auto& close = Frame().Add<widgets::GameButton>(engine, "Button_OptionClose", "OK",
                                                 widgets::ButtonKind::Gold, Vec2{220, 60}, 24);
  close.anchor = {0.5f, 1};
  close.position = {0, -50};
  closeButton = &close;

  help = &Add<HelpManager>(engine);
  // The button takes the help manager by reference, so the manager has to be created first.
  helpButton = &Frame().Add<HelpButtonObj>(engine, *help, HelpManager::Medium, LanguageTextArea{});
  helpButton->SetName("HelpButton:" + std::to_string(HelpTopic::AutoCards));
  helpButton->anchor = {1, 0};
  helpButton->position = {-54, 52};
  helpButton->SetActive(false);
}

}  // namespace cardfort
