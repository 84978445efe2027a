/*
 * Builds the gacha tab in code and keeps it moving from frame to frame. BuildView lays out the
 * banner, the grade's odds, the pull buttons, the odds window and the confirmation window, then
 * hands over to BuildReveal and BuildResults. Labels whose text changes with the grade or the
 * price are created empty, and their pointers stay in members for later updates. The buttons
 * decide nothing themselves: each click forwards to a method of the manager. Update then moves the
 * banner's crystals through those stored pointers and steps the reveal.
 */
#include <fmt/format.h>

#include "collection/gacha/gacha_manager.h"
#include "collection/ui_kit.h"
#include "core/gm.h"
#include "engine/tween.h"

namespace cardfort {
namespace {

using engine::Vec2;
using widgets::ButtonKind;
namespace palette = widgets::palette;
constexpr Vec2 kTop{0.5f, 0};

// A pull button: its count on top, the gem price under it.
widgets::GameButton& PullButton(engine::Engine& e, engine::Node& parent, const std::string& name,
                                const std::string& text, Vec2 size, Vec2 at, engine::Label*& price) {
  // The button's own caption stays empty because two labels and an icon share its face, the count
  // above the middle and the price below it. The count's width follows the button: 184 on a button
  // 200 wide, 404 on the wide one of 420.
  auto& button = ui::AddButton(e, parent, name, "", ButtonKind::Gold, size, at, kTop);
  ui::AddLabel(button, text, widgets::InkTextOf(22), {size.x - 16, 28}, {0, -13});
  ui::AddIcon(e, button, ui::Icon::Gem, 20, {-34, 14});
  // The price label goes out through the reference parameter, so one call both builds a button and
  // fills the caller's slot for it.
  price = &ui::AddLabel(button, "", widgets::InkTextOf(18, engine::Align::Start), {90, 24}, {24, 14});
  return button;
}

}  // namespace

void GachaManager::BuildView() {
  engine::Node& area = Area();
  // The banner: the gacha's name over three floating crystals.
  ui::AddPanel(engine_, area, engine::Color::Hex(0x3a2a5c), {500, 210}, {0, 110}, kTop, 20);
  // The crystals stand at x -150, 0 and 150, show parts 0, 2 and 4 and take rarities 4, 5 and 6.
  // They are decoration, so they ignore input.
  for (int i = 0; i < 3; ++i) {
    auto& crystal = area.Add<widgets::StoneTile>(engine_, "Crystal", Vec2{64, 64});
    crystal.interactable = false;
    crystal.anchor = kTop;
    crystal.position = {-150 + i * 150.0f, 62};
    widgets::StoneTileLook look;
    look.part = i * 2;
    look.rarity = 4 + i;
    crystal.Show(look);
    crystals_[i] = &crystal;
  }
  ui::AddLabel(area, T(CollectionText::GachaTitle), widgets::TextOf(34, palette::kGold), {360, 48}, {0, 116},
               kTop);
  gradeText_ = &ui::AddLabel(area, "", widgets::TextOf(22, palette::kIce, engine::Align::Start), {140, 30},
                             {-150, 158}, kTop);
  auto& gauge = area.Add<widgets::Gauge>(engine_, "NextGrade", Vec2{250, 26}, palette::kIce);
  gauge.anchor = kTop;
  gauge.position = {60, 158};
  gradeGauge_ = &gauge;
  nextGradeText_ = &ui::AddLabel(area, "", widgets::TextOf(14), {0, 0}, {0, 0}, kTop);
  nextGradeText_->SetActive(false);

  // The grade's odds, one chip a rarity.
  for (int r = 0; r < 7; ++r) {
    // Seven chips 62 wide at steps of 66 leave gaps of 4 and run from -198 to 198, with rarity 3
    // in the middle at 0. The index r is the rarity in chanceTexts_ too.
    Vec2 at{-198 + r * 66.0f, 196};
    auto& chip =
        ui::AddPanel(engine_, area, engine::Color::Hex(0x241a3a), {62, 56}, at + Vec2{0, 4}, kTop, 10);
    ui::AddLabel(chip, widgets::RarityMark(r), widgets::TextOf(16, widgets::RarityColor(r)), {56, 28},
                 {0, -12});
    chanceTexts_[r] = &ui::AddLabel(chip, "", widgets::TextOf(14), {60, 26}, {0, 13});
  }
  auto& odds = ui::AddButton(engine_, area, "G_I_InfoOpenButton", T(CollectionText::Odds), ButtonKind::Violet,
                             {120, 44}, {170, 262}, kTop, 17);
  odds.onClick = [this] { G_I_InfoOpenButton(); };

  // The pulls.
  freeButton_ = &ui::AddButton(engine_, area, "G_FreePullButton", "Free", ButtonKind::Green, {200, 70},
                               {-110, 330}, kTop, 22);
  freeButton_->onClick = [this] { G_FreePullButton(); };
  freeMark_ = &ui::AddPanel(engine_, *freeButton_, palette::kRed, {26, 26}, {-78, -20}, {0.5f, 0.5f}, 13);
  ui::AddLabel(*freeMark_, "▶", widgets::TextOf(14), {26, 26}, {1, 0});
  // The four pull buttons fill priceTexts_ in PullMode order, so an entry's index is the mode
  // whose price it shows. A new button has to keep that match.
  auto& one = PullButton(engine_, area, "G_OnePullButton", T(CollectionText::Pull1), {200, 70}, {110, 330},
                         priceTexts_[0]);
  one.onClick = [this] { G_OnePullButton(); };
  auto& ten = PullButton(engine_, area, "G_TenPullButton", T(CollectionText::Pull10), {200, 70}, {-110, 414},
                         priceTexts_[1]);
  ten.onClick = [this] { G_TenPullButton(); };
  auto& thirty = PullButton(engine_, area, "G_ThirtyPullButton", T(CollectionText::Pull30), {200, 70},
                            {110, 414}, priceTexts_[2]);
  thirty.onClick = [this] { G_ThirtyPullButton(); };
  auto& hundred = PullButton(engine_, area, "G_HundredPullButton", T(CollectionText::Pull100), {420, 70},
                             {0, 498}, priceTexts_[3]);
  hundred.onClick = [this] { G_HundredPullButton(); };

  // The odds window.
  chanceInfoWindow_ =
      &ui::AddWindow(engine_, *this, "chanceInfoWindow", T(CollectionText::OddsTitle), {460, 520});
  // This order lies below the 400 of the confirmation window, so a confirmation covers the odds.
  chanceInfoWindow_->order = 120;
  engine::Node& info = chanceInfoWindow_->Body();
  auto& down =
      ui::AddButton(engine_, info, "G_I_DownButton", "◀", ButtonKind::Blue, {52, 48}, {-150, 30}, kTop);
  down.onClick = [this] { G_I_DownButton(); };
  auto& up = ui::AddButton(engine_, info, "G_I_UpButton", "▶", ButtonKind::Blue, {52, 48}, {150, 30}, kTop);
  up.onClick = [this] { G_I_UpButton(); };
  chanceInfoGradeText_ =
      &ui::AddLabel(info, "", widgets::TextOf(26, palette::kIce), {200, 40}, {0, 30}, kTop);
  // Rows 40 high at steps of 46 run from y 88 to 364. Tile and rarity name are set once here; the
  // percentage label is kept, because it depends on the grade being looked at.
  for (int r = 0; r < 7; ++r) {
    float y = 88 + r * 46.0f;
    auto& row = ui::AddPanel(engine_, info, engine::Color::Hex(0x241a3a), {380, 40}, {0, y}, kTop, 10);
    auto& tile = row.Add<widgets::StoneTile>(engine_, "Rarity", Vec2{34, 34});
    tile.interactable = false;
    tile.position = {-168, 0};
    widgets::StoneTileLook look;
    look.rarity = r;
    tile.Show(look);
    ui::AddLabel(row, gm_.ReturnRareNameSTR(r),
                 widgets::TextOf(18, widgets::RarityColor(r), engine::Align::Start), {180, 30}, {-40, 0});
    chanceInfoTexts_[r] =
        &ui::AddLabel(row, "", widgets::TextOf(20, palette::kCream, engine::Align::End), {120, 30}, {110, 0});
  }

  // The confirmation, above the reveal and its results too.
  pullCheckWindow_ =
      &ui::AddWindow(engine_, *this, "pullCheckWindow", T(CollectionText::GachaConfirmTitle), {460, 320});
  pullCheckWindow_->order = 400;
  // Closing the window must also clear the flag, or the manager would still take a confirmation as
  // open after the player dismissed it.
  pullCheckWindow_->onClose = [this] { pullCheckOpen = false; };
  pullCheckText_ = &ui::AddLabel(pullCheckWindow_->Body(), "", widgets::TextOf(22), {400, 90}, {0, 60}, kTop);
  auto& yes = ui::AddButton(engine_, pullCheckWindow_->Body(), "G_PullYesButton", T(CollectionText::Yes),
                            ButtonKind::Gold, {200, 56}, {0, 170}, kTop, 24);
  yes.onClick = [this] { G_PullYesButton(); };

  BuildReveal();
  BuildResults();
}

// The dt argument goes to the base class alone. The crystals' clock and the reveal both step by
// the engine's own frame time, so they stay in step with each other.
void GachaManager::Update(float dt) {
  CollectionScreen::Update(dt);
  time_ += static_cast<float>(engine_.Time().dt);
  for (int i = 0; i < 3; ++i) {
    // The height swings 6 either side of the 62 set in BuildView, so between 56 and 68, once in
    // about 3.5 seconds. The offset of 2.1 radians, about a third of a turn, keeps the three from
    // rising together.
    if (crystals_[i] != nullptr) crystals_[i]->position.y = 62 + 6 * std::sin(time_ * 1.8f + i * 2.1f);
  }
  ++debugFrame;
  UpdateReveal(static_cast<float>(engine_.Time().dt));
}

}  // namespace cardfort
