// The card board after a wave or a boss.
#include <algorithm>
#include <cmath>

#include "battle/flow/battle_manager.h"
#include "battle/flow/battle_view.h"
#include "battle/flow/battle_view_parts.h"
#include "engine/assets.h"
#include "engine/engine.h"
#include "engine/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "widgets/game_button.h"
#include "widgets/palette.h"
#include "widgets/screen_dim.h"

namespace cardfort {

using engine::Color;
using engine::Vec2;
using widgets::TextOf;
namespace palette = widgets::palette;

namespace {

// Frames by card rank A to G.
constexpr const char* kFrames[] = {"ui/card-frame-a", "ui/card-frame-b", "ui/card-frame-c", "ui/card-frame-d",
                                   "ui/card-frame-e", "ui/card-frame-f", "ui/card-frame-g"};
// Card centres lie 8 further apart than the card width of 168, which puts them at -176, 0 and 176.
constexpr float kCardGap = 176;
constexpr float kCardsY = -40;
constexpr float kDealTime = 0.28f;  // each card's flight onto the board, one after the other
constexpr Vec2 kSubSize{256, 64};
// A picked board stays at full strength for the first time and fades over the second, so Update
// hides it 0.5 s after the pick.
constexpr float kPickedShown = 0.3f, kFadeTime = 0.2f;

// A card's text in white on a rank-G plate, in ink on the others.
void WriteCardText(engine::Label& label, const CardFace& face, const std::string& text) {
  engine::TextStyle style = label.Style();
  style.color = face.LightText() ? Color::Hex(0xffffff) : palette::kInk;
  label.SetStyle(style);
  label.SetText(text);
}

// Hides the image when the name is empty or the assets lack the picture, so the last card's
// picture does not stay up; a later card that has one turns it on again.
void SetPictureIfAny(engine::Assets& assets, engine::Image& image, const std::string& picture) {
  const bool has = !picture.empty() && assets.HasPicture(picture);
  image.SetActive(has);
  if (has) image.SetPicture(assets, picture);
}

}  // namespace

// --- A card ------------------------------------------------------------------------------------------

CardFaceView::CardFaceView(engine::Engine& engine, std::string name)
    : Node(std::move(name)), engine_(engine) {
  size = kSize;
  engine::Assets& assets = engine.GetAssets();
  // The numbers below are in the drawing's units and k = 168 / 184, about 0.913, scales them: the
  // title's width of 140 becomes about 128.
  const float k = kSize.x / 184;  // the frame's drawing is 184 × 316
  frame_ = &Add<engine::Image>(assets, kFrames[0], "Frame");
  frame_->size = kSize;
  title_ = &Add<engine::Label>("", TextOf(17), "Title");
  title_->size = {140 * k, 32 * k};
  title_->position = {0, -124 * k};
  ring_ = &Add<engine::Image>(assets, "card/portrait-ring", "Ring");
  ring_->size = {104 * k, 104 * k};
  ring_->position = {0, -45 * k};
  picture_ = &Add<engine::Image>(assets, "submon/00-0", "Picture");
  picture_->size = {112 * k, 108 * k};
  picture_->position = {0, -45 * k};
  picture_->preserveAspect = true;
  text_ = &Add<engine::Label>("", widgets::InkTextOf(16), "Text");
  // The whole cream window of the frame: the longest card texts need all of it.
  text_->size = {140 * k, 112 * k};
  text_->position = {0, 77 * k};
}

void CardFaceView::Write(const CardFace& face) {
  engine::Assets& assets = engine_.GetAssets();
  // The clamp keeps a rank outside 0 to 6 from reading past kFrames.
  frame_->SetPicture(assets, kFrames[std::clamp(face.rank, 0, 6)]);
  title_->SetText(face.title);
  WriteCardText(*text_, face, face.description);
  SetPictureIfAny(assets, *picture_, face.picture.name);
}

// --- The board ---------------------------------------------------------------------------------------

CardBoard::CardBoard(engine::Engine& engine, BattleView& view)
    : Node("CardBoard"), engine_(engine), view_(view) {
  order = 40;
  engine::Assets& assets = engine.GetAssets();
  Add<widgets::ScreenDim>(Color::Hex(0x120c20, 0.62f), "Dim");

  ribbon_ = &Add<engine::Panel>(assets, "ui/ribbon", engine::Insets{200, 0, 200, 0}, "Ribbon");
  ribbon_->size = {440, 96};
  ribbon_->position = {0, -262};
  engine::TextStyle titleStyle = TextOf(34, Color::Hex(0xffe27a));
  titleStyle.outlineWidth = 4;
  title_ = &ribbon_->Add<engine::Label>("", titleStyle, "Title");
  title_->size = {300, 56};
  title_->position = {0, -6};
  subtitle_ = &Add<engine::Label>("", TextOf(20), "Subtitle");
  subtitle_->size = {400, 30};
  subtitle_->position = {0, -196};

  glow_ = &Add<engine::Image>(assets, "card/glow", "Glow");
  glow_->size = CardFaceView::kSize + Vec2{40, 40};
  glow_->SetActive(false);
  for (int i = 0; i < 3; ++i) {
    auto& button = Add<engine::Button>("B_SelectCardButton:" + std::to_string(i));
    button.size = CardFaceView::kSize;
    button.position = {kCardGap * static_cast<float>(i - 1), kCardsY};
    // The click only reports the place. B_SelectCard decides whether the pick counts, and the
    // board changes its look when Picked is called.
    button.onClick = [this, i] {
      if (battle_ != nullptr) battle_->B_SelectCard(i);
    };
    cards_[i] = &button.Add<CardFaceView>(engine, "Card");
    cardButtons_[i] = &button;
  }

  for (int i = 0; i < 2; ++i) {
    auto& sub = Add<engine::Node>("SubCard");
    sub.size = kSubSize;
    auto& frame = sub.Add<engine::Image>(assets, "card/sub-frame", "Frame");
    frame.size = kSubSize;
    subFrames_[i] = &frame;
    subPictures_[i] = &sub.Add<engine::Image>(assets, "submon/00-0", "Picture");
    subPictures_[i]->size = {50, 50};
    // Measured from the frame's middle: 36 - 128 = -92 sets the picture's centre 36 from the left
    // edge, and the text below covers 76 to 244 from that edge.
    subPictures_[i]->position = {36 - kSubSize.x / 2, 0};
    subPictures_[i]->preserveAspect = true;
    subTexts_[i] = &sub.Add<engine::Label>("", widgets::InkTextOf(17), "Text");
    subTexts_[i]->size = {168, 50};
    subTexts_[i]->position = {160 - kSubSize.x / 2, 0};
    subCards_[i] = &sub;
  }

  reRoll_ =
      &Add<widgets::GameButton>(engine, "Button_ReRoll", "", widgets::ButtonKind::Violet, Vec2{250, 58}, 22);
  reRoll_->position = {0, 262};
  reRoll_->onClick = [this] {
    if (battle_ != nullptr) battle_->Button_ReRoll();
  };

  autoBox_ = &Add<engine::Node>("AutoChoice");
  autoBox_->size = {220, 34};
  autoBox_->position = {0, 322};
  auto pill = widgets::PanelPicture(engine.GetRenderer(), Color::Hex(0x241a3a, 0.9f), 16, 0);
  auto& back = autoBox_->Add<engine::Panel>(pill.texture, pill.insets, "Back");
  back.size = autoBox_->size;
  auto fill = widgets::PanelPicture(engine.GetRenderer(), palette::kGreen, 13, 0);
  autoFill_ = &autoBox_->Add<engine::Panel>(fill.texture, fill.insets, "Fill");
  // Anchor and pivot sit on the left edge, so when SetAutoCountdown shortens size.x the bar
  // shrinks towards the left instead of towards its middle.
  autoFill_->anchor = {0, 0.5f};
  autoFill_->pivot = {0, 0.5f};
  autoFill_->position = {3, 0};
  autoFill_->size = {214, 28};
  autoText_ = &autoBox_->Add<engine::Label>("", TextOf(18), "Text");
  autoText_->size = {210, 30};
  autoBox_->SetActive(false);
  SetActive(false);
}

void CardBoard::Show(const std::string& title, const std::array<CardFace, 3>& cards,
                     const std::array<bool, 3>& present, const std::array<CardFace, 2>& subCards,
                     const std::array<bool, 2>& subPresent, bool reRoll, const std::string& reRollText) {
  // Must be read before SetActive(true). A re-draw on a board that is still open is not fresh, so
  // the ribbon does not pop in again.
  const bool fresh = !ActiveSelf();
  SetActive(true);
  title_->SetText(title);
  subtitle_->SetText(view_.Text(BattleViewText::ChooseCard));
  for (int i = 0; i < 3; ++i) {
    cardButtons_[i]->SetActive(present[i]);
    // Undoes the lock that Picked or EnableButtons(false) left from the board before.
    cardButtons_[i]->interactable = true;
    cardButtons_[i]->tint = Color{};
    if (present[i]) cards_[i]->Write(cards[i]);
  }
  engine::Assets& assets = engine_.GetAssets();
  int shownSubs = 0;
  for (int i = 0; i < 2; ++i) {
    subCards_[i]->SetActive(subPresent[i]);
    if (!subPresent[i]) continue;
    SetPictureIfAny(assets, *subPictures_[i], subCards[i].picture.name);
    subFrames_[i]->SetPicture(assets, subCards[i].LightText() ? "card/sub-frame-g" : "card/sub-frame");
    WriteCardText(*subTexts_[i], subCards[i],
                  subCards[i].description.empty() ? subCards[i].title : subCards[i].description);
    ++shownSubs;
  }
  // The sub-monster cards stack under the cards, one under the other, and the re-draw under them.
  constexpr float kFirstSubY = kCardsY + CardFaceView::kSize.y / 2 + 8 + kSubSize.y / 2;
  constexpr float kSubStep = kSubSize.y + 4;
  // Only present sub-monster cards take up a row. The first row is at -40 + 144 + 8 + 32 = 144 and
  // the second at 212, so a lone card from the second slot moves up to 144.
  float y = kFirstSubY;
  for (int i = 0; i < 2; ++i) {
    if (!subPresent[i]) continue;
    subCards_[i]->position = {0, y};
    y += kSubStep;
  }
  reRoll_->SetActive(reRoll);
  reRoll_->SetText(view_.Text(BattleViewText::ReDraw) + " " + reRollText);
  // y has already stepped past the last row, so one step is taken back to find that card's lower
  // edge, and the button's centre goes 40 below it. With two sub cards y is 280 and the button
  // lands at 284; with one or none the minimum of 228 holds.
  reRoll_->position.y = std::max(228.0f, y - kSubStep + kSubSize.y / 2 + 40);
  autoBox_->position.y = reRoll_->position.y + (reRoll ? 60.0f : 0.0f);
  glow_->SetActive(false);
  picked_ = -1;
  age_ = 0;
  if (fresh) Run(engine::PopIn(ribbon_));
  // Sets the deal's starting pose and brings the board's own tint back to 1 after an earlier fade,
  // before the next regular update.
  Update(0);
}

// Starts the farewell only: Update runs the glow and the fade and then calls Hide. The buttons
// lock at once, so no second card can be clicked during the fade.
void CardBoard::Picked(int num) {
  if (num < 0 || num > 2) return;
  picked_ = num;
  pickedAge_ = 0;
  for (auto* button : cardButtons_) button->interactable = false;
  glow_->position = cardButtons_[num]->position;
  glow_->SetActive(true);
  reRoll_->SetActive(false);
}

void CardBoard::EnableButtons(bool on) {
  for (auto* button : cardButtons_) button->interactable = on;
}

void CardBoard::Hide() {
  SetActive(false);
  picked_ = -1;
  autoBox_->SetActive(false);
}

void CardBoard::SetAutoCountdown(bool shown, const std::string& number, float fraction) {
  autoBox_->SetActive(shown && ActiveSelf());
  if (!shown) return;
  autoText_->SetText(view_.Text(BattleViewText::AutoIn) + " " + number);
  // The bar empties as fraction goes from 0 to 1: 214 wide at 0, 107 at 0.5, and never narrower
  // than its height of 28.
  autoFill_->size.x = std::max(28.0f, 214 * std::clamp(1 - fraction, 0.0f, 1.0f));
}

// The argument is ignored and the frame time comes from the engine's clock, so the Update(0) in
// Show also advances by one frame's time.
void CardBoard::Update(float /*dt*/) {
  const float realDt = static_cast<float>(engine_.Time().dt);
  age_ += realDt;
  // The cards are dealt one after the other, rising into place and turning clear.
  for (int i = 0; i < 3; ++i) {
    // Card i starts 0.12 s after the one before it, so the flights overlap: the third runs from
    // 0.24 s to 0.52 s. At 0.26 s the second card has t = 0.14 / 0.28 = 0.5.
    const float t = std::clamp((age_ - 0.12f * static_cast<float>(i)) / kDealTime, 0.0f, 1.0f);
    const float e = engine::Eased(engine::Ease::OutBack, t);
    Node& card = *cards_[i];
    // Starts 120 below the button's centre. OutBack runs a little past 1 before it settles, so the
    // card briefly rises above its place.
    card.position = {0, 120 * (1 - e)};
    card.tint.a = std::clamp(t * 1.6f, 0.0f, 1.0f);
    if (picked_ >= 0) {
      const float p = std::min(1.0f, pickedAge_ / 0.3f);
      if (i == picked_) {
        // Half a sine wave: the chosen card swells to 1.08 at 0.15 s and is back at its normal
        // size at 0.3 s, just as the fade begins.
        const float s = 1 + 0.08f * std::sin(p * 3.14159f);
        card.scale = {s, s};
      } else {
        card.tint.a = 1 - p * 0.7f;
      }
    } else {
      card.scale = {1, 1};
    }
  }
  if (picked_ >= 0) {
    // The chosen card glows a moment, then the board fades away while the battle goes on.
    pickedAge_ += realDt;
    glow_->tint.a = 0.6f + 0.4f * std::sin(pickedAge_ * 10);
    // Stays at 1 until 0.3 s after the pick, is 0.5 at 0.4 s and reaches 0 at 0.5 s, when the
    // board hides itself.
    tint.a = std::clamp(1 - (pickedAge_ - kPickedShown) / kFadeTime, 0.0f, 1.0f);
    if (pickedAge_ >= kPickedShown + kFadeTime) {
      Hide();
      return;
    }
  } else {
    tint.a = 1;
  }
  for (int i = 0; i < 2; ++i) {
    // The sub-monster cards only turn clear, without moving, from 0.4 s and 0.5 s on.
    const float t = std::clamp((age_ - 0.4f - 0.1f * static_cast<float>(i)) / kDealTime, 0.0f, 1.0f);
    subCards_[i]->tint.a = t;
  }
}

}  // namespace cardfort
