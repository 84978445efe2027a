// The quest window, the present box and the badges.
#include <fmt/format.h>

#include "core/gm.h"
#include "engine/log.h"
#include "home/home_manager.h"
#include "home/home_text.h"
#include "home/quest_rules.h"
#include "home/stone_view.h"
#include "widgets/currency_icon.h"
#include "widgets/palette.h"

namespace cardfort {

using namespace engine;
using widgets::ButtonKind;
namespace palette = widgets::palette;

namespace {

// The switch names each kind without a default; a value outside the three falls through to the
// last return and shows as a gem.
widgets::Currency CurrencyOf(QuestRewardKind kind) {
  switch (kind) {
    case QuestRewardKind::Gems:
      return widgets::Currency::Gem;
    case QuestRewardKind::Coins:
      return widgets::Currency::Coin;
    case QuestRewardKind::Energy:
      return widgets::Currency::Energy;
  }
  return widgets::Currency::Gem;
}

// The button of a row: claimable, not yet achieved, or taken.
void ShowClaimState(widgets::GameButton& button, bool taken, bool achieved, const std::string& claim,
                    const std::string& claimed) {
  // Taken is tested before achieved, because a claimed quest can still count as achieved and must
  // not look claimable again. Only a quest that is neither is dimmed.
  button.SetKind(taken ? ButtonKind::Grey : achieved ? ButtonKind::Gold : ButtonKind::Blue);
  button.SetDimmed(!taken && !achieved);
  button.SetText(taken ? claimed : claim);
}

// With highlight the value is wrapped in a colour tag that the label has to interpret; 3 of 5
// otherwise reads "3 / 5".
std::string ProgressText(int64_t value, int64_t requirement, bool highlight) {
  return highlight ? fmt::format("<color=#ffc94d>{}</color> / {}", value, requirement)
                   : fmt::format("{} / {}", value, requirement);
}

}  // namespace

// Resets the window to the daily tab on each opening. It sets the panels and tabs itself, since
// Button_QuestTabChange returns early when tab 0 is already the current one and would leave the
// rows stale.
void HomeManager::Button_QuestWindowOpen() {
  ButtonUpSE();
  questNowNum = 0;
  QuestDayWindowEdit();
  for (int p = 0; p < 3; ++p) questPanel[p]->SetActive(p == 0);
  for (int t = 0; t < 3; ++t) questTabs_[t]->SetKind(t == 0 ? ButtonKind::Gold : ButtonKind::Violet);
  questWindow->Open();
}

void HomeManager::Button_QuestTabChange(int num) {
  if (num == questNowNum || num < 0 || num > 2) return;
  ButtonSE_Normal();
  questNowNum = num;
  // Tab numbers are also panel indices: 0 is daily, 1 is achievements, and 2 holds the weekly and
  // monthly rows together. The rows are refilled before their panel is shown.
  if (num == 2) QuestWeekWindowEdit();
  if (num == 1) QuestTotalWindowEdit();
  if (num == 0) QuestDayWindowEdit();
  for (int p = 0; p < 3; ++p) questPanel[p]->SetActive(p == num);
  for (int t = 0; t < 3; ++t) questTabs_[t]->SetKind(t == num ? ButtonKind::Gold : ButtonKind::Violet);
}

void HomeManager::QuestDayWindowEdit() {
  const SaveData& sd = gm_.SD;
  const bool happyNewMonth = gm_.eventBool[DateEvent::HappyNewMonth];
  int rows = static_cast<int>(dayRows_.size());
  auto title = [&](int n) {
    return n < static_cast<int>(data_.dayQuestTitleSTR.size()) ? LanguageOf(data_.dayQuestTitleSTR[n]) : "";
  };
  // The title table goes on past the row titles: the entry two after the row count names the
  // window and the one four after it heads the panel. With 5 rows these would be entries 7 and 9,
  // so adding a row shifts both. An index past the end gives an empty text.
  questWindow->SetTitle(title(rows + 2));
  // The cast is unchecked, so the first child of the daily panel has to stay a Label.
  static_cast<Label*>(questPanel[0]->Children()[0].get())->SetText(title(rows + 4));
  for (int i = 0; i < rows; ++i) {
    QuestRow& row = dayRows_[i];
    row.title->SetText(title(i));
    row.progress->SetText("");
    const DailyQuestReward& reward = kDailyQuestRewards[i];
    const QuestReward& shown = happyNewMonth ? reward.happyNewMonth : reward.normal;
    // The holder is emptied first, or each refresh would add another icon on top of the last.
    row.rewardIcon->DestroyChildren();
    widgets::AddCurrencyIcon(engine_, *row.rewardIcon, CurrencyOf(shown.kind), 28);
    // Red marks only a reward whose event amount differs from the normal one. Other rows prefer
    // the prepared value text and fall back to the plain number when the table is too short.
    bool doubled = happyNewMonth && shown.amount != reward.normal.amount;
    row.reward->SetText(doubled ? fmt::format("<color=#f0506e>{}</color>", shown.amount)
                                : (i < static_cast<int>(data_.dayQuestValueSTR.size())
                                       ? data_.dayQuestValueSTR[i]
                                       : std::to_string(shown.amount)));
    ShowClaimState(*row.button, sd.quest_D_GetBool[i], sd.quest_D_CheckBool[i], Text(HomeText::Claim),
                   Text(HomeText::Claimed));
  }
}

void HomeManager::QuestWeekWindowEdit() {
  SaveData& sd = gm_.SD;
  // Both checks get the save as writable and run before any row is drawn, so the flags and values
  // read below already include what they change.
  QuestCheck_Week(sd);
  QuestCheck_Month(sd);
  // Fills the weekly and the monthly rows alike. Only the titles may be shorter than the rows; the
  // quest table and both flag lists are indexed directly and need an entry for each row.
  auto edit = [&](std::vector<QuestRow>& rows, const std::vector<LanguageText>& titles, const auto& quests,
                  const std::vector<bool>& achieved, const std::vector<bool>& taken, auto value) {
    for (int i = 0; i < static_cast<int>(rows.size()); ++i) {
      QuestRow& row = rows[i];
      row.title->SetText(i < static_cast<int>(titles.size()) ? LanguageOf(titles[i]) : "");
      row.progress->SetText(ProgressText(value(i), quests[i].requirement, achieved[i]));
      row.rewardIcon->DestroyChildren();
      widgets::AddCurrencyIcon(engine_, *row.rewardIcon, CurrencyOf(quests[i].reward.kind), 28);
      row.reward->SetText(std::to_string(quests[i].reward.amount));
      ShowClaimState(*row.button, taken[i], achieved[i], Text(HomeText::Claim), Text(HomeText::Claimed));
    }
  };
  edit(weekRows_, data_.weekQuestTitleSTR, kWeeklyQuests, sd.quest_W_CheckBool, sd.quest_W_GetBool,
       [&sd](int i) { return ReturnNowValue_Week(sd, i); });
  edit(monthRows_, data_.monthQuestTitleSTR, kMonthlyQuests, sd.quest_M_CheckBool, sd.quest_M_GetBool,
       [&sd](int i) { return ReturnNowValue_Month(sd, i); });
}

void HomeManager::QuestTotalWindowEdit() {
  for (int i = 0; i < static_cast<int>(achieveRows_.size()); ++i) {
    QuestRow& row = achieveRows_[i];
    const AchieveDB& record = gm_.db.achieveDB[i];
    row.title->SetText(LanguageOf(record.title));
    int64_t value = AchievementValue(gm_, i);
    bool claimable = AchievementClaimable(gm_, i);
    row.rewardIcon->DestroyChildren();
    if (!AchievementFinished(gm_, i)) {
      // The saved number is the index of the current step: at 2, the row shows jemValue[2] as
      // reward and required[2] as goal. A missing reward shows as 0, while required has no such
      // check and relies on the achievement being unfinished.
      int step = gm_.SD.quest_all_GetInt[i];
      int reward = step < static_cast<int>(record.jemValue.size()) ? record.jemValue[step] : 0;
      // For this one achievement jemValue holds a stone rarity instead of a gem amount, so it
      // selects a badge and a rarity name.
      if (i == kStoneAchievement) {
        AddStoneBadge(engine_, *row.rewardIcon, reward, 30);
        row.reward->SetText(gm_.ReturnRareNameSTR(reward));
      } else {
        widgets::AddCurrencyIcon(engine_, *row.rewardIcon, widgets::Currency::Gem, 28);
        row.reward->SetText(std::to_string(reward));
      }
      row.progress->SetText(LanguageOf(record.subTitle) + "  " +
                            ProgressText(value, record.required[step], claimable));
      ShowClaimState(*row.button, false, claimable, Text(HomeText::Claim), Text(HomeText::Claimed));
    } else {
      row.progress->SetText(fmt::format("{} / -   ", value));
      row.reward->SetText("-");
      ShowClaimState(*row.button, true, true, Text(HomeText::Claim), Text(HomeText::Claimed));
    }
  }
}

// The common end of the claim buttons. The claim itself runs while the arguments are evaluated, so
// the refresh, the badges and the money display here see its result. A refused claim only plays
// the bad sound; nothing is saved or redrawn.
bool HomeManager::AfterQuestClaim(bool claimed, void (HomeManager::*refreshWindow)()) {
  if (!claimed) {
    ButtonSE_Bad();
    return false;
  }
  ButtonSE_Good();
  gm_.DataSave();
  (this->*refreshWindow)();
  BadgeCheck();
  HomeMoneyUpdate();
  return true;
}

void HomeManager::Button_DayQuestGet(int num) {
  // The claim gets the same event flag that QuestDayWindowEdit uses to choose the displayed
  // reward. Energy can be among the rewards, so the energy display is refreshed after a successful
  // claim.
  if (AfterQuestClaim(ClaimDailyQuest(gm_, num, gm_.eventBool[DateEvent::HappyNewMonth]),
                      &HomeManager::QuestDayWindowEdit))
    EnergyUIEdit();
}

void HomeManager::Button_WeekQuestGet(int num) {
  if (AfterQuestClaim(ClaimWeeklyQuest(gm_, num), &HomeManager::QuestWeekWindowEdit)) EnergyUIEdit();
}

void HomeManager::Button_MonthQuestGet(int num) {
  // Monthly rows share the panel with the weekly ones, hence the weekly refresh.
  if (AfterQuestClaim(ClaimMonthlyQuest(gm_, num), &HomeManager::QuestWeekWindowEdit)) EnergyUIEdit();
}

void HomeManager::Button_TotalQuestGet(int num) {
  // The result is not needed here: the achievement rows offer gems or a stone, so the energy
  // display is left alone.
  AfterQuestClaim(ClaimAchievement(gm_, num, Text(HomeText::AchievementStone)),
                  &HomeManager::QuestTotalWindowEdit);
}

// ---- Presents ----

void HomeManager::Button_PresentListOpen() {
  ButtonUpSE();
  // Runs before the rows are filled, because a row stands for the present at the same index and a
  // later change to the list would break that match.
  gm_.PresentDeleteCheck();
  RefreshPresentList();
  presentWindow->Open();
}

void HomeManager::RefreshPresentList() {
  // All rows are hidden first and only filled ones are shown again, so a shorter list leaves no
  // old rows behind. Presents beyond the number of built rows are not listed.
  for (PresentRow& row : presentObjBOX) row.root->SetActive(false);
  const SaveData& sd = gm_.SD;
  int shown = 0;
  bool complete = true;
  for (int i = 0; i < static_cast<int>(sd.presentItemID.size()) && i < static_cast<int>(presentObjBOX.size());
       ++i) {
    PresentRow& row = presentObjBOX[i];
    int id = sd.presentItemID[i];
    // A present id packs its kind in the millions and its content below: 2005000 is kind 2 with
    // amount 5000.
    int amount = id % 1000000;
    int days = gm_.PresentTimeReturn(i);
    row.time->SetText(Text(HomeText::PresentLeftBefore) + std::to_string(days) +
                      Text(HomeText::PresentLeftAfter));
    row.time->EditStyle().color = days == 0 ? palette::kRed : palette::kCream;
    row.title->SetText(i < static_cast<int>(sd.presentMsg.size()) ? sd.presentMsg[i] : "");
    row.iconHolder->DestroyChildren();
    int kind = id / 1000000;
    if (kind == PresentKind::Papers) {
      LogWarning("プレゼントペーパーは現在はないよ");
      complete = false;
      break;
    }
    if (kind == PresentKind::Coins || kind == PresentKind::Gems) {
      widgets::AddCurrencyIcon(engine_, *row.iconHolder,
                               kind == PresentKind::Coins ? widgets::Currency::Coin : widgets::Currency::Gem,
                               46);
      row.amount->SetText(std::to_string(amount));
    } else if (kind == PresentKind::Stone) {
      // For a stone the hundred-thousands digit selects the badge: a remainder of 400012 gives 4.
      AddStoneBadge(engine_, *row.iconHolder, amount / 100000, 46);
      row.amount->SetText("");
    }
    row.root->SetActive(true);
    ++shown;
  }
  // Each shown row takes 86 units, so three rows need a height of 258.
  presentScroll_->SetContentHeight(86.0f * shown);
  presentEmpty_->SetActive(shown == 0);
  if (complete) BadgeCheck();
}

void HomeManager::Button_PresentGet(int num) {
  if (num < 0 || num >= static_cast<int>(gm_.SD.presentItemID.size())) return;
  ButtonSE_Good();
  // The id is copied before the claim, so the range check below does not depend on what
  // PresentItemGet does to the list.
  int id = gm_.SD.presentItemID[num];
  // Clears the slot that ShowPresentStone writes, so that a stone id left from an earlier result
  // cannot be shown for this present.
  stoneDetailIdBOX[0] = kNoStone;
  gm_.PresentItemGet(num);
  if (id >= 3000000 && id <= 3999999) ShowStoneResult(stoneDetailIdBOX[0]);
  gm_.DataSave();
  HomeMoneyUpdate();
  EnergyUIEdit();
  RefreshPresentList();
}

// Only stores the id and opens nothing; Button_PresentGet reads the slot after the claim and shows
// the result.
void HomeManager::ShowPresentStone(int stoneId) { stoneDetailIdBOX[0] = stoneId; }

// ---- Badges ----

void HomeManager::BadgeCheck() {
  badges_ = ComputeBadges(gm_);
  for (int mark = 0; mark < Badge::Count; ++mark) {
    // A mark without a dot on the screen stays null and is skipped; its state is still kept in
    // badges_.
    if (badgeObjBOX[mark] == nullptr) continue;
    badgeObjBOX[mark]->SetActive(badges_.lit[mark]);
  }
  // Only the present and quest buttons carry a number; the other dots are just on or off.
  if (badgeObjBOX[Badge::PresentButton]) badgeObjBOX[Badge::PresentButton]->SetCount(badges_.presentCount);
  if (badgeObjBOX[Badge::QuestButton]) badgeObjBOX[Badge::QuestButton]->SetCount(badges_.questCount);
}

}  // namespace cardfort
