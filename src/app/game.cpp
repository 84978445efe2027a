/*
 * Builds the game in a fixed order, runs it a frame at a time and takes it down again. The
 * constructor goes from settings to devices, services, game manager and scenes, because each stage
 * hands pointers or references to the next. Once it is built, each call of Frame moves input,
 * clock, services, scenes and sound forward in turn. Pause, Resume and Quit pass the program's
 * state on to the manager or the audio, each guarded by a flag so that repeated calls count once.
 * Most links between the objects are bare pointers, so the order in the destructor matters as much
 * as the order of building.
 */
#include "app/game.h"

#include "battle/flow/auto_option_window.h"
#include "battle/flow/battle_manager.h"
#include "battle/flow/battle_scene.h"
#include "content/content_loader.h"
#include "core/battle_setup.h"
#include "core/gm.h"
#include "core/gm_config.h"
#include "core/option_window.h"
#include "core/sound_manager.h"
#include "debug/mir_debug.h"
#include "engine/assets.h"
#include "engine/audio/audio_device.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/random.h"
#include "engine/text.h"
#include "home/home_scene.h"
#include "online/cloud_save.h"
#include "online/cloud_save_window.h"
#include "online/cloud_services.h"
#include "online/firestore_manager.h"
#include "online/local_notification_manager.h"
#include "online/online_services.h"
#include "online/playfab_manager.h"
#include "online/profile_sync.h"
#include "online/startup_diagnostics.h"
#include "online/week_defeat_window.h"
#include "services/embedded_services.h"
#include "services/http/http_server.h"
#include "story/event_scene.h"
#include "title/title_manager.h"
#include "widgets/toast.h"

namespace cardfort {

namespace {

// Statistics whose leaderboard starts afresh every week, and the title data of a new services file.
ServiceSettings GameServiceSettings() {
  ServiceSettings settings;
  settings.weeklyStatistics = {"weekKillEnemy"};
  settings.titleData = {{"LatestVersion", std::string(kAppVersion)}};
  return settings;
}

// The game manager's own object: its per-frame work, and its first frame once the first scene stands
// (so that a run started in another scene than the title loads the save file there).
class GameManagerNode : public engine::Node {
 public:
  GameManagerNode(GM& gm, engine::Engine& engine) : Node("GM"), gm_(gm), engine_(engine) {}
  void Update(float) override {
    // The manager's first frame waits until a scene has a name, runs once, and comes before Update
    // in that same frame. Until then Update runs without it.
    if (!firstFrameDone_ && !engine_.Scenes().CurrentName().empty()) {
      firstFrameDone_ = true;
      gm_.FirstFrame();
    }
    gm_.Update();
  }

 private:
  GM& gm_;
  engine::Engine& engine_;
  bool firstFrameDone_ = false;
};

}  // namespace

// Where the game stands, for the core's checks of the active scene.
struct Game::SceneNames : Scenes {
  explicit SceneNames(engine::Engine& engine) : engine(engine) {}
  std::string ActiveSceneName() override { return engine.Scenes().CurrentName(); }
  engine::Engine& engine;
};

Game::Game(GameOptions options) : options_(std::move(options)) {
  engine::Assets::CheckComplete(options_.assetRoot);
  config_ = Config::Load(options_.assetRoot / "settings.json", options_.dataDir / "settings.json");
  // The options win over both settings files. The debug option can only switch debug mode on:
  // false leaves the setting as the files gave it.
  if (options_.services) config_.services = *options_.services;
  if (options_.debug) config_.debugMode = true;

  // The display first: without one the game stops with that reason alone, before the sound system
  // has said anything about a missing sound card.
  if (options_.headless) {
    display_ = engine::Display::OpenHeadless(options_.width, options_.height);
  } else {
    display_ = engine::Display::OpenWindow("Cardfort", options_.width, options_.height);
  }
  // The test driver mixes on a loopback device, exactly frame by frame and with no sound card.
  audio_ = std::make_unique<engine::AudioDevice>(options_.headless ? engine::AudioOutput::Loopback
                                                                   : engine::AudioOutput::Speakers);
  assets_ = std::make_unique<engine::Assets>(display_->GetRenderer(), options_.assetRoot);
  auto fonts = engine::FindFonts();
  if (fonts.empty()) throw engine::MissingAsset("no font found: install fonts-mplus");
  text_ = std::make_unique<engine::TextRenderer>(display_->GetRenderer(), fonts);
  engine_ = std::make_unique<engine::Engine>(display_->GetRenderer(), *assets_, *text_);
  // Frame sets the size again each time; it is given here as well so that the engine has one
  // before the nodes and the title scene are made.
  engine_->SetScreen(display_->PixelWidth(), display_->PixelHeight());

  // The order is fixed: the online nodes are built on online_, RegisterScenes copies pointers that
  // MakeGameManager fills in, and the title can load only once its factory is registered.
  OpenServices();
  MakeGameManager();
  RegisterScenes();
  engine_->Scenes().Load(TitleManager::kName);
}

// Frees users before what they use. Left to the members' reverse order, gm_ would go before the
// engine, whose GameManagerNode holds a reference to it. The manager's bare pointer to the option
// window is cleared before the window goes, and text and assets, made with the display's renderer,
// go before the display.
Game::~Game() {
  HomeScene::Wire() = {};
  if (gm_) gm_->optionWindow = nullptr;
  optionWindow_.reset();
  engine_.reset();
  sound_.reset();
  gm_.reset();
  online_.reset();
  transport_.reset();
  text_.reset();
  assets_.reset();
  display_.reset();
  audio_.reset();
  StartupDiagnostics::Logger = nullptr;
}

// Picks the clock, then the transport from the services setting. Text containing :// is a server's
// address, the exact word embedded opens the services for the data folder, and anything else goes
// to a ServiceHost as a database file. A misspelt word such as Embedded is therefore taken as a
// file.
void Game::OpenServices() {
  if (options_.time) {
    auto start = ParseUtc(*options_.time);
    if (!start) throw ConfigError("the time must read as 2026-08-05T12:00:00Z, not " + *options_.time);
    // One clock object held twice: the services get it as clock_, while Frame and SetClock move it
    // through manualClock_. On the system clock manualClock_ stays null, which is how the other
    // methods tell the two cases apart.
    manualClock_ = std::make_shared<ManualClock>(*start);
    clock_ = manualClock_;
  } else {
    clock_ = std::make_shared<SystemClock>();
  }
  if (config_.services.find("://") != std::string::npos) {
    // A shared server: each call is a round trip, worked on off the main thread like the embedded ones.
    try {
      transport_ = std::make_unique<EmbeddedTransport>(MakeHttpHandler(config_.services));
    } catch (const std::invalid_argument& why) {
      throw ConfigError("the services address " + config_.services + ": " + why.what());
    }
  } else if (config_.services == "embedded") {
    transport_ = OpenEmbeddedServices(options_.dataDir, clock_, GameServiceSettings());
  } else {
    transport_ = std::make_unique<EmbeddedTransport>(
        std::make_unique<ServiceHost>(config_.services, clock_, GameServiceSettings()));
  }
  online_ = std::make_unique<OnlineServices>(*transport_, options_.dataDir, clock_);
  StartupDiagnostics::Logger = &online_->analytics;
}

void Game::MakeGameManager() {
  // Both loaders write to the same report, so a problem found by either one stops the start. The
  // exception names only the first issue.
  ContentReport report;
  content_ = std::make_unique<Content>(LoadContent(options_.assetRoot, report));
  GMConfig config;
  LoadGMConfig(options_.assetRoot, config, report);
  if (!report.issues.empty()) {
    const ContentIssue& first = report.issues.front();
    throw engine::MissingAsset("the game's content is broken: " + first.file + " " + first.entry + ": " +
                               first.message + " (cardfort-content-check lists every problem)");
  }
  // These values come from the options and the settings, not from the assets, and must be in place
  // before config is moved into the manager.
  config.dataFolder = options_.dataDir;
  config.EncryptionPassword = config_.savePassword;
  config.AutoSaveOnPauseQuit = config_.AutoSaveOnPauseQuit;
  config.debugMode = config_.debugMode;
  config.testMode = config_.testMode;
  config.lowMode = config_.lowMode;
  config.debugScreenShot = config_.debugScreenShot;
  // The content is moved out, so what content_ still points to is an emptied object and is
  // released at once. From here on the game's data is reached through gm_.
  gm_ = std::make_unique<GM>(std::move(config), std::move(*content_));
  content_.reset();
  // A loaded record brings its own levels: the battle's kind records follow them.
  gm_->onRecordApplied = [](GM& gm) { MonsterLevelInsert(gm); };
  // Both generators take the same seed, before any of the nodes and scenes below is made and could
  // draw from them.
  if (options_.seed) {
    gm_->random.Seed(*options_.seed);
    engine::GameRandom().Seed(*options_.seed);
  }

  sound_ = std::make_unique<SoundManager>(gm_->soundDB, options_.assetRoot / "music",
                                          options_.assetRoot / "sound");
  sceneNames_ = std::make_unique<SceneNames>(*engine_);
  // Nodes added here belong to the engine's tree. PF_, FB_, notifications_ and toast_ only borrow
  // them and are invalid once engine_ is gone.
  auto& root = engine_->Scenes().Persistent();
  gm_->commentHost = &root.Add<GameManagerNode>(*gm_, *engine_);
  // The cloud's project: the services this build talks to.
  const std::string project = config_.services == "embedded" ? "cardfort-local" : config_.services;
  PF_ = &root.Add<PlayfabManager>(*online_, *gm_);
  FB_ = &root.Add<FirestoreManager>(*online_, *gm_, project);
  notifications_ = &root.Add<LocalNotificationManager>(*online_, *gm_);
  toast_ = &root.Add<widgets::Toast>(*engine_);
  gm_->popUpTextObj = toast_;
  root.Add<Mir_Debug>(*engine_);  // the tool panel; it hides itself unless the debug setting is on
  auto& optionView = root.Add<OptionWindowView>(*engine_, gm_->optionSTR);
  optionWindow_ = std::make_unique<OptionWindow>(*gm_, optionView, gm_->optionSTR);
  gm_->optionWindow = optionWindow_.get();
  // The callback keeps bare pointers to the engine and the manager, which holds because the
  // destructor frees the option window before either of them.
  optionWindow_->autoOptionOpen = [engine = engine_.get(), gm = gm_.get()](engine::Node& page) {
    AutoOptionWindow::OpenIn(page, *engine, *gm);
  };
  // Several of these objects take the manager in their constructors, so it has to exist first and
  // its hooks are filled in afterwards. The hooks own nothing.
  gm_->hooks.PF = PF_;
  gm_->hooks.FB = FB_;
  gm_->hooks.notifications = notifications_;
  gm_->hooks.sounds = sound_.get();
  gm_->hooks.scenes = sceneNames_.get();
  widgets::Toast* shown = toast_;
  // Needs the nodes above, and must be done before RegisterScenes, which reads cloud_ and its
  // window at once.
  cloud_ = CloudServices::Install({*engine_, *gm_, *PF_, *FB_, gm_->texts[std::string("common")],
                                   gm_->texts[std::string("home")],
                                   [shown](const std::string& text) { shown->Show(text); }});
}

// The title's context is filled once and copied into its factory, so each title scene sees the
// settings as they are now. The home's setup is a closure instead and reads config_ each time it
// runs. The factories borrow the manager and the cloud services, which therefore have to outlive
// the scenes.
void Game::RegisterScenes() {
  TitleContext title;
  title.PF = PF_;
  title.FB = FB_;
  title.notifications = notifications_;
  SoundManager* sound = sound_.get();
  title.playBgm = [sound](int clip) { sound->PlayBGM(clip); };
  title.stopBgm = [sound] { sound->StopBGM(); };
  widgets::Toast* toast = toast_;
  title.toast = [toast](const std::string& text) { toast->Show(text); };
  CloudSaveWindow* cloudSave = cloud_->window;
  title.openCloudSave = [cloudSave] { cloudSave->CS_Open(); };
  title.pages = config_.pages;
  title.openPage = [](const std::string& address) { return engine::OpenWebPage(address); };
  title.copyToClipboard = [](const std::string& text) { engine::SetClipboardText(text); };
  title.adRewardNG = config_.adRewardNG;
  title.systemLanguage = options_.locale ? *options_.locale : engine::SystemLanguage();
  GM* gm = gm_.get();
  const SceneTexts* texts = &gm_->texts[std::string("title")];
  engine_->Scenes().Register(TitleManager::kName, [gm, title, texts](engine::Engine& e) {
    return std::make_unique<TitleManager>(e, *gm, title, *texts);
  });
  engine_->Scenes().Register(HomeScene::kName,
                             [](engine::Engine& e) { return std::make_unique<HomeScene>(e); });
  // One setup for the home: its windows of the online side, and its pages and codes.
  HomeScene::Wire().setup = [this] {
    HomeManager::Setup setup;
    CloudServices* cloud = cloud_.get();
    setup.host.openLeaderboard = [cloud] { cloud->weekDefeat->Button_WeekDefeatOpen(); };
    setup.host.openCloudSave = [cloud] { cloud->window->CS_Open(); };
    setup.host.updateRankingWeekEnd = [cloud](UtcTime now) { cloud->weekDefeat->UpdateRankingWeekEnd(now); };
    setup.host.refreshRankingNameWarning = [cloud] { cloud->weekDefeat->RefreshRankingNameWarning(); };
    // The cast drops the upload's result, so the home neither waits for it nor hears how it ended.
    setup.host.uploadAfterGacha = [cloud] {
      (void)cloud->cloud->UploadSaveDataToStorage_ByUid(CloudSave::SaveUploadSource::Gacha);
    };
    // A page missing from the settings gives an empty address, which opens nothing, so an
    // incomplete list of pages is no error.
    auto page = [this](const char* name) {
      auto it = config_.pages.find(name);
      return it == config_.pages.end() ? std::string() : it->second;
    };
    // The addresses are matched by position, so their order has to follow the fields of the pages
    // type.
    setup.pages = {page("privacyPolicy"), page("termsOfUse"), page("storePage"), page("communityInvite")};
    setup.codes.progressCode = config_.progressCode;
    setup.codes.giftCode = config_.giftCode;
    return setup;
  };
  // A won battle sends the player's profile and statistics (the sync keeps its own cooldown).
  engine_->Scenes().Register(BattleScene::kName, [cloud = cloud_.get()](engine::Engine& e) {
    // The victory callback is attached to the scene's own battle, so each new BattleScene has to
    // be given it again.
    auto scene = std::make_unique<BattleScene>(e);
    scene->Battle().onVictory = [sync = cloud->sync] { sync->SyncProfileToPlayFab(); };
    return scene;
  });
  engine_->Scenes().Register(EventScene::kName,
                             [](engine::Engine& e) { return std::make_unique<EventScene>(e); });
}

// An unreadable time also gives false, and in either case the clock and the carry stay as they
// were.
bool Game::SetClock(const std::string& utc) {
  auto time = ParseUtc(utc);
  if (!manualClock_ || !time) return false;
  manualClock_->Set(*time);
  // A fraction gathered before the jump would otherwise bring the first second after it too early.
  clockCarry_ = 0;
  return true;
}

std::optional<std::string> Game::GivenClock() const {
  if (!manualClock_) return std::nullopt;
  return FormatUtc(manualClock_->Now());
}

// Runs the steps in an order that counts: a given clock moves before the transport is polled and
// the scenes run, so both see the same time within a frame. Without a window there are no device
// events, and pausing or quitting is up to the caller.
void Game::Frame(double realDt) {
  if (!display_->Headless()) {
    engine::DeviceEvents events = display_->Pump(*engine_);
    if (events.paused) Pause();
    if (events.resumed) Resume();
    if (events.quit) quitRequested_ = true;
  }
  if (manualClock_) {
    // The given clock moves in whole seconds and the rest waits in clockCarry_. With steps of 0.25
    // s the carry grows to 0.25, 0.5 and 0.75, and the fourth frame advances one second and leaves
    // 0. Time beyond kLongestFrame is dropped, here and for the audio below, so a long stall does
    // not make either leap ahead.
    clockCarry_ += std::min(realDt, engine::Engine::kLongestFrame);
    const auto whole = static_cast<long long>(clockCarry_);
    if (whole > 0) {
      manualClock_->Advance(std::chrono::seconds(whole));
      clockCarry_ -= static_cast<double>(whole);
    }
  }
  transport_->Poll();
  // Read again each frame because a window's pixel size can change while the game runs.
  engine_->SetScreen(display_->PixelWidth(), display_->PixelHeight());
  engine_->RunFrame(realDt);
  // A window shows the frame only once it is presented; the picture in memory is read as drawn.
  if (!display_->Headless()) display_->GetRenderer().Present();
  audio_->Advance(std::min(realDt, engine::Engine::kLongestFrame));
}

// Runs the manager's quit work once. A quit event in Frame only raises quitRequested_; the work
// itself waits for this call, which the main loop makes after its last frame.
void Game::Quit() {
  if (quit_) return;
  quit_ = true;
  engine::LogInfo("[App] Quit.");
  if (gm_) gm_->OnApplicationQuit();
  quitRequested_ = true;
}

// The manager hears of the pause before the sound stops. The flag does not hold Frame back: scenes
// go on for as long as the caller keeps running frames.
void Game::Pause() {
  if (paused_) return;
  paused_ = true;
  if (gm_) gm_->OnApplicationPause();
  audio_->SetPaused(true);
  engine::LogInfo("[App] Paused.");
}

// Undoes only the audio side of Pause; the manager gets no call here.
void Game::Resume() {
  if (!paused_) return;
  paused_ = false;
  audio_->SetPaused(false);
  engine::LogInfo("[App] Resumed.");
}

}  // namespace cardfort
