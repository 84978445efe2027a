// The login check's presentation: the stamp card, the date events and the Happy New Month show.
#include "core/gm.h"
#include "core/sound_manager.h"
#include "engine/log.h"
#include "engine/random.h"
#include "engine/tween.h"
#include "home/home_manager.h"
#include "home/home_text.h"
#include "widgets/palette.h"

namespace cardfort {

using namespace engine;
namespace palette = widgets::palette;

namespace {

std::optional<UtcTime> ReadTime(const std::string& text) {
  if (text == kServerTimeUnavailable) return std::nullopt;
  return ParseStoredTime(text);
}

}  // namespace

Step HomeManager::LoginCheck() {
  // A time that does not read is no more usable than none at all.
  auto now = ReadTime(gm_.GetTimeSTR());
  if (!now) {
    if (gm_.hooks.InScene("HomeScene")) PopUpText_num(HomeText::NoServerTime);
    co_return;
  }
  // The record takes the whole new day at once; what follows only shows it.
  LoginDay day = ApplyLoginCheck(gm_, *now);
  if (setup_.host.updateRankingWeekEnd) setup_.host.updateRankingWeekEnd(*now);
  if (!day.newDay) co_return;
  HomeBGMStart();
  Step stamp = LoginStampShow(day.stamp);
  co_await stamp;
  SweepEdit();
  EventCheck();
  if (day.happyNewMonth) {
    LogInfo("<color=cyan>ハッピーニューマンスイベント演出");
    Step show = HappyNewMonthAnimation();
    co_await show;
  }
  co_await NextFrame();
}

void HomeManager::LoginStampOpen(int day) {
  for (int i = 0; i < kStampsPerCard; ++i) {
    loginStamp_StampBOX[i]->SetActive(i < day);
    loginStamp_StampBOX[i]->scale = {1, 1};
  }
  loginStamp_window->SetTitle(Text(HomeText::LoginBonus));
  loginStamp_window->Open();
}

Step HomeManager::LoginStampShow(int stamp) {
  loginStampOpen_ = true;
  LoginStampOpen(stamp);
  co_await Seconds(2);
  Node* target = loginStamp_StampBOX[stamp];
  // The push lies over the day's slot: same anchor, its centre on the slot's centre.
  Node* slot = target->Parent();
  loginStamp_Push->anchor = slot->anchor;
  loginStamp_Push->pivot = {0.5f, 0.5f};
  loginStamp_Push->position = slot->position + Vec2{0, slot->size.y / 2};
  loginStamp_Push->scale = {1.6f, 1.6f};
  loginStamp_Push->tint.a = 0.0f;
  loginStamp_Push->SetActive(true);
  Run(FadeTo(loginStamp_Push, 1, 0.1f, Ease::OutCubic));
  Step press = ScaleTo(loginStamp_Push, {1, 1}, 0.1f, Ease::InCubic);
  co_await press;
  PlayAction(HomeActionSound::Stamp);
  target->SetActive(true);
  target->scale = {1.3f, 1.3f};
  Run(ScaleTo(target, {1, 1}, 0.2f, Ease::OutBack));
  co_await Seconds(0.1);
  loginStamp_Push->SetActive(false);
  co_await NextFrame();
  HomeMoneyUpdate();
  co_await Seconds(3);
  loginStamp_window->Close();
  loginStampOpen_ = false;
}

void HomeManager::Button_LoginStampCheck() {
  ButtonUpSE();
  LoginStampOpen(gm_.SD.loginStamp);
  PopUpText_num(HomeText::StampCardNote);
  // A second look starts its own three seconds.
  stampCardClose_.Stop();
  stampCardClose_ = engine_.Steps().Start(*this, StampCardClose());
}

Step HomeManager::StampCardClose() {
  co_await Seconds(3);
  if (!loginStamp_window->IsOpen()) co_return;
  ButtonDownSE();
  loginStamp_window->Close();
}

void HomeManager::EventCheck() {
  auto flags = DateEvents(ReadTime(gm_.GetTimeSTR()), gm_.SD.saveDate);
  gm_.eventBool.assign(flags.begin(), flags.end());
  homeObjBOX[4]->SetActive(flags[DateEvent::HappyNewMonth]);
  if (flags[DateEvent::HappyNewMonth]) {
    LogInfo("<color=cyan>ハッピーニューマンスイベント開催");
    for (int tab : {HomeTab::Equip, HomeTab::Home, HomeTab::Monsters})
      homeCanvasBgmBOX[tab] = kHappyNewMonthMusic;
    HappyNM_TimeEdit();
  }
}

void HomeManager::HappyNMMonEdit() {
  static constexpr Color kColours[] = {palette::kGold,  palette::kBlue, palette::kRed,
                                       palette::kGreen, palette::kIce,  Color::Hex(0xffa8e0)};
  auto& random = GameRandom();
  for (Image* image : happyNMImageBOX) image->tint = kColours[random.Range(0, 6)];
}

Step HomeManager::HappyNewMonthAnimation() {
  if (setup_.sound) setup_.sound->StopBGM();
  homeButtonBlock->SetActive(true);
  HappyNMMonEdit();
  hnmIntroText->SetText(Text(62));
  hnmIntroWindow->Open();
  co_await Seconds(1);
  hnmInfoWindow->Open();
  // The show's own keyframes: its fanfare, the monsters' call as they pop up, and the music again at its end.
  EV::Animation_HappyNewMonthSingle();
  for (Image* image : happyNMImageBOX) {
    image->scale = {0.2f, 0.2f};
    Run(ScaleTo(image, {1, 1}, 0.5f, Ease::OutBack, false));
  }
  co_await Seconds(0.5);
  EV::Animation_HappyNewMonthSingle_2();
  co_await Seconds(2.5);
  if (SoundManager::ins != nullptr) SoundManager::ins->UnPauseBGM();
  hnmIntroWindow->Close();
  co_await Seconds(5);
  homeButtonBlock->SetActive(false);
}

void HomeManager::Button_HNMOpen() {
  ButtonSE_Normal();
  HappyNMMonEdit();
  hnmInfoWindow->Open();
}

void HomeManager::HappyNM_TimeEdit() {
  hnmCountdown_->SetText(HappyNewMonthCountdown(ParseServerTime(gm_.GetTimeSTR())));
}

}  // namespace cardfort
