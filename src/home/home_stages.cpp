// The stage select of the home tab, its chests, the sweep and the battle start.
#include <fmt/format.h>

#include "collection/stone_looks.h"
#include "core/bonus_rewards.h"
#include "core/counters.h"
#include "core/gm.h"
#include "core/stone_id.h"
#include "engine/log.h"
#include "engine/random.h"
#include "engine/shapes.h"
#include "engine/tween.h"
#include "home/chest_rules.h"
#include "home/home_manager.h"
#include "home/home_text.h"
#include "home/stone_view.h"
#include "widgets/currency_icon.h"
#include "widgets/palette.h"

namespace cardfort {

using namespace engine;
using widgets::ButtonKind;
namespace palette = widgets::palette;

namespace {

// Distance between neighbouring stage windows, which rest at x = -342, 0 and 342.
constexpr float kWindowGap = 342;
// A slide crosses the gap in this many equal moves, one per frame: 342 / 6 = 57 units each.
constexpr int kSlideMoves = 6;

// The stage chests' pictures: bronze, silver and gold for the first, second and third star.
constexpr const char* kChestMetal[kChestsPerStage] = {"bronze", "silver", "gold"};

// The chest's result window holds its rows and no more: the title band above them, a margin below.
constexpr float kChestRowStep = 72;
// The 10 matches the offset at which the result rows start, so both must change together. Three
// rows give kBodyTop + 10 + 216 + 20.
float ChestResultHeight(int rows) {
  return widgets::Window::kBodyTop + 10 + kChestRowStep * static_cast<float>(rows) + 20;
}

// An unearned chest has one picture for all metals, and open is ignored for it. Chest 1, earned
// and still closed, gives "chest/stage-silver-closed".
std::string ChestPicture(int chest, bool earned, bool open) {
  if (!earned) return "chest/stage-unearned";
  return fmt::format("chest/stage-{}-{}", kChestMetal[chest], open ? "open" : "closed");
}

}  // namespace

// Recomputes range_, the limits that stepping, the info window, the battle start and the chests
// test against, and copies the stage and the first star stage into the game manager. The namespace
// is needed on the call because this member hides the free function of the same name.
void HomeManager::BattleStageSet() {
  range_ = cardfort::BattleStageSet(gm_.SD, gm_.settingStageMax);
  gm_.battleStage = range_.battleStage;
  gm_.startStage_Star = range_.startStage_Star;
  // In this mode only the next-group card is rewritten; the arrows keep the state they had.
  if (range_.maxStageBool) {
    nextChestCheckEdit();
    return;
  }
  if (range_.groupSlid) LogWarning("BattleStageSet ステージ群スライド処理起動！");
  stageUpDownBOX[0]->SetActive(range_.battleStage != 1);
  stageUpDownBOX[1]->SetActive(range_.nextStageBool);
  LogInfo(
      "BattleStageSet完了！ finished = {} battleStage = {} startStage = {} startStage_Star = {} lastStage = "
      "{} ",
      gm_.SD.finishStage, range_.battleStage, range_.startStage, range_.startStage_Star, range_.lastStage);
}

// w is the window's place: 0 left, 1 centre, 2 right. With battleStage at 7 they show stages 6, 7
// and 8, so battleStage must be up to date before the call.
void HomeManager::StageWindowSet(int w) {
  const int stage = gm_.battleStage + w - 1;
  StageWindowParts& parts = stageWindowBOX[w];
  parts.title->SetText(Text(HomeText::Stage) + " " + std::to_string(stage));
  StageWindowView view = DrawStageWindow(gm_.SD, stage, gm_.startStage_Star);
  for (int i = 0; i < kChestsPerStage; ++i) {
    SetPicture(*parts.stars[i], view.starEarned[i] ? "ui/star-on" : "ui/star-off");
    SetPicture(*parts.chests[i], ChestPicture(i, view.starEarned[i], view.chestOpen[i]));
    parts.ready[i]->SetActive(view.chestUsable[i]);
    // One set of chest buttons serves the window drawn last, which is the centre one after each step.
    stageChestButtonBOX[i]->interactable = view.chestUsable[i];
  }
}

void HomeManager::nextChestCheckEdit() {
  NextGroupCard card = ReadNextGroupCard(gm_.SD, range_.maxStageBool);
  if (card.maxMode) {
    nextStageText->SetText(Text(HomeText::MaxModeCard));
    return;
  }
  nextStageText->SetText(fmt::format("{}\n{} {}~{}\n\n star {} / 15\nchest {} / 15",
                                     Text(HomeText::NextGroupHeading), Text(HomeText::Stage), card.firstStage,
                                     card.lastStage, card.stars, card.chests));
}

// Only decides whether the step is allowed and plays the sound; battleStage changes later, at the
// end of the slide in the coroutine.
void HomeManager::StageUpDownButton(bool up) {
  const int stage = gm_.battleStage;
  bool allowed = up ? CanStepUp(range_, stage) : CanStepDown(range_, stage);
  if (!allowed) {
    ButtonSE_Bad();
    return;
  }
  if (up)
    ButtonUpSE();
  else
    ButtonDownSE();
  Run(StageWindowCoroutine(up));
}

// Draws the incoming window at the side, slides it to the centre, then changes battleStage,
// redraws the centre window and puts the windows back. No frame passes between the redraw and the
// reset, so the player does not see the windows change places.
Step HomeManager::StageWindowCoroutine(bool up) {
  const int s = gm_.battleStage;
  // Input is shut off for the whole slide. battleStage still holds the old stage until the slide
  // ends, so a second step or a battle start in between would work with the wrong one.
  stageUpDownBOX[0]->SetActive(false);
  stageUpDownBOX[1]->SetActive(false);
  startButton->interactable = false;
  stageWindowBlock->SetActive(true);
  bool card = false;
  // Stepping up from the last stage brings in the next-group card. With lastStage at 10,
  // battleStage becomes 11, and a value above lastStage is how the other methods recognise the
  // card.
  if (up && s == range_.lastStage) {
    nextChestCheckEdit();
    nextStageCard->position = {kWindowGap, 0};
    card = true;
  } else if (up) {
    StageWindowSet(2);
  } else {
    card = s > range_.lastStage;  // the card goes back to the right
    StageWindowSet(0);
  }
  Step slide = StageWindowSlide(up, card);
  co_await slide;
  gm_.battleStage += up ? 1 : -1;
  // This has to follow the change of battleStage, from which StageWindowSet works out the stage it
  // draws.
  StageWindowSet(1);
  StageWindowPositionInit();
  const int now = gm_.battleStage;
  stageUpDownBOX[0]->SetActive(CanStepDown(range_, now));
  stageUpDownBOX[1]->SetActive(CanStepUp(range_, now));
  // The start button disappears on the card, which has no stage to play. Its interactable flag is
  // restored all the same, ready for the step back.
  startButton->SetActive(now <= range_.lastStage);
  startButton->interactable = true;
  // Dimmed on the card; a tap there is still answered, with the refusing sound from
  // Button_StageInfoOpen.
  infoButton_->SetDimmed(now > range_.lastStage);
  stageWindowBlock->SetActive(false);
  co_await NextFrame();
}

Step HomeManager::StageWindowSlide(bool up, bool card) {
  // Up moves the centre and the right window (or the card) left; down moves the left and the centre
  // window (or the card) right.
  Node* first = up ? stageWindowBOX[1].root : stageWindowBOX[0].root;
  Node* second = card ? nextStageCard : up ? stageWindowBOX[2].root : stageWindowBOX[1].root;
  // Stepping up gives -57 per frame, so after six frames the incoming node has gone from 342 to 0
  // and the outgoing one from 0 to -342.
  const float step = (up ? -kWindowGap : kWindowGap) / kSlideMoves;
  for (int i = 0; i < kSlideMoves; ++i) {
    first->position.x += step;
    second->position.x += step;
    co_await NextFrame();
  }
}

// The next-group card is left out on purpose of the loop: it stays where the slide put it, in the
// centre after a step up and on the right after a step down.
void HomeManager::StageWindowPositionInit() {
  for (int w = 0; w < 3; ++w) stageWindowBOX[w].root->position = {kWindowGap * (w - 1), 0};
}

void HomeManager::Button_StageInfoOpen() {
  const int s = gm_.battleStage;
  // The next-group card has no stage behind it, and a stage beyond the content has no record.
  if (s > range_.lastStage || s <= 0 || s >= static_cast<int>(gm_.db.stageData.size())) {
    ButtonSE_Bad();
    return;
  }
  ButtonSE_Normal();
  const StageDB& stage = gm_.db.stageData[s];
  stageInfoTitleText->SetText(Text(HomeText::Stage) + " " + std::to_string(s));
  // Looks in ED_Sprite first and falls back on the enemy's own icon. A number outside both lists
  // gives an empty name instead of a bad access.
  auto enemyPicture = [this](int enemy) {
    const auto& sprites = gm_.db.ED_Sprite;
    if (enemy >= 0 && enemy < static_cast<int>(sprites.size())) return sprites[enemy].name;
    const auto& enemies = gm_.db.ED;
    return enemy >= 0 && enemy < static_cast<int>(enemies.size()) ? enemies[enemy].iconSprite.name
                                                                  : std::string();
  };
  stageInfoEnemies_->DestroyChildren();
  // Shows at most ten enemies in two rows of five. Enemy 7 is in column 2 of row 1, at x = -176 +
  // 176 = 0 and y = -38 + 76 = 38.
  for (int i = 0; i < std::min(10, static_cast<int>(stage.stageEnemy.size())); ++i) {
    auto& slot = AddPanel(*stageInfoEnemies_, Color::Hex(0x241a3a), {80, 70}, 12);
    slot.position = {-176.0f + 88.0f * (i % 5), -38.0f + 76.0f * (i / 5)};
    AddPicture(slot, enemyPicture(stage.stageEnemy[i]), {64, 64}, "stageInfoEnemyBOX");
  }
  stageInfoBosses_->DestroyChildren();
  for (int k = 0; k < std::min(5, static_cast<int>(stage.stageBoss.size())); ++k) {
    auto& slot = AddPanel(*stageInfoBosses_, Color::Hex(0x5a2038), {80, 80}, 12);
    slot.position = {-176.0f + 88.0f * k, 0};
    AddPicture(slot, enemyPicture(stage.stageBoss[k].bossEnemy), {72, 72}, "stageInfoBossBOX");
  }
  const StonePerData& chances = stage.WSPerData;
  // The chances are in thousandths, and the lowest rarity takes what the other four leave: 200,
  // 80, 15 and 5 leave 700.
  int normal = 1000 - chances.chance_1 - chances.chance_2 - chances.chance_3 - chances.chance_4;
  const int kChances[] = {normal, chances.chance_1, chances.chance_2, chances.chance_3, chances.chance_4};
  for (int r = 0; r < 5; ++r) {
    stageInfoRarityNames_[r]->SetText(gm_.ReturnRareNameSTR(r));
    stageInfoChanceTextBOX[r]->SetText(ChanceText(kChances[r]));
  }
  stageInfoWindow->Open();
}

// ---- Battle start ----

bool HomeManager::BattleEnergyCheck(int energy) {
  if (gm_.SD.playerEnergy >= energy) return true;
  ButtonSE_Bad();
  AdMobRewardStart(gm_, BonusKind::HomeEnergy);
  PopUpText_num(HomeText::BonusEnergy);
  ButtonSE_Good();
  return false;
}

void HomeManager::Button_BattleStart() {
  // A second tap while the scene move waits must not spend the energy again.
  if (sceneMoving_ || gm_.battleStage > range_.lastStage) return;
  if (!BattleEnergyCheck(kBattleEnergy)) return;
  gm_.battleMode = 0;
  BattleStart(kBattleEnergy);
}

void HomeManager::BattleStart_Event15(int stage, int level) {
  if (sceneMoving_ || !BattleEnergyCheck(kEventEnergy)) return;
  // Stage, level and mode are written only after the energy check, so a refused start leaves the
  // stage select on its own stage.
  gm_.battleStage = stage;
  gm_.stageLevel = level;
  gm_.battleMode = 1;
  BattleStart(kEventEnergy);
}

// Same path as BattleStart_Event15, at the cost of kDangerEnergy.
void HomeManager::BattleStart_Event20(int stage, int level) {
  if (sceneMoving_ || !BattleEnergyCheck(kDangerEnergy)) return;
  gm_.battleStage = stage;
  gm_.stageLevel = level;
  gm_.battleMode = 1;
  BattleStart(kDangerEnergy);
}

// The callers have checked the energy and set stage and mode beforehand. The energy is spent
// before the scene move begins.
void HomeManager::BattleStart(int energy) {
  ButtonSE_Good();
  gm_.EnergyUse(energy);
  EnergyUIEdit();
  Scene_ToBattleScene();
}

// ---- Stage chests ----

void HomeManager::StageChestOpenButton(int num) {
  const int s = gm_.battleStage;
  // Slots are counted within a group and reused by the next one, so a stage before the current
  // star group must be refused: it would land on the slot of a stage in the current group.
  if (s < gm_.startStage_Star || num < 0 || num >= kChestsPerStage) return;
  // With five stages to a group and three chests to a stage, chest 1 of stage 7 has slot 1 + 2 * 3
  // = 7.
  const int slot = num + (s % kStagesPerGroup) * kChestsPerStage;
  if (gm_.SD.openStageChestBOX[slot]) return;
  PlayAction(HomeActionSound::StageChest);
  ChestContents contents = StageChestItemLoad(s, num);
  const auto& has = contents.has;
  const auto& amount = contents.amount;
  // Shows or hides the row of one kind and returns whether the chest holds it, so each condition
  // below both draws and grants. The stone's text is left for later, because its amount is a
  // rarity and not a count.
  auto showRow = [&](int kind) {
    chestResultObj[kind]->SetActive(has[kind]);
    if (has[kind] && kind < ChestItem::Stone) chestResultText[kind]->SetText(std::to_string(amount[kind]));
    return has[kind];
  };
  if (showRow(ChestItem::Coins)) gm_.GetCoin(amount[ChestItem::Coins]);
  if (showRow(ChestItem::Gems)) gm_.GetJem(amount[ChestItem::Gems]);
  if (showRow(ChestItem::Energy)) gm_.SD.playerEnergy += amount[ChestItem::Energy];
  if (showRow(ChestItem::MonsterPapers)) {
    // The clamp leaves at least one kind to draw from and none beyond the monster list: 0 usable
    // becomes 1, and 50 usable with 30 monsters becomes 30.
    int usable = std::clamp(gm_.usableMonsterSuu, 1, std::max<int>(1, gm_.db.MD.size()));
    int kind = GameRandom().Range(0, usable);
    const auto& monsters = gm_.db.MD;
    std::string picture =
        kind < static_cast<int>(monsters.size()) ? monsters[kind].nowSprite.name : std::string();
    // A monster without a sprite name gets a numbered picture: kind 3 gives "monster/03-0".
    SetPicture(*chestMonsterImage_, picture.empty() ? fmt::format("monster/{:02}-0", kind) : picture);
    gm_.SD.monPaperBOX_SD[kind] += amount[ChestItem::MonsterPapers];
  }
  chestStoneHolder_->DestroyChildren();
  // The old tile went with the holder's children, so the pointer is cleared too; Button_Lock_Home
  // tests it for null before using it.
  chestStoneTile_ = nullptr;
  if (showRow(ChestItem::Stone)) {
    const auto& list = gm_.stoneListBOX[std::clamp(amount[ChestItem::Stone], 0, Rarity::Count - 1)];
    // With no stone of this rarity to give, the row is hidden again, so the layout below neither
    // counts it nor leaves a gap.
    if (list.empty()) {
      chestResultObj[ChestItem::Stone]->SetActive(false);
    } else {
      int id = list[GameRandom().Range(0, static_cast<int>(list.size()))];
      // The new marks are reset before the stone is added under index 0, and the mark for index 0
      // is read only after both.
      gm_.ResetStoneNewBoolBOX(1);
      gm_.AddStone(id, 0);
      stoneDetailIdBOX[0] = id;
      AddChestStoneTile(id);
      bool fresh = gm_.IsStoneNewBool(0);
      chestResultText[ChestItem::Stone]->SetText(fresh ? "<color=#ffeb04>NEW</color>"
                                                       : std::to_string(gm_.GetStoneCount(id)));
      chestResultText[ChestItem::Stone]->SetActive(true);
    }
  }
  // Packs the visible rows without gaps and counts them for the height. Coins and energy alone
  // stand at 10 and 82, and the window becomes kBodyTop + 174 high.
  int rows = 0;
  for (Node* row : chestResultObj) {
    if (!row->ActiveSelf()) continue;
    row->anchor = {0.5f, 0};
    row->pivot = {0.5f, 0};
    row->position = {0, 10 + kChestRowStep * static_cast<float>(rows++)};
  }
  chestResultWindow->SetHeight(ChestResultHeight(rows));
  chestResultWindow->SetTitle(Text(HomeText::ChestTitle));
  chestResultWindow->Open();
  // The slot is marked before the save, so the contents and the opened chest are stored together.
  gm_.SD.openStageChestBOX[slot] = true;
  gm_.DataSave();
  // Opening the last closed chest can change which stages are on offer, so the range is
  // recomputed. The centre window and the start button are refreshed afterwards because
  // battleStage and range_ may have changed.
  if (std::all_of(gm_.SD.openStageChestBOX.begin(), gm_.SD.openStageChestBOX.end(),
                  [](bool open) { return open; })) {
    BattleStageSet();
  }
  StageWindowSet(1);
  startButton->SetActive(gm_.battleStage <= range_.lastStage);
  HomeMoneyUpdate();
  EnergyUIEdit();
}

// The chest's stone, which opens its detail.
void HomeManager::AddChestStoneTile(int stoneId) {
  // The 0 in the name and in the handler points to stoneDetailIdBOX[0], which both callers fill
  // before the call.
  chestStoneTile_ = &AddStoneTile(engine_, *chestStoneHolder_, gm_, stoneId, 56);
  chestStoneTile_->SetName("StoneDetailOpenButton:0");
  chestStoneTile_->interactable = true;
  chestStoneTile_->onClick = [this] { StoneDetailOpenButton(0); };
}

// The stone that a present gave, in the chest's result window; nothing when no stone came.
void HomeManager::ShowStoneResult(int stoneId) {
  if (stoneId == kNoStone || !gm_.StoneExists(stoneId)) return;
  // Borrows the chest's window and keeps only its stone row. The stone is shown here, not added,
  // so the caller must have given it already.
  for (Node* row : chestResultObj) row->SetActive(false);
  chestStoneHolder_->DestroyChildren();
  stoneDetailIdBOX[0] = stoneId;
  AddChestStoneTile(stoneId);
  bool fresh = gm_.IsStoneNewBool(0);
  chestResultText[ChestItem::Stone]->SetText(fresh ? "<color=#ffeb04>NEW</color>"
                                                   : std::to_string(gm_.GetStoneCount(stoneId)));
  Node* row = chestResultObj[ChestItem::Stone];
  row->anchor = {0.5f, 0};
  row->pivot = {0.5f, 0};
  row->position = {0, 10};
  row->SetActive(true);
  chestResultWindow->SetHeight(ChestResultHeight(1));
  chestResultWindow->SetTitle(Text(HomeText::StoneObtained));
  chestResultWindow->Open();
}

// ---- Sweep ----

void HomeManager::SweepEdit() {
  // Only a missing cleared stage dims the button. The daily limit and a lack of energy are
  // explained when the button is pressed.
  int today = gm_.SD.dailySuuBOX[DailyCount::Sweeps];
  sweepBonusMark_->SetActive(SweepShowsBonusMark(today));
  sweepButton_->SetText(Text(HomeText::Sweep) + " " + SweepCounterText(today));
  sweepButton_->SetDimmed(DecideSweep(gm_.SD) == SweepDecision::NoStageCleared);
}

void HomeManager::Button_SweepButton() {
  switch (DecideSweep(gm_.SD)) {
    case SweepDecision::NoStageCleared:
      ButtonSE_Bad();
      return;
    case SweepDecision::DailyLimit:
      PopUpText_num(HomeText::SweepLimit);
      ButtonSE_Bad();
      return;
    case SweepDecision::NotEnoughEnergy:
      ButtonSE_Bad();
      PopUpText_num(HomeText::SweepNoEnergy);
      energyChargeWindow->Open();
      return;
    case SweepDecision::Plain:
      Ad_SweepResult();
      return;
    // Nothing is spent or counted here; this case only starts the reward, whereas the plain case
    // runs the sweep at once.
    case SweepDecision::Bonus:
      AdMobRewardStart(gm_, BonusKind::Sweep);
      return;
  }
}

// Expects DecideSweep to have allowed the sweep, since the energy is subtracted here without
// another test. The count goes up before SweepEdit, which writes it on the button.
void HomeManager::Ad_SweepResult() {
  ButtonSE_Good();
  gm_.SD.playerEnergy -= kSweepEnergy;
  EnergyUIEdit();
  ++gm_.SD.dailySuuBOX[DailyCount::Sweeps];
  SweepEdit();
  gm_.QuestDailyClear(DailyQuest::Sweep);
  // The selected stage is set aside for the calculation only. With stage 9 selected and stage 12
  // the last one finished, the rewards are worked out for 12 and the selection then returns to 9.
  const int keep = gm_.battleStage;
  gm_.battleStage = gm_.SD.finishStage;  // the clear formulas read the stage played
  lastSweep_ = SweepCalculation(gm_);
  // Stone k of the result goes to index k, the number its tile passes to StoneDetailOpenButton.
  for (int k = 0; k < static_cast<int>(lastSweep_.stones.size()); ++k)
    stoneDetailIdBOX[k] = lastSweep_.stones[k];
  gm_.DataSave();
  gm_.battleStage = keep;
  SweepOpen(lastSweep_);
}

void HomeManager::SweepOpen(const SweepResult& result) {
  sweepRows_->DestroyChildren();
  // These pointers lead to tiles inside the rows just destroyed, so they must be dropped along
  // with them.
  sweepStoneTiles_.clear();
  // Silver week wins when both events run. The colour marks only rows passed as scaled; experience
  // and stones keep the normal one.
  Color eventColour = palette::kCream;
  if (gm_.eventBool[DateEvent::SilverWeek])
    eventColour = palette::kIce;
  else if (gm_.eventBool[DateEvent::HappyNewMonth])
    eventColour = palette::kGold;
  // Two columns of cells, filled row by row, so that a full result stays inside the window.
  int cell = 0;
  // addIcon creates the icon in the new line and returns it for placing here, so each kind of
  // reward supplies only its own picture. Cell 3 falls in the right column of the second row, at x
  // = 110 and y = 72.
  auto row = [&](auto addIcon, const std::string& amount, bool scaled) {
    auto& line = sweepRows_->Add<Node>("gameRewardOBJBOX");
    line.size = {212, 66};
    line.anchor = {0.5f, 0};
    line.pivot = {0.5f, 0};
    line.position = {cell % 2 == 0 ? -110.0f : 110.0f, 72.0f * static_cast<float>(cell / 2)};
    ++cell;
    AddPanel(line, Color::Hex(0x241a3a), line.size, 12);
    Node& icon = addIcon(line);
    icon.position = {-72, 0};
    auto& text = AddLabel(line, amount, 18, {146, 44}, "gameRewardTextBOX");
    text.EditStyle().horizontal = Align::Start;
    text.position = {26, 0};
    if (scaled) text.EditStyle().color = eventColour;
  };
  const auto& monsters = gm_.db.MD;
  for (int k = 0; k < 2; ++k) {
    if (result.monsterPapers[k] <= 0) continue;
    int kind = result.paperKinds[k];
    row(
        [&](Node& line) -> Node& {
          std::string picture = kind < static_cast<int>(monsters.size()) ? monsters[kind].nowSprite.name : "";
          return AddPicture(line, picture.empty() ? fmt::format("monster/{:02}-0", kind) : picture, {48, 48});
        },
        fmt::format("{} × {}", Text(HomeText::Papers), result.monsterPapers[k]), true);
  }
  if (result.coins > 0)
    row(
        [&](Node& line) -> Node& {
          return widgets::AddCurrencyIcon(engine_, line, widgets::Currency::Coin, 40);
        },
        std::to_string(result.coins), true);
  if (result.exp > 0)
    row(
        [&](Node& line) -> Node& {
          return widgets::AddCurrencyIcon(engine_, line, widgets::Currency::Exp, 40);
        },
        fmt::format("{} {}", Text(HomeText::Exp), result.exp), false);
  for (int k = 0; k < static_cast<int>(result.stones.size()); ++k) {
    int id = result.stones[k];
    // k numbers the stone in the result, its new mark and its entry in stoneDetailIdBOX alike, so
    // the three must keep the same order.
    bool fresh = gm_.IsStoneNewBool(k);
    row(
        [&](Node& line) -> Node& {
          auto& button = line.Add<Button>("StoneDetailOpenButton:" + std::to_string(k));
          button.size = {62, 62};
          // k is captured by value because the click comes long after the loop has ended.
          button.onClick = [this, k] { StoneDetailOpenButton(k); };
          sweepStoneTiles_.push_back(&AddStoneTile(engine_, button, gm_, id, 62));
          return button;
        },
        fresh ? "<color=#ffeb04>NEW</color>  " + gm_.ReturnRareNameSTR(stone_id::RarityOf(id))
              : fmt::format("{}  × {}", gm_.ReturnRareNameSTR(stone_id::RarityOf(id)), gm_.GetStoneCount(id)),
        false);
  }
  for (int p = 0; p < 6; ++p) {
    if (result.equipPapers[p] <= 0) continue;
    row(
        [&](Node& line) -> Node& {
          return widgets::AddCurrencyIcon(engine_, line, widgets::Currency::EquipPaper, 40);
        },
        fmt::format("{} {} × {}", gm_.ReturnPartsNameSTR(p), Text(HomeText::Papers), result.equipPapers[p]),
        true);
  }
  sweepWindow->SetTitle(Text(HomeText::SweepResult) + " — " + Text(HomeText::Stage) + " " +
                        std::to_string(result.stage));
  sweepWindow->Open();
  HomeMoneyUpdate();
}

void HomeManager::StoneDetailOpenButton(int num) {
  // Chest and sweep tiles both open their stone through this list. An index outside it, an empty
  // entry or a stone that no longer exists opens nothing.
  if (num < 0 || num >= static_cast<int>(stoneDetailIdBOX.size())) return;
  int id = stoneDetailIdBOX[num];
  if (id == kNoStone || !gm_.StoneExists(id)) return;
  ButtonSE_Normal();
  gm_.selectedStoneId = id;
  stoneDetail_->Show(StoneDetailOf(gm_, id));
  stoneDetailWindow->SetTitle(Text(HomeText::StoneObtained));
  stoneDetailWindow->Open();
}

// Redraws the lock marks from the game manager's state; it does not change a lock itself. Tiles
// and stones are paired by index, and the loop stops at the shorter list.
void HomeManager::Button_Lock_Home() {
  for (std::size_t k = 0; k < sweepStoneTiles_.size() && k < lastSweep_.stones.size(); ++k)
    sweepStoneTiles_[k]->SetLocked(gm_.IsStoneLocked(lastSweep_.stones[k]));
  if (chestStoneTile_ != nullptr) chestStoneTile_->SetLocked(gm_.IsStoneLocked(stoneDetailIdBOX[0]));
}

}  // namespace cardfort
