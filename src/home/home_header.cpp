// The header, the energy meter, the idle reward, the bonus energy and charges, and the level-up.
#include <fmt/format.h>

#include "core/bonus_rewards.h"
#include "core/counters.h"
#include "core/gm.h"
#include "engine/tween.h"
#include "home/amount_text.h"
#include "home/home_manager.h"
#include "home/home_text.h"

namespace cardfort {

using namespace engine;

// The labels do not follow the save by themselves, so code that changes coins or gems calls this
// afterwards.
void HomeManager::HomeMoneyUpdate() {
  myMoneyText->SetText(HeaderAmountText(gm_.SD.myMoney_Long, gm_.language));
  myJemText->SetText(HeaderAmountText(gm_.SD.myJem, gm_.language));
}

void HomeManager::PlayerLevelEdit() {
  playerLevelText->SetText("Lv " + std::to_string(gm_.SD.playerLevelSD));
}

void HomeManager::NextMsgEdit() {
  const auto& chapters = gm_.db.tutorialData;
  int finished = gm_.SD.finishChapter;
  // The finished chapter number is used directly as an index; past the end of the table, the goal
  // line is blank.
  std::string goal = finished >= 0 && finished < static_cast<int>(chapters.size())
                         ? LanguageOf(chapters[finished].nextMsg)
                         : std::string();
  nextMsgText->SetText(goal);
}

void HomeManager::TopWindowEdit() {
  userNameText->SetText(gm_.SD.playerNameSD);
  const auto& colours = data_.iconColorBOX;
  const auto& pictures = data_.iconSpriteBOX;
  // A saved number outside the list falls back to the nearest entry: with 6 colours, 9 becomes 5.
  // The upper bound relies on HomeData::Load leaving neither list empty.
  int colour = std::clamp(gm_.SD.iconNumBOX_SD[IconPart::Colour], 0, static_cast<int>(colours.size()) - 1);
  int picture = std::clamp(gm_.SD.iconNumBOX_SD[IconPart::Picture], 0, static_cast<int>(pictures.size()) - 1);
  iconPlate_->tint = colours[colour];
  SetPicture(*iconPicture_, pictures[picture]);
}

void HomeManager::AdChargeTextEdit() {
  chargeCounter_->SetText(std::to_string(gm_.SD.rewardCharge) + " / 4");
}

// ---- Idle reward ----

void HomeManager::IdleRewardWindowOpen() {
  const int m = idleTimeINT;
  // EventRoot stores the idle minutes before it calls this; below the threshold no window opens.
  if (m < kIdleRewardMinutes) return;
  idleWindow->SetTitle(Text(HomeText::IdleTitle));
  idleCoinText->SetText(fmt::format("{} ({}{})", IdleRewardCoins(m), m, Text(HomeText::Minutes)));
  idleJemText->SetText(fmt::format("{} ({}{})", IdleRewardJem(m), m, Text(HomeText::Minutes)));
  idleWindow->Open();
}

void HomeManager::IdleRewardGet() {
  ButtonSE_Good();
  // Paid from the same stored minutes and formulas as the amounts in the window, so the player
  // gets what was shown.
  gm_.GetCoin(IdleRewardCoins(idleTimeINT));
  gm_.GetJem(IdleRewardJem(idleTimeINT));
  idleWindow->Close();
  HomeMoneyUpdate();
}

void HomeManager::IdleRewardGetAdmob() {
  ButtonSE_Normal();
  // Nothing is paid here. Ad_IdleReward, registered as the receiver for this kind, pays and closes
  // the window, which stays open until then.
  AdMobRewardStart(gm_, BonusKind::IdleReward);
}

void HomeManager::Ad_IdleReward() {
  // The bonus replaces the plain reward with twice its amount: 50 coins shown become 100.
  gm_.GetCoin(2 * IdleRewardCoins(idleTimeINT));
  gm_.GetJem(2 * IdleRewardJem(idleTimeINT));
  idleWindow->Close();
  HomeMoneyUpdate();
}

// ---- Bonus energy and charges ----

void HomeManager::Button_EnergyCharge() {
  AdMobRewardStart(gm_, BonusKind::HomeEnergy);
  energyChargeWindow->Close();
}

void HomeManager::Ad_EnergyCharge() {
  gm_.SD.playerEnergy += 60;  // beyond the maximum if need be
  // The text shows the true count while the bar stops at full: 30 of 32 becomes "90 / 32" on a
  // full bar.
  EnergyUIEdit();
}

void HomeManager::Button_AdChargeOpen() {
  ButtonUpSE();
  chargeWindow->SetTitle(Text(HomeText::ChargeTitle));
  // The count and closing bracket are added here, so the opening bracket has to come from the
  // text.
  chargeBody->SetText(Text(HomeText::ChargeBody) + std::to_string(gm_.SD.rewardCharge) + "/4)");
  chargeWindow->Open();
}

void HomeManager::Button_AdChargeWatch() {
  // With 3 charges one more may still be earned, making 4; at 4 the request is refused.
  // Ad_RewardCharge adds without looking at the count, so the limit is kept here.
  if (gm_.SD.rewardCharge > 3) {
    ButtonSE_Bad();
    PopUpText_num(HomeText::ChargeFull);
    return;
  }
  ButtonSE_Normal();
  AdMobRewardStart(gm_, BonusKind::RewardCharge);
  chargeWindow->Close();
}

void HomeManager::Ad_RewardCharge() {
  ++gm_.SD.rewardCharge;
  AdChargeTextEdit();
}

// ---- Level-up ----

Step HomeManager::PlayerLevelUPPerformance() {
  if (setup_.sound) setup_.sound->PauseBGM();
  const int level = gm_.SD.playerLevelSD;
  // The saved level has already risen when this runs, so the old one is worked out: at level 8 the
  // window opens with 7, and Edit_pLevel turns it to 8 half a second later.
  levelUpTmp->SetText(std::to_string(level - 1));
  // The monster kind that the new level unlocks; a level beyond the kinds shows none.
  const int kind = level - 1;
  const auto& monsters = gm_.db.MD;
  bool hasKind = kind >= 0 && kind < static_cast<int>(monsters.size());
  std::string picture = hasKind ? monsters[kind].nowSprite.name : std::string();
  // A kind whose current sprite has no name is shown by its first icon instead, if it has one.
  if (hasKind && picture.empty() && !monsters[kind].iconSprite.empty())
    picture = monsters[kind].iconSprite[0].name;
  SetPicture(*levelUpImage, hasKind ? picture : std::string());
  // Above a window that an earlier step of the arrival left open, such as the monthly show's.
  levelUpWindow->order = 360;
  levelUpWindow->Open();
  co_await Seconds(0.5);
  PlayAction(HomeActionSound::LevelUp);
  Edit_pLevel();
  Run(ScaleTo(levelUpTmp, {1.35f, 1.35f}, 0.15f, Ease::OutBack));
  co_await Seconds(0.3);
  Run(ScaleTo(levelUpTmp, {1, 1}, 0.25f, Ease::OutCubic));
  // With the two waits above, the window stands for about 7.5 seconds. EventRoot awaits this show,
  // so the idle reward opens only after it.
  co_await Seconds(6.7);
  if (setup_.sound) setup_.sound->UnPauseBGM();
  levelUpWindow->Close();
}

void HomeManager::Edit_pLevel() { levelUpTmp->SetText(std::to_string(gm_.SD.playerLevelSD)); }

// ---- Community invitation ----

bool HomeManager::HasPendingHomePopup() const {
  // The stamp card needs both tests: the flag covers the login show, while Button_LoginStampCheck
  // opens the same window without setting it.
  if (tutorialWindow->IsOpen() || levelUpWindow->IsOpen() || loginStampOpen_ || loginStamp_window->IsOpen())
    return true;
  for (const widgets::Window* window :
       {idleWindow, reviewWindow, chargeWindow, newsWindow, hnmIntroWindow, hnmInfoWindow}) {
    if (window->IsOpen()) return true;
  }
  return false;
}

Step HomeManager::ShowDiscordInvitationIfNeeded() {
  // Stage 15 is the first that qualifies, and the saved flag keeps the invitation to a single
  // showing.
  if (gm_.SD.finishStage < 15 || gm_.SD.discordInvitationShown) co_return;
  while (HasPendingHomePopup()) co_await NextFrame();
  OpenDiscordWindow();
  // Set only after the wait for other windows is over, so a player who leaves during it is still
  // invited on a later arrival; saving at once makes the mark last.
  gm_.SD.discordInvitationShown = true;
  gm_.DataSave();
}

}  // namespace cardfort
