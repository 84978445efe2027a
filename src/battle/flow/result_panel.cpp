// The battle's result and its stone detail, and the reward tiles that the menu shares.
#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "battle/flow/battle_manager.h"
#include "battle/flow/battle_view.h"
#include "battle/flow/battle_view_parts.h"
#include "core/gm.h"
#include "engine/assets.h"
#include "engine/engine.h"
#include "engine/text.h"
#include "engine/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "widgets/game_button.h"
#include "widgets/palette.h"
#include "widgets/screen_dim.h"
#include "widgets/stone_detail.h"
#include "widgets/stone_tile.h"
#include "widgets/window.h"

namespace cardfort {

using engine::Color;
using engine::Vec2;
using widgets::ButtonKind;
using widgets::GameButton;
using widgets::TextOf;
namespace palette = widgets::palette;

namespace {

constexpr Vec2 kFrame{500, 800};  // the widest and tallest the result grows
// Below the content: the ways on along the frame's bottom edge, in two rows or in one.
constexpr float kTwoRowsOfButtons = 156, kOneRowOfButtons = 76;
constexpr float kLowestFrame = 360;
constexpr float kStarsBand = 72;       // the height the stars take below the ribbon
constexpr float kFirstStar = 0.3f;     // after the frame has popped in
constexpr float kStarPause = 0.1f;     // between the stars' pops
constexpr float kRewardPause = 0.15f;  // between the rewards' pops, after the stars
constexpr int kStoneRows = 3;

}  // namespace

// Rebuilds the grid from scratch: the old tiles are destroyed, then every shown row becomes one
// tile, left to right and top to bottom. The returned pointers follow that order and belong to the
// grid, so they must be replaced whenever the grid is filled again.
std::vector<engine::Node*> FillRewardGrid(engine::Engine& engine, engine::Node& grid,
                                          const std::vector<ResultRow>& rows, int columns, Vec2 cell,
                                          const std::string& stoneButtonPrefix,
                                          std::function<void(int)> onStone) {
  grid.DestroyChildren();
  std::vector<engine::Node*> tiles;
  engine::Assets& assets = engine.GetAssets();
  auto tileLook = widgets::PanelPicture(engine.GetRenderer(), Color::Hex(0x241a3a, 0.9f), 12, 0);
  int placed = 0;
  for (std::size_t r = 0; r < rows.size(); ++r) {
    const ResultRow& row = rows[r];
    if (!row.shown) continue;
    // The stone's number comes from the row's place in the list, not from the tiles placed so far,
    // so hidden rows do not shift it: the row at RowStone0 + 1 is stone 1 even when it is the
    // first tile. An empty prefix gives a grid without stone buttons.
    const int stone = static_cast<int>(r) - BattleManager::RowStone0;
    const bool isStone = !stoneButtonPrefix.empty() && stone >= 0 && stone < kStoneRows;
    engine::Node* tile = nullptr;
    if (isStone) {
      auto& button = grid.Add<engine::Button>(stoneButtonPrefix + std::to_string(stone));
      if (onStone) button.onClick = [onStone, stone] { onStone(stone); };
      tile = &button;
    } else {
      tile = &grid.Add<engine::Node>("Reward");
    }
    tile->size = cell - Vec2{6, 6};
    auto& back = tile->Add<engine::Panel>(tileLook.texture, tileLook.insets, "Back");
    back.size = tile->size;
    const float iconSide = cell.y - 18;
    if (row.stoneId >= 0) {
      // A stone is the stone tile every screen shows: its rarity can be told without its colour.
      auto& stoneTile = tile->Add<widgets::StoneTile>(engine, "Stone", Vec2{cell.y - 6, cell.y - 6});
      stoneTile.interactable = false;
      stoneTile.anchor = {0, 0.5f};
      stoneTile.position = {(cell.y - 6) / 2, 0};
      widgets::StoneTileLook look;
      look.part = std::clamp(stone_id::PartOf(row.stoneId), 0, Part::Count - 1);
      look.rarity = stone_id::RarityOf(row.stoneId);
      look.showLock = row.locked;
      look.locked = row.locked;
      stoneTile.Show(look);
    } else if (!row.icon.name.empty() && assets.HasPicture(row.icon.name)) {
      // A row whose picture is missing skips this and shows its amount alone on the tile.
      auto& icon = tile->Add<engine::Image>(assets, row.icon.name, "Icon");
      icon.size = {iconSide, iconSide};
      icon.preserveAspect = true;
      icon.anchor = {0, 0.5f};
      icon.position = {6 + iconSide / 2, 0};
      if (row.ticket) {
        // An evolution ticket: the figure it evolves into, still in shadow, with the ticket on it.
        icon.tint = Color{0, 0, 0, 1};
        auto& mark = tile->Add<engine::Image>(assets, "icon/ticket", "Ticket");
        mark.size = {iconSide * 0.6f, iconSide * 0.6f};
        mark.preserveAspect = true;
        mark.anchor = {0, 0.5f};
        mark.position = {6 + iconSide * 0.85f, iconSide * 0.25f};
      }
    }
    const Color colour = row.eventColour ? palette::kGold : palette::kCream;
    auto& amount = tile->Add<engine::Label>(row.amount, TextOf(18, colour, engine::Align::End), "Amount");
    amount.anchor = {1, 0.5f};
    amount.pivot = {1, 0.5f};
    amount.position = {-8, 0};
    amount.size = {cell.x - cell.y - 6, cell.y - 16};
    const int col = placed % columns, line = placed / columns;
    tile->anchor = {0.5f, 0};
    // Columns are centred on the grid's middle: four columns of 114 stand at -171, -57, 57 and
    // 171. Lines count down from the top edge, at 29 and then 87 for a 58 high cell.
    tile->position = {(static_cast<float>(col) - (static_cast<float>(columns) - 1) / 2) * cell.x,
                      cell.y / 2 + static_cast<float>(line) * cell.y};
    tiles.push_back(tile);
    ++placed;
  }
  return tiles;
}

// Builds the lasting parts once, hidden and mostly without words. Show fills in texts, sizes and
// places for each result, and Bind must run before the buttons can reach the battle.
ResultPanel::ResultPanel(engine::Engine& engine, BattleView& view)
    : Node("Result"), engine_(engine), view_(view) {
  order = 70;
  engine::Assets& assets = engine.GetAssets();
  dim_ = &Add<widgets::ScreenDim>(Color::Hex(0x120c20, 0.7f), "Dim");
  frame_ = &Add<engine::Node>("Frame");
  frame_->size = kFrame;
  auto look = widgets::PanelPicture(engine.GetRenderer(), palette::kPanel, 22, 6);
  back_ = &frame_->Add<engine::Panel>(look.texture, look.insets, "Back");
  back_->size = kFrame;

  ribbon_ = &frame_->Add<engine::Panel>(assets, "ui/ribbon", engine::Insets{200, 0, 200, 0}, "Ribbon");
  // The ribbon hangs inside the frame's top edge, above the stars.
  ribbon_->size = {420, 84};
  ribbon_->anchor = {0.5f, 0};
  ribbon_->pivot = {0.5f, 0};
  ribbon_->position = {0, 14};
  engine::TextStyle titleStyle = TextOf(34, Color::Hex(0xffe27a));
  titleStyle.outlineWidth = 4;
  title_ = &ribbon_->Add<engine::Label>("", titleStyle, "Title");
  title_->size = {290, 56};
  title_->position = {0, -6};

  for (int i = 0; i < 3; ++i) {
    stars_[i] = &frame_->Add<engine::Image>(assets, "ui/star-off", "Star");
    const float big = i == 1 ? 74.0f : 60.0f;
    stars_[i]->size = {big, big};
    stars_[i]->anchor = {0.5f, 0};
    stars_[i]->position = {90.0f * static_cast<float>(i - 1), i == 1 ? 140.0f : 150.0f};
  }

  rewardsTitle_ = &frame_->Add<engine::Label>("", TextOf(20, palette::kGold), "RewardsTitle");
  rewardsTitle_->anchor = {0.5f, 0};
  rewardsTitle_->position = {0, 196};
  rewardsTitle_->size = {400, 28};
  rewards_ = &frame_->Add<engine::Node>("Rewards");
  rewards_->anchor = {0.5f, 0};
  rewards_->pivot = {0.5f, 0};
  rewards_->position = {0, 212};
  rewards_->size = {460, 200};

  damageTitle_ = &frame_->Add<engine::Label>("", TextOf(20, palette::kGold), "DamageTitle");
  damageTitle_->anchor = {0.5f, 0};
  damageTitle_->size = {400, 28};
  damage_ = &frame_->Add<engine::Node>("Damage");
  damage_->anchor = {0.5f, 0};
  damage_->pivot = {0.5f, 0};
  damage_->size = {460, 200};

  reborn_ = &frame_->Add<GameButton>(engine, "GameOverReborn", "", ButtonKind::Gold, Vec2{300, 62}, 22);
  double_ = &frame_->Add<GameButton>(engine, "Button_AdRewardReGet", "", ButtonKind::Gold, Vec2{300, 62}, 22);
  reBattle_ = &frame_->Add<GameButton>(engine, "ReBattleButton", "", ButtonKind::Blue, Vec2{210, 58}, 20);
  // The re-battle reads like the home's battle button: its word, then the energy it takes.
  engine::Node& reBattleFace = *reBattle_->Children()[1];
  if (engine.GetAssets().HasPicture("icon/energy")) {
    reBattleBolt_ = &reBattleFace.Add<engine::Image>(engine.GetAssets(), "icon/energy", "EnergyIcon");
    reBattleBolt_->size = {24, 24};
    reBattleBolt_->preserveAspect = true;
  }
  reBattleCost_ =
      &reBattleFace.Add<engine::Label>("", TextOf(20, palette::kCream, engine::Align::Start), "Cost");
  reBattleCost_->size = {40, 30};
  home_ = &frame_->Add<GameButton>(engine, "Scene_ToHomeScene", "", ButtonKind::Violet, Vec2{210, 58}, 20);
  // Anchored to the frame's bottom edge, the buttons follow it when Show changes the frame's
  // height; their negative offsets lift them from that edge.
  for (GameButton* b : {reborn_, double_, reBattle_, home_}) b->anchor = {0.5f, 1};

  stoneWindow_ = &Add<widgets::Window>(engine, "StoneDetail", "", Vec2{480, 310});
  stoneWindow_->closeOnOutsideTap = true;
  stoneDetail_ = &stoneWindow_->Body().Add<widgets::StoneDetail>(engine, "stoneDetail", Vec2{440, 230});
  stoneDetail_->anchor = {0.5f, 0};
  stoneDetail_->pivot = {0.5f, 0};
  stoneDetail_->position = {0, 12};
  // Starting hidden makes the first Show count as fresh, which starts the star and reward pops.
  SetActive(false);
}

// Keeps a plain pointer to the battle, which must outlive the use of these buttons. The actions
// read battle_ when pressed, and so do the stone tiles that Show creates.
void ResultPanel::Bind(BattleManager& battle) {
  battle_ = &battle;
  reborn_->onClick = [this] { battle_->GameOverReborn(); };
  double_->onClick = [this] { battle_->Button_AdRewardReGet(); };
  reBattle_->onClick = [this] { battle_->ReBattleButton(); };
  // Every battle goes back to the home (see the menu's retreat).
  home_->onClick = [this] { battle_->Scene_ToHomeScene(); };
  stoneDetail_->onLock = [this] {
    battle_->gm().ButtonUpSE();
    battle_->gm().StoneToggleLock_ByImage({});
    battle_->Button_Lock_Battle();
  };
}

// Lays the result out from top to bottom, because each block's place depends on what stands above
// it, and the frame's height on the sum. A call while the panel is open is a refresh: it rebuilds
// the tiles and damage rows but does not replay the pops.
void ResultPanel::Show(bool shown, const ResultView& view) {
  if (!shown) {
    SetActive(false);
    return;
  }
  // Must be read before SetActive(true), or every call would look like a refresh and no pop would
  // play.
  const bool fresh = !ActiveSelf();
  SetActive(true);
  title_->SetText(view.title);
  rewardsTitle_->SetText(view_.Text(BattleViewText::LootSoFar));
  rewardTiles_ =
      FillRewardGrid(engine_, *rewards_, view.rewards, 4, Vec2{114, 58},
                     "StoneDetailOpenButton:", [this](int stone) { battle_->StoneDetailOpenButton(stone); });
  int rewardCount = 0;
  for (const auto& r : view.rewards) rewardCount += r.shown ? 1 : 0;
  // With nothing won (a lost event stage keeps no loot) the rewards' heading goes, and the damage moves up.
  rewardsTitle_->SetActive(rewardCount > 0);
  // A defeat shows no stars: what follows moves up into their place.
  const float lift = view.showStars ? 0.0f : kStarsBand;
  rewardsTitle_->position = {0, 196 - lift};
  rewards_->position = {0, 212 - lift};
  // Tiles stand four to a line, rounded up: 5 rewards take (5 + 3) / 4 = 2 lines, so the bottom is
  // 218 + 116 = 334, or 262 with a defeat's lift of 72. With no rewards, 178 puts the damage
  // heading at 178 + 18 = 196, where the rewards' heading would have been.
  const float rewardsBottom =
      (rewardCount == 0 ? 178.0f : 218 + 58.0f * static_cast<float>((rewardCount + 3) / 4)) - lift;

  // Damage rows: each unit's icon, its total and a bar against the best one.
  damageTitle_->SetText(view_.Text(BattleViewText::Damage));
  damageTitle_->position = {0, rewardsBottom + 18};
  damage_->position = {0, rewardsBottom + 36};
  damage_->DestroyChildren();
  // Starting at 1 keeps the share below from dividing by zero when no unit dealt damage. The
  // amounts are texts, and atof reads just the leading number of each.
  double best = 1;
  for (const auto& row : view.damage)
    if (row.shown) best = std::max(best, std::atof(row.amount.c_str()));
  engine::Assets& assets = engine_.GetAssets();
  auto trough = widgets::PanelPicture(engine_.GetRenderer(), Color::Hex(0x1c1430), 8, 0);
  auto bar = widgets::PanelPicture(engine_.GetRenderer(), palette::kRed, 7, 0);
  int placed = 0;
  for (const auto& row : view.damage) {
    if (!row.shown) continue;
    auto& line = damage_->Add<engine::Node>("DamageRow");
    line.anchor = {0.5f, 0};
    line.size = {216, 42};
    line.position = {placed % 2 == 0 ? -112.0f : 112.0f, 21 + 44.0f * static_cast<float>(placed / 2)};
    if (!row.icon.name.empty() && assets.HasPicture(row.icon.name)) {
      auto& icon = line.Add<engine::Image>(assets, row.icon.name, "Icon");
      icon.size = {40, 40};
      icon.preserveAspect = true;
      icon.position = {-86, 0};
    }
    auto& back = line.Add<engine::Panel>(trough.texture, trough.insets, "Trough");
    back.size = {162, 16};
    back.position = {22, 10};
    const float share = static_cast<float>(std::atof(row.amount.c_str()) / best);
    auto& fill = back.Add<engine::Panel>(bar.texture, bar.insets, "Fill");
    fill.anchor = {0, 0.5f};
    fill.pivot = {0, 0.5f};
    // A full bar is 160 wide inside the 162 trough, one unit clear at each end. A quarter share
    // gives 40, while a share of 0.05 would give 8 and is raised to 14 so that it stays visible.
    fill.size = {std::max(14.0f, 160 * share), 14};
    fill.position = {1, 0};
    auto& amount =
        line.Add<engine::Label>(row.amount, TextOf(16, palette::kCream, engine::Align::End), "Amount");
    amount.size = {160, 26};
    amount.position = {22, -11};
    ++placed;
  }

  // The frame holds what it shows, with no empty band above the buttons.
  const float contentBottom = damage_->position.y + 44.0f * static_cast<float>((placed + 1) / 2);
  const float buttons = view.reborn || view.doubled ? kTwoRowsOfButtons : kOneRowOfButtons;
  frame_->size = {kFrame.x, std::clamp(contentBottom + buttons, kLowestFrame, kFrame.y)};
  back_->size = frame_->size;

  // The ways on, from the bottom up. A reborn that is spent is no longer the main action: it turns
  // grey, and the way home turns gold.
  const bool won = view.showStars;
  // A spent reborn stays on show, and GameOverReborn checks the count itself when it is pressed.
  // Update reads this flag too, to choose which button pulses.
  rebornSpent_ = view.reborn && view.rebornsLeft < 1;
  reborn_->SetActive(view.reborn);
  reborn_->SetKind(rebornSpent_ ? ButtonKind::Grey : ButtonKind::Gold);
  reborn_->SetText(view.rebornText);
  home_->SetKind(rebornSpent_ ? ButtonKind::Gold : ButtonKind::Violet);
  double_->SetActive(view.doubled);
  double_->SetText(view.doubleText);
  reBattle_->SetActive(view.reBattle);
  PlaceReBattleCost(view);
  home_->SetText(view_.Text(BattleViewText::Home));
  const bool pair = view.reBattle;
  home_->position = {pair ? 112.0f : 0.0f, -22};
  reBattle_->position = {-112, -22};
  reborn_->position = {0, -100};
  double_->position = {0, -100};

  for (int i = 0; i < 3; ++i) {
    stars_[i]->SetActive(won);
    stars_[i]->SetPicture(assets, "ui/star-off");
  }
  if (fresh) {
    age_ = 0;
    starsShown_ = 0;
    rewardsShown_ = 0;
    for (engine::Node* tile : rewardTiles_) tile->tint.a = 0;
    Run(engine::PopIn(frame_));
  } else {
    // On a refresh the tiles are new but count as already shown, so Update makes them visible
    // without a pop. The stars lit so far are lit again, and the rest continue on the running
    // clock.
    rewardsShown_ = static_cast<int>(rewardTiles_.size());
    starsShown_ = std::min(starsShown_, view.stars);
    for (int i = 0; i < starsShown_; ++i) stars_[i]->SetPicture(assets, "ui/star-on");
  }
  // The stars earned light up one by one in Update.
  starsEarned_ = won ? view.stars : 0;
}

// The word, the energy icon and the cost, centred together on the button; a cost beyond the energy
// left is red.
void ResultPanel::PlaceReBattleCost(const ResultView& view) {
  engine::Label& word = reBattle_->TextLabel();
  word.SetText(view_.Text(BattleViewText::ReBattle));
  reBattleCost_->SetText(std::to_string(view.reBattleCost));
  reBattleCost_->EditStyle().color = view.reBattleShort ? palette::kRed : palette::kCream;
  // Measured after the texts are set, with 4 units of slack. With a word of 80, a bolt of 28 and a
  // cost of 20, slack included, the total is 136: from the left edge at -68, the word is centred
  // at -28, the bolt at 32 and the cost at 58.
  const float wordWidth = engine_.Text().MeasureLine(word.Text(), word.Style().size) + 4;
  const float costWidth = engine_.Text().MeasureLine(reBattleCost_->Text(), reBattleCost_->Style().size) + 4;
  const float bolt = reBattleBolt_ != nullptr ? reBattleBolt_->size.x + 4 : 0;
  const float total = wordWidth + 8 + bolt + costWidth;
  float x = -total / 2;
  word.size.x = wordWidth;
  word.position.x = x + wordWidth / 2;
  x += wordWidth + 8;
  if (reBattleBolt_ != nullptr) {
    reBattleBolt_->position = {x + reBattleBolt_->size.x / 2, 0};
    x += bolt;
  }
  reBattleCost_->size.x = costWidth;
  reBattleCost_->position = {x + costWidth / 2, 0};
}

// Times the pops by one clock, age_, which a fresh Show sets to zero. The dt passed in is ignored
// in favour of the engine's own frame time.
void ResultPanel::Update(float /*dt*/) {
  age_ += static_cast<float>(engine_.Time().dt);
  // At age 0.45 this gives (0.45 - 0.3) / 0.1 = 1.5, cut to 1, plus 1: two stars due, if that many
  // were earned. The loop catches up when a long frame makes several due, and stops at the three
  // pictures there are.
  const int due = std::min(starsEarned_, static_cast<int>((age_ - kFirstStar) / kStarPause) + 1);
  while (starsShown_ < due && starsShown_ < 3) {
    engine::Image* star = stars_[starsShown_];
    star->SetPicture(engine_.GetAssets(), "ui/star-on");
    star->scale = {1.6f, 1.6f};
    ++starsShown_;
  }
  // Then the rewards, one after another. A tile that has not appeared yet is there, only unseen.
  const float rewardsStart = kFirstStar + kStarPause * static_cast<float>(starsEarned_);
  // With three stars the rewards begin at 0.6 s and follow every 0.15 s; a defeat has no stars to
  // wait for and begins at 0.3 s.
  const int rewardsDue = age_ < rewardsStart ? 0 : static_cast<int>((age_ - rewardsStart) / kRewardPause) + 1;
  for (int i = 0; i < static_cast<int>(rewardTiles_.size()); ++i) {
    engine::Node* tile = rewardTiles_[i];
    if (i >= rewardsShown_ && i < rewardsDue) {
      tile->scale = {1.25f, 1.25f};
      ++rewardsShown_;
    }
    tile->tint.a = i < rewardsShown_ ? 1.0f : 0.0f;
    if (tile->scale.x > 1) {
      // The pop of 1.25 shrinks by 2 a second, so it is over after an eighth of a second; max
      // stops it at exactly 1.
      const float s = std::max(1.0f, tile->scale.x - static_cast<float>(engine_.Time().dt) * 2);
      tile->scale = {s, s};
    }
  }
  for (engine::Image* star : stars_) {
    if (star->scale.x > 1) {
      const float s = std::max(1.0f, star->scale.x - static_cast<float>(engine_.Time().dt) * 3);
      star->scale = {s, s};
    }
  }
  // The main action breathes so the eye finds it.
  const float pulse = 1 + 0.03f * std::sin(age_ * 4);
  double_->scale = {pulse, pulse};
  reborn_->scale = rebornSpent_ ? Vec2{1, 1} : Vec2{pulse, pulse};
  home_->scale = rebornSpent_ ? Vec2{pulse, pulse} : Vec2{1, 1};
}

// Fills the stone window from the stone's id, and does nothing before Bind. Calling it while the
// window is open brings the shown stone up to date.
void ResultPanel::ShowStone(int stoneId) {
  if (battle_ == nullptr) return;
  GM& gm = battle_->gm();
  widgets::StoneDetailLook look;
  look.tile.part = std::clamp(stone_id::PartOf(stoneId), 0, Part::Count - 1);
  look.tile.rarity = stone_id::RarityOf(stoneId);
  look.tile.locked = gm.IsStoneLocked(stoneId);
  look.partName = gm.ReturnPartsNameSTR(look.tile.part);
  look.rarityName = gm.ReturnRareNameSTR(look.tile.rarity);
  // The description is asked for only when the stone exists, and otherwise stays empty. A
  // monster's name, when the id yields one, goes on its own line above it.
  look.description = gm.StoneExists(stoneId) ? gm.ReturnStoneDescriptionSTR(stoneId) : std::string();
  const std::string monster = gm.ReturnMonNameSTR_fromID(stoneId);
  if (!monster.empty()) look.description = monster + "\n" + look.description;
  stoneDetail_->Show(look);
  stoneWindow_->SetTitle(look.rarityName + " " + look.partName);
  // The lock button shows the same stone again: the open window keeps its place.
  if (!stoneWindow_->IsOpen()) stoneWindow_->Open();
}

}  // namespace cardfort
