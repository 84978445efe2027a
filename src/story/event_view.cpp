/*
 * Builds the cutscene screen once as a tree of layered nodes, then each frame advances its fades
 * and lays it out anew for the current canvas. Calls from the controller switch pieces on or off
 * and set goals, such as the black cover's target; Update moves the drawn values toward them and
 * ends with Layout. Layout derives sizes and places from the canvas and the current texts instead
 * of changing the last ones, so a resized canvas or a new speaker name needs no call of its own.
 */
#include "story/event_view.h"

#include <algorithm>
#include <cmath>

#include "engine/assets.h"
#include "engine/log.h"
#include "engine/text.h"
#include "widgets/palette.h"
#include "widgets/screen_fit.h"

namespace cardfort {
namespace {

using engine::Align;
using engine::Vec2;
using widgets::TextOf;
namespace palette = widgets::palette;

// The backgrounds are drawn for a 540 x 960 screen and cover any other by growing.
constexpr Vec2 kBackgroundSize = {540, 960};
constexpr float kWideCover = 4000;  // a box that covers any canvas
constexpr float kWindowMaxWidth = 520;
constexpr float kWindowHeight = 210;
constexpr float kWindowMargin = 14;
constexpr float kTextInset = 24;
constexpr float kTextTop = 36;
constexpr float kPlateHeight = 44;
constexpr float kPlateMinWidth = 132;
constexpr float kSpeechSize = 22;
constexpr float kNarrationSize = 24;
constexpr float kBackgroundFadeSeconds = 0.35f;
constexpr float kBlackFadeSeconds = 0.25f;
constexpr int kMarksInFront = 100000;
// The stage's middle sits below the screen's, so that busts standing side by side at the stage's
// middle rest on the speech window.
constexpr Vec2 kStageOrigin = {0, 100};

// Drawing order of the screen's layers.
struct Layer {
  // Tap lies above Speech and Black, so a tap on the speech window or on the black cover still
  // reaches it. Skip must stay above Tap, or the screen-wide control would take the skip button's
  // taps, and Leave closes over them all.
  enum : int {
    Backdrop = -100,
    Backgrounds = 0,
    Stage = 10,
    Narration = 20,
    Speech = 30,
    Black = 40,
    Tap = 50,
    Skip = 60,
    Leave = 300
  };
};

// A screen-wide control that takes taps anywhere and has no face to sink.
class ScreenTap : public engine::Button {
 public:
  using Button::Button;

 protected:
  void PressChanged(bool) override {}
};

}  // namespace

EventView::EventView(engine::Engine& engine, const EventSceneData& data, const LanguageManager& texts)
    : Node("EventView"), engine_(engine) {
  engine::Assets& assets = engine.GetAssets();
  // Night, not black: a scene whose background is taken away still stands in the game's own dusk.
  backdrop_ = &Add<engine::Fill>(engine::Color::Hex(0x241a3a), "Backdrop");
  backdrop_->order = Layer::Backdrop;

  auto& backgrounds = Add<engine::Node>("Backgrounds");
  backgrounds.order = Layer::Backgrounds;
  for (std::size_t i = 0; i < data.backGroundBOX.size(); ++i) {
    const std::string& picture = data.backGroundBOX[i].name;
    // A missing picture still gets an empty image, so the numbers the scripts use stay right: with
    // picture 1 missing, background 2 is still at index 2.
    auto& image = assets.HasPicture(picture)
                      ? backgrounds.Add<engine::Image>(assets, picture, "backGround " + std::to_string(i))
                      : backgrounds.Add<engine::Image>();
    if (!assets.HasPicture(picture)) engine::LogError("[Event] No background picture {}", picture);
    image.SetActive(false);
    backGroundBOX.push_back(&image);
    // Runs parallel to backGroundBOX, one value for each image under the same index, and starts
    // fully shown.
    backgroundFade_.push_back(1);
  }
  // The bystanders stand in their room's picture, so that they come, go, fade and grow with it.
  for (std::size_t i = 0; i < data.bystanderBOX.size(); ++i) {
    const BystanderData& b = data.bystanderBOX[i];
    // A bystander whose room does not exist is left out, since the number is used as an index just
    // below.
    if (b.backGround < 0 || b.backGround >= static_cast<int>(backGroundBOX.size())) continue;
    auto& figure = backGroundBOX[static_cast<std::size_t>(b.backGround)]->Add<StoryFigure>(
        engine, "bystander " + std::to_string(i), CharacterData{b.sprite});
    // Each breathes at a pace of its own, so that a room of them never bobs in step.
    figure.Anim().speed = 0.8f + 0.17f * static_cast<float>(i % 3);
    figure.SetActive(true);
    // Coordinates absent from the data count as 0.
    engine::Vec2 place{b.position.empty() ? 0 : b.position[0], b.position.size() > 1 ? b.position[1] : 0};
    bystanders.push_back({&figure, place, b.scale});
  }

  stage_ = &Add<engine::Node>("Stage");
  stage_->order = Layer::Stage;
  stage_->position = kStageOrigin;
  for (std::size_t i = 0; i < data.characterBOX.size(); ++i) {
    characterBOX.push_back(
        &stage_->Add<StoryFigure>(engine, "chara " + std::to_string(i), data.characterBOX[i]));
  }
  for (std::size_t i = 0; i < data.eventObjBOX.size(); ++i) {
    eventObjBOX.push_back(
        &stage_->Add<StoryEffect>(engine, "eventObj " + std::to_string(i), data.eventObjBOX[i]));
  }

  centralTextObj = &Add<engine::Node>("centralTextObj");
  centralTextObj->order = Layer::Narration;
  // Above the figures, who stand around the middle of the screen.
  centralTextObj->anchor = {0.5f, 0.3f};
  engine::TextStyle narration = TextOf(kNarrationSize);
  narration.outlineWidth = 3;
  narration.lineSpacing = 1.4f;
  centralText = &centralTextObj->Add<engine::Label>("", narration, "centralText");
  centralTextObj->SetActive(false);

  // The speech window stands on the safe area's bottom edge, the skip button under its top edge.
  auto& speechArea = Add<widgets::SafeAreaAdjuster>("SpeechArea", widgets::SafeEdges{.bottom = true});
  speechArea.order = Layer::Speech;
  BuildTextWindow(engine, speechArea);

  frontBlack = &Add<engine::Fill>(engine::Color::Hex(0x000000), "frontBlack");
  frontBlack->order = Layer::Black;
  frontBlack->size = {kWideCover, kWideCover};
  // Clear and inactive matches the starting blackTarget_ of 0, so the first Update has nothing to
  // fade.
  frontBlack->tint.a = 0;
  frontBlack->SetActive(false);

  tapButton = &Add<ScreenTap>("Button_TapSkip");
  tapButton->order = Layer::Tap;
  tapButton->size = {kWideCover, kWideCover};

  auto& skipArea = Add<widgets::SafeAreaAdjuster>("SkipArea", widgets::SafeEdges{.top = true});
  skipArea.order = Layer::Skip;
  skipButton = &skipArea.Add<widgets::GameButton>(engine, "skipChapterOpen",
                                                  texts.ReturnLangSTR(EventText::SkipButton),
                                                  widgets::ButtonKind::Violet, Vec2{124, 48}, 20);
  skipButton->order = Layer::Skip;
  skipButton->anchor = {1, 0};
  skipButton->pivot = {1, 0};

  BuildSkipWindow(engine, texts);

  leaveCover = &Add<engine::Blocker>(engine::Color::Hex(0x000000), "leaveCover");
  leaveCover->order = Layer::Leave;
  leaveCover->size = {kWideCover, kWideCover};
  leaveCover->SetActive(false);
  // Layout reaches into the nodes built above, the text window's included, so it can run only once
  // they exist. Running it here gives them sizes before the first Update.
  Layout();
}

void EventView::BuildTextWindow(engine::Engine& engine, engine::Node& area) {
  TextWindowObj = &area.Add<engine::Node>("TextWindowObj");
  TextWindowObj->order = Layer::Speech;
  // Anchor and pivot both at the bottom middle make the window stand on the area's lower edge. As
  // y grows downward, the negative y set in Layout lifts it by the margin.
  TextWindowObj->anchor = {0.5f, 1};
  TextWindowObj->pivot = {0.5f, 1};
  auto panel = widgets::PanelPicture(engine.GetRenderer(), palette::kPanel, 18, 6);
  auto& back = TextWindowObj->Add<engine::Panel>(panel.texture, panel.insets, "Back");
  windowPanel_ = &back;

  auto plate = widgets::PanelPicture(engine.GetRenderer(), palette::kGold, 12, 4);
  auto& speaker = TextWindowObj->Add<engine::Panel>(plate.texture, plate.insets, "SpeakerPlate");
  speaker.anchor = {0, 0};
  // With its pivot at half height and its y at 0, the plate straddles the window's top edge: of
  // its 44 units, 22 reach into the window. The text starts at 36, which leaves 14 units clear
  // below the plate.
  speaker.pivot = {0, 0.5f};
  speaker.position = {18, 0};
  speakerPlate_ = &speaker;
  engine::TextStyle name = widgets::InkTextOf(20);
  speakerText = &speaker.Add<engine::Label>("", name, "speakerText");

  engine::TextStyle speech = TextOf(kSpeechSize, palette::kCream, Align::Start);
  speech.vertical = Align::Start;
  speech.minSize = 16;
  speech.lineSpacing = 1.2f;
  windowText = &TextWindowObj->Add<engine::Label>("", speech, "windowText");
  windowText->anchor = {0, 0};
  windowText->pivot = {0, 0};
  windowText->position = {kTextInset, kTextTop};

  nextMark_ = &TextWindowObj->Add<engine::Label>("\u25bc", TextOf(18, palette::kGold), "NextMark");
  nextMark_->anchor = {1, 1};
  nextMark_->size = {28, 24};
  nextMark_->SetActive(false);
  TextWindowObj->SetActive(false);
}

void EventView::BuildSkipWindow(engine::Engine& engine, const LanguageManager& texts) {
  skipObj =
      &Add<widgets::Window>(engine, "skipObj", texts.ReturnLangSTR(EventText::SkipButton), Vec2{440, 330},
                            /*closable=*/false);
  engine::Node& body = skipObj->Body();
  skipText = &body.Add<engine::Label>("", TextOf(24, palette::kGold), "skipText");
  skipText->anchor = {0.5f, 0};
  skipText->pivot = {0.5f, 0};
  skipText->position = {0, 6};
  skipText->size = {body.size.x, 70};
  auto& question =
      body.Add<engine::Label>(texts.ReturnLangSTR(EventText::SkipQuestion), TextOf(20), "Question");
  question.anchor = {0.5f, 0};
  question.pivot = {0.5f, 0};
  question.position = {0, 84};
  question.size = {body.size.x, 40};

  skipBackButton = &body.Add<widgets::GameButton>(engine, "Close", texts.ReturnLangSTR(EventText::SkipBack),
                                                  widgets::ButtonKind::Grey, Vec2{172, 60});
  skipBackButton->anchor = {0.5f, 1};
  skipBackButton->pivot = {0.5f, 1};
  // The two buttons are 172 wide and centred 96 to either side of the middle, so 20 units stay
  // free between them. A wider button needs a larger offset here and on the other one.
  skipBackButton->position = {-96, -12};
  skipConfirmButton =
      &body.Add<widgets::GameButton>(engine, "skipChapterButton", texts.ReturnLangSTR(EventText::SkipConfirm),
                                     widgets::ButtonKind::Gold, Vec2{172, 60});
  skipConfirmButton->anchor = {0.5f, 1};
  skipConfirmButton->pivot = {0.5f, 1};
  skipConfirmButton->position = {96, -12};
}

void EventView::ShowBackground(int num, bool on) {
  if (num < 0 || num >= static_cast<int>(backGroundBOX.size())) {
    engine::LogError("[Event] No background {}", num);
    return;
  }
  engine::Image* image = backGroundBOX[static_cast<std::size_t>(num)];
  // Only a hidden background starts its fade over, so asking again for one already shown does not
  // make it blink. The check has to come before SetActive, which would make it false each time.
  if (on && !image->ActiveSelf()) backgroundFade_[static_cast<std::size_t>(num)] = 0;
  image->SetActive(on);
}

void EventView::ShowFrontBlack(bool on) {
  blackTarget_ = on ? 1.0f : 0.0f;
  // Taking the cover off does not deactivate it here, as that would cut the fade short; Update
  // does so once the cover is clear.
  if (on) frontBlack->SetActive(true);
}

void EventView::Layout() {
  Vec2 canvas = engine_.CanvasSize();
  size = canvas;  // the layers anchor to the screen's edges through this box
  backdrop_->size = canvas;
  // The larger ratio wins, so no edge stays bare: a 600 x 960 canvas gives about 1.11 and 1, and
  // the picture grows to 600 x 1067, with the extra height falling outside the screen.
  float cover = std::max(canvas.x / kBackgroundSize.x, canvas.y / kBackgroundSize.y);
  for (engine::Image* image : backGroundBOX) image->size = kBackgroundSize * cover;
  for (const Bystander& b : bystanders) {
    // Turns a place counted from the picture's top left into one counted from its middle, at the
    // picture's scale: {270, 480} becomes {0, 0}, and {0, 0} becomes {-270, -480} times cover.
    b.figure->position = (b.place - kBackgroundSize * 0.5f) * cover;
    b.figure->scale = {b.scale * cover, b.scale * cover};
  }

  // A canvas 540 wide gives 512, and from 548 on the width stays at 520.
  float width = std::min(canvas.x - 2 * kWindowMargin, kWindowMaxWidth);
  TextWindowObj->size = {width, kWindowHeight};
  TextWindowObj->position = {0, -kWindowMargin};
  windowPanel_->size = TextWindowObj->size;
  // The inset is taken off on both sides, and the 30 units kept free at the bottom leave a text
  // height of 210 - 36 - 30 = 144.
  windowText->size = {width - 2 * kTextInset, kWindowHeight - kTextTop - 30};
  nextMark_->position = {-26, -22 + 3 * std::sin(time_ * 5)};

  // The name is measured at 20, the size its label was styled with, so the two must change
  // together. A name 60 wide would need 100 and gets the minimum of 132; a long one is held to the
  // window's width less 18 on each side.
  float plateWidth = std::max(kPlateMinWidth, engine_.Text().MeasureLine(speakerText->Text(), 20) + 40);
  speakerPlate_->size = {std::min(plateWidth, width - 36), kPlateHeight};
  speakerText->size = {speakerPlate_->size.x - 20, kPlateHeight - 8};
  speakerPlate_->SetActive(!speakerText->Text().empty());

  centralText->size = {std::min(canvas.x - 48, 500.0f), 320};
  // Who stands lower on the screen stands nearer, in front; the marks are always in front.
  for (StoryFigure* figure : characterBOX) figure->order = static_cast<int>(figure->position.y);
  for (StoryEffect* effect : eventObjBOX) effect->order = kMarksInFront;
  skipButton->position = {-14, 14};
}

void EventView::Update(float) {
  // Presentation runs on real time, so a cutscene left at another time scale still fades.
  float dt = static_cast<float>(engine_.Time().dt);
  time_ += dt;
  for (std::size_t i = 0; i < backGroundBOX.size(); ++i) {
    // A step of 0.035 seconds adds a tenth, so a fade takes 0.35 seconds. Hidden backgrounds count
    // on too, which does not matter because ShowBackground sets them back to 0.
    backgroundFade_[i] = std::min(1.0f, backgroundFade_[i] + dt / kBackgroundFadeSeconds);
    backGroundBOX[i]->tint.a = backgroundFade_[i];
  }
  float& alpha = frontBlack->tint.a;
  float stepAlpha = dt / kBlackFadeSeconds;
  // Moves from the present alpha toward the target, so a fade turned round halfway goes back
  // without a jump. The min and max stop it exactly on the target.
  alpha = blackTarget_ > alpha ? std::min(blackTarget_, alpha + stepAlpha)
                               : std::max(blackTarget_, alpha - stepAlpha);
  // The target is checked as well, so that a cover just asked for is not switched off by a frame
  // whose time step is 0.
  if (alpha <= 0 && blackTarget_ <= 0) frontBlack->SetActive(false);
  nextMark_->SetActive(lineDone_);
  // Comes last so that the next mark's bobbing uses the time just advanced.
  Layout();
}

}  // namespace cardfort
