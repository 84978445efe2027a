#include "home/home_manager.h"

#include "core/bonus_rewards.h"
#include "core/gm.h"
#include "engine/assets.h"
#include "engine/display.h"
#include "engine/log.h"
#include "engine/tween.h"
#include "home/home_text.h"
#include "home/journey_manager.h"
#include "widgets/palette.h"
#include "widgets/toast.h"

namespace cardfort {

using namespace engine;
namespace palette = widgets::palette;

namespace {
constexpr Vec2 kToastSize{460, 96};
}  // namespace

HomeManager* HomeManager::ins = nullptr;

HomeManager::HomeManager(Engine& engine, GM& gm, Setup setup)
    : Node("HomeManager"),
      engine_(engine),
      gm_(gm),
      setup_(std::move(setup)),
      data_(setup_.data),
      lang(texts_, gm.language) {
  ins = this;
  HomeLink::ins = this;
  texts_.messages = data_.lang;
  lang.lang = gm_.language;
  lang.openSound = [this] { gm_.ButtonUpSE(); };
  gm_.hooks.home = this;
  homeCanvasBgmBOX = data_.homeCanvasBgmBOX;
  anchor = {0, 0};
  pivot = {0, 0};
  size = engine.CanvasSize();

  for (int tab = 0; tab < HomeTab::Count; ++tab) {
    auto& canvas = Add<Node>("homeCanvas:" + std::to_string(tab));
    canvas.anchor = {0, 0};
    canvas.pivot = {0, 0};
    canvas.size = size;
    homeCanvas[tab] = &canvas;
  }
  helpM = &Add<HelpManager>(engine);
  BuildHomeTab();
  journeyManager = &homeCanvas[HomeTab::Events]->Add<JourneyManager>(engine, *this);
  BuildHeader();
  BuildBottomBar();
  BuildWindows();

  auto& blockBack = Add<Blocker>(Color::Hex(0x241a3a, 0.0f), "homeBlockBack");
  blockBack.order = 400;
  homeBlockBack = &blockBack;
  auto& buttonBlock = Add<Blocker>(Color::Hex(0, 0), "homeButtonBlock");
  buttonBlock.order = 450;
  buttonBlock.SetActive(false);
  homeButtonBlock = &buttonBlock;

  auto& cover = Add<Fill>(palette::kNight, "loadingPanel_front");
  cover.order = 1000;
  cover.anchor = {0, 0};
  cover.pivot = {0, 0};
  auto& loading = cover.Add<Label>("Loading…", widgets::TextOf(24), "Loading");
  loading.size = {300, 40};
  loadingPanel_front = &cover;

  auto& toast = Add<Node>("popUpTextObj");
  toast.order = 900;
  toast.anchor = {0.5f, 0.42f};
  // The toast's place keeps it clear of the windows; its body slides in inside that place.
  popUpTextBody_ = &toast.Add<Node>("Body");
  auto& toastBack = AddPanel(*popUpTextBody_, Color::Hex(0x241a3a, 0.92f), kToastSize, 18);
  toastBack.SetName("Back");
  popUpText = &AddLabel(*popUpTextBody_, "", 20, {430, 84}, "popUpText");
  toast.SetActive(false);
  popUpTextObj = &toast;

  // Every window starts closed; the front cover stays until the start-up shows the screen.
  for (int tab = 0; tab < HomeTab::Count; ++tab) homeCanvas[tab]->SetActive(true);
  RegisterBonusReceivers();
}

HomeManager::~HomeManager() {
  auto& bonus = BonusRewards::Instance();
  // The home's own kinds and those of the screens it hosts.
  for (int kind : {int{BonusKind::IdleReward}, int{BonusKind::Sweep}, int{BonusKind::HomeEnergy},
                   int{BonusKind::RewardCharge}, int{BonusKind::FreeCoin}, int{BonusKind::FreeJem},
                   int{BonusKind::FreeGacha}, int{BonusKind::FreePiece}})
    bonus.ClearReceiver(kind);
  if (gm_.hooks.home == this) gm_.hooks.home = nullptr;
  if (HomeLink::ins == this) HomeLink::ins = nullptr;
  if (ins == this) ins = nullptr;
}

void HomeManager::RegisterBonusReceivers() {
  auto& bonus = BonusRewards::Instance();
  bonus.SetReceiver(BonusKind::IdleReward, [this] { Ad_IdleReward(); });
  bonus.SetReceiver(BonusKind::Sweep, [this] { Ad_SweepResult(); });
  bonus.SetReceiver(BonusKind::HomeEnergy, [this] { Ad_EnergyCharge(); });
  bonus.SetReceiver(BonusKind::RewardCharge, [this] { Ad_RewardCharge(); });
}

std::string HomeManager::Text(int n) const {
  if (n < 0 || n >= static_cast<int>(data_.lang.size())) return {};
  return LanguageOf(data_.lang[n]);
}

LanguageText HomeManager::TextEntry(int n) const {
  if (n < 0 || n >= static_cast<int>(data_.lang.size())) return {};
  return data_.lang[n];
}

std::string HomeManager::LanguageOf(const LanguageText& text) const { return gm_.ReturnText(text); }

void HomeManager::Update(float) {
  size = engine_.CanvasSize();
  for (Node* canvas : homeCanvas) canvas->size = size;
  loadingPanel_front->size = size;
  static_cast<Fill*>(loadingPanel_front)->position = {0, 0};
  homeBlockBack->size = size * 2.0f;
  homeButtonBlock->size = size * 2.0f;
  // A window that opens or closes while the toast is up moves it clear again.
  if (popUpTextObj->ActiveSelf()) widgets::PlaceClearOfWindows(*popUpTextObj, kToastSize);
}

// ---- Arrival and start-up ----

void HomeManager::Start() {
  lang.LangChange();
  initSuu = 0;
  nowCanvas = HomeTab::Home;
  route_ = EventCheck_SceneMove(gm_);
  const char* onward = route_ == ArrivalRoute::Story            ? "EventScene"
                       : route_ == ArrivalRoute::TutorialBattle ? "BattleScene"
                                                                : nullptr;
  // A build without the chapter's scene keeps the player at home rather than on a dead cover; the
  // chapter stays due and plays once the scene is there.
  if (onward != nullptr && !engine_.Scenes().Has(onward)) {
    LogWarning("[Home] Chapter {} is due, but the scene {} is not in this build.", gm_.nowChapter, onward);
    route_ = ArrivalRoute::Home;
  }
  switch (route_) {
    case ArrivalRoute::Story:
    case ArrivalRoute::TutorialBattle:
      StartSceneMove(onward);
      return;
    case ArrivalRoute::HomeTutorial:
      tutorailBool = true;
      break;
    case ArrivalRoute::Home:
      break;
  }
  HomeStartInit();
}

void HomeManager::HomeStartInit() {
  // The hosted screens report before they return, so the last report is this controller's own.
  for (auto& init : startInits) init();
  for (Node* canvas : homeCanvas) canvas->SetActive(false);
  engine_.SetTimeScale(1);
  BattleStageSet();
  StageWindowSet(1);
  homeBlockBack->SetActive(true);
  HomeInit();
  Run(SecondTick());
  HomeInitFinish("HomeManager");
}

void HomeManager::HomeInitFinish(const std::string& name) {
  ++initSuu;
  // The hosted screens' reports and this controller's own, which comes last.
  const int expected = static_cast<int>(startInits.size()) + 1;
  if (initSuu < expected) {
    LogInfo("HomeStartInit完了確認 {} 現在[{}]個完了 まだ足りない", name, initSuu);
    return;
  }
  LogInfo("HomeStartInit完了確認 {} 現在[{}]個完了 全Finish確認！ ", name, initSuu);
  if (initSuu == expected) Run(EventRoot());
}

Step HomeManager::EventRoot() {
  LogInfo("EventRoot起動！");
  while (gm_.save_Load_ing) {
    LogInfo("ロード中でEventRoot待機中だよ！");
    co_await NextFrame();
  }
  gm_.EnergySet();
  if (gm_.energyReturnBool) gm_.EnergyReturn();
  EnergyUIEdit();
  idleTimeINT = gm_.IdleTimeCheck();
  HomeStartFinish();
  // The calendar below needs a server time of today; a stale one is fetched again first.
  if (gm_.hooks.PF != nullptr) {
    Step fresh = gm_.hooks.PF->EnsureServerTimeFresh();
    co_await fresh;
  }
  Step login = LoginCheck();
  co_await login;
  if (setup_.host.refreshRankingNameWarning) setup_.host.refreshRankingNameWarning();
  gm_.AutoSaveOnPauseQuit = true;
  EventCheck();
  co_await NextFrame();
  if (PlayerLevelUpCheck(gm_, data_.p_requiredExpBOX)) {
    EnergyUIEdit();  // the new maximum and the energy it brought
    Step show = PlayerLevelUPPerformance();
    co_await show;
    PlayerLevelEdit();
    // A level-up fills the meter by the new maximum, which the header must show at once.
    EnergyUIEdit();
  }
  IdleRewardWindowOpen();
  HomeBGMStart();
  if (tutorailBool) TutorialStart();
  co_await NextFrame();
  BadgeCheck();
  homeBlockBack->SetActive(false);
  homeCanvas[HomeTab::Home]->SetActive(true);
  Step invitation = ShowDiscordInvitationIfNeeded();
  co_await invitation;
}

void HomeManager::HomeStartFinish() {
  if (loadingPanel_front->ActiveSelf()) Run(FadeTo(loadingPanel_front, 0, 0.25f, Ease::OutCubic));
}

Step HomeManager::SecondTick() {
  co_await RealSeconds(1);
  for (;;) {
    EnergyCheck();
    if (gm_.eventBool[DateEvent::HappyNewMonth]) HappyNM_TimeEdit();
    co_await RealSeconds(1);
  }
}

// The meter is redrawn on every tick, not only when a point comes in: energy also changes outside the
// tick (a level-up, a refill), and a count of "0 / 32" beside a full meter's "00:00" must never stand
// together.
void HomeManager::EnergyCheck() {
  gm_.EnergyCheck();
  EnergyUIEdit();
}

void HomeManager::EnergyUIEdit() {
  if (gm_.energyMax <= 0) gm_.EnergyMaxCalculation();
  int energy = gm_.SD.playerEnergy, most = gm_.energyMax;
  energySlider->SetText(std::to_string(energy) + " / " + std::to_string(most));
  energySlider->SetValue(most > 0 ? std::clamp(static_cast<float>(energy) / most, 0.0f, 1.0f) : 0.0f);
  double timer = ParseInvariantDouble(gm_.SD.nextEnergyTime).value_or(300);
  energyHealText->SetText(EnergyHealText(Text(HomeText::EnergyFullIn), energy, most, timer));
}

void HomeManager::HomeInit() {
  CloseHomeWindows();
  int best = gm_.SD.finishStage;
  if (homeObjBOX[0]) homeObjBOX[0]->SetActive(best < 10);
  if (homeObjBOX[5]) homeObjBOX[5]->SetActive(best < 5);
  if (homeObjBOX[7]) homeObjBOX[7]->SetActive(best >= 15);
  HomeMoneyUpdate();
  PlayerLevelEdit();
  NextMsgEdit();
  SweepEdit();
  EnergyUIEdit();
  TopWindowEdit();
  AdChargeTextEdit();
}

void HomeManager::CloseHomeWindows() {
  for (widgets::Window* window : allWindows_) window->SetActive(false);
}

// ---- Scene moves ----

void HomeManager::StartSceneMove(const std::string& scene) {
  if (sceneMoving_) return;
  sceneMoving_ = true;
  Run(SceneMoveLate(scene));
}

Step HomeManager::SceneMoveLate(std::string scene) {
  if (setup_.sound) setup_.sound->StopBGM();
  co_await NextFrame();
  loadingPanel_front->tint.a = 1;
  loadingPanel_front->SetActive(true);
  while (gm_.save_ing || gm_.save_Load_ing) co_await NextFrame();
  if (!engine_.Scenes().Has(scene)) {
    LogError("[Home] The scene {} is not in this build.", scene);
    loadingPanel_front->SetActive(false);
    sceneMoving_ = false;
    co_return;
  }
  engine_.Scenes().Load(scene);
}

void HomeManager::Scene_ToEventScene() { StartSceneMove("EventScene"); }
void HomeManager::Scene_ToBattleScene() { StartSceneMove("BattleScene"); }
void HomeManager::Scene_ToHomeScene() { StartSceneMove("HomeScene"); }
void HomeManager::Scene_ToTitleScene() {
  gm_.DataSave();
  StartSceneMove("TitleScene");
}

// ---- Toast and sounds ----

void HomeManager::PopUpText(const std::string& text) {
  popUpTextObj->SetActive(false);
  popUpText->SetText(text);
  popUpTextObj->SetActive(true);
  Run(PopUpShow());
}

Step HomeManager::PopUpShow() {
  Node* toast = popUpTextObj;
  // Clear of the window it speaks over, so that it hides none of the window's text.
  widgets::PlaceClearOfWindows(*toast, kToastSize);
  toast->tint.a = 0;
  popUpTextBody_->position = {0, 16};
  Step in = FadeTo(toast, 1, 0.2f, Ease::OutCubic);
  Run(MoveTo(popUpTextBody_, Vec2{0, 0}, 0.2f, Ease::OutCubic));
  co_await in;
  co_await RealSeconds(1.8);
  Step out = FadeTo(toast, 0, 0.35f, Ease::InCubic);
  co_await out;
  toast->SetActive(false);
}

void HomeManager::PopUpText_num(int message) { PopUpText(Text(message)); }

void HomeManager::ButtonSE_Normal() { gm_.ButtonSE_Normal(); }
void HomeManager::ButtonSE_Good() { gm_.ButtonSE_Good(); }
void HomeManager::ButtonSE_Bad() { gm_.ButtonSE_Bad(); }
void HomeManager::ButtonUpSE() { gm_.ButtonUpSE(); }
void HomeManager::ButtonDownSE() { gm_.ButtonDownSE(); }
void HomeManager::PlayAction(int number) {
  if (setup_.sound) setup_.sound->PlaySE2_Action(number);
}

void HomeManager::PauseMusic() {
  if (setup_.sound) setup_.sound->PauseBGM();
}
void HomeManager::ResumeMusic() {
  if (setup_.sound) setup_.sound->UnPauseBGM();
}

void HomeManager::OpenPage(const std::string& address) {
  if (address.empty() || !OpenWebPage(address)) PopUpText_num(HomeText::PageNotSet);
}

}  // namespace cardfort
