/*
 * Runs the title scene, from its opening animation and the local save to the chain of online steps
 * that ends in the home scene. Start launches the animation and the save loading as separate
 * coroutines. A tap, an accepted name and a retry all enter through TitleToHomeStart, which lets
 * one sequence run at a time. The steps report through shared flags, stepSucceeded for online
 * steps and initializationFailed for the rest, and TitleToHomeCore reads them to decide whether to
 * go on. A retry runs the sequence from the top, so finished work has to be recognised and
 * skipped.
 */
#include "title/title_manager.h"

#include <memory>

#include "core/gm.h"
#include "core/version_number.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/tween.h"
#include "online/firestore_manager.h"
#include "online/local_notification_manager.h"
#include "online/playfab_manager.h"
#include "online/startup_diagnostics.h"
#include "online/startup_retry.h"
#include "title/title_view.h"

namespace cardfort {

namespace {

// The numbered messages of the title's text table that the start-up shows.
struct TitleText {
  enum : int {
    Connecting = 9,
    WaitingForSave = 10,
    NewSave = 11,
    Rollback = 12,
    Saving = 13,
    Update = 15,
    UpdateDetail = 16,
    Banned = 17
  };
};

constexpr int kTitleMusic = 13;
constexpr std::size_t kShownIdLength = 12;

// Clears the running flag however the sequence ends, also when it is stopped from outside.
struct RunningFlag {
  bool& flag;
  ~RunningFlag() { flag = false; }
};

}  // namespace

TitleManager::TitleManager(engine::Engine& engine, GM& gm, TitleContext context, const SceneTexts& texts)
    : Scene(engine, kName), lang(texts, gm.language), gm_(gm), context_(std::move(context)), texts_(texts) {
  engine::LogInfo("[Title] Data folder: {}", gm.GetSavePath().parent_path().string());
  // Owned by this class and deleted in the destructor. It must exist before TitleTextEdit, which
  // walks its labels.
  view_ = new TitleView(engine, *this, *this);
  // The fixed texts stand in the device's language from the first frame: the buttons shown during the
  // animation carry their words before its end sets them again.
  TitleTextEdit(DeviceLanguage());
}

TitleManager::~TitleManager() { delete view_; }

// A number outside the table gives an empty string, so callers need no check of their own.
std::string TitleManager::Line(int n) const {
  return n >= 0 && n < static_cast<int>(texts_.lines.size()) ? gm_.ReturnText(texts_.lines[n])
                                                             : std::string();
}

// Returns 0 for "ja" and 1 for anything else, an unset language included.
int TitleManager::DeviceLanguage() const { return context_.systemLanguage == "ja" ? 0 : 1; }

// The animation may be running before the monsters are chosen; it waits for monSetFinish, which
// TitleMonSet raises.
void TitleManager::Start() {
  gm_.GMInit();
  Run(StartAnimation());
  Run(Title_DataLoad());
  TitleMonSet();
  TitleSet();
  view_->versionText->SetText("version:" + std::string(kAppVersion));
  view_->ShowWindowLabels([this](int n) { return Line(n); });
}

void TitleManager::Update(float) {
  view_->Layout();
  // A restore or a data deletion from the cloud-save window changes the id while the title stands.
  if (gm_.SDLoadFin && gm_.SD.playerIdSD != shownPlayerId_) ShowPlayerId();
  const float t = static_cast<float>(GetEngine()->Time().realTime);
  // The alpha swings between 0.2 and 1, about once every 2.1 seconds.
  view_->startTextObj->tint.a = 0.6f + 0.4f * std::cos(t * 3.0f);
}

// --- The animation ----------------------------------------------------------------------------------

engine::Step TitleManager::StartAnimation() {
  const int d = DeviceLanguage();
  view_->titleLogoBOX[d]->SetActive(true);
  Run(engine::PopIn(view_->titleLogoBOX[d]));
  co_await engine::Seconds(1.3);
  view_->mirelObj->SetActive(true);
  Run(engine::PopIn(view_->mirelObj));
  co_await engine::Seconds(0.2);
  if (context_.playBgm) context_.playBgm(kTitleMusic);
  while (!monSetFinish) co_await engine::NextFrame();
  engine::Step spawn = MonSpawn();
  co_await spawn;
  TitleTextEdit(d);
  view_->buttonWindow->SetActive(true);
  Run(engine::FadeTo(view_->buttonWindow, 1, 0.3f, engine::Ease::OutCubic));
}

engine::Step TitleManager::MonSpawn() {
  co_await engine::NextFrame();
  for (int place = 0; place < kTitleMonsterPlaces; ++place) {
    if (!monsters.monSpawnBoolBOX[place]) continue;
    view_->titleMonObjBOX[place]->SetActive(true);
    Run(engine::PopIn(view_->titleMonObjBOX[place]));
    // The frame between two monsters staggers their entrances; empty places are skipped without a
    // wait.
    co_await engine::NextFrame();
  }
}

void TitleManager::TitleMonSet() {
  monsters = ChooseTitleMonsters(gm_.op_playerLevel, gm_.op_GetMonRankBOX, gm_.db.MD, gm_.random);
  for (std::size_t i = 0; i < monsters.places.size(); ++i) {
    // An entry packs two numbers, the second below 100: 312 is split into 3 and 12. The lists
    // places and entries run in parallel.
    const int entry = monsters.entries[i];
    view_->SetMonster(monsters.places[i], TitleMonsterPicture(gm_.db.MD, entry / 100, entry % 100));
  }
  // Raised only after the pictures are set, so that no monster pops in without one.
  monSetFinish = true;
}

void TitleManager::TitleSet() {
  // Until the first-run windows are passed the game follows the device; after that the player's
  // own choice stands.
  if (!gm_.op_first) gm_.language = DeviceLanguage();
}

// Takes the language as an argument because the title also shows the device's language, which can
// differ from the game's setting. A label whose line number is out of range keeps its text.
void TitleManager::TitleTextEdit(int language) {
  for (auto& [label, line] : view_->titleTextBOX) {
    if (line < 0 || line >= static_cast<int>(texts_.lines.size())) continue;
    label->SetText(language == 0 ? texts_.lines[line].JAP : texts_.lines[line].ENG);
  }
}

// --- The save file ----------------------------------------------------------------------------------

void TitleManager::ShowPlayerId() {
  const std::string& id = gm_.SD.playerIdSD;
  // The full id is remembered even when it is too short to show, so Update does not set the label
  // again every frame.
  shownPlayerId_ = id;
  view_->playerIdText->SetText(id.size() >= kShownIdLength ? "ID:" + id.substr(0, kShownIdLength) : "");
}

// Does nothing before the first run is done, when TitleToHomeCore takes care of the record. If
// loading fails, a new record is made and its saving is waited for.
engine::Step TitleManager::Title_DataLoad() {
  if (!gm_.op_first) co_return;
  if (gm_.DataLoad()) {
    ShowPlayerId();
    co_await engine::NextFrame();
    co_return;
  }
  // A loading flag left set by the failed attempt would hold saveWait until its deadline.
  gm_.save_Load_ing = false;
  gm_.InitSaveDataIfNeeded();
  engine::Step wait = saveWait();
  co_await wait;
}

// Waits until neither saving nor loading is under way. It returns no result: a timeout or a save
// error opens the error window, which sets initializationFailed, and callers test that flag.
engine::Step TitleManager::saveWait() {
  const double deadline = GetEngine()->Time().realTime + kSaveWaitSeconds;
  while (gm_.save_ing || gm_.save_Load_ing) {
    if (GetEngine()->Time().realTime >= deadline) {
      ShowInitializationError(StartupResult::Fail("local_save", "timeout", false), 1);
      co_return;
    }
    co_await engine::NextFrame();
  }
  // Read only after the work has ended; an unset or empty error counts as success.
  if (gm_.LastSaveError && !gm_.LastSaveError->empty()) {
    ShowInitializationError(StartupResult::Fail("local_save", *gm_.LastSaveError, false), 1);
  }
}

// --- The sequence -----------------------------------------------------------------------------------

void TitleManager::TapStartButton() {
  // Checked here as well as in TitleToHomeStart, so that a tap during a running sequence makes no
  // sound and leaves the screen alone.
  if (initializationRunning) return;
  ButtonSE_Normal();
  view_->back_ButtonBlock->SetActive(true);
  view_->startTextObj->SetActive(false);
  TitleToHomeStart();
}

void TitleManager::TitleToHomeStart() {
  if (initializationRunning) return;
  Run(TitleToHome());
}

engine::Step TitleManager::TitleToHome() {
  initializationRunning = true;
  RunningFlag running{initializationRunning};
  // Cleared for every run, because a failure left from the last one would stop the sequence at its
  // first save check.
  initializationFailed = false;
  std::exception_ptr error;
  try {
    engine::Step core = TitleToHomeCore();
    co_await core;
  } catch (...) {
    error = std::current_exception();
  }
  // An exception from any part of the sequence ends here in the error window, where the player can
  // retry.
  if (error) ShowInitializationError(StartupResult::FromException("title", error), 1);
}

Task<StartupResultPtr> TitleManager::BeginInitializationAttempt(
    const std::string& step, const std::function<Task<StartupResultPtr>()>& begin) {
  // The switch answers with a ready-made failure and never calls begin, so no request goes out for
  // that step.
  if (context_.adRewardNG && step != "firebase") {
    return Task<StartupResultPtr>::FromResult(StartupResult::Fail(step, "debug_load_disabled", true));
  }
  return begin();
}

// Runs one online step with its retries and leaves the outcome in stepSucceeded. The parameters
// are taken by value because the coroutine can outlive the caller's temporaries.
engine::Step TitleManager::RunInitializationStep(std::string step, int displayNumber,
                                                 std::function<Task<StartupResultPtr>()> begin) {
  stepSucceeded = false;
  view_->waitText->SetText(lang.ReturnLangSTR(TitleText::Connecting) + "(" + std::to_string(displayNumber) +
                           ")");
  StartupRetry retry(*GetEngine());
  FirestoreManager* fb = context_.FB;
  auto name = [step, displayNumber, fb] {
    // Registration has phases of its own, so step 2 asks for the current one each time the name is
    // needed; other steps keep a fixed name.
    return displayNumber == 2 && fb != nullptr ? fb->RegistrationStep() : step;
  };
  auto failed = [this, displayNumber](const StartupResultPtr& result, int attempt) {
    failedInitializationSteps.insert(displayNumber);
    StartupDiagnostics::Record("init_attempt_failed", *result, attempt, manualRetry);
  };
  auto attempt = [this, step, begin] { return BeginInitializationAttempt(step, begin); };
  engine::Step run = retry.Execute(attempt, name, failed);
  co_await run;
  const StartupResultPtr result = retry.Result;
  if (result->Success) {
    stepSucceeded = true;
    engine::LogInfo("[Startup] success step={} attempt={}", result->Step, retry.Attempt);
    // The set outlives a single run, so a step that failed before a manual retry and succeeds now
    // is still recorded as recovered. erase returns 0 for a step that had not failed.
    if (failedInitializationSteps.erase(displayNumber) != 0) {
      StartupDiagnostics::Record("init_retry_succeeded", *result, retry.Attempt, manualRetry);
    }
    co_return;
  }
  // A ban replaces the error window and so offers no retry. stepSucceeded stays false, which ends
  // the sequence.
  if (gm_.userBan) {
    StartupDiagnostics::Record("init_final_failed", *result, retry.Attempt, manualRetry);
    view_->firstTextBOX[TitleView::BanText]->SetText(lang.ReturnLangSTR(TitleText::Banned));
    const std::string& id = gm_.SD.playerIdSD;
    if (id.size() >= kShownIdLength)
      view_->firstTextBOX[TitleView::BanIdText]->SetText("ID:" + id.substr(0, kShownIdLength));
    view_->waitText->SetText("");
    view_->ShowWindow(view_->firstWindowBOX[TitleView::BanWindow], true);
    co_return;
  }
  ShowInitializationError(result, retry.Attempt);
}

engine::Step TitleManager::TitleToHomeCore() {
  // The first-run windows take over from here, and NameOK starts the sequence again once op_first
  // is set.
  if (!gm_.op_first) {
    LanguageWindowOpen();
    co_return;
  }
  if (gm_.save_ing || gm_.save_Load_ing) {
    view_->waitText->SetText(lang.ReturnLangSTR(TitleText::WaitingForSave));
    engine::Step wait = saveWait();
    co_await wait;
    if (initializationFailed) co_return;
  }
  // DataLoad is tried only when no record is loaded yet, and a new record is made only when that
  // fails too.
  if (!gm_.SDLoadFin && !gm_.DataLoad()) {
    view_->waitText->SetText(lang.ReturnLangSTR(TitleText::NewSave));
    gm_.save_Load_ing = false;
    // The new record's defaults would undo the first-run windows just passed: keep their choices, so
    // that the voices stay as chosen and the next start does not ask again.
    const bool firstRunDone = !firstNameStr.empty() && gm_.op_first;
    const bool voice = gm_.op_Voice;
    gm_.InitSaveDataIfNeeded();
    if (firstRunDone) {
      gm_.op_first = true;
      gm_.op_Voice = voice;
      try {
        gm_.SaveOptionData();
      } catch (const std::exception& error) {
        engine::LogWarning("[Title] The settings are not written yet: {}", error.what());
      }
    }
    engine::Step wait = saveWait();
    co_await wait;
    if (initializationFailed) co_return;
  }
  PlayfabManager* pf = context_.PF;
  FirestoreManager* fb = context_.FB;
  if (pf == nullptr || fb == nullptr) throw std::logic_error("the online services are not wired");

  engine::Step cloud =
      RunInitializationStep("firebase", 1, [fb] { return fb->BeginFirebaseInitialization(); });
  co_await cloud;
  if (!stepSucceeded) co_return;
  // An id already in the record skips registration, also on a retry after a later step has failed.
  if (gm_.SD.playerIdSD.empty()) {
    engine::Step registration =
        RunInitializationStep("firebase_auth", 2, [fb] { return fb->BeginPlayerRegistration(); });
    co_await registration;
    if (!stepSucceeded) co_return;
    if (!fb->CommitPlayerRegistration()) {
      ShowInitializationError(StartupResult::Fail("firestore_registration", "identity_changed", false), 1);
      co_return;
    }
    // Kept as a member so that it survives a failure in a later step: the retried run skips
    // registration but still saves the new record.
    registrationCommitted = true;
  }
  ShowPlayerId();
  engine::Step core = RunInitializationStep("ugs", 3, [pf] { return pf->BeginUgsInitialization(); });
  co_await core;
  if (!stepSucceeded) co_return;
  engine::Step login = RunInitializationStep("playfab", 4, [pf] { return pf->BeginStartupLogin(); });
  co_await login;
  if (!stepSucceeded) co_return;
  // The login reads the server time once a run, without waiting for it. When that read failed, or the
  // title has stood for hours since, the home's first energy count would find no time to count from.
  engine::Step clock = pf->EnsureServerTimeFresh();
  co_await clock;

  // Both this window and the rollback window end the sequence before anything is saved and before
  // the home scene is loaded.
  if (pf->IsNeedUpdate()) {
    view_->firstTextBOX[TitleView::UpdateText]->SetText(lang.ReturnLangSTR(TitleText::Update));
    view_->firstTmpBOX[TitleView::UpdateDetailText]->SetText(lang.ReturnLangSTR(TitleText::UpdateDetail));
    view_->waitText->SetText("");
    view_->ShowWindow(view_->firstWindowBOX[TitleView::UpdateWindow], true);
    co_return;
  }
  if (gm_.save_Load_Rollback) {
    view_->rollbackText->SetText(lang.ReturnLangSTR(TitleText::Rollback) + "\n\n" + gm_.SD.saveTime);
    view_->waitText->SetText("");
    view_->ShowWindow(view_->rollbackWindow, true);
    co_return;
  }
  view_->waitText->SetText(lang.ReturnLangSTR(TitleText::Saving));
  engine::Step before = saveWait();
  co_await before;
  if (initializationFailed) co_return;
  if (gm_.SD.finishChapter < 5 || registrationCommitted) {
    // The name is empty unless it was entered in this title scene, and then the stored name must
    // stay.
    if (!firstNameStr.empty()) gm_.SD.playerNameSD = firstNameStr;
    gm_.DataSave();
    engine::Step after = saveWait();
    co_await after;
    if (initializationFailed) co_return;
    // Cleared only after the save has gone through; a failed save leaves it set, and the next run
    // saves again.
    registrationCommitted = false;
  }
  if (context_.notifications != nullptr) context_.notifications->Initialize();
  Scene_ToHomeScene();
}

// --- Failure and retry ------------------------------------------------------------------------------

void TitleManager::ShowInitializationError(const StartupResultPtr& result, int attempt) {
  initializationFailed = true;
  StartupDiagnostics::Record("init_final_failed", *result, attempt, manualRetry);
  widgets::Window& window = view_->ErrorWindow();
  window.SetTitle(Line(TitleLine::ErrorTitle));
  const bool japanese = gm_.language == 0;
  view_->initializationErrorText->SetText(
      japanese ? "通信初期化に失敗しました。\n通信状況をご確認のうえ、再度お試しください。"
               : "Unable to initialize the connection.\nPlease check your "
                 "internet connection and try again.");
  view_->initializationRetryButton->SetText(japanese ? "再試行" : "Retry");
  view_->waitText->SetText("");
  // RetryInitialization disables the button, so it must be enabled again each time the window
  // opens.
  view_->initializationRetryButton->interactable = true;
  window.order = 200;
  view_->ShowWindow(&window, true);
}

void TitleManager::RetryInitialization() {
  if (initializationRunning) return;
  view_->initializationRetryButton->interactable = false;
  view_->initializationErrorWindow->SetActive(false);
  // Not reset in this class, so every later diagnostics record is marked as following a manual
  // retry.
  manualRetry = true;
  view_->back_ButtonBlock->SetActive(true);
  view_->startTextObj->SetActive(false);
  ButtonSE_Normal();
  // A failed save is written again first; otherwise saveWait would find the old error and stop the
  // new run.
  if (gm_.LastSaveError && !gm_.LastSaveError->empty()) gm_.DataSave();
  TitleToHomeStart();
}

// --- Scene moves ------------------------------------------------------------------------------------

void TitleManager::Scene_ToHomeScene() { Run(SceneMoveLate(kHomeScene)); }
void TitleManager::Scene_ToTitleScene() { Run(SceneMoveLate(kName)); }

// Stops the music, then waits for any save still being written. If that wait fails, the scene is
// not loaded and the error window stays on the title.
engine::Step TitleManager::SceneMoveLate(std::string scene) {
  if (context_.stopBgm) context_.stopBgm();
  co_await engine::NextFrame();
  engine::Step wait = saveWait();
  co_await wait;
  if (!initializationFailed) GetEngine()->Scenes().Load(scene);
}

}  // namespace cardfort
