/*
 * Builds the one game manager from its config and content and runs its life: start-up, the
 * per-frame check for presents, and the saves on pause and quit. GMInit reads the options and
 * stone lists, then GMStart loads the record or begins a new one. DataSave writes nothing until
 * TitleInitFinish has marked the VersionChecked step.
 */
#include "core/gm.h"

#include "core/option_window.h"

#include <stdexcept>

#include "engine/display.h"
#include "engine/log.h"

namespace cardfort {

// A backend without a clock of its own to refresh has nothing to wait for.
engine::Step Backend::EnsureServerTimeFresh() { co_return; }

GM* GM::ins = nullptr;

namespace {

std::filesystem::path PreferencesFile(const GMConfig& config) {
  // An empty folder must stay an empty path, which GMState takes as in-memory preferences; joining
  // it would name a file in the working folder.
  return config.dataFolder.empty() ? std::filesystem::path() : config.dataFolder / config.preferencesFileName;
}

}  // namespace

// GMState is the first base, so SD, hooks and preferences exist before the topics take references
// to them. The initialisers still read config, so its members are moved out only in the body.
GM::GM(GMConfig config, Content content)
    : GMState(PreferencesFile(config)),
      GameClock(hooks),
      Wallet(SD),
      StoneCatalogue(static_cast<GMState&>(*this)),
      StoneInventory(SD),
      StonePresets(SD, *this),
      Settings(*this, preferences, config.settings),
      StoneCrafting(*this, *this, *this, op_includeLegendOwnedStonesInBatchUpgrade, *this),
      PresentBox(*this, *this, *this, *this, *this),
      EnergyClock(*this, *this),
      Progress(*this, *this, *this),
      Messages(language, hooks.sounds) {
  // Throwing here leaves ins on the first manager, since ~GM does not run for an object whose
  // constructor failed.
  if (ins != nullptr) throw std::logic_error("a second game manager");
  ins = this;
  db = std::move(content.db);
  stoneDB = std::move(content.stoneDB);
  soundDB = std::move(content.soundDB);
  texts = std::move(content.texts);
  stoneDB.Init();
  presentSTR = std::move(config.presentSTR);
  optionSTR = std::move(config.optionSTR);
  AutoSaveOnPauseQuit = config.AutoSaveOnPauseQuit;
  UseEncryption = config.UseEncryption;
  EncryptionPassword = std::move(config.EncryptionPassword);
  UseCompression = config.UseCompression;
  CreateBackup = config.CreateBackup;
  saveFileName = config.saveFileName;
  saveFolder_ = config.dataFolder;
  for (std::size_t i = 0; i < 2 && i < config.lockSprite.size(); ++i) lockSprite[i] = config.lockSprite[i];
  stoneSprite = std::move(config.stoneSprite);
  equipmentSprite = std::move(config.equipmentSprite);
  settingStageMax = config.settingStageMax;
  debugMode = config.debugMode;
  testMode = config.testMode;
  lowMode = config.lowMode;
  debugScreenShot = config.debugScreenShot;
  finishInitBOX.assign(InitStep::Count, false);
}

GM::~GM() {
  if (ins == this) ins = nullptr;
}

void GM::FirstFrame() {
  std::string scene = hooks.scenes != nullptr ? hooks.scenes->ActiveSceneName() : std::string("TitleScene");
  // Without a scene hook the name falls back to the title, so nothing is loaded here.
  if (scene == "TitleScene") return;
  engine::LogWarning("タイトルシーン以外からの起動によりセーブデータ読み込み実施 現在のシーン = {}", scene);
  LoadOptionData();
  StoneListInit();
  userBan = false;
  GMStart();
}

void GM::Update() {
  // DataSave_Play applies pending presents too, so this waits while a save is running.
  if (!save_ing && ApplyPendingPresents()) DataSave();
}

void GM::OnApplicationPause() {
  if (AutoSaveOnPauseQuit) DataSave();
}

void GM::OnApplicationQuit() {
  if (AutoSaveOnPauseQuit) DataSave();
}

void GM::GMInit() {
  LoadOptionData();
  StoneListInit();
  userBan = false;
}

void GM::GMStart() {
  if (!DataLoad()) {
    // DataSave_Play writes nothing while this flag is set.
    save_Load_ing = false;
    InitSaveDataIfNeeded();
    DataSave();
  }
}

void GM::TitleInitFinish(int step) {
  engine::LogInfo("TitleInitFinish{}", step);
  if (step >= 0 && step < static_cast<int>(finishInitBOX.size())) finishInitBOX[step] = true;
}

void GM::InitSaveDataIfNeeded() {
  SaveDataInitSet();
  // Without this flag the save would end with "save_data_not_loaded".
  SDLoadFin = true;
  ApplyOptionDefaults();
}

// Wraps past max: with max 5, 5 goes to 0 when zero is allowed, otherwise to 1.
int GM::Button_NumSelectUp(int now, int max, bool zero) {
  int next = now + 1;
  if (next > max) return zero ? 0 : 1;
  return next;
}

// Wraps below the lowest value: with max 5 and no zero, 1 goes to 5.
int GM::Button_NumSelectDown(int now, int max, bool zero) {
  int next = now - 1;
  return next >= (zero ? 0 : 1) ? next : max;
}

void GM::CopyToClipBoard(const std::string& text) { engine::SetClipboardText(text); }

void GM::LogWarning(const std::string& text) const { engine::LogWarning("{}", text); }
void GM::LogError(const std::string& text) const { engine::LogError("{}", text); }

void GM::Button_OptionOpen() {
  if (optionWindow != nullptr) optionWindow->Button_OptionOpen();
}

void GM::Button_OptionMonBuy(const std::function<void()>& hideOffer) {
  constexpr int kPrice = 1000;
  constexpr int kHomeMessageTooFewGems = 24;
  auto hide = [&] {
    if (hideOffer) hideOffer();
  };
  // Ownership is tested before the price, so a repeated press never charges again.
  if (SD.onceItemBOX[OnceItem::CardPageUnlock]) {
    hide();
    ButtonSE_Bad();
    return;
  }
  if (!CheckJem(kPrice)) {
    if (hooks.InScene("HomeScene") && hooks.home != nullptr)
      hooks.home->PopUpText_num(kHomeMessageTooFewGems);
    ButtonSE_Bad();
    return;
  }
  ButtonSE_Good();
  // Payment and unlock both come before DataSave, so one written record holds the two together.
  UseJem(kPrice);
  SD.onceItemBOX[OnceItem::CardPageUnlock] = true;
  DataSave();
  if (hooks.InScene("HomeScene") && hooks.home != nullptr) hooks.home->HomeMoneyUpdate();
  hide();
}

}  // namespace cardfort
