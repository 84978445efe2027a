// The header above every tab: the player's icon, name, level and next goal, the coins and gems, and the
// energy meter with the time until it is full.
#include "engine/shapes.h"
#include "home/home_layout.h"
#include "home/home_manager.h"
#include "widgets/art_panel.h"
#include "widgets/currency_icon.h"
#include "widgets/palette.h"

namespace cardfort {

using namespace engine;
using namespace home_layout;
using widgets::TextOf;
namespace palette = widgets::palette;

namespace {

constexpr float kAmountsLeft = 286;  // where the coin and gem amounts and the energy meter begin
constexpr float kAmountWidth = 120;
constexpr float kEnergyWidth = 200;

}  // namespace

void HomeManager::BuildHeader() {
  auto& header = Add<Node>("Header");
  header.order = 300;
  Place(header, {0.5f, 0}, {0.5f, 0}, {0, 0});
  header.size = {540, kHeaderHeight};
  // The bar reaches above the canvas, so a taller screen shows no gap over it.
  auto& back =
      widgets::AddArtPanel(engine_, header, "ui/header-bar",
                           {std::max(548.0f, engine_.CanvasSize().x + 8), kHeaderHeight + 200}, "Back");
  Place(back, {0.5f, 1}, {0.5f, 1}, {0, 0});

  auto& icon = header.Add<Button>("Button_IconWindowOpen");
  icon.size = {84, 84};
  Place(icon, {0, 0}, {0, 0}, {12, 14});
  icon.onClick = [this] { Button_IconWindowOpen(); };
  RoundedLook plateLook;
  plateLook.fill = Color::Hex(0xffffff);
  plateLook.radius = 18;
  plateLook.outlineWidth = 0;
  plateLook.highlight = 0.12f;
  auto plate = MakeRounded(engine_.GetRenderer(), plateLook);
  iconPlate_ = &icon.Add<Panel>(plate.texture, plate.insets, "Plate");
  iconPlate_->size = {76, 76};
  iconPicture_ = &AddPicture(icon, "monster/00-0", {66, 66}, "Picture");
  auto& frame = AddPicture(icon, "ui/avatar-frame", icon.size, "Frame");
  frame.preserveAspect = false;

  userNameText = &header.Add<Label>("", TextOf(22, palette::kCream, Align::Start), "userNameText");
  userNameText->size = {172, 28};
  userNameText->EditStyle().markup = false;
  Place(*userNameText, {0, 0}, {0, 0}, {106, 12});
  playerLevelText = &header.Add<Label>("", TextOf(20, palette::kGold, Align::Start), "playerLevelText");
  playerLevelText->size = {100, 26};
  Place(*playerLevelText, {0, 0}, {0, 0}, {106, 42});
  nextMsgText = &header.Add<Label>("", TextOf(14, palette::kCream, Align::Start), "nextMsgText");
  nextMsgText->size = {172, 38};
  Place(*nextMsgText, {0, 0}, {0, 0}, {106, 70});

  auto amount = [&](const char* name, widgets::Currency kind, float x) -> Label& {
    auto& holder = header.Add<Node>(name);
    holder.size = {kAmountWidth, 36};
    Place(holder, {0, 0}, {0, 0}, {x, 12});
    widgets::AddArtPanel(engine_, holder, "ui/amount-pill", {kAmountWidth - 8, 32}, "Pill").position = {6, 0};
    auto& symbol = widgets::AddCurrencyIcon(engine_, holder, kind, 34);
    Place(symbol, {0, 0.5f}, {0.5f, 0.5f}, {10, 0});
    auto& value = holder.Add<Label>("0", TextOf(18, palette::kCream, Align::End), "Value");
    value.size = {kAmountWidth - 44, 28};
    value.EditStyle().wrap = false;  // an amount is one line; the header's short form keeps it in the pill
    Place(value, {1, 0.5f}, {1, 0.5f}, {-12, 0});
    return value;
  };
  myMoneyText = &amount("myMoneyText", widgets::Currency::Coin, kAmountsLeft);
  myJemText = &amount("myJemText", widgets::Currency::Gem, kAmountsLeft + kAmountWidth + 8);

  energySlider =
      &header.Add<widgets::Gauge>(engine_, "energySlider", Vec2{kEnergyWidth, 28}, palette::kGreen);
  Place(*energySlider, {0, 0}, {0, 0}, {kAmountsLeft + 18, 56});
  auto& bolt = widgets::AddCurrencyIcon(engine_, header, widgets::Currency::Energy, 34, "EnergyIcon");
  Place(bolt, {0, 0}, {0.5f, 0}, {kAmountsLeft + 12, 53});
  bolt.order = 5;
  energyHealText = &header.Add<Label>("", TextOf(15, palette::kCream, Align::End), "energyHealText");
  energyHealText->size = {236, 26};
  Place(*energyHealText, {1, 0}, {1, 0}, {-12, 86});
}

}  // namespace cardfort
