/*
 * Builds the node tree of the shop screen and keeps its moving parts up to date. BuildView makes
 * the two label buttons and the two pages first, because the strip and the shop page are then
 * built inside those pages, and adds the windows to the screen itself. The builders tie taps to
 * the Button_ and BuyButton_ methods and store pointers to the labels, marks and tiles that other
 * methods need, so the nodes must live as long as those pointers are used. Update fits the pages
 * to the screen and pulses the bonus marks each frame.
 */
#include <fmt/format.h>
#include <cmath>

#include "collection/shop/shop_manager.h"
#include "collection/stone_looks.h"
#include "collection/ui_kit.h"
#include "core/gm.h"
#include "engine/assets.h"

namespace cardfort {
namespace {

using engine::Vec2;
using widgets::ButtonKind;
namespace palette = widgets::palette;
constexpr Vec2 kTop{0.5f, 0};
constexpr Vec2 kCentre{0.5f, 0.5f};
constexpr float kLabelBar = 56;   // the two label buttons over both pages
constexpr float kStripTop = 596;  // the exchange strip under the gacha
constexpr engine::Color kCard = engine::Color::Hex(0x2e2150);

// Moves the pivot onto the anchor, so that a position is measured between the same point of parent
// and child: with kTop, {0, 8} puts the child's top edge 8 below the parent's. It reads the
// anchor, so it must come after the anchor is set.
template <typename T>
T& Pin(T& node) {
  node.pivot = node.anchor;
  return node;
}

// A small red mark with a play sign: this claim goes through a bonus-reward request.
engine::Node& BonusMark(engine::Engine& e, engine::Node& parent, Vec2 at) {
  // The corner radius of 13 is half the side of 26, which rounds the panel into a disc.
  auto& mark = ui::AddPanel(e, parent, palette::kRed, {26, 26}, at, kCentre, 13);
  ui::AddLabel(mark, "▶", widgets::TextOf(14), {26, 26}, {1, 0});
  return mark;
}

}  // namespace

void ShopManager::BuildView() {
  // The label buttons go into Area(), while the pages hang from the screen itself. That is why the
  // page builders add top_ to their offsets and the buttons do not.
  engine::Node& area = Area();
  const int labelTexts[] = {CollectionText::ShopGachaLabel, CollectionText::ShopLabel};
  const char* labelIcons[] = {"icon/gem", "icon/coin"};
  // Index 0 is the gacha and 1 the shop for texts, icons, buttons and panels alike. It has to
  // agree with Label::Gacha and Label::Shop, which index labelPanel below.
  for (int l = 0; l < 2; ++l) {
    auto& button = ui::AddButton(engine_, area, fmt::format("Button_ShopLabelChange:{}", l), T(labelTexts[l]),
                                 l == 0 ? ButtonKind::Gold : ButtonKind::Violet, {236, 48},
                                 {l == 0 ? -122.0f : 122.0f, 28}, kTop, 20);
    // Moves the text right and narrows it to 170 of the button's 236, which leaves the left end to
    // the icon.
    button.TextLabel().position.x = 16;
    button.TextLabel().size.x = 170;
    auto& icon = button.Add<engine::Image>(engine_.GetAssets(), labelIcons[l], "Icon");
    icon.size = {28, 28};
    icon.preserveAspect = true;
    icon.position = {-80, -3};
    // l is captured by value, since the loop variable is gone by the time of a tap.
    button.onClick = [this, l] { Button_ShopLabelChange(l); };
    labelButtons_[l] = &button;
  }
  for (int l = 0; l < 2; ++l) {
    auto& panel = Add<engine::Node>(l == 0 ? "GachaLabel" : "ShopLabel");
    // The page grows from the screen's top left corner. Its size is not set here but copied from
    // the screen in Update.
    panel.anchor = {0, 0};
    panel.pivot = {0, 0};
    labelPanel[l] = &panel;
  }
  BuildLegendStrip(*labelPanel[Label::Gacha]);
  BuildShopPage(*labelPanel[Label::Shop]);
  BuildWindows();
  // The screen opens on the gacha page. The shop page is built all the same, so its stored
  // pointers are valid while it is hidden.
  labelPanel[Label::Shop]->SetActive(false);
}

void ShopManager::BuildLegendStrip(engine::Node& page) {
  auto& holder = page.Add<engine::Node>("LegendPieces");
  legendStrip_ = &holder;
  holder.anchor = {0.5f, 0};
  holder.pivot = {0.5f, 0};
  // Uses top_ once, at build time, so top_ must have its value before the view is built.
  holder.position = {0, top_ + kStripTop};
  auto& strip =
      Pin(ui::AddPanel(engine_, holder, engine::Color::Hex(0x3a2a5c), {508, 150}, {0, 0}, kTop, 18));
  // Row 1: the pieces owned, the weekly free piece and the batch decomposition.
  ui::AddIcon(engine_, strip, ui::Icon::Piece, 34, {-222, -44});
  ui::AddLabel(strip, T(CollectionText::LegendPiece),
               widgets::TextOf(17, palette::kGold, engine::Align::Start), {150, 26}, {-120, -52});
  pieceCount_ = &ui::AddLabel(strip, "0", widgets::TextOf(22, palette::kCream, engine::Align::Start),
                              {120, 28}, {-135, -26});
  // The button's own text stays empty because an icon and a separate label, kept in
  // freePieceText_, fill it.
  auto& free = ui::AddButton(engine_, strip, "Button_FreePiece", "", ButtonKind::Green, {140, 52}, {40, -42},
                             kCentre, 18);
  free.onClick = [this] { Button_FreePiece(); };
  ui::AddIcon(engine_, free, ui::Icon::Piece, 24, {-50, -2});
  freePieceText_ = &ui::AddLabel(free, "", widgets::TextOf(18), {100, 30}, {12, -2});
  freePieceMark_ = &BonusMark(engine_, free, {-26, -2});
  auto& batch =
      ui::AddButton(engine_, strip, "Button_BatchDecompositionOpen", T(CollectionText::BatchDecompose),
                    ButtonKind::Blue, {140, 52}, {184, -42}, kCentre, 16);
  batch.onClick = [this] { Button_BatchDecompositionOpen(); };
  // Row 2: the random high stones and the fixed ones, each with its price in pieces.
  for (int r = 4; r <= 6; ++r) {
    // Rarities 4, 5 and 6 give x = -186, -64 and 58. At 116 wide they leave gaps of 6, and the
    // fixed-stone button at 182 ends the row.
    auto& buy = ui::AddButton(engine_, strip, fmt::format("BuyButton_Rare:{}", r), "", ButtonKind::Violet,
                              {116, 62}, {-186.0f + (r - 4) * 122, 32}, kCentre, 16);
    buy.onClick = [this, r] { BuyButton_Rare(r); };
    auto& tile = buy.Add<widgets::StoneTile>(engine_, "Rarity", Vec2{40, 40});
    // The tile is only a picture: the part chosen for it below, 0 to 2, never reaches
    // BuyButton_Rare, which is given the rarity alone.
    tile.interactable = false;
    tile.position = {-34, 0};
    widgets::StoneTileLook look;
    look.rarity = r;
    look.part = r - 4;
    tile.Show(look);
    // Beside the tile: "オーパーツ" is the longest name, and must clear the tile's frame.
    auto rareStyle = widgets::TextOf(14, widgets::RarityColor(r));
    rareStyle.wrap = false;
    rareStyle.minSize = 10;
    ui::AddLabel(buy, gm_.ReturnRareNameSTR(r), rareStyle, {62, 26}, {25, -12});
    ui::AddIcon(engine_, buy, ui::Icon::Piece, 18, {6, 13});
    ui::AddLabel(buy, fmt::format("× {}", shop::RareStoneCost(r)), widgets::TextOf(16), {54, 28}, {36, 14});
  }
  auto& chosen = ui::AddButton(engine_, strip, "Button_LegendPieceMonOpen", T(CollectionText::FixedStones),
                               ButtonKind::Gold, {116, 62}, {182, 32}, kCentre, 16);
  chosen.onClick = [this] { Button_LegendPieceMonOpen(); };
}

void ShopManager::BuildShopPage(engine::Node& page) {
  auto& holder = page.Add<engine::Node>("ShopPage");
  holder.anchor = {0.5f, 0};
  holder.pivot = {0.5f, 0};
  holder.position = {0, top_ + kLabelBar + 6};
  // The holder starts at top_ + 62, so this height makes the list end 6 above the bottom_ margin,
  // matching the gap of 6 under the label buttons.
  float height = engine_.CanvasSize().y - top_ - bottom_ - kLabelBar - 12;
  shopScroll = &Pin(ui::AddScroll(holder, {520, height}, {0, 0}, kTop));
  engine::Node& content = shopScroll->Content();

  // The free coins and gems of the day.
  struct Free {
    const char* button;
    ui::Icon icon;
    int title;
    std::string amount;
  };
  // The amounts are label text only. The claim methods take no argument, so a changed amount has
  // to be changed here as well.
  const Free frees[] = {{"Button_FreeCoin", ui::Icon::Coin, CollectionText::FreeCoins, "+100"},
                        {"Button_FreeJem", ui::Icon::Gem, CollectionText::FreeGems, "+50"}};
  for (int f = 0; f < 2; ++f) {
    // The cards start at 8 and 130. At 110 high they leave 12 between them and end at 240, above
    // the heading at 258.
    auto& card = Pin(ui::AddPanel(engine_, content, kCard, {500, 110}, {0, 8.0f + f * 122}, kTop, 18));
    ui::AddPanel(engine_, card, engine::Color::Hex(0x241a3a), {86, 86}, {-196, 0}, kCentre, 43);
    ui::AddIcon(engine_, card, frees[f].icon, 58, {-196, 0});
    shopTitles_[f] =
        &ui::AddLabel(card, T(frees[f].title), widgets::TextOf(20, palette::kGold, engine::Align::Start),
                      {230, 30}, {-20, -20});
    ui::AddLabel(card, frees[f].amount, widgets::TextOf(26, palette::kCream, engine::Align::Start), {230, 34},
                 {-20, 18});
    auto& claim =
        ui::AddButton(engine_, card, frees[f].button, "", ButtonKind::Green, {140, 60}, {164, 0}, kCentre);
    claim.onClick = [this, f] {
      if (f == 0)
        Button_FreeCoin();
      else
        Button_FreeJem();
    };
    // A reference to the member pointer, so that the assignment fills freeCoinText_ or
    // freeGemText_ itself and not a local copy.
    engine::Label*& counter = f == 0 ? freeCoinText_ : freeGemText_;
    counter = &ui::AddLabel(claim, "", widgets::TextOf(20), {124, 34}, {0, -2});
    // The marks are stored in the reverse order of the cards: FreeObjBOX[0] belongs to the gems
    // and FreeObjBOX[1] to the coins. Code that shows or hides a mark has to use the same order.
    FreeObjBOX[f == 0 ? 1 : 0] = &BonusMark(engine_, claim, {-30, -2});
  }

  // Gems for coins.
  Pin(ui::AddLabel(content, T(CollectionText::GemsForCoins), widgets::TextOf(22, palette::kGold), {400, 34},
                   {0, 258}, kTop));
  // n picks the offer and the row's place and is also what Button_BuyCoin receives, so the order
  // of kCoinOffers is the order on screen. It sets the pile too: row 0 draws one coin, row 3 and
  // later ones four.
  for (int n = 0; n < shop::kCoinOfferCount; ++n) {
    shop::CoinOffer offer = shop::kCoinOffers[n];
    auto& row = Pin(ui::AddPanel(engine_, content, kCard, {500, 84}, {0, 300.0f + n * 94}, kTop, 16));
    // More coins, a bigger pile.
    for (int c = 0; c <= std::min(n, 3); ++c)
      ui::AddIcon(engine_, row, ui::Icon::Coin, 30, {-212.0f + c * 9, 8.0f - c * 7});
    ui::AddLabel(row, fmt::format("{}", offer.coins),
                 widgets::TextOf(24, palette::kCream, engine::Align::Start), {150, 34}, {-90, 0});
    auto& buy = ui::AddButton(engine_, row, fmt::format("Button_BuyCoin:{}", n), "", ButtonKind::Gold,
                              {150, 58}, {160, 0}, kCentre);
    buy.onClick = [this, n] { Button_BuyCoin(n); };
    ui::AddIcon(engine_, buy, ui::Icon::Gem, 24, {-42, -2});
    ui::AddLabel(buy, fmt::format("{}", offer.gems), widgets::InkTextOf(22), {90, 30}, {16, -2});
  }
  // The height is worked out by hand and must follow any change to the rows. The last row ends 10
  // short of 300 + count × 94, so adding 16 leaves 26 free below it.
  shopScroll->SetContentHeight(300 + shop::kCoinOfferCount * 94 + 16);
}

void ShopManager::BuildWindows() {
  // The fixed stones for pieces.
  monStoneWindow_ =
      &ui::AddWindow(engine_, *this, "legendPieceMonWindow", T(CollectionText::FixedStones), {500, 620});
  monStoneWindow_->order = 150;
  // Both tables take the length of monStoneIdBOX to share its index. Entry 0 gets no row and stays
  // nullptr, so loops over them must start at 1 or test the pointer.
  legendPieceMonTextBOX.assign(config_.monStoneIdBOX.size(), nullptr);
  monStoneTiles_.assign(config_.monStoneIdBOX.size(), nullptr);
  // i is the config index and goes to BuyButton_Mon unchanged, while i - 1 only sets the place:
  // entry 1 sits at 4 and entry 2 at 126.
  for (int i = 1; i < static_cast<int>(config_.monStoneIdBOX.size()); ++i) {
    auto& row = Pin(ui::AddPanel(engine_, monStoneWindow_->Body(), kCard, {450, 112},
                                 {0, 4.0f + (i - 1) * 122}, kTop, 16));
    auto& tile = row.Add<widgets::StoneTile>(engine_, "Stone", Vec2{80, 80});
    tile.interactable = false;
    tile.position = {-170, 0};
    monStoneTiles_[i] = &tile;
    auto style = ui::BodyText(16);
    legendPieceMonTextBOX[i] = &ui::AddLabel(row, "", style, {200, 90}, {-10, 4});
    auto& buy = ui::AddButton(engine_, row, fmt::format("BuyButton_Mon:{}", i), "", ButtonKind::Gold,
                              {110, 58}, {158, 0}, kCentre);
    buy.onClick = [this, i] { BuyButton_Mon(i); };
    ui::AddIcon(engine_, buy, ui::Icon::Piece, 22, {-22, -2});
    ui::AddLabel(buy, fmt::format("× {}", shop::kFixedStoneCost), widgets::InkTextOf(20), {60, 30}, {16, -2});
  }

  // The batch decomposition into pieces.
  batchWindow_ = &ui::AddWindow(engine_, *this, "legendPieceWindow:0", T(CollectionText::BatchDecomposeTitle),
                                {480, 420});
  batchWindow_->order = 150;
  engine::Node& batch = batchWindow_->Body();
  Pin(ui::AddLabel(batch, T(CollectionText::BatchDecomposeHint), widgets::TextOf(18), {420, 60}, {0, 6},
                   kTop));
  batchOption_ = &batch.Add<widgets::CheckBox>(engine_, "Button_BatchDecompositionOpChange", 44);
  batchOption_->anchor = kTop;
  // This node is not pinned, so the offset is to its middle: 104 is also the middle of the 56 high
  // text pinned at 76.
  batchOption_->position = {-186, 104};
  batchOption_->onClick = [this] { Button_BatchDecompositionOpChange(); };
  Pin(ui::AddLabel(batch, T(CollectionText::BatchDecomposeOption),
                   widgets::TextOf(16, palette::kCream, engine::Align::Start), {350, 56}, {26, 76}, kTop));
  ui::AddIcon(engine_, batch, ui::Icon::Piece, 44, {-50, 180}, kTop);
  batchCount_ = &Pin(ui::AddLabel(batch, "", widgets::TextOf(30, palette::kGold, engine::Align::Start),
                                  {160, 44}, {50, 158}, kTop));
  auto& play = ui::AddButton(engine_, batch, "Button_BatchDecompositionPlay", T(CollectionText::Decompose),
                             ButtonKind::Gold, {220, 62}, {0, 270}, kTop, 24);
  play.onClick = [this] { Button_BatchDecompositionPlay(); };

  // The stone just exchanged.
  resultWindow_ =
      &ui::AddWindow(engine_, *this, "legendPieceWindow:1", T(CollectionText::ExchangeResult), {420, 380});
  // The orders rise from 150 for the two exchange windows to 160 here and 170 for the detail,
  // because each can open while the one before it is still up.
  resultWindow_->order = 160;
  engine::Node& result = resultWindow_->Body();
  // Added before the tile and at the same centre, so that the glow lies behind it.
  auto& glow = result.Add<engine::Image>(engine_.GetAssets(), "fx/stone-glow-4", "Glow");
  glow.size = {220, 220};
  glow.anchor = kTop;
  glow.position = {0, 96};
  resultTile_ = &result.Add<widgets::StoneTile>(engine_, "Button_ShopStoneSelect", Vec2{120, 120});
  resultTile_->anchor = kTop;
  resultTile_->position = {0, 96};
  resultTile_->onClick = [this] { Button_ShopStoneSelect(); };
  resultName_ = &Pin(ui::AddLabel(result, "", widgets::TextOf(20), {360, 30}, {0, 178}, kTop));
  Pin(ui::AddLabel(result, T(CollectionText::Description), widgets::TextOf(15, palette::kIce), {360, 24},
                   {0, 212}, kTop));

  // Its detail.
  detailWindow_ =
      &ui::AddWindow(engine_, *this, "legendPieceWindow:2", T(CollectionText::Description), {500, 340});
  detailWindow_->order = 170;
  detailWindow_->closeOnOutsideTap = true;
  detail_ = &detailWindow_->Body().Add<widgets::StoneDetail>(engine_, "stoneDetail", Vec2{460, 230});
  detail_->anchor = kTop;
  detail_->position = {0, 118};
  // The lock is toggled first and then read back from the game manager, so the detail and the
  // result tile below it both show the state that it holds. The sprite handed to the callback is
  // not needed, as both widgets draw their own lock.
  detail_->onLock = [this] {
    Sound(UiSound::Open);
    gm_.StoneToggleLock_ByImage([](const Sprite&) {});
    detail_->SetLocked(gm_.IsStoneLocked(gm_.selectedStoneId));
    resultTile_->SetLocked(gm_.IsStoneLocked(gm_.selectedStoneId));
  };
}

void ShopManager::Update(float dt) {
  CollectionScreen::Update(dt);
  // Copied every frame, so the pages follow a change of the screen's size.
  for (engine::Node* panel : labelPanel)
    if (panel != nullptr) panel->size = size;
  time_ += static_cast<float>(engine_.Time().dt);
  // All marks share time_ and so pulse together, between 0.92 and 1.08 of their size, about once
  // in 1.26 seconds (2π / 5). Hidden marks are skipped and keep their last scale.
  for (engine::Node* mark : {FreeObjBOX[0], FreeObjBOX[1], freePieceMark_})
    if (mark != nullptr && mark->ActiveSelf()) mark->scale = Vec2{1, 1} * (1 + 0.08f * std::sin(time_ * 5));
}

}  // namespace cardfort
