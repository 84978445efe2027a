#include "battle/units/boss_chest_window.h"

#include <algorithm>

#include "battle/units/boss_chest.h"
#include "engine/assets.h"
#include "engine/engine.h"
#include "engine/shapes.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "widgets/palette.h"
#include "widgets/screen_dim.h"

namespace cardfort {

namespace {

namespace palette = widgets::palette;

constexpr engine::Vec2 kCardSize{164, 214};
constexpr float kTextY = kCardSize.y / 2 - 58;
constexpr float kCardGap = 12;
constexpr int kCardsPerRow = 3;
// The frame of a card by its rank, A to G: the colours of the card board's frames, so that a rank looks
// the same in the chest as on the board.
constexpr engine::Color kRankFrames[] = {palette::kGold,
                                         palette::kGreen,
                                         palette::kBlue,
                                         palette::kRed,
                                         engine::Color::Hex(0x9a6bf0),
                                         palette::kIce,
                                         engine::Color::Hex(0xff7ad9)};
// A rank-G card's text is white, on a dark field of its own.
constexpr engine::Color kLightField = palette::kCream, kDarkField = engine::Color::Hex(0x2e2150);

// Where the card in `slot` lies: the chest ranks fill consecutive slots, laid out three to a row
// below the chest.
engine::Vec2 CardPlace(int slot) {
  for (const ChestRank& rank : kChestRanks) {
    if (slot < rank.firstSlot || slot >= rank.firstSlot + rank.cards) continue;
    const int index = slot - rank.firstSlot;
    const int row = index / kCardsPerRow;
    const int inRow = std::min(kCardsPerRow, rank.cards - row * kCardsPerRow);
    const float column = static_cast<float>(index % kCardsPerRow) - static_cast<float>(inRow - 1) / 2;
    return {column * (kCardSize.x + kCardGap), 60 + static_cast<float>(row) * (kCardSize.y + kCardGap)};
  }
  return {0, 60};
}

}  // namespace

ChestCard::ChestCard(engine::Assets& assets) : Node("ChestCard"), assets_(assets) {
  size = kCardSize;
  auto& frame = Add<engine::Node>("Frame");
  frame.size = kCardSize;
  frame_ = &frame;
  auto& picture = Add<engine::Image>();
  picture.preserveAspect = true;
  picture.size = {76, 76};
  picture.position = {0, -40};
  picture_ = &picture;
  auto& title = Add<engine::Label>("", widgets::TextOf(16), "Title");
  title.size = {kCardSize.x - 16, 26};
  title.position = {0, -kCardSize.y / 2 + 20};
  title_ = &title;
  auto& text = Add<engine::Label>("", widgets::InkTextOf(14), "Text");
  // The light field holds up to four lines: the longest card texts.
  text.size = {kCardSize.x - 16, 92};
  text.position = {0, kTextY};
  text_ = &text;
}

void ChestCard::Start() { Write(face_); }

void ChestCard::Write(const CardFace& face) {
  face_ = face;
  rank_ = std::clamp(face.rank, 0, 6);
  title_->SetText(face.title);
  engine::TextStyle textStyle = text_->Style();
  textStyle.color = face.LightText() ? engine::Color::Hex(0xffffff) : palette::kInk;
  text_->SetStyle(textStyle);
  text_->SetText(face.description);
  if (!face.picture.name.empty() && assets_.HasPicture(face.picture.name))
    picture_->SetPicture(assets_, face.picture.name);
  engine::Engine* engine = GetEngine();
  if (engine == nullptr) return;
  // The frame and the light field inside it are drawn in code, in the rank's colour.
  frame_->DestroyChildren();
  engine::RoundedLook outer{kRankFrames[rank_]};
  outer.lip = palette::kInk;
  outer.lipHeight = 5;
  auto rounded = engine::MakeRounded(engine->GetRenderer(), outer);
  auto& back = frame_->Add<engine::Panel>(rounded.texture, rounded.insets);
  back.size = kCardSize;
  auto inner = engine::MakeRounded(engine->GetRenderer(),
                                   engine::RoundedLook{face.LightText() ? kDarkField : kLightField});
  auto& field = frame_->Add<engine::Panel>(inner.texture, inner.insets);
  field.size = {kCardSize.x - 12, 100};
  field.position = {0, kTextY};
}

BossChestWindow::BossChestWindow(engine::Assets& assets) : Node("BossChestWindow") {
  anchor = {0.5f, 0.5f};
  order = 900;
  // The same dim as the card board's, which follows the chest.
  Add<widgets::ScreenDim>(engine::Color::Hex(0x120c20, 0.62f), "Dim");
  reveal_ = &Add<BossChestSound>(assets);
  for (int slot = 0; slot < BossChestSound::kCardSlots; ++slot) {
    auto& card = Add<ChestCard>(assets);
    card.position = CardPlace(slot);
    card.SetActive(false);
    cards_[static_cast<std::size_t>(slot)] = &card;
    reveal_->chestCardBOX[static_cast<std::size_t>(slot)] = &card;
  }
  SetActive(false);
}

void BossChestWindow::WriteCard(int place, const CardFace& face) {
  if (place < 0 || place >= BossChestSound::kCardSlots) return;
  cards_[static_cast<std::size_t>(place)]->Write(face);
}

void BossChestWindow::Open(int rank) {
  SetActive(true);
  reveal_->Open(rank);
}

void BossChestWindow::Hide() { SetActive(false); }

// The window keeps the canvas's size, so that the dim covers it on every screen shape.
void BossChestWindow::Update(float) {
  if (Parent() != nullptr) size = Parent()->size;
}

}  // namespace cardfort
