// The battle screen's frame: the field, the top and bottom bars, the lord's hearts and comment, the
// markers that follow the world, the introduction, the boss warning and the tutorial's pop-up.
#include "battle/flow/battle_view.h"

#include <algorithm>
#include <cmath>

#include "battle/flow/battle_manager.h"
#include "battle/flow/battle_view_parts.h"
#include "battle/flow/player.h"
#include "core/gm.h"
#include "core/interface_helpers.h"
#include "engine/assets.h"
#include "engine/engine.h"
#include "engine/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "widgets/game_button.h"
#include "widgets/palette.h"
#include "widgets/window.h"

namespace cardfort {

using engine::Color;
using engine::Vec2;
using widgets::ButtonKind;
using widgets::GameButton;
using widgets::TextOf;
namespace palette = widgets::palette;

namespace {

// The field pictures by background number; an unknown number shows the first.
constexpr const char* kFields[] = {"bg/field-forest", "bg/field-desert",  "bg/field-snow",
                                   "bg/field-swamp",  "bg/field-volcano", "bg/field-courtyard"};
constexpr Vec2 kFieldUnits{8, 14.22f};  // the field picture's size in world units
constexpr float kWallTop = -5.0f;       // where the battlements of the lord's base begin
constexpr Vec2 kWallUnits{8, 2.96f};
// Two courses of the wall's bricks, in the wall picture's own pixels (it is drawn at twice 540 × 200):
// they repeat downwards from where the picture's last two courses begin.
constexpr engine::Rect kWallCourses{0, 184, 1080, 120};
constexpr float kWallCoursesAt = 304;  // where the repeat begins in the picture, in its pixels
constexpr float kTopBar = 68;
constexpr Vec2 kCommentBubble{250, 76};
constexpr float kNumberLife = 0.8f;  // seconds a floating number rises
constexpr int kMaxNumbers = 48;
constexpr float kWarningLife = 2.6f;
constexpr float kLordSize = 1.5f;  // world units

}  // namespace

BattleView::BattleView(engine::Engine& engine, engine::Node& world, ShakeByPerlinNoise& camera)
    : Node("BattleView"), engine_(engine), world_(world), camera_(camera) {
  size = engine.CanvasSize();
  engine::Assets& assets = engine.GetAssets();

  // The field and the lord's base are drawn in the world, behind every unit.
  field_ = &world_.Add<engine::Image>(assets, kFields[0], "Field");
  field_->size = kFieldUnits;
  field_->order = -1000;
  auto& wall = world_.Add<engine::Image>(assets, "bg/wall", "Wall");
  wall.size = kWallUnits;
  wall.position = {0, kWallTop - kWallUnits.y / 2};
  wall.order = -900;
  // Beside them, for a screen wider than the field, their mirror images: the verges and the wall go on
  // to the screen's edges.
  for (int side = 0; side < 2; ++side) {
    // They overlap the field by a hair, so that no seam of the screen's colour shows between.
    const float x = (side == 0 ? -1.0f : 1.0f) * (kFieldUnits.x - 0.04f);
    auto& verge = world_.Add<engine::Image>(assets, kFields[0], "FieldBeside");
    verge.size = kFieldUnits;
    verge.position = {x, 0};
    verge.flipX = true;
    verge.order = -1000;
    auto& more = world_.Add<engine::Image>(assets, "bg/wall", "WallBeside");
    more.size = kWallUnits;
    more.position = {x, wall.position.y};
    more.flipX = true;
    more.order = -900;
    beside_[side] = {&verge, &more};
  }

  BuildMarkers();
  BuildTopBar();
  BuildBottomBar();
  BuildIntro();
  board_ = &Add<CardBoard>(engine, *this);
  menu_ = &Add<BattleMenu>(engine, *this);
  result_ = &Add<ResultPanel>(engine, *this);
  BuildPopUp();
}

BattleView::~BattleView() = default;

std::string BattleView::Text(int n) const { return battle_ != nullptr ? battle_->Lang(n) : std::string(); }

float BattleView::PixelsPerUnit() const { return std::abs(world_.scale.x); }

Vec2 BattleView::ToView(Vec2 world) const { return CanvasToLocal(world_.WorldMatrix().Apply(world)); }

void BattleView::SetField(int backGround) {
  const int count = static_cast<int>(std::size(kFields));
  const char* picture = kFields[backGround >= 0 && backGround < count ? backGround : 0];
  field_->SetPicture(engine_.GetAssets(), picture);
  for (auto [verge, wall] : beside_) verge->SetPicture(engine_.GetAssets(), picture);
}

// --- Top bar ------------------------------------------------------------------------------------------

void BattleView::BuildTopBar() {
  engine::Assets& assets = engine_.GetAssets();
  auto& bar = Add<engine::Panel>(assets, "ui/header-bar", engine::Insets{48, 8, 48, 56}, "TopBar");
  bar.anchor = {0.5f, 0};
  bar.pivot = {0.5f, 0};
  bar.size = {size.x, kTopBar};
  bar.order = 10;

  stage_ = &bar.Add<engine::Label>("", TextOf(24, palette::kCream, engine::Align::Start), "StageName");
  stage_->anchor = {0, 0};
  stage_->pivot = {0, 0.5f};
  stage_->position = {14, 32};
  stage_->size = {172, 56};

  wave_ = &bar.Add<widgets::Gauge>(engine_, "Wave", Vec2{190, 26}, palette::kGold);
  wave_->anchor = {0.5f, 0};
  wave_->position = {18, 30};

  countdown_ = &Add<engine::Node>("Countdown");
  countdown_->anchor = {0.5f, 0};
  countdown_->position = {18, kTopBar + 22};
  countdown_->size = {118, 34};
  countdown_->order = 10;
  auto pill = widgets::PanelPicture(engine_.GetRenderer(), Color::Hex(0x241a3a, 0.85f), 16, 0);
  auto& back = countdown_->Add<engine::Panel>(pill.texture, pill.insets, "Back");
  back.size = countdown_->size;
  auto fill = widgets::PanelPicture(engine_.GetRenderer(), palette::kRed, 13, 0);
  countdownFill_ = &countdown_->Add<engine::Panel>(fill.texture, fill.insets, "Fill");
  countdownFill_->anchor = {0, 0.5f};
  countdownFill_->pivot = {0, 0.5f};
  countdownFill_->position = {3, 0};
  countdownFill_->size = {112, 28};
  auto& clock = countdown_->Add<engine::Image>(assets, "icon/clock", "Clock");
  clock.size = {26, 26};
  clock.anchor = {0, 0.5f};
  clock.position = {20, 0};
  countdownText_ = &countdown_->Add<engine::Label>("", TextOf(22), "Number");
  countdownText_->size = {70, 30};
  countdownText_->position = {14, 0};
  countdown_->SetActive(false);

  auto& menu = bar.Add<GameButton>(engine_, "Menu_OpenButton", "", ButtonKind::Violet, Vec2{54, 50});
  menu.SetIcon("icon/pause", 26);
  menu.anchor = {1, 0};
  menu.position = {-36, 32};
  menu.onClick = [this] {
    if (battle_ != nullptr) battle_->Menu_OpenButton();
  };
}

void BattleView::SetStage(const std::string& text) {
  // The controller pads a stage's number for a wider bar; the label trims it. An event stage's name
  // stands on a line of its own under the word.
  std::string shown = text;
  while (!shown.empty() && shown.back() == ' ') shown.pop_back();
  stage_->SetText(shown);
}

void BattleView::SetWave(const std::string& text, float progress) {
  wave_->SetText(text);
  wave_->SetValue(progress);
}

void BattleView::SetCountdown(bool shown, const std::string& number, float fraction) {
  if (shown && !countdown_->ActiveSelf()) engine::Node::Run(engine::PopIn(countdown_));
  countdown_->SetActive(shown);
  if (!shown) return;
  countdownText_->SetText(number);
  countdownFill_->size.x = std::max(28.0f, 112 * std::clamp(1 - fraction, 0.0f, 1.0f));
}

// --- Bottom bar, the lord and his hearts -------------------------------------------------------------

void BattleView::BuildBottomBar() {
  speed_ =
      &Add<GameButton>(engine_, "T_TimeScaleChangeButton", "\u00d71", ButtonKind::Blue, Vec2{100, 54}, 24);
  speed_->anchor = {0, 1};
  speed_->position = {66, -38};
  speed_->order = 10;
  // The step chosen is stored at once, so that the next battle starts at it whatever ends this one.
  speed_->onClick = [this] {
    if (battle_ == nullptr) return;
    battle_->T_TimeScaleChangeButton();
    ButtonManager::Save_Option(battle_->timeMag);
  };
  auto_ = &Add<GameButton>(engine_, "Auto_ChangeButton", "Auto", ButtonKind::Grey, Vec2{110, 54}, 22);
  auto_->anchor = {1, 1};
  auto_->position = {-70, -38};
  auto_->order = 10;
  auto_->onClick = [this] {
    if (battle_ != nullptr) battle_->Auto_ChangeButton();
  };

  engine::Assets& assets = engine_.GetAssets();
  for (int i = 0; i < 3; ++i) {
    hearts_[i] = &Add<engine::Image>(assets, "ui/heart-full", "Heart");
    hearts_[i]->size = {34, 34};
    hearts_[i]->order = 5;
  }

  comment_ = &Add<engine::Node>("Comment");
  comment_->order = 6;
  auto bubble = widgets::PanelPicture(engine_.GetRenderer(), palette::kCream, 14, 3);
  auto& back = comment_->Add<engine::Panel>(bubble.texture, bubble.insets, "Bubble");
  back.size = kCommentBubble;
  commentTail_ = &comment_->Add<engine::Image>(assets, "ui/arrow-down", "Tail");
  commentTail_->size = {22, 16};
  commentTail_->rotation = 180;  // up, at the lord above the bubble
  commentText_ = &comment_->Add<engine::Label>("", widgets::InkTextOf(17), "Text");
  commentText_->size = {230, 64};
  comment_->SetActive(false);

  commentRepeat_ = &Add<engine::Button>("LordCommentOn_ReButton");
  commentRepeat_->size = {46, 46};
  commentRepeat_->order = 6;
  auto& dots = commentRepeat_->Add<engine::Image>(assets, "ui/round-violet", "Face");
  dots.size = {44, 44};
  dots.Add<engine::Label>("\u2026", TextOf(22), "Dots").size = {40, 40};
  commentRepeat_->Add<engine::Bob>(3, 1.2f);
  commentRepeat_->onClick = [this] {
    if (battle_ != nullptr) battle_->LordCommentOn_ReButton();
  };
  commentRepeat_->SetActive(false);
}

void BattleView::SetSpeed(const std::string& text) { speed_->SetText(text); }

void BattleView::SetAuto(bool on) {
  auto_->SetKind(on ? ButtonKind::Green : ButtonKind::Grey);
  auto_->SetText(Text(BattleViewText::Auto).empty() ? "Auto" : Text(BattleViewText::Auto));
}

void BattleView::SetLives(int lives) {
  for (int i = 0; i < 3; ++i) {
    const bool full = i < lives;
    if (full != (i < lives_)) heartPop_[i] = 0.35f;
    hearts_[i]->SetPicture(engine_.GetAssets(), full ? "ui/heart-full" : "ui/heart-empty");
  }
  lives_ = lives;
}

void BattleView::SetLordDown(bool down) {
  if (battle_ == nullptr || battle_->playerScript == nullptr) return;
  Node* figure = battle_->playerScript->Find("LordFigure");
  if (figure == nullptr) return;
  // A downed lord blinks until he stands again.
  const float blink = std::fmod(static_cast<float>(engine_.Time().frame), 8.0f) < 4 ? 0.45f : 1.0f;
  figure->tint = down ? Color{1, 0.6f, 0.6f, blink} : Color{};
}

// The lord speaks from his wall: his bubble hangs below him, on the castle between the speed and auto
// buttons and clear of his hearts, where it hides no unit of the field, with its tail pointing up at him.
void BattleView::ShowComment(bool shown, const std::string& text, Vec2 world, bool /*mirrored*/) {
  if (shown) {
    commentText_->SetText(text);
    const bool lordStands = battle_ != nullptr && battle_->playerScript != nullptr;
    const Vec2 lord = ToView(lordStands ? battle_->playerScript->Position() : world);
    const float leftmost = -size.x / 2 + speed_->position.x + speed_->size.x / 2 + 6 + kCommentBubble.x / 2;
    const float lowest = size.y / 2 - 6 - kCommentBubble.y / 2;
    comment_->position = {std::max(lord.x - 90, leftmost), std::min(lord.y + 86, lowest)};
    commentTail_->position = {std::clamp(lord.x - comment_->position.x, -100.0f, 100.0f),
                              -kCommentBubble.y / 2 - 6};
  }
  commentShown_ = shown;
  PlaceComment();
}

// The bubble stands by the lord, where the card board keeps its re-draw button: while the board is up
// the bubble waits, and pops in again when the board has gone.
void BattleView::PlaceComment() {
  const bool visible = commentShown_ && !board_->ActiveSelf();
  if (visible && !comment_->ActiveSelf()) commentPop_ = 0;
  comment_->SetActive(visible);
}

void BattleView::ShowCommentRepeat(bool shown) { commentRepeat_->SetActive(shown); }

// --- Markers that follow the world -------------------------------------------------------------------

void BattleView::BuildMarkers() {
  engine::Assets& assets = engine_.GetAssets();
  aura_ = &Add<engine::Image>(assets, "fx/aura-wave", "Aura");
  aura_->tint = Color::Hex(0xb48cff, 0.8f);
  aura_->SetActive(false);
  range_ = &Add<engine::Image>(assets, "fx/range-circle", "Range");
  range_->tint = Color::Hex(0x7ff5ff, 0.45f);
  range_->SetActive(false);
  numbersLayer_ = &Add<engine::Node>("Numbers");
  numbersLayer_->order = 4;
  for (int slot = 0; slot < 5; ++slot) {
    auto& hold = Add<engine::HoldButton>("ShowRange:" + std::to_string(slot));
    hold.size = {62, 62};
    hold.sink = 0;
    hold.onHoldChange = [this, slot](bool down) {
      if (battle_ != nullptr) battle_->ShowRange(slot, down);
    };
    hold.SetActive(false);
    rangeButtons_[slot] = &hold;
  }
  for (int slot = 0; slot < 2; ++slot) {
    auto& hold = Add<engine::HoldButton>("ShowRange:" + std::to_string(5 + slot));
    hold.size = {62, 62};
    hold.sink = 0;
    hold.onHoldChange = [this, slot](bool down) {
      if (battle_ != nullptr) battle_->ShowRange(5 + slot, down);
    };
    hold.SetActive(false);
    subRangeButtons_[slot] = &hold;
  }
}

void BattleView::ShowAura(Vec2 centre, float auraSize) {
  aura_->SetActive(auraSize > 0);
  if (auraSize <= 0) return;
  aura_->position = ToView(centre);
  const float side = auraSize * PixelsPerUnit();
  aura_->size = {side, side};
  // The ring thins out as it reaches its end.
  aura_->tint.a = 0.85f * std::clamp(1.2f - auraSize / PlayerBallet::kMaxSize, 0.0f, 1.0f);
}

void BattleView::ShowRange(bool shown, Vec2 world, float range) {
  if (shown && !range_->ActiveSelf()) range_->scale = {0.85f, 0.85f};
  range_->SetActive(shown);
  if (!shown) return;
  range_->position = ToView(world);
  const float side = 2 * range * PixelsPerUnit();
  range_->size = {side, side};
}

void BattleView::ShowNumber(int pool, const std::string& text, Vec2 world, Color colour) {
  FloatingNumber* slot = nullptr;
  for (auto& n : numbers_)
    if (n.age >= n.life) slot = &n;
  if (slot == nullptr && static_cast<int>(numbers_.size()) < kMaxNumbers) {
    numbers_.push_back({});
    slot = &numbers_.back();
    slot->label = &numbersLayer_->Add<engine::Label>("", TextOf(20), "Number");
    slot->label->size = {140, 36};
  }
  if (slot == nullptr) {
    slot = &*std::max_element(numbers_.begin(), numbers_.end(),
                              [](const FloatingNumber& a, const FloatingNumber& b) { return a.age < b.age; });
  }
  const bool big = pool == BattleManager::kNumberCritical;
  engine::TextStyle style = TextOf(big ? 30 : pool == BattleManager::kNumberWord ? 18 : 22, colour);
  style.outlineWidth = 3;
  slot->label->SetStyle(style);
  slot->label->SetText(text);
  slot->label->SetActive(true);
  slot->age = 0;
  slot->life = kNumberLife * (big ? 1.3f : 1.0f);
  slot->at = world + Vec2{0, 0.5f};
  slot->lift = 0;
  slot->lift = LiftClearOfOthers(*slot);
  slot->label->position = ToView(slot->at) + Vec2{0, -slot->lift};
}

// Every number rises the same way over the same time, fast at first, so a number that starts above an
// older one only draws further away from it: a burst of hits on one enemy stacks upwards and stays
// readable.
float BattleView::LiftClearOfOthers(const FloatingNumber& number) const {
  constexpr float kGap = 2, kFullSize = 1.05f;  // a number pops slightly past its size as it appears
  const Vec2 half = number.label->TextSize() * (0.5f * kFullSize);
  const Vec2 place = ToView(number.at);
  float lift = 0;
  for (std::size_t tries = 0; tries < numbers_.size(); ++tries) {
    bool moved = false;
    for (const FloatingNumber& other : numbers_) {
      if (&other == &number || other.age >= other.life) continue;
      const Vec2 otherHalf = other.label->TextSize() * (0.5f * kFullSize);
      const Vec2 centre = place + Vec2{0, -lift};
      const Vec2 otherCentre = other.label->position;
      if (std::abs(centre.x - otherCentre.x) >= half.x + otherHalf.x + kGap ||
          std::abs(centre.y - otherCentre.y) >= half.y + otherHalf.y + kGap)
        continue;
      lift = place.y - (otherCentre.y - otherHalf.y - kGap - half.y);
      moved = true;
    }
    if (!moved) break;
  }
  return lift;
}

void BattleView::UpdateNumbers(float realDt) {
  for (auto& n : numbers_) {
    if (n.age >= n.life) continue;
    n.age += realDt;
    const float t = std::min(1.0f, n.age / n.life);
    const float rise = std::min(1.0f, n.age / kNumberLife);
    n.label->position = ToView(n.at) + Vec2{0, -n.lift - 36 * engine::Eased(engine::Ease::OutCubic, rise)};
    const float pop = t < 0.15f ? 0.6f + 0.4f * engine::Eased(engine::Ease::OutBack, t / 0.15f) : 1.0f;
    n.label->scale = {pop, pop};
    n.label->tint.a = t < 0.65f ? 1 : 1 - (t - 0.65f) / 0.35f;
    if (n.age >= n.life) n.label->SetActive(false);
  }
}

void BattleView::UpdateRangeButtons() {
  const bool field =
      battle_ != nullptr && battle_->started && !battle_->gameClearBool && !battle_->gameOverBool;
  for (int slot = 0; slot < 5; ++slot) {
    Monster* unit = field ? battle_->monsterScriptBOX[slot] : nullptr;
    rangeButtons_[slot]->SetActive(unit != nullptr);
    if (unit != nullptr) rangeButtons_[slot]->position = ToView(battle_->units().PositionOf(*unit));
  }
  for (int slot = 0; slot < 2; ++slot) {
    SubMon* unit = field ? battle_->subMonScriptBOX[slot] : nullptr;
    subRangeButtons_[slot]->SetActive(unit != nullptr);
    if (unit != nullptr) subRangeButtons_[slot]->position = ToView(battle_->units().PositionOf(*unit));
  }
}

void BattleView::UpdateMarkers(float realDt) {
  if (battle_ != nullptr && battle_->playerScript != nullptr) {
    const Vec2 lord = ToView(battle_->playerScript->Position());
    for (int i = 0; i < 3; ++i) {
      hearts_[i]->position = lord + Vec2{62.0f + 36.0f * static_cast<float>(i), 14};
      heartPop_[i] = std::max(0.0f, heartPop_[i] - realDt);
      const float s = 1 + heartPop_[i] * 1.2f;
      hearts_[i]->scale = {s, s};
    }
    commentRepeat_->position = lord + Vec2{-64, -22};
    SetLordDown(battle_->playerScript->downState);
  }
  PlaceComment();
  if (comment_->ActiveSelf() && commentPop_ < 1) {
    commentPop_ = std::min(1.0f, commentPop_ + realDt * 5);
    const float s = 0.6f + 0.4f * engine::Eased(engine::Ease::OutBack, commentPop_);
    comment_->scale = {s, s};
  }
  if (range_->ActiveSelf() && range_->scale.x < 1) {
    const float s = std::min(1.0f, range_->scale.x + realDt * 1.5f);
    range_->scale = {s, s};
  }
  UpdateRangeButtons();
}

// --- Introduction ---------------------------------------------------------------------------------

void BattleView::BuildIntro() {
  // Holding anywhere on the field speeds the introduction up.
  fastForward_ = &Add<engine::HoldButton>("FastForward");
  fastForward_->size = {2000, 2000};
  fastForward_->sink = 0;
  fastForward_->order = 1;
  fastForward_->onHoldChange = [this](bool down) {
    if (battle_ != nullptr) battle_->FastForward(down);
  };
  fastForward_->SetActive(false);

  intro_ = &Add<engine::Node>("Intro");
  intro_->anchor = {0.5f, 0};
  // The status stands just below the middle of the field, under the boss's card: the bosses are
  // presented in the upper half, and the tip keeps to the bottom.
  intro_->anchor = {0.5f, 0.5f};
  intro_->position = {0, 42};
  intro_->order = 7;
  auto plate = widgets::PanelPicture(engine_.GetRenderer(), Color::Hex(0x241a3a, 0.82f), 18, 0);
  auto& back = intro_->Add<engine::Panel>(plate.texture, plate.insets, "Back");
  back.size = {400, 72};
  introStatus_ = &intro_->Add<engine::Label>("", TextOf(28, palette::kGold), "Status");
  introStatus_->size = {380, 40};
  introStatus_->position = {0, -12};
  introStatus_->EditStyle().outlineWidth = 3;
  introHint_ = &intro_->Add<engine::Label>("", TextOf(17), "Hint");
  introHint_->size = {380, 24};
  introHint_->position = {0, 22};
  intro_->SetActive(false);

  introBoss_ = &Add<engine::Node>("IntroBoss");
  introBoss_->order = 7;
  auto card = widgets::PanelPicture(engine_.GetRenderer(), palette::kPanel, 16, 4);
  auto& bossBack = introBoss_->Add<engine::Panel>(card.texture, card.insets, "Back");
  bossBack.size = {270, 150};
  introBossName_ = &introBoss_->Add<engine::Label>("", TextOf(24, palette::kRed), "Name");
  introBossName_->size = {250, 36};
  introBossName_->position = {0, -48};
  introBossText_ =
      &introBoss_->Add<engine::Label>("", TextOf(16, palette::kCream, engine::Align::Start), "Feature");
  introBossText_->size = {246, 90};
  introBossText_->position = {0, 16};
  introBoss_->SetActive(false);

  tip_ = &Add<engine::Node>("Tip");
  tip_->anchor = {0.5f, 1};
  tip_->position = {0, -330};
  tip_->order = 7;
  auto cream = widgets::PanelPicture(engine_.GetRenderer(), palette::kCream, 16, 4);
  auto& tipBack = tip_->Add<engine::Panel>(cream.texture, cream.insets, "Back");
  tipBack.size = {480, 130};
  tipTitle_ = &tip_->Add<engine::Label>("", TextOf(20, palette::kViolet), "Title");
  tipTitle_->size = {440, 30};
  tipTitle_->position = {0, -44};
  tipText_ = &tip_->Add<engine::Label>("", widgets::InkTextOf(17, engine::Align::Start), "Text");
  tipText_->size = {440, 76};
  tipText_->position = {0, 14};
  tip_->SetActive(false);

  start_ = &Add<GameButton>(engine_, "B_BattleStartButton", "", ButtonKind::Gold, Vec2{300, 84}, 28);
  start_->anchor = {0.5f, 0.5f};
  start_->position = {0, 40};
  start_->order = 8;
  start_->onClick = [this] {
    if (battle_ != nullptr) battle_->B_BattleStartButton();
  };
  start_->SetActive(false);
}

void BattleView::ShowIntro(bool shown, const std::string& status, const std::string& hint) {
  if (shown && !intro_->ActiveSelf()) engine::Node::Run(engine::PopIn(intro_));
  intro_->SetActive(shown);
  fastForward_->SetActive(shown && !start_->ActiveSelf());
  if (!shown) {
    introBoss_->SetActive(false);
    tip_->SetActive(false);
    return;
  }
  if (start_->ActiveSelf()) {
    std::string line = status;
    std::replace(line.begin(), line.end(), '\n', ' ');
    start_->SetText(line);
    intro_->SetActive(false);
    return;
  }
  introStatus_->SetText(status);
  introHint_->SetText(hint);
}

void BattleView::ShowIntroBoss(const std::string& name, const std::string& description) {
  introBossName_->SetText(name);
  introBossText_->SetText(description);
  // Under the boss that stands presented, so that the card hides none of it.
  introBoss_->position = ToView({0, 2.7f}) + Vec2{0, 96};
  introBoss_->SetActive(true);
  engine::Node::Run(engine::PopIn(introBoss_));
}

void BattleView::ShowTip(const std::string& title, const std::string& text) {
  tipTitle_->SetText(title.empty() ? Text(BattleViewText::TipTitle) : title);
  tipText_->SetText(text);
  tip_->SetActive(true);
  engine::Node::Run(engine::PopIn(tip_));
}

void BattleView::ShowStartButton(bool shown) {
  if (shown && !start_->ActiveSelf()) engine::Node::Run(engine::PopIn(start_));
  start_->SetActive(shown);
  if (shown) {
    fastForward_->SetActive(false);
    introBoss_->SetActive(false);
  }
}

// --- Boss warning and the tutorial's pop-up -------------------------------------------------------------

// Type 0 warns of a strong foe, type 1 of a boss.
void BattleView::ShowBossWarning(int type) {
  if (warning_ == nullptr) {
    warning_ = &Add<engine::Node>("BossWarning");
    warning_->order = 9;
    auto& band = warning_->Add<engine::Panel>(engine_.GetAssets(), "ui/ribbon",
                                              engine::Insets{200, 0, 200, 0}, "Band");
    band.size = {540, 96};
    warningText_ = &warning_->Add<engine::Label>("", TextOf(36, palette::kCream), "Text");
    warningText_->size = {420, 60};
    warningText_->position = {0, -4};
    warningText_->EditStyle().outlineWidth = 4;
  }
  warningText_->SetText(Text(type == 0 ? BattleViewText::StrongFoeWarning : BattleViewText::BossWarning));
  warning_->position = {0, -120};
  warning_->SetActive(true);
  warningAge_ = 0;
}

void BattleView::BuildPopUp() {
  popUp_ = &Add<widgets::Window>(engine_, "TutorialPopUp", "", Vec2{460, 420}, false);
  popUp_->order = 60;
  popUpText_ =
      &popUp_->Body().Add<engine::Label>("", TextOf(19, palette::kCream, engine::Align::Start), "Text");
  popUpText_->anchor = {0.5f, 0};
  popUpText_->pivot = {0.5f, 0};
  popUpText_->size = {410, 240};
  auto& ok =
      popUp_->Body().Add<GameButton>(engine_, "eventPopRestart", "OK", ButtonKind::Gold, Vec2{200, 60}, 24);
  ok.anchor = {0.5f, 1};
  ok.position = {0, -36};
  ok.onClick = [this] {
    if (battle_ != nullptr) battle_->eventPopRestart();
  };
}

void BattleView::ShowPopUp(bool shown, const std::string& title, const std::string& text) {
  if (!shown) {
    popUp_->SetActive(false);
    return;
  }
  EndWarning();
  popUp_->SetTitle(title);
  popUpText_->SetText(text);
  popUp_->Open();
}

// --- Windows -----------------------------------------------------------------------------------------

void BattleView::ShowBoard(const std::string& title, const std::array<CardFace, 3>& cards,
                           const std::array<bool, 3>& present, const std::array<CardFace, 2>& subCards,
                           const std::array<bool, 2>& subPresent, bool reRoll,
                           const std::string& reRollText) {
  EndWarning();
  board_->Show(title, cards, present, subCards, subPresent, reRoll, reRollText);
}
void BattleView::BoardPicked(int num) { board_->Picked(num); }
void BattleView::EnableCardButtons(bool on) { board_->EnableButtons(on); }
void BattleView::HideBoard() { board_->Hide(); }
void BattleView::SetAutoCountdown(bool shown, const std::string& number, float fraction) {
  board_->SetAutoCountdown(shown, number, fraction);
}
void BattleView::ShowMenu(bool shown, bool tutorial, const ResultView& loot) {
  if (shown) EndWarning();
  menu_->Show(shown, tutorial, loot);
}
void BattleView::ShowResult(bool shown, const ResultView& view) {
  if (shown) EndWarning();
  result_->Show(shown, view);
}
// A window that opens over a warning ends it: the band would show through the window's dim.
void BattleView::EndWarning() {
  if (warning_ == nullptr) return;
  warning_->SetActive(false);
  warningAge_ = -1;
}
void BattleView::ShowStoneDetail(int stoneId) { result_->ShowStone(stoneId); }
// A second of shaking that starts 0.2 field units wide and dies away; the camera moves in canvas pixels.
void BattleView::ShakeCamera() { camera_.StartShake(1, 100, 0.2f * PixelsPerUnit()); }

// --- Wiring and frames ---------------------------------------------------------------------------------

void BattleView::Bind(BattleManager& battle) {
  battle_ = &battle;
  battle.SetScreen(this);
  board_->Bind(battle);
  menu_->Bind(battle);
  result_->Bind(battle);
  if (battle.playerScript != nullptr) {
    auto& bob = battle.playerScript->Add<engine::Node>("LordFigure");
    auto& figure = bob.Add<engine::Image>(engine_.GetAssets(), "submon/00-0", "Picture");
    figure.size = {kLordSize, kLordSize};
    figure.position = {0, kLordSize * 0.35f};
    figure.preserveAspect = true;
    bob.Add<engine::Bob>(0.05f, 1.8f);
  }
  SetAuto(false);
}

void BattleView::Update(float /*dt*/) {
  const float realDt = static_cast<float>(engine_.Time().dt);
  size = engine_.CanvasSize();
  if (auto* bar = FindAs<engine::Panel>("TopBar")) bar->size.x = size.x;
  FitField();
  UpdateMarkers(realDt);
  UpdateNumbers(realDt);
  if (warning_ != nullptr && warningAge_ >= 0) {
    warningAge_ += realDt;
    const float t = warningAge_ / kWarningLife;
    warning_->scale = {1, std::min(1.0f, warningAge_ * 6)};
    warningText_->tint.a = std::fmod(warningAge_, 0.5f) < 0.32f ? 1.0f : 0.35f;
    warning_->tint.a = t < 0.8f ? 1 : std::max(0.0f, 1 - (t - 0.8f) / 0.2f);
    if (t >= 1) {
      warning_->SetActive(false);
      warningAge_ = -1;
    }
  }
}

// The world fills the canvas's height or width, whichever is reached first. On a screen taller than
// the field, the field's top meets the top bar instead of leaving a band under it, and the wall goes on
// down to the bottom edge.
void BattleView::FitField() {
  const float ppu = std::min(size.x / kFieldUnits.x, size.y / 14.0f);
  world_.scale = {ppu, -ppu};
  const float spareAbove = (size.y - kFieldUnits.y * ppu) / 2 - kTopBar;
  world_.position.y = spareAbove > 0 ? -spareAbove : 0;
  const bool wide = size.x > kFieldUnits.x * ppu + 1;
  for (auto [verge, wall] : beside_) {
    verge->SetActive(wide);
    wall->SetActive(wide);
  }

  const float course = kWallUnits.y * kWallCourses.h / 400;
  const float bottom = (world_.position.y - size.y / 2) / ppu;  // the canvas's bottom edge, in the world
  float top = kWallTop - kWallUnits.y * kWallCoursesAt / 400;
  std::size_t used = 0;
  for (; top > bottom; top -= course, ++used) {
    if (used == wallBelow_.size()) {
      auto& bricks = world_.Add<engine::Image>(engine_.GetAssets(), "bg/wall", "WallBelow");
      bricks.source = kWallCourses;
      bricks.size = {kWallUnits.x, course + 0.04f};  // a hair over the next, so that no seam shows
      bricks.order = -899;
      wallBelow_.push_back(&bricks);
    }
    wallBelow_[used]->position = {0, top - course / 2};
    wallBelow_[used]->SetActive(true);
  }
  for (; used < wallBelow_.size(); ++used) wallBelow_[used]->SetActive(false);
}

}  // namespace cardfort
