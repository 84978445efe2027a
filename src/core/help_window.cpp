/*
 * Builds a scene's three help windows and the "?" buttons that open them. A button holds its text
 * in both languages and passes the current one to HelpManager, which fills the window of the asked
 * size and shows it over the dimmed back. Tapping the back or pressing OK leads to Hide.
 */
#include "core/help_window.h"

#include <algorithm>

#include "core/gm.h"
#include "engine/tween.h"
#include "engine/ui/image.h"
#include "widgets/game_button.h"
#include "widgets/palette.h"
#include "widgets/screen_dim.h"

namespace cardfort {

using engine::Vec2;

namespace {
// Indexed by HelpManager::Size, so the order must match Small, Medium, Large.
constexpr Vec2 kSizes[] = {{440, 300}, {460, 480}, {480, 720}};
}  // namespace

LanguageTextArea HelpTextOf(const GM& gm, int topic) {
  auto found = gm.texts.find("common");
  if (found == gm.texts.end() || topic < 0 || topic >= static_cast<int>(found->second.areas.size()))
    return {};
  return found->second.areas[topic];
}

HelpManager::HelpManager(engine::Engine& engine) : Node("HelpManager") {
  order = 950;
  auto& back = Add<widgets::ScreenDim>(engine::Color::Hex(0x000000, 0.55f), "backReturnObj");
  back.onTap = [this] { Hide(); };
  backReturnObj = &back;
  auto panel = widgets::PanelPicture(engine.GetRenderer(), widgets::palette::kCream, 20, 6);
  for (int i = 0; i < 3; ++i) {
    auto& window = back.Add<engine::Node>("helpWindow" + std::to_string(i));
    window.size = kSizes[i];
    auto& frame = window.Add<engine::Panel>(panel.texture, panel.insets, "Back");
    frame.size = kSizes[i];
    // A transparent layer over the frame keeps taps inside the window from reaching the back,
    // whose onTap hides everything. The text and the OK button are added later, so they lie above
    // it.
    auto& inside = window.Add<engine::Blocker>(engine::Color::Hex(0, 0));
    inside.size = kSizes[i];
    engine::Node* textParent = &window;
    if (i == Large) {
      scroll_ = &window.Add<engine::ScrollView>("helpScroll");
      scroll_->size = kSizes[i] - Vec2{40, 110};
      scroll_->position = {0, -20};
      textParent = &scroll_->Content();
    }
    engine::TextStyle style = widgets::InkTextOf(20, engine::Align::Start);
    style.vertical = engine::Align::Start;
    // Small and Medium have a fixed text box, so long text shrinks; Large keeps its font size and
    // scrolls.
    style.shrinkToFit = i != Large;
    auto& text = textParent->Add<engine::Label>("", style, "helpText");
    text.size = kSizes[i] - Vec2{48, 110};
    if (i == Large) {
      // Pinned at the top, so the label grows downwards when HelpWindowOn changes its height.
      text.anchor = {0.5f, 0};
      text.pivot = {0.5f, 0};
    } else {
      text.position = {0, -20};
    }
    helpTextBOX[i] = &text;
    auto& close =
        window.Add<widgets::GameButton>(engine, "Close", "OK", widgets::ButtonKind::Violet, Vec2{180, 54});
    close.anchor = {0.5f, 1};
    close.position = {0, -44};
    close.onClick = [this] { Hide(); };
    helpWindowBOX[i] = &window;
    window.SetActive(false);
  }
  back.SetActive(false);
}

void HelpManager::HelpWindowOn(int size, const std::string& str) {
  // Sizes outside the range take the nearest window: 7 opens Large.
  size = std::clamp(size, 0, 2);
  helpTextBOX[size]->SetText(str);
  if (size == Large) {
    // The label is made very tall before measuring, so the height left by the previous text does
    // not limit the result. A text measuring 900 then gives a label and scroll content of 908.
    helpTextBOX[size]->size.y = 4000;
    float height = helpTextBOX[size]->TextSize().y + 8;
    helpTextBOX[size]->size.y = height;
    scroll_->SetContentHeight(height);
    scroll_->SetOffset(0);
  }
  for (int i = 0; i < 3; ++i) helpWindowBOX[i]->SetActive(i == size);
  backReturnObj->SetActive(true);
  Run(engine::PopIn(helpWindowBOX[size]));
}

void HelpManager::Hide() {
  // Must be read before the back is switched off, so that hiding an already hidden window makes no
  // sound.
  if (GM::ins != nullptr && backReturnObj->ActiveSelf()) GM::ins->ButtonDownSE();
  backReturnObj->SetActive(false);
}

HelpButtonObj::HelpButtonObj(engine::Engine& engine, HelpManager& helpManager, int size,
                             LanguageTextArea helpText)
    : Button("HelpButton"), helpManager(helpManager), size(size), helpText(std::move(helpText)) {
  // Node::size is the control's extent on screen; the plain size here is the number of the help
  // window.
  Node::size = {44, 44};
  auto& face = Add<widgets::GameButton>(engine, "Face", "?", widgets::ButtonKind::Blue, Vec2{44, 44}, 24);
  // The face is only a picture; the press belongs to this outer button, which has the onClick.
  face.interactable = false;
  onClick = [this] { HelpButton(); };
}

HelpButtonObj::HelpButtonObj(engine::Engine& engine, HelpManager& helpManager, int size, const GM& gm,
                             int topic)
    : HelpButtonObj(engine, helpManager, size, HelpTextOf(gm, topic)) {
  SetName("HelpButton:" + std::to_string(topic));
}

// The language is picked at each press, so a change of language shows the next time the help is
// opened.
void HelpButtonObj::HelpButton() {
  if (GM::ins == nullptr) return;
  GM::ins->ButtonUpSE();
  helpManager.HelpWindowOn(size, GM::ins->ReturnTextArea(helpText));
}

}  // namespace cardfort
