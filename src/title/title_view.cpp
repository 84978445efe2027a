/*
 * Builds the title's node tree and offers the operations that change it afterwards. The
 * constructor creates the nodes, mostly hidden and without text, and files pointers to them in
 * lists that are read by index or walked to fill in texts. Taps go straight to TitleManager's
 * handlers; the view decides nothing about the start-up itself. ShowWindowLabels supplies the
 * wording of most buttons and window titles, SetMonster dresses a place of the parade, and
 * ShowWindow opens or hides a window. Layout fits the result to the canvas and to whether a window
 * is open.
 */
#include "title/title_view.h"

#include <algorithm>
#include <cmath>

#include "engine/assets.h"
#include "engine/shapes.h"
#include "engine/tween.h"
#include "title/title_manager.h"
#include "widgets/palette.h"

namespace cardfort {

using engine::Vec2;
using widgets::ButtonKind;
using widgets::GameButton;
using widgets::TextOf;
namespace palette = widgets::palette;

namespace {

// The pictures the title draws, the first one found of each row.
struct TitlePictures {
  const char* background[2] = {"bg/title", "story/bg-castle"};
};
constexpr TitlePictures kPictures;

// The monster places on the castle's lawn: three rows, the back row smaller, from the left.
struct Place {
  float x, y, scale;
};
// The index is the place number used by SetMonster: 0 to 6 are the back row, 7 to 13 the middle,
// 14 to 19 the front. If kTitleMonsterPlaces grows, add rows here too, since entries left out are
// zero and a scale of 0 draws nothing.
constexpr Place kPlaces[kTitleMonsterPlaces] = {
    {-210, 0, 0.72f}, {-140, 4, 0.72f}, {-70, 0, 0.72f},   {0, 4, 0.72f},     {70, 0, 0.72f},
    {140, 4, 0.72f},  {210, 0, 0.72f},  {-225, 62, 0.86f}, {-150, 66, 0.86f}, {-75, 62, 0.86f},
    {0, 66, 0.86f},   {75, 62, 0.86f},  {150, 66, 0.86f},  {225, 62, 0.86f},  {-200, 132, 1},
    {-120, 136, 1},   {-40, 132, 1},    {40, 136, 1},      {120, 132, 1},     {200, 136, 1}};
// Side of a figure's square before its place's scale. The shadow follows from it: about 64 wide,
// its centre about 39 below the figure's.
constexpr float kFigure = 92;

engine::TextStyle Plain(float size, engine::Align align = engine::Align::Centre) {
  engine::TextStyle style = TextOf(size, palette::kCream, align);
  return style;
}

// A text of a window's body, centred across it, its centre `y` below the body's top.
engine::Label* BodyText(engine::Node& body, const char* name, engine::TextStyle style, float y, Vec2 size) {
  // The label starts empty and belongs to the body; callers keep only the pointer, to set the text
  // later.
  auto& label = body.Add<engine::Label>("", style, name);
  label.anchor = {0.5f, 0};
  label.position = {0, y};
  label.size = size;
  return &label;
}

}  // namespace

// Creates everything but the error window, which ErrorWindow adds when first asked. The handlers
// hold a reference to `title`, so the manager must live as long as these nodes can be tapped.
TitleView::TitleView(engine::Engine& engine, engine::Node& root, TitleManager& title)
    : engine_(engine), root_(root), title_(title) {
  engine::Assets& assets = engine.GetAssets();
  background_ = nullptr;
  for (const char* picture : kPictures.background) {
    if (!assets.HasPicture(picture)) continue;
    auto& back = root.Add<engine::Image>(assets, picture, "Background");
    back.preserveAspect = false;
    background_ = &back;
    break;
  }
  // Layout uses background_ without a null check, so a plain fill takes its place when none of the
  // pictures is found.
  if (background_ == nullptr) background_ = &root.Add<engine::Fill>(palette::kNight, "Background");
  // Sized to the canvas by Layout: a see-through fill far past the screen costs the software renderer
  // a picture of its whole size each frame.
  shade_ = &root.Add<engine::Fill>(engine::Color::Hex(0x241a3a, 0.35f), "Shade");

  // The whole screen is the start button; the buttons drawn above it take their own taps.
  auto& tap = root.Add<engine::Button>("TapStartButton");
  tap.size = {4000, 4000};
  tap.sink = 0;
  tap.onClick = [&title] { title.TapStartButton(); };

  // Logos: one for a device in Japanese, one for any other language.
  const char* logoBig[2] = {"カードフォート", "Cardfort"};
  const char* logoSmall[2] = {"CARDFORT", "カードフォート"};
  // The order matters: titleLogoBOX[0] is the Japanese logo and [1] the other. Both start hidden,
  // so one has to be switched on afterwards.
  for (int d = 0; d < 2; ++d) {
    auto& logo = root.Add<engine::Node>(d == 0 ? "LogoJapanese" : "LogoEnglish");
    logo.anchor = {0.5f, 0.17f};
    logo.size = {520, 150};
    auto& big = logo.Add<engine::Label>(logoBig[d], TextOf(d == 0 ? 66 : 84, palette::kGold), "Name");
    big.EditStyle().outlineWidth = 6;
    big.size = {520, 100};
    auto& small = logo.Add<engine::Label>(logoSmall[d], TextOf(24, palette::kIce), "Reading");
    small.size = {520, 34};
    small.position = {0, 66};
    logo.SetActive(false);
    titleLogoBOX.push_back(&logo);
  }
  auto& mirel = root.Add<engine::Node>("mirelObj");
  mirel.anchor = {0.5f, 0.28f};
  mirel.size = {380, 50};
  auto ribbon = widgets::PanelPicture(engine.GetRenderer(), palette::kRed, 12, 4);
  ribbon_ = &mirel.Add<engine::Panel>(ribbon.texture, ribbon.insets, "Ribbon");
  ribbon_->size = mirel.size;
  auto& subtitle = ribbon_->Add<engine::Label>("", TextOf(24), "Subtitle");
  subtitle.size = {350, 40};
  subtitle.position = {0, -2};
  // Each entry of titleTextBOX pairs a label with the number of its line, so the texts can be
  // filled in, or replaced after a change of language, by walking the list.
  titleTextBOX.push_back({&subtitle, TitleLine::Subtitle});
  mirel.SetActive(false);
  mirelObj = &mirel;

  // The parade: each place a figure with a motion of its own, hidden until the animation shows it.
  auto& parade = root.Add<engine::Node>("Parade");
  parade.anchor = {0.5f, 0.6f};
  // The three lists filled here run in parallel: index i is the same place in titleMonObjBOX,
  // titleMonAnimatorBOX and titleMonImageBOX, and SetMonster relies on that.
  for (int i = 0; i < kTitleMonsterPlaces; ++i) {
    auto& place = parade.Add<engine::Node>("titleMonObj:" + std::to_string(i));
    place.position = {kPlaces[i].x, kPlaces[i].y};
    place.scale = {kPlaces[i].scale, kPlaces[i].scale};
    // The table runs from the back row to the front, so its index serves as drawing order and
    // nearer monsters overlap those behind them.
    place.order = i;
    auto& shadow =
        place.Add<engine::Image>(engine::MakeDisc(engine.GetRenderer(), engine::Color::Hex(0x000000, 0.28f),
                                                  engine::Color::Hex(0, 0), 20, 0),
                                 "Shadow");
    shadow.size = {kFigure * 0.7f, 16};
    shadow.position = {0, kFigure * 0.42f};
    // The shadow hangs on the place and the figure on the animator. The idle motion moves only the
    // figure, so the shadow stays on the ground while the monster hops.
    auto& animator = place.Add<engine::Animator>();
    auto& figure = animator.Add<engine::Image>();
    figure.size = {kFigure, kFigure};
    figure.preserveAspect = true;
    place.SetActive(false);
    titleMonObjBOX.push_back(&place);
    titleMonAnimatorBOX.push_back(&animator);
    titleMonImageBOX.push_back(&figure);
  }

  auto& start = root.Add<engine::Label>("", TextOf(30), "startTextObj");
  start.anchor = {0.5f, 0.82f};
  start.size = {480, 50};
  titleTextBOX.push_back({&start, TitleLine::TapToStart});
  startTextObj = &start;

  waitText = &root.Add<engine::Label>("", TextOf(22, palette::kIce), "waitText");
  waitText->anchor = {0.5f, 0.87f};
  waitText->size = {500, 40};

  auto& top = root.Add<engine::Node>("TopBar");
  top.anchor = {0.5f, 0};
  top.pivot = {0.5f, 0};
  top.size = {540, 60};
  playerIdText = &top.Add<engine::Label>("", Plain(16, engine::Align::Start), "playerIdText");
  // With markup off, the ID is shown character by character as it is, even if part of it looks
  // like a tag.
  playerIdText->EditStyle().markup = false;
  playerIdText->anchor = {0, 0.5f};
  playerIdText->pivot = {0, 0.5f};
  playerIdText->position = {14, 0};
  playerIdText->size = {190, 28};
  auto& copy = MakeButton(top, "Button_IdCopy", ButtonKind::Grey, {118, 44}, 16);
  copy.anchor = {0, 0.5f};
  copy.pivot = {0, 0.5f};
  copy.position = {206, 0};
  copy.onClick = [&title] { title.Button_IdCopy(); };
  titleTextBOX.push_back({&copy.TextLabel(), TitleLine::CopyId});
  versionText = &top.Add<engine::Label>("", Plain(16, engine::Align::End), "versionText");
  versionText->anchor = {1, 0.5f};
  versionText->pivot = {1, 0.5f};
  versionText->position = {-14, 0};
  versionText->size = {180, 28};

  // The title's buttons, shown once the animation has ended.
  auto& buttons = root.Add<engine::Node>("buttonWindow");
  buttons.anchor = {0.5f, 1};
  buttons.pivot = {0.5f, 1};
  buttons.size = {540, 80};
  struct Link {
    const char* name;
    int line;
    ButtonKind kind;
    void (TitleManager::*handler)();
  };
  const Link links[] = {
      {"Button_CS", TitleLine::CloudSave, ButtonKind::Violet, &TitleManager::Button_CS},
      {"Button_URL_Inquiry", TitleLine::Inquiry, ButtonKind::Blue, &TitleManager::Button_URL_Inquiry},
      {"Button_URL_X", TitleLine::Social, ButtonKind::Blue, &TitleManager::Button_URL_X},
      {"Button_URL_Discord", TitleLine::Community, ButtonKind::Blue, &TitleManager::Button_URL_Discord}};
  // The centres come out at -192, -64, 64 and 192. Buttons 122 wide at steps of 128 leave gaps of
  // 6, and the row ends at ±253, inside the bar's half width of 270. A fifth button would need new
  // sizes.
  float x = -192;
  for (const auto& link : links) {
    auto& button = MakeButton(buttons, link.name, link.kind, {122, 50}, 17);
    button.position = {x, -10};
    x += 128;
    // Copied out so that the lambda owns the member pointer. `links` is local to the constructor,
    // and a reference into it would dangle by the time of a tap.
    auto handler = link.handler;
    button.onClick = [&title, handler] { (title.*handler)(); };
    titleTextBOX.push_back({&button.TextLabel(), link.line});
  }
  buttons.SetActive(false);
  buttonWindow = &buttons;

  auto& block = root.Add<engine::Blocker>(engine::Color::Hex(0, 0), "back_ButtonBlock");
  block.size = {4000, 4000};
  // ReturnBackButton has order 120 and so stays above this blocker, within reach while the blocker
  // is active.
  block.order = 50;
  block.SetActive(false);
  back_ButtonBlock = &block;

  // First-run windows.
  firstTextBOX.assign(FirstTextCount, nullptr);
  firstTmpBOX.assign(FirstTmpCount, nullptr);
  firstWindowBOX.assign(WindowCount, nullptr);
  {
    auto& w = root.Add<widgets::Window>(engine, "LanguageWindow", "", Vec2{470, 560}, false);
    // This title is set through firstTextBOX, as is the terms window's. Windows whose title is a
    // fixed line go into windowTitles_ instead.
    firstTextBOX[LanguageTitleText] = w.Frame().FindAs<engine::Label>("Title");
    auto& body = w.Body();
    firstTextBOX[LanguageExplanationText] = BodyText(body, "Explanation", Plain(18), 40, {410, 76});
    struct Choice {
      const char* name;
      int line;
      float y;
      float x;
    };
    // The rows must keep the order of JapaneseChoice, EnglishChoice, VoiceOnChoice and
    // VoiceOffChoice: the buttons are appended in this order and then looked up by those names to
    // get their handlers. A row out of place would give a button the wrong action.
    const Choice choices[4] = {{"SelectLangButton:0", TitleLine::Japanese, 200, -100},
                               {"SelectLangButton:1", TitleLine::English, 200, 100},
                               {"SelectVoiceButton:true", TitleLine::VoiceOn, 330, -100},
                               {"SelectVoiceButton:false", TitleLine::VoiceOff, 330, 100}};
    firstTmpBOX[LanguageHeadingText] =
        BodyText(body, "LanguageHeading", TextOf(22, palette::kGold), 134, {400, 32});
    firstTmpBOX[VoiceHeadingText] =
        BodyText(body, "VoiceHeading", TextOf(22, palette::kGold), 264, {400, 32});
    for (const auto& choice : choices) {
      auto& button = MakeButton(body, choice.name, ButtonKind::Blue, {180, 60}, 22);
      button.anchor = {0.5f, 0};
      button.position = {choice.x, choice.y};
      labelledButtons_.push_back({&button, choice.line});
      firstButtonBOX.push_back(&button);
      auto& mark = button.Add<engine::Image>(
          engine::MakeDisc(engine.GetRenderer(), palette::kGreen, palette::kInk, 16, 2.5f), "Mark");
      mark.size = {32, 32};
      mark.anchor = {1, 0};
      mark.position = {-6, 6};
      auto& tick = mark.Add<engine::Label>("\u2713", TextOf(20), "Tick");
      tick.size = {32, 32};
      // Appended in step with firstButtonBOX, so mark i belongs to button i.
      firstObjBOX.push_back(&mark);
    }
    firstButtonBOX[JapaneseChoice]->onClick = [&title] { title.SelectLangButton(0); };
    firstButtonBOX[EnglishChoice]->onClick = [&title] { title.SelectLangButton(1); };
    firstButtonBOX[VoiceOnChoice]->onClick = [&title] { title.SelectVoiceButton(true); };
    firstButtonBOX[VoiceOffChoice]->onClick = [&title] { title.SelectVoiceButton(false); };
    auto& ok = MakeButton(body, "LanguageWindowOK", ButtonKind::Gold, {220, 64}, 26);
    ok.anchor = {0.5f, 1};
    ok.position = {0, -30};
    ok.onClick = [&title] { title.LanguageWindowOK(); };
    labelledButtons_.push_back({&ok, TitleLine::Ok});
    firstWindowBOX[LanguageWindow] = &w;
  }
  {
    auto& w = root.Add<widgets::Window>(engine, "TermsWindow", "", Vec2{470, 540}, false);
    firstTextBOX[TermsTitleText] = w.Frame().FindAs<engine::Label>("Title");
    auto& body = w.Body();
    firstTextBOX[TermsExplanationText] = BodyText(body, "Explanation", Plain(18), 48, {410, 96});
    const std::pair<const char*, int> pages[2] = {{"CheckButton_Privacy", TitleLine::Privacy},
                                                  {"CheckButton_Term", TitleLine::Terms}};
    for (int p = 0; p < 2; ++p) {
      auto& button = MakeButton(body, pages[p].first, ButtonKind::Blue, {320, 56}, 20);
      button.anchor = {0.5f, 0};
      button.position = {0, 136.0f + 70.0f * p};
      labelledButtons_.push_back({&button, pages[p].second});
      if (p == 0)
        button.onClick = [&title] { title.CheckButton_Privacy(); };
      else
        button.onClick = [&title] { title.CheckButton_Term(); };
    }
    firstTextBOX[TermsNoteText] = BodyText(body, "Note", Plain(16), 290, {410, 52});
    auto& ok = MakeButton(body, "TermWindowOK", ButtonKind::Gold, {240, 64}, 26);
    ok.anchor = {0.5f, 1};
    ok.position = {0, -30};
    ok.onClick = [&title] { title.TermWindowOK(); };
    // Kept here and not in labelledButtons_, so ShowWindowLabels leaves this button's text alone.
    firstTmpBOX[TermsAgreeText] = &ok.TextLabel();
    firstWindowBOX[TermsWindow] = &w;
  }
  {
    auto& w = root.Add<widgets::Window>(engine, "NameWindow", "", Vec2{470, 460}, false);
    windowTitles_.push_back({&w, TitleLine::NameTitle});
    auto& body = w.Body();
    firstTextBOX[NamePromptText] = BodyText(body, "Prompt", Plain(20), 36, {410, 60});
    auto plate = widgets::PanelPicture(engine.GetRenderer(), palette::kInk, 14);
    auto& namePlate = body.Add<engine::Panel>(plate.texture, plate.insets, "NamePlate");
    namePlate.anchor = {0.5f, 0};
    namePlate.position = {0, 110};
    namePlate.size = {380, 52};
    firstTextBOX[NameText] = &namePlate.Add<engine::Label>("", TextOf(26, palette::kGold), "Name");
    // The name is free text from the player, so it is drawn literally here and in the input field
    // below.
    firstTextBOX[NameText]->EditStyle().markup = false;
    firstTextBOX[NameText]->size = {360, 44};
    auto field = widgets::PanelPicture(engine.GetRenderer(), palette::kCream, 12);
    auto& fieldBack = body.Add<engine::Panel>(field.texture, field.insets, "FieldBack");
    fieldBack.anchor = {0.5f, 0};
    fieldBack.position = {0, 200};
    fieldBack.size = {380, 60};
    engine::TextStyle typed = widgets::InkTextOf(24, engine::Align::Start);
    typed.markup = false;
    firstInputField = &fieldBack.Add<engine::InputField>("firstInputField", typed);
    firstInputField->size = {350, 52};
    firstInputField->maxUnits = 16;
    // The new text is not passed on. InputName takes no argument, so it has to get the text from
    // the field itself.
    firstInputField->onChange = [&title](const std::string&) { title.InputName(); };
    auto& ok = MakeButton(body, "NameOK", ButtonKind::Gold, {240, 64}, 26);
    ok.anchor = {0.5f, 1};
    ok.position = {0, -30};
    ok.onClick = [&title] { title.NameOK(); };
    labelledButtons_.push_back({&ok, TitleLine::NameConfirm});
    firstWindowBOX[NameWindow] = &w;
  }
  {
    auto& w = root.Add<widgets::Window>(engine, "UpdateWindow", "", Vec2{470, 400}, false);
    windowTitles_.push_back({&w, TitleLine::UpdateTitle});
    auto& body = w.Body();
    firstTextBOX[UpdateText] = BodyText(body, "Text", Plain(20), 44, {410, 80});
    firstTmpBOX[UpdateDetailText] = BodyText(body, "Detail", TextOf(18, palette::kIce), 124, {410, 60});
    auto& store = MakeButton(body, "Button_VersionCheckToStore", ButtonKind::Gold, {280, 64}, 24);
    store.anchor = {0.5f, 1};
    store.position = {0, -30};
    store.onClick = [&title] { title.Button_VersionCheckToStore(); };
    labelledButtons_.push_back({&store, TitleLine::OpenStore});
    firstWindowBOX[UpdateWindow] = &w;
  }
  {
    auto& w = root.Add<widgets::Window>(engine, "BanWindow", "", Vec2{470, 320}, false);
    windowTitles_.push_back({&w, TitleLine::BanTitle});
    auto& body = w.Body();
    firstTextBOX[BanText] = BodyText(body, "Text", Plain(20), 60, {410, 110});
    firstTextBOX[BanIdText] = BodyText(body, "Id", TextOf(18, palette::kIce), 190, {410, 36});
    firstTextBOX[BanIdText]->EditStyle().markup = false;
    firstWindowBOX[BanWindow] = &w;
  }
  // MakeNotice sets this pointer through its reference parameter, so the handler can be attached
  // only after that call.
  widgets::GameButton* rollbackButton = nullptr;
  rollbackWindow = &MakeNotice("rollbackWindow", rollbackText, rollbackButton, "RollbackOKButton");
  windowTitles_.push_back({rollbackWindow, TitleLine::RollbackTitle});
  rollbackButton->onClick = [&title] { title.RollbackOKButton(); };

  auto& back = MakeButton(root, "ReturnBackButton", ButtonKind::Grey, {120, 52}, 20);
  back.anchor = {0, 0};
  back.pivot = {0, 0};
  back.position = {16, 70};
  back.order = 120;
  back.onClick = [&title] { title.ReturnBackButton(); };
  labelledButtons_.push_back({&back, TitleLine::Back});
  back.SetActive(false);
  back_Return = &back;
  // Must come last, because Layout uses background_, shade_ and ribbon_ and looks through the
  // windows.
  Layout();
}

widgets::GameButton& TitleView::MakeButton(engine::Node& parent, const std::string& name, ButtonKind kind,
                                           Vec2 size, float textSize) {
  return parent.Add<GameButton>(engine_, name, "", kind, size, textSize);
}

// Builds a window with one text and one OK button. The window is returned, while the label and the
// button come back through the reference parameters. The button is appended as the last entry of
// labelledButtons_, which ErrorWindow counts on.
widgets::Window& TitleView::MakeNotice(const std::string& name, engine::Label*& text,
                                       widgets::GameButton*& button, const std::string& buttonName) {
  auto& w = root_.Add<widgets::Window>(engine_, name, "", Vec2{470, 420}, false);
  auto& body = w.Body();
  text = BodyText(body, "Text", Plain(18), 100, {440, 180});
  button = &MakeButton(body, buttonName, ButtonKind::Gold, {240, 64}, 26);
  button->anchor = {0.5f, 1};
  button->position = {0, -30};
  labelledButtons_.push_back({button, TitleLine::Ok});
  return w;
}

// Builds the window on the first call and returns the same one afterwards, with the pointer itself
// telling whether it exists. Its title joins windowTitles_ only at that moment, so a
// ShowWindowLabels run before then has not reached it.
widgets::Window& TitleView::ErrorWindow() {
  if (initializationErrorWindow == nullptr) {
    initializationErrorWindow = &MakeNotice("InitializationErrorWindow", initializationErrorText,
                                            initializationRetryButton, "RetryInitialization");
    // Removes exactly the entry MakeNotice has just appended, so nothing may be added in between.
    // If it stayed, ShowWindowLabels would overwrite the retry button's text with the OK line.
    labelledButtons_.pop_back();  // its label is set with its text
    windowTitles_.push_back({initializationErrorWindow, TitleLine::ErrorTitle});
    TitleManager* title = &title_;
    initializationRetryButton->onClick = [title] { title->RetryInitialization(); };
  }
  return *initializationErrorWindow;
}

// `line` turns a line number into text, so calling this again with another language relabels
// everything listed. Labels in firstTextBOX, firstTmpBOX and titleTextBOX are not touched here.
void TitleView::ShowWindowLabels(const std::function<std::string(int)>& line) {
  for (auto& [button, n] : labelledButtons_) button->SetText(line(n));
  for (auto& [window, n] : windowTitles_) window->SetTitle(line(n));
  if (firstInputField != nullptr) firstInputField->placeholder = line(TitleLine::NamePlaceholder);
}

// `place` indexes the parade lists without a check and must lie between 0 and kTitleMonsterPlaces
// - 1. The place is not made visible here.
void TitleView::SetMonster(int place, const std::string& picture) {
  engine::Assets& assets = engine_.GetAssets();
  // An unknown picture leaves the image as it was, and the motion is still set up.
  if (assets.HasPicture(picture)) titleMonImageBOX[place]->SetPicture(assets, picture);
  // An idle motion of its own, so that the parade never stands frozen in step.
  engine::Animator& animator = *titleMonAnimatorBOX[place];
  engine::Node* figure = titleMonImageBOX[place];
  // Five periods from 1.20 to 1.48 seconds, repeating every five places, so neighbours in a row
  // drift apart.
  const float period = 1.2f + 0.07f * static_cast<float>(place % 5);
  engine::Clip idle;
  idle.duration = period;
  idle.loop = true;
  // The phase makes one full turn per loop, and the absolute sine turns it into two hops of 5
  // units. On the ground the figure is 1.04 wide and 0.96 high; at the top these swap, which reads
  // as squash and stretch. The pose is the same at both ends, so the loop closes without a jump.
  idle.pose = [figure, period](float t) {
    const float phase = 2 * 3.14159265f * t / period;
    figure->position = {0, -5 * std::abs(std::sin(phase))};
    figure->scale = {1 + 0.04f * std::cos(2 * phase), 1 - 0.04f * std::cos(2 * phase)};
  };
  animator.AddState("Idle", idle);
  animator.SetDefault("Idle");
  animator.realTime = true;
  animator.Play("Idle");
  // Place 5 has a period of 1.2 and starts 0.3 seconds in, at the top of its first hop; place 0
  // starts on the ground.
  animator.Update(period * static_cast<float>(place) /
                  kTitleMonsterPlaces);  // each starts elsewhere in its bob
}

// Null is ignored, so a window not built yet can be passed. A Window is opened only when closed,
// so asking twice does not open it again; any other node is just switched on or off.
void TitleView::ShowWindow(engine::Node* window, bool show) {
  if (window == nullptr) return;
  auto* w = dynamic_cast<widgets::Window*>(window);
  if (w != nullptr) {
    if (show && !w->IsOpen()) w->Open();
    if (!show) w->SetActive(false);
    return;
  }
  window->SetActive(show);
}

// Works from the present canvas and windows, so a resize, or a window opening or closing, shows
// its effect only at the next call.
void TitleView::Layout() {
  // The background covers the canvas whatever its shape, keeping its proportions.
  const Vec2 canvas = engine_.CanvasSize();
  // The larger ratio wins, so no edge stays bare. A canvas of 540 × 1200 gives 1.25 and a
  // background of 675 × 1200, with 67.5 cut off on either side.
  const float cover = std::max(canvas.x / 540.0f, canvas.y / 960.0f);
  background_->size = {540 * cover, 960 * cover};
  shade_->size = canvas;
  // The subtitle's ribbon stands just where the shorter windows have their top edge: a strip of it
  // would show above their header, so it steps aside while a window is open.
  ribbon_->SetActive(!WindowOpen());
}

// Null counts as closed, which covers the error window before its first use. A new window kept
// outside firstWindowBOX needs its own term here, or the ribbon will not step aside for it.
bool TitleView::WindowOpen() const {
  const auto open = [](const widgets::Window* w) { return w != nullptr && w->IsOpen(); };
  return open(rollbackWindow) || open(initializationErrorWindow) ||
         std::any_of(firstWindowBOX.begin(), firstWindowBOX.end(), open);
}

}  // namespace cardfort
