// The views of the home's windows. Each window's behaviour stands in the file of its topic.
#include <fmt/format.h>

#include "core/gm.h"
#include "engine/shapes.h"
#include "engine/ui/layout.h"
#include "home/calendar_rules.h"
#include "home/home_manager.h"
#include "home/home_text.h"
#include "home/quest_rules.h"
#include "widgets/currency_icon.h"
#include "widgets/palette.h"

namespace cardfort {

using namespace engine;
using widgets::ButtonKind;
using widgets::GameButton;
using widgets::TextOf;
namespace palette = widgets::palette;

namespace {

// The anchor is a point of the parent and the pivot a point of the node, both as fractions from
// the top left; position is the offset between them, with y growing downwards. So {0.5, 1}, {0.5,
// 1}, {0, -16} stands the node's bottom centre 16 above the parent's bottom edge. A position set
// earlier is overwritten.
void Place(Node& node, Vec2 anchor, Vec2 pivot, Vec2 position) {
  node.anchor = anchor;
  node.pivot = pivot;
  node.position = position;
}

// The offset at belongs to the middle of the box, not to the first letter: a box 300 wide at x =
// 30 starts its text at -120. The label is created empty, and the caller keeps the reference to
// fill it.
Label& LeftLabel(Node& parent, float textSize, Vec2 box, Vec2 at, const std::string& name = {}) {
  auto& label = parent.Add<Label>("", TextOf(textSize, palette::kCream, Align::Start), name);
  label.size = box;
  label.position = at;
  return label;
}

}  // namespace

// Row counts and some captions are read during these calls from gm_.db and data_, so both must be
// loaded beforehand. The order of the calls also fixes the order of allWindows_, to which
// AddWindow appends.
void HomeManager::BuildWindows() {
  BuildRewardWindows();
  BuildCalendarWindows();
  BuildQuestWindow();
  BuildPresentWindow();
  BuildStageWindows();
  BuildMenuWindows();
  BuildInfoWindows();
}

void HomeManager::BuildRewardWindows() {
  idleWindow = &AddWindow("idleWindowBOX:0", HomeText::IdleTitle, {460, 380});
  Node& idle = idleWindow->Body();
  // Makes one reward row and returns its text label, the one part that still needs content; the
  // panel and the icon are finished here. At y = 16 and 84 the rows of 56 leave a gap of 12.
  auto line = [&](widgets::Currency kind, float y) -> Label& {
    auto& row = idle.Add<Node>("Line");
    row.size = {400, 56};
    Place(row, {0.5f, 0}, {0.5f, 0}, {0, y});
    AddPanel(row, Color::Hex(0x241a3a), row.size, 14);
    auto& icon = widgets::AddCurrencyIcon(engine_, row, kind, 40);
    icon.position = {-160, 0};
    return LeftLabel(row, 22, {300, 44}, {30, 0});
  };
  idleCoinText = &line(widgets::Currency::Coin, 16);
  idleJemText = &line(widgets::Currency::Gem, 84);
  auto& claim = AddButton(idle, "IdleRewardGet", Text(HomeText::Claim), ButtonKind::Blue, {180, 62}, 22,
                          [this] { IdleRewardGet(); });
  Place(claim, {0.5f, 1}, {0.5f, 1}, {-100, -14});
  auto& twice = AddButton(idle, "IdleRewardGetAdmob", Text(HomeText::ClaimDouble), ButtonKind::Gold,
                          {180, 62}, 22, [this] { IdleRewardGetAdmob(); });
  Place(twice, {0.5f, 1}, {0.5f, 1}, {100, -14});

  levelUpWindow = &AddWindow("levelUpWindow", HomeText::LevelUp, {440, 420});
  Node& level = levelUpWindow->Body();
  levelUpTmp = &level.Add<Label>("", TextOf(64, palette::kGold), "levelUpTmp");
  levelUpTmp->size = {300, 80};
  Place(*levelUpTmp, {0.5f, 0}, {0.5f, 0}, {0, 10});
  levelUpImage = &AddPicture(level, "", {170, 170}, "levelUpImage");
  Place(*levelUpImage, {0.5f, 0}, {0.5f, 0}, {0, 100});

  energyChargeWindow = &AddWindow("energyChargeWindow", HomeText::EnergyTitle, {440, 300});
  auto& ask = AddLabel(energyChargeWindow->Body(), Text(HomeText::EnergyAsk), 22, {380, 80}, "Ask");
  Place(ask, {0.5f, 0}, {0.5f, 0}, {0, 20});
  auto& restore = AddButton(energyChargeWindow->Body(), "Button_EnergyCharge", Text(HomeText::EnergyRestore),
                            ButtonKind::Gold, {220, 64}, 24, [this] { Button_EnergyCharge(); });
  Place(restore, {0.5f, 1}, {0.5f, 1}, {0, -16});

  chargeWindow = &AddWindow("homeWindowBOX:2", HomeText::ChargeTitle, {440, 320});
  chargeBody = &AddLabel(chargeWindow->Body(), "", 20, {380, 110}, "homeTextBOX:8");
  Place(*chargeBody, {0.5f, 0}, {0.5f, 0}, {0, 14});
  auto& watch = AddButton(chargeWindow->Body(), "Button_AdChargeWatch", Text(HomeText::ChargeButton),
                          ButtonKind::Gold, {220, 64}, 24, [this] { Button_AdChargeWatch(); });
  Place(watch, {0.5f, 1}, {0.5f, 1}, {0, -16});
}

void HomeManager::BuildCalendarWindows() {
  loginStamp_window = &AddWindow("loginStamp_window", HomeText::LoginBonus, {500, 470});
  Node& card = loginStamp_window->Body();
  for (int d = 0; d < kStampsPerCard; ++d) {
    auto& slot = card.Add<Node>("Day:" + std::to_string(d));
    slot.size = {100, 150};
    // Four days stand in the first row and the rest in the second, each row centred: x runs -165,
    // -55, 55, 165 above and -110, 0, 110 below. The fifth day, d = 4, gets rowIndex 1 and column
    // 0 and so lands at x = -110, y = 178.
    int rowIndex = d < 4 ? 0 : 1, column = d < 4 ? d : d - 4;
    float x = rowIndex == 0 ? -165.0f + 110.0f * column : -110.0f + 110.0f * column;
    Place(slot, {0.5f, 0}, {0.5f, 0}, {x, 10.0f + 168.0f * rowIndex});
    AddPanel(slot, d == 6 ? palette::kViolet : Color::Hex(0x241a3a), slot.size, 14);
    // The pattern comes from the text table at run time, so it needs fmt::runtime to pass fmt's
    // compile-time check; a malformed pattern would throw here instead. d + 1 counts the days from
    // one.
    auto& day =
        AddLabel(slot, fmt::format(fmt::runtime(Text(HomeText::StampDay)), d + 1), 16, {92, 28}, "Day");
    day.position = {0, -56};
    // A day shows one currency: gems when there are some, otherwise coins. The icon and the amount
    // below must use the same test, or the number would stand under the wrong picture.
    // kStampRewards needs an entry for each of the kStampsPerCard days.
    const StampReward& reward = kStampRewards[d];
    auto& icon = widgets::AddCurrencyIcon(
        engine_, slot, reward.gems > 0 ? widgets::Currency::Gem : widgets::Currency::Coin, 44);
    icon.position = {0, -8};
    auto& amount = AddLabel(slot, std::to_string(reward.gems > 0 ? reward.gems : reward.coins), 18, {90, 24});
    amount.position = {0, 40};
    // The stamp: a red seal over the day.
    auto& stamp = slot.Add<Image>(
        MakeDisc(engine_.GetRenderer(), palette::kRed.WithAlpha(0.85f), Color::Hex(0x8a1c34), 80, 4),
        "Stamp");
    stamp.size = {80, 80};
    stamp.rotation = -12;
    auto& ok = stamp.Add<Label>("OK", TextOf(26), "Mark");
    ok.size = {70, 40};
    stamp.SetActive(false);
    loginStamp_StampBOX[d] = &stamp;
  }
  // A single larger seal that belongs to the card and not to a day's slot, so it can be moved over
  // whichever day is wanted. Order 20 keeps it in front of the slots.
  auto& push = card.Add<Image>(MakeDisc(engine_.GetRenderer(), palette::kRed, palette::kInk, 110, 5),
                               "loginStamp_Push");
  push.size = {110, 110};
  push.order = 20;
  push.SetActive(false);
  loginStamp_Push = &push;

  hnmIntroWindow = &AddWindow("homeWindowBOX:5", Text(HomeText::HappyNewMonth), {500, 420});
  hnmIntroText = &AddLabel(hnmIntroWindow->Body(), "", 24, {440, 120}, "homeTextBOX:13");
  Place(*hnmIntroText, {0.5f, 0}, {0.5f, 0}, {0, 10});
  for (int k = 0; k < 3; ++k) {
    auto& figure =
        AddPicture(hnmIntroWindow->Body(), fmt::format("monster/{:02}-0", k * 2), {110, 110}, "Figure");
    Place(figure, {0.5f, 0}, {0.5f, 0}, {-130.0f + 130.0f * k, 150});
    // The three figures of this window go into happyNMImageBOX first and the three of the info
    // window after them, so an index into the list depends on this build order.
    happyNMImageBOX.push_back(&figure);
  }

  hnmInfoWindow = &AddWindow("homeWindowBOX:6", Text(HomeText::HappyNewMonth), {480, 380});
  auto& info = AddLabel(hnmInfoWindow->Body(), Text(HomeText::HappyNewMonthInfo), 22, {420, 110}, "Info");
  Place(info, {0.5f, 0}, {0.5f, 0}, {0, 10});
  for (int k = 0; k < 3; ++k) {
    auto& figure =
        AddPicture(hnmInfoWindow->Body(), fmt::format("monster/{:02}-1", k * 3 + 1), {96, 96}, "Figure");
    Place(figure, {0.5f, 0}, {0.5f, 0}, {-120.0f + 120.0f * k, 140});
    happyNMImageBOX.push_back(&figure);
  }
}

namespace {

// The quest lists fill the window below its tabs; a row is a goal with its claim.
constexpr float kQuestListHeight = 578;
// The step from one row to the next. makeRow makes the row itself 4 less high, which leaves the
// gap.
constexpr float kQuestRowHeight = 86;

}  // namespace

// Daily rows stand straight on their panel, while the achievements and the period quests sit in
// scroll views. The row lists are filled in index order, and a row's index is also what its claim
// handler receives, so the two must stay in step.
void HomeManager::BuildQuestWindow() {
  questWindow = &AddWindow("questWindow", Text(HomeText::Quests), {510, 740});
  Node& body = questWindow->Body();
  const int kTabTexts[] = {HomeText::DailyTab, HomeText::AchievementTab, HomeText::PeriodTab};
  const int kTabBadges[] = {Badge::DailyTab, Badge::AchievementTab, Badge::PeriodTab};
  for (int t = 0; t < 3; ++t) {
    auto& tab = AddButton(body, "Button_QuestTabChange:" + std::to_string(t), Text(kTabTexts[t]),
                          ButtonKind::Violet, {150, 50}, 15, [this, t] { Button_QuestTabChange(t); });
    Place(tab, {0.5f, 0}, {0.5f, 0}, {-156.0f + 156.0f * t, 0});
    auto& dot = tab.Add<widgets::BadgeDot>(engine_, "Badge", 18);
    Place(dot, {1, 0}, {0.5f, 0.5f}, {-6, 4});
    badgeObjBOX[kTabBadges[t]] = &dot;
    questTabs_[t] = &tab;
  }
  // Returns a bundle of plain pointers into the node tree, so copying a QuestRow into a list
  // copies no nodes. The root is left unplaced because the lists differ in where a row goes, and
  // stoneImage is set by the achievement list.
  auto makeRow = [&](Node& parent, const std::string& button, std::function<void()> onClaim) -> QuestRow {
    QuestRow row;
    auto& root = parent.Add<Node>("QuestRow");
    // Measured from the centre of these 460, the texts cover -222 to 20, the icon 27 to 57, the
    // reward 58 to 120 and the button 122 to 222. There is hardly any slack, so widening one part
    // means moving its neighbours.
    root.size = {460, kQuestRowHeight - 4};
    AddPanel(root, Color::Hex(0x241a3a), root.size, 14);
    row.root = &root;
    // The goal and its progress at the left, the reward in the middle, the claim at the right.
    row.title = &LeftLabel(root, 17, {242, 28}, {-101, -22}, "Title");
    row.progress = &LeftLabel(root, 14, {242, 52}, {-101, 14}, "Progress");
    row.progress->EditStyle().lineSpacing = 1.0f;
    row.rewardIcon = &root.Add<Node>("RewardIcon");
    row.rewardIcon->size = {30, 30};
    row.rewardIcon->position = {42, 0};
    row.reward = &LeftLabel(root, 16, {62, 26}, {89, 0}, "Reward");
    row.button =
        &AddButton(root, button, Text(HomeText::Claim), ButtonKind::Blue, {100, 54}, 16, std::move(onClaim));
    Place(*row.button, {1, 0.5f}, {1, 0.5f}, {-8, 0});
    return row;
  };
  for (int p = 0; p < 3; ++p) {
    auto& panel = body.Add<Node>("questPanel:" + std::to_string(p));
    panel.size = {470, kQuestListHeight};
    Place(panel, {0.5f, 0}, {0.5f, 0}, {0, 62});
    questPanel[p] = &panel;
  }
  auto& dailyHeading = AddLabel(*questPanel[0], "", 15, {440, 24}, "questTextBOX:0");
  Place(dailyHeading, {0.5f, 0}, {0.5f, 0}, {0, 0});
  // The daily list does not scroll. Its first row starts at 30, below the heading, so six rows
  // take it to 546 of the panel's 578 and a seventh would run past the bottom.
  for (int i = 0; i < static_cast<int>(kDailyQuestRewards.size()); ++i) {
    QuestRow row = makeRow(*questPanel[0], "Button_DayQuestGet:" + std::to_string(i),
                           [this, i] { Button_DayQuestGet(i); });
    Place(*row.root, {0.5f, 0}, {0.5f, 0}, {0, 30.0f + kQuestRowHeight * i});
    dayRows_.push_back(row);
  }
  achieveScroll_ = &questPanel[1]->Add<ScrollView>("AchievementScroll");
  achieveScroll_->size = {470, kQuestListHeight};
  // The smaller of the two counts, so that no row gets an index past the achievement table or past
  // SaveSizes::kAchievements.
  int achievements = std::min(static_cast<int>(gm_.db.achieveDB.size()), SaveSizes::kAchievements);
  for (int i = 0; i < achievements; ++i) {
    QuestRow row = makeRow(achieveScroll_->Content(), "Button_TotalQuestGet:" + std::to_string(i),
                           [this, i] { Button_TotalQuestGet(i); });
    Place(*row.root, {0.5f, 0}, {0.5f, 0}, {0, kQuestRowHeight * i});
    // Achievement rows alone get this extra image, inside the holder of the reward icon. It has no
    // picture yet.
    row.stoneImage = &row.rewardIcon->Add<Image>();
    row.stoneImage->size = {30, 30};
    achieveRows_.push_back(row);
  }
  achieveScroll_->SetContentHeight(kQuestRowHeight * achievements);

  periodScroll_ = &questPanel[2]->Add<ScrollView>("PeriodScroll");
  periodScroll_->size = {470, kQuestListHeight};
  // The top of the next part, shared with heading by reference. A heading takes 38 and a row 86,
  // so with three weekly quests the monthly heading stands at 38 + 3 * 86 = 296. The headings and
  // loops must stay in reading order, and the final y is the height of the whole content.
  float y = 0;
  auto heading = [&](const std::string& text) {
    auto& label = AddLabel(periodScroll_->Content(), text, 20, {440, 34}, "Heading");
    label.EditStyle().color = palette::kGold;
    Place(label, {0.5f, 0}, {0.5f, 0}, {0, y});
    y += 38;
  };
  heading(Text(HomeText::Weekly));
  for (int i = 0; i < ReturnWeekQuestCount(); ++i) {
    QuestRow row = makeRow(periodScroll_->Content(), "Button_WeekQuestGet:" + std::to_string(i),
                           [this, i] { Button_WeekQuestGet(i); });
    Place(*row.root, {0.5f, 0}, {0.5f, 0}, {0, y});
    y += kQuestRowHeight;
    weekRows_.push_back(row);
  }
  heading(Text(HomeText::Monthly));
  for (int i = 0; i < ReturnMonthQuestCount(); ++i) {
    QuestRow row = makeRow(periodScroll_->Content(), "Button_MonthQuestGet:" + std::to_string(i),
                           [this, i] { Button_MonthQuestGet(i); });
    Place(*row.root, {0.5f, 0}, {0.5f, 0}, {0, y});
    y += kQuestRowHeight;
    monthRows_.push_back(row);
  }
  periodScroll_->SetContentHeight(y);
}

void HomeManager::BuildPresentWindow() {
  presentWindow = &AddWindow("presentWindow", HomeText::Presents, {510, 760});
  presentScroll_ = &presentWindow->Body().Add<ScrollView>("PresentScroll");
  presentScroll_->size = {470, 660};
  Place(*presentScroll_, {0.5f, 0}, {0.5f, 0}, {0, 0});
  presentEmpty_ = &AddLabel(presentWindow->Body(), Text(HomeText::NoPresents), 22, {400, 60}, "Empty");
  // A fixed pool of 40 rows, built once and hidden. The claim button hands over the row's number,
  // not the identity of a present, so the handler depends on which present the row is showing at
  // that moment.
  constexpr int kRows = 40;
  for (int i = 0; i < kRows; ++i) {
    PresentRow row;
    auto& root = presentScroll_->Content().Add<Node>("presentObjBOX:" + std::to_string(i));
    root.size = {460, 82};
    Place(root, {0.5f, 0}, {0.5f, 0}, {0, 86.0f * i});
    AddPanel(root, Color::Hex(0x241a3a), root.size, 14);
    row.root = &root;
    row.iconHolder = &root.Add<Node>("Icon");
    row.iconHolder->size = {52, 52};
    row.iconHolder->position = {-194, -6};
    row.amount = &AddLabel(root, "", 14, {76, 26}, "Amount");
    row.amount->position = {-194, 28};
    row.title = &LeftLabel(root, 16, {230, 48}, {-30, -10}, "Title");
    // With markup off the title appears exactly as given, so characters that look like tags are
    // not taken for formatting.
    row.title->EditStyle().markup = false;
    row.time = &LeftLabel(root, 14, {230, 26}, {-30, 26}, "Time");
    row.button = &AddButton(root, "Button_PresentGet:" + std::to_string(i), Text(HomeText::Claim),
                            ButtonKind::Blue, {100, 54}, 16, [this, i] { Button_PresentGet(i); });
    Place(*row.button, {1, 0.5f}, {1, 0.5f}, {-8, 0});
    root.SetActive(false);
    presentObjBOX.push_back(row);
  }
}

void HomeManager::BuildStageWindows() {
  chestResultWindow = &AddWindow("chestResultWindow", Text(HomeText::ChestTitle), {460, 520});
  Node& result = chestResultWindow->Body();
  // Four entries for rows 0 to 3. The fifth row has a stone holder in place of a currency icon,
  // which is why the icon is added under k < 4; reading kKinds[4] would run past the array.
  const widgets::Currency kKinds[] = {widgets::Currency::Coin, widgets::Currency::Gem,
                                      widgets::Currency::Energy, widgets::Currency::MonsterPaper};
  for (int k = 0; k < 5; ++k) {
    auto& row = result.Add<Node>("chestResultObj:" + std::to_string(k));
    row.size = {400, 62};
    AddPanel(row, Color::Hex(0x241a3a), row.size, 14);
    if (k < 4) {
      auto& icon = widgets::AddCurrencyIcon(engine_, row, kKinds[k], 40);
      icon.position = {-160, 0};
    }
    // This row carries both its currency icon and a monster's picture: the icon covers -180 to
    // -140, the picture -136 to -84, and the text box starts at -60. The picture has no name yet
    // and stays hidden until SetPicture gives it one.
    if (k == 3) {
      chestMonsterImage_ = &AddPicture(row, "", {52, 52}, "chestResultImage:0");
      chestMonsterImage_->position = {-110, 0};
    }
    if (k == 4) {
      chestStoneHolder_ = &row.Add<Node>("Stone");
      chestStoneHolder_->size = {56, 56};
      chestStoneHolder_->position = {-160, 0};
    }
    chestResultText[k] = &LeftLabel(row, 22, {240, 40}, {60, 0}, "chestResultText:" + std::to_string(k));
    chestResultObj[k] = &row;
  }

  sweepWindow = &AddWindow("sweepWindow", Text(HomeText::SweepResult), {480, 680});
  sweepRows_ = &sweepWindow->Body().Add<Node>("gameRewardOBJBOX");
  sweepRows_->size = {440, 560};
  Place(*sweepRows_, {0.5f, 0}, {0.5f, 0}, {0, 0});

  stageInfoWindow = &AddWindow("stageInfoWindow", HomeText::StageInfo, {500, 640});
  Node& info = stageInfoWindow->Body();
  stageInfoTitleText = &AddLabel(info, "", 26, {420, 36}, "stageInfoTitleText");
  Place(*stageInfoTitleText, {0.5f, 0}, {0.5f, 0}, {0, 0});
  // The headings stand between lists of fixed height. The enemies' list runs from 72 to 222 before
  // the heading at 228, the bosses' from 258 to 342 before the one at 350, so a taller list means
  // moving the parts below it.
  auto section = [&](int text, float y) {
    auto& label = AddLabel(info, Text(text), 18, {420, 26});
    label.EditStyle().color = palette::kGold;
    Place(label, {0.5f, 0}, {0.5f, 0}, {0, y});
  };
  section(HomeText::Enemies, 42);
  stageInfoEnemies_ = &info.Add<Node>("stageInfoEnemyObjBOX");
  stageInfoEnemies_->size = {440, 150};
  Place(*stageInfoEnemies_, {0.5f, 0}, {0.5f, 0}, {0, 72});
  section(HomeText::Bosses, 228);
  stageInfoBosses_ = &info.Add<Node>("stageInfoBossObjBOX");
  stageInfoBosses_->size = {440, 84};
  Place(*stageInfoBosses_, {0.5f, 0}, {0.5f, 0}, {0, 258});
  section(HomeText::StoneChances, 350);
  const Color kRarityColours[] = {Color::Hex(0xc8c0d8), palette::kGreen, palette::kBlue, palette::kViolet,
                                  palette::kGold};
  // Five chips 84 wide at steps of 88, from -176 to 176, leave gaps of 4. The colours, names and
  // chances share the index r, so they must list the rarities in the same order.
  for (int r = 0; r < 5; ++r) {
    auto& chip = info.Add<Node>("Chance");
    chip.size = {84, 70};
    Place(chip, {0.5f, 0}, {0.5f, 0}, {-176.0f + 88.0f * r, 382});
    AddPanel(chip, kRarityColours[r].WithAlpha(0.35f), chip.size, 12);
    // The rarity's name, in the language of the moment the window opens.
    stageInfoRarityNames_[r] = &AddLabel(chip, "", 14, {82, 28}, "stageInfoRarityName:" + std::to_string(r));
    stageInfoRarityNames_[r]->position = {0, -16};
    stageInfoChanceTextBOX[r] =
        &AddLabel(chip, "", 18, {80, 26}, "stageInfoChanceTextBOX:" + std::to_string(r));
    stageInfoChanceTextBOX[r]->position = {0, 12};
  }

  stoneDetailWindow = &AddWindow("stoneDetailWindow", HomeText::StoneObtained, {480, 360});
  stoneDetail_ = &stoneDetailWindow->Body().Add<widgets::StoneDetail>(engine_, "stoneDetail", Vec2{440, 240});
  Place(*stoneDetail_, {0.5f, 0}, {0.5f, 0}, {0, 0});
  // The toggle has to come before IsStoneLocked, since the view shows the state read back from gm_
  // and not one worked out here. The sprite callback is empty because SetLocked does the display.
  // gm_.selectedStoneId must name the stone on show, or another one would be toggled.
  stoneDetail_->onLock = [this] {
    ButtonUpSE();
    gm_.StoneToggleLock_ByImage([](const Sprite&) {});
    stoneDetail_->SetLocked(gm_.IsStoneLocked(gm_.selectedStoneId));
    Button_Lock_Home();
  };
}

void HomeManager::BuildMenuWindows() {
  menuWindow = &AddWindow("menuWindowBOX:0", HomeText::MenuTitle, {460, 840});
  Node& menu = menuWindow->Body();
  // Keeps the name, caption, look and action of a menu button together. A new entry needs no
  // layout work of its own: the loop below places it, and the window's height follows from y.
  struct Entry {
    const char* name;
    int text;
    ButtonKind kind;
    std::function<void()> onClick;
  };
  const Entry kEntries[] = {
      {"Button_Menu_StoryOpen", HomeText::MenuStory, ButtonKind::Violet, [this] { Button_Menu_StoryOpen(); }},
      {"Button_Menu_TutorialOpen", HomeText::MenuTutorials, ButtonKind::Violet,
       [this] { Button_Menu_TutorialOpen(); }},
      {"Button_OptionOpen", HomeText::MenuOptions, ButtonKind::Blue, [this] { Button_OptionOpen(); }},
      {"Button_SecretOpen", HomeText::SecretTitle, ButtonKind::Blue, [this] { Button_SecretOpen(); }},
      {"CS_Button_Open", HomeText::CloudSave, ButtonKind::Blue,
       [this] {
         ButtonUpSE();
         if (setup_.host.openCloudSave)
           setup_.host.openCloudSave();
         else
           PopUpText_num(HomeText::NotReady);
       }},
      {"CheckButton_Privacy", HomeText::MenuPrivacy, ButtonKind::Grey, [this] { CheckButton_Privacy(); }},
      {"CheckButton_Term", HomeText::MenuTerms, ButtonKind::Grey, [this] { CheckButton_Term(); }},
      {"Button_DeleteWindowOpen", HomeText::MenuDelete, ButtonKind::Red,
       [this] { Button_DeleteWindowOpen(); }},
  };
  float y = 0;
  for (const Entry& entry : kEntries) {
    // entry.onClick is copied, not moved, because the table is const; the button needs its own
    // copy since the table is gone when this method returns.
    auto& button = AddButton(menu, entry.name, Text(entry.text), entry.kind, {360, 64}, 20, entry.onClick);
    Place(button, {0.5f, 0}, {0.5f, 0}, {0, y});
    y += 78;
  }
  // Each language is named in its own words, so that a player can find the way back from either.
  const struct {
    const char* name;
    const char* text;
    int language;
  } kLanguages[] = {{"LangChangeButton_JAP", "日本語", 0}, {"LangChangeButton_ENG", "English", 1}};
  for (const auto& entry : kLanguages) {
    const int language = entry.language;
    const ButtonKind kind = gm_.language == language ? ButtonKind::Violet : ButtonKind::Grey;
    auto& button = AddButton(menu, entry.name, entry.text, kind, {172, 56}, 20,
                             [this, language] { LangChangeButton(language); });
    Place(button, {0.5f, 0}, {0.5f, 0}, {language == 0 ? -94.0f : 94.0f, y + 4});
  }
  // The frame ends a margin under the languages' row, leaving room below it for a toast on a short screen.
  menuWindow->SetHeight(widgets::Window::kBodyTop + y + 4 + 56 + 24);

  // Deleting is spread over two windows: this one holds the question and the button that confirms
  // it, while the next has a text label in its body and no button there.
  deleteWindow = &AddWindow("menuWindowBOX:1", HomeText::DeleteTitle, {440, 380});
  deleteBody_ = &AddLabel(deleteWindow->Body(), "", 20, {380, 140}, "homeTextBOX:1");
  Place(*deleteBody_, {0.5f, 0}, {0.5f, 0}, {0, 10});
  auto& confirm = AddButton(deleteWindow->Body(), "Button_DeleteData", Text(HomeText::DeleteButton),
                            ButtonKind::Red, {220, 64}, 22, [this] { Button_DeleteData(); });
  Place(confirm, {0.5f, 1}, {0.5f, 1}, {0, -16});

  deleteProgressWindow = &AddWindow("menuWindowBOX:2", HomeText::DeleteTitle, {420, 260});
  deleteProgressText_ = &AddLabel(deleteProgressWindow->Body(), "", 22, {360, 100}, "homeTextBOX:2");
  Place(*deleteProgressText_, {0.5f, 0}, {0.5f, 0}, {0, 20});

  storyListWindow = &AddWindow("menuWindowBOX:5", HomeText::MenuStory, {480, 800});
  auto& storyScroll = storyListWindow->Body().Add<ScrollView>("StoryScroll");
  storyScroll.size = {440, 690};
  Place(storyScroll, {0.5f, 0}, {0.5f, 0}, {0, 0});
  storyRows_ = &storyScroll.Content();
  // One button without a caption per entry of storyReWatchNumBOX. The handler gets j, the place in
  // that list, and not the number stored there, so the rows must keep the list's order.
  for (int j = 0; j < static_cast<int>(gm_.db.storyReWatchNumBOX.size()); ++j) {
    auto& row = AddButton(*storyRows_, "Button_Menu_StoryGoPlay:" + std::to_string(j), "", ButtonKind::Violet,
                          {420, 70}, 16, [this, j] { Button_Menu_StoryGoPlay(j); });
    row.TextLabel().EditStyle().horizontal = Align::Start;
  }

  tutorialListWindow = &AddWindow("menuWindowBOX:3", HomeText::MenuTutorials, {460, 560});
  tutorialRows_ = &tutorialListWindow->Body().Add<Node>("TutorialRows");
  tutorialRows_->size = {420, 440};
  Place(*tutorialRows_, {0.5f, 0}, {0.5f, 0}, {0, 0});
  // Here too the handler gets the place in the list. Unlike the stories, these rows stand on a
  // plain node 440 high and do not scroll.
  for (int i = 0; i < static_cast<int>(gm_.db.tutorialReNumBOX.size()); ++i) {
    AddButton(*tutorialRows_, "Button_Menu_TutorialGoPlay:" + std::to_string(i), "", ButtonKind::Violet,
              {400, 64}, 18, [this, i] { Button_Menu_TutorialGoPlay(i); });
  }
}

void HomeManager::BuildInfoWindows() {
  newsWindow = &AddWindow("homeWindowBOX:3", HomeText::MenuNews, {500, 780});
  for (int t = 0; t < 2; ++t) {
    auto& tab = AddButton(newsWindow->Body(), "Button_InfoTabChange:" + std::to_string(t), "",
                          ButtonKind::Blue, {200, 50}, 17, [this, t] { Button_InfoTabChange(t); });
    Place(tab, {0.5f, 0}, {0.5f, 0}, {-104.0f + 208.0f * t, 0});
    infoTabButtons[t] = &tab;
  }
  infoScrollRect = &newsWindow->Body().Add<ScrollView>("infoScrollRect");
  infoScrollRect->size = {450, 610};
  Place(*infoScrollRect, {0.5f, 0}, {0.5f, 0}, {0, 62});
  infoBody_ =
      &infoScrollRect->Content().Add<Label>("", TextOf(16, palette::kCream, Align::Start), "homeTextBOX:9");
  infoBody_->EditStyle().vertical = Align::Start;
  // A long text has to keep its size and be scrolled; with shrinking on, it would be squeezed into
  // the label's box instead.
  infoBody_->EditStyle().shrinkToFit = false;
  infoBody_->size = {430, 600};
  Place(*infoBody_, {0.5f, 0}, {0.5f, 0}, {0, 0});

  // The window's captions come from data_.iconSTR, with entry 0 as the title. An empty list falls
  // back to an empty LanguageText instead of reading past its end, and the text helper below
  // guards the other captions in the same way.
  iconWindow = &AddWindow("iconWindow", LanguageOf(data_.iconSTR.empty() ? LanguageText{} : data_.iconSTR[0]),
                          {500, 760});
  Node& icons = iconWindow->Body();
  RoundedLook plateLook;
  plateLook.fill = Color::Hex(0xffffff);
  plateLook.radius = 18;
  plateLook.outlineWidth = 3;
  plateLook.highlight = 0;
  auto plate = MakeRounded(engine_.GetRenderer(), plateLook);
  iconWindowPlate_ = &icons.Add<Panel>(plate.texture, plate.insets, "iconImageBOX:2");
  iconWindowPlate_->size = {110, 110};
  Place(*iconWindowPlate_, {0.5f, 0}, {0.5f, 0}, {0, 0});
  iconWindowPicture_ = &AddPicture(*iconWindowPlate_, "monster/00-0", {96, 96}, "iconImageBOX:3");
  auto text = [&](int n) {
    return n < static_cast<int>(data_.iconSTR.size()) ? LanguageOf(data_.iconSTR[n]) : "";
  };
  auto& colourLabel = AddLabel(icons, text(1), 18, {440, 26}, "iconTextBOX:1");
  Place(colourLabel, {0.5f, 0}, {0.5f, 0}, {0, 120});
  for (int c = 0; c < static_cast<int>(data_.iconColorBOX.size()); ++c) {
    auto& swatch = icons.Add<Button>("Button_IconChangeColor:" + std::to_string(c));
    swatch.size = {48, 48};
    // The centres start at -189 and go in steps of 54, so eight colours end at 189 and fill the
    // row evenly. A ninth would be centred at 243 and reach past the window's edge at 250.
    Place(swatch, {0.5f, 0}, {0.5f, 0}, {-189.0f + 54.0f * c, 152});
    auto& disc =
        swatch.Add<Image>(MakeDisc(engine_.GetRenderer(), data_.iconColorBOX[c], palette::kInk, 46, 3));
    disc.size = {46, 46};
    swatch.onClick = [this, c] { Button_IconChangeColor(c); };
  }
  auto& pictureLabel = AddLabel(icons, text(2), 18, {440, 26}, "iconTextBOX:2");
  Place(pictureLabel, {0.5f, 0}, {0.5f, 0}, {0, 214});
  for (int p = 0; p < static_cast<int>(data_.iconSpriteBOX.size()); ++p) {
    auto& choice = AddButton(icons, "Button_IconChangeSprite:" + std::to_string(p), "", ButtonKind::Violet,
                             {84, 84}, 14, [this, p] { Button_IconChangeSprite(p); });
    // Five pictures to a row: p = 7 gives column 2 and row 1, so x = 0 and y = 340.
    Place(choice, {0.5f, 0}, {0.5f, 0}, {-184.0f + 92.0f * (p % 5), 248.0f + 92.0f * (p / 5)});
    // The picture goes into the button's content node, child 1, so that it sinks with the button.
    // An unknown picture name leaves the choice in place but without an image.
    auto& picture = AddPicture(*choice.Children()[1], data_.iconSpriteBOX[p], {70, 70}, "iconImageListBOX");
    picture.position = {0, 0};
  }
  auto& note = AddLabel(icons, text(3), 14, {440, 40}, "iconTextBOX:3");
  Place(note, {0.5f, 1}, {0.5f, 1}, {0, -4});

  secretWindow = &AddWindow("secretWindow", HomeText::SecretTitle, {460, 360});
  auto& field = secretWindow->Body().Add<InputField>("secretInputField", TextOf(22, palette::kInk));
  field.size = {360, 56};
  field.placeholder = Text(HomeText::EnterCode);
  field.maxUnits = 32;
  field.SetText("");  // shows the prompt until something is typed
  // Set after SetText above, so that filling in the empty text cannot run InputEdit_Secret while
  // secretInputField and secretEcho_ are still unassigned.
  field.onChange = [this](const std::string&) { InputEdit_Secret(); };
  Place(field, {0.5f, 0}, {0.5f, 0}, {0, 20});
  auto& fieldBack = AddPanel(field, palette::kCream, field.size, 12);
  fieldBack.order = -1;
  secretInputField = &field;
  secretEcho_ = &AddLabel(secretWindow->Body(), "", 16, {360, 26}, "homeTextBOX:4");
  secretEcho_->EditStyle().markup = false;
  Place(*secretEcho_, {0.5f, 0}, {0.5f, 0}, {0, 86});
  auto& enter = AddButton(secretWindow->Body(), "Button_SecretCheck", Text(HomeText::Enter), ButtonKind::Gold,
                          {200, 60}, 22, [this] { Button_SecretCheck(); });
  Place(enter, {0.5f, 1}, {0.5f, 1}, {0, -14});

  reviewWindow = &AddWindow("homeWindowBOX:0", HomeText::Review, {460, 380});
  reviewBody_ = &AddLabel(reviewWindow->Body(), "", 20, {400, 140}, "homeTextBOX:5");
  Place(*reviewBody_, {0.5f, 0}, {0.5f, 0}, {0, 10});
  reviewYes_ = &AddButton(reviewWindow->Body(), "Button_PopUpReview", "", ButtonKind::Gold, {190, 60}, 18,
                          [this] { Button_PopUpReview(); });
  Place(*reviewYes_, {0.5f, 1}, {0.5f, 1}, {100, -14});
  // Declining needs no method of its own: it plays the sound and closes the window. Like the other
  // button, it is built without a caption, and reviewNo_ is kept for setting one.
  reviewNo_ = &AddButton(reviewWindow->Body(), "Close", "", ButtonKind::Grey, {190, 60}, 18, [this] {
    ButtonDownSE();
    reviewWindow->Close();
  });
  Place(*reviewNo_, {0.5f, 1}, {0.5f, 1}, {-100, -14});

  // The window's own title is empty, and the first label in the body serves as the heading. The
  // tutorial window below is built the same way, so their headings are set through discordTitle_
  // and tutorialTitle_ and not through the window.
  discordWindow = &AddWindow("discordWindow", "", {460, 380});
  discordTitle_ = &AddLabel(discordWindow->Body(), "", 24, {400, 40}, "discordTextBOX:0");
  Place(*discordTitle_, {0.5f, 0}, {0.5f, 0}, {0, 6});
  discordBody_ = &AddLabel(discordWindow->Body(), "", 18, {400, 110}, "discordTextBOX:1");
  Place(*discordBody_, {0.5f, 0}, {0.5f, 0}, {0, 56});
  discordJoin_ = &AddButton(discordWindow->Body(), "Button_DiscordJoin", "", ButtonKind::Gold, {220, 62}, 22,
                            [this] { Button_DiscordJoin(); });
  Place(*discordJoin_, {0.5f, 1}, {0.5f, 1}, {0, -14});

  tutorialWindow = &AddWindow("tutorialWindow", "", {480, 440});
  tutorialTitle_ = &AddLabel(tutorialWindow->Body(), "", 24, {420, 40}, "tutorialTextBOX:0");
  Place(*tutorialTitle_, {0.5f, 0}, {0.5f, 0}, {0, 4});
  tutorialBody_ = &AddLabel(tutorialWindow->Body(), "", 18, {420, 240}, "tutorialTextBOX:1");
  Place(*tutorialBody_, {0.5f, 0}, {0.5f, 0}, {0, 56});
}

}  // namespace cardfort
