#include "app/game.h"

#include "content/content_loader.h"
#include "core/gm.h"
#include "core/gm_config.h"
#include "core/hooks.h"
#include "core/option_window.h"
#include "core/sound_manager.h"
#include "engine/assets.h"
#include "engine/audio/audio_device.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/text.h"
#include "home/home_scene.h"
#include "title/title_scene.h"
#include "widgets/toast.h"

namespace cardfort {

// Tells the core which scene is showing.
class Game::SceneNames : public Scenes {
 public:
  explicit SceneNames(engine::Engine& engine) : engine_(engine) {}
  std::string ActiveSceneName() override { return engine_.Scenes().CurrentName(); }

 private:
  engine::Engine& engine_;
};

namespace {

// Keeps the game manager running across every scene: its first frame, its frames, and its save
// when the app goes to the background.
class ManagerNode : public engine::Node {
 public:
  explicit ManagerNode(GM& gm) : Node("GM"), gm_(gm) {}
  void Start() override { gm_.FirstFrame(); }
  void Update(float) override { gm_.Update(); }

 private:
  GM& gm_;
};

}  // namespace

Game::Game(GameOptions options) : options_(std::move(options)) {
  config_ = Config::Load(options_.assetRoot / "settings.json", options_.dataDir / "settings.json");
  if (options_.services) config_.services = *options_.services;
  if (options_.debug) config_.debugMode = true;

  // The test driver mixes on a loopback device, exactly frame by frame and with no sound card.
  audio_ = std::make_unique<engine::AudioDevice>(options_.headless ? engine::AudioOutput::Loopback
                                                                   : engine::AudioOutput::Speakers);
  if (options_.headless) {
    display_ = engine::Display::OpenHeadless(options_.width, options_.height);
  } else {
    display_ = engine::Display::OpenWindow("Cardfort", options_.width, options_.height);
  }
  assets_ = std::make_unique<engine::Assets>(display_->GetRenderer(), options_.assetRoot);
  auto fonts = engine::FindFonts();
  if (fonts.empty()) throw engine::MissingAsset("no font found: install fonts-mplus");
  text_ = std::make_unique<engine::TextRenderer>(display_->GetRenderer(), fonts);
  engine_ = std::make_unique<engine::Engine>(display_->GetRenderer(), *assets_, *text_);
  engine_->SetScreen(display_->PixelWidth(), display_->PixelHeight());

  MakeGameManager();
  RegisterScenes();
  // The first scene stands before the first frame, so the game manager wakes up inside it.
  engine_->Scenes().Load(TitleScene::kName);
  engine_->Scenes().ApplyPending(*engine_);
}

void Game::MakeGameManager() {
  ContentReport report;
  Content content = LoadContent(options_.assetRoot, report);
  GMConfig gmConfig;
  LoadGMConfig(options_.assetRoot, gmConfig, report);
  if (!report.issues.empty()) {
    const ContentIssue& first = report.issues.front();
    throw engine::MissingAsset("the game's content is broken: " + first.file + " " + first.entry + ": " +
                               first.message + " (cardfort-content-check lists every problem)");
  }
  gmConfig.dataFolder = options_.dataDir;
  gmConfig.EncryptionPassword = config_.savePassword;
  gmConfig.AutoSaveOnPauseQuit = config_.AutoSaveOnPauseQuit;
  gmConfig.debugMode = config_.debugMode;
  gmConfig.testMode = config_.testMode;
  gmConfig.lowMode = config_.lowMode;
  gmConfig.debugScreenShot = config_.debugScreenShot;
  gm_ = std::make_unique<GM>(std::move(gmConfig), std::move(content));
  sceneNames_ = std::make_unique<SceneNames>(*engine_);
  gm_->hooks.scenes = sceneNames_.get();
  sound_ = std::make_unique<SoundManager>(gm_->soundDB, options_.assetRoot / "music",
                                          options_.assetRoot / "sound");
  gm_->hooks.sounds = sound_.get();
  gm_->commentHost = &engine_->Scenes().Persistent().Add<ManagerNode>(*gm_);
  gm_->popUpTextObj = &engine_->Scenes().Persistent().Add<widgets::Toast>(*engine_);
  auto& optionView = engine_->Scenes().Persistent().Add<OptionWindowView>(*engine_, gm_->optionSTR);
  options_window_ = std::make_unique<OptionWindow>(*gm_, optionView, gm_->optionSTR);
  gm_->optionWindow = options_window_.get();
}

Game::~Game() {
  HomeScene::Wire() = {};
  if (gm_) gm_->optionWindow = nullptr;
  options_window_.reset();
  engine_.reset();
  sound_.reset();
  gm_.reset();
  text_.reset();
  assets_.reset();
  display_.reset();
  audio_.reset();
}

void Game::RegisterScenes() {
  engine_->Scenes().Register(TitleScene::kName,
                             [](engine::Engine& e) { return std::make_unique<TitleScene>(e); });
  engine_->Scenes().Register(HomeScene::kName,
                             [](engine::Engine& e) { return std::make_unique<HomeScene>(e); });
  HomeScene::Wire().setup = [this] {
    HomeManager::Setup setup;
    auto page = [this](const char* name) {
      auto it = config_.pages.find(name);
      return it == config_.pages.end() ? std::string() : it->second;
    };
    setup.pages = {page("privacyPolicy"), page("termsOfUse"), page("storePage"), page("communityInvite")};
    setup.codes.progressCode = config_.progressCode;
    setup.codes.giftCode = config_.giftCode;
    return setup;
  };
}

void Game::Frame(double realDt) {
  if (!display_->Headless()) {
    engine::DeviceEvents events = display_->Pump(*engine_);
    if (events.paused) Pause();
    if (events.resumed) Resume();
    if (events.quit) quitRequested_ = true;
  }
  engine_->SetScreen(display_->PixelWidth(), display_->PixelHeight());
  engine_->RunFrame(realDt);
  audio_->Advance(std::min(realDt, engine::Engine::kLongestFrame));
}

void Game::Quit() {
  if (quit_) return;
  quit_ = true;
  engine::LogInfo("[App] Quit.");
  quitRequested_ = true;
  gm_->OnApplicationQuit();
}

void Game::Pause() {
  if (paused_) return;
  paused_ = true;
  audio_->SetPaused(true);
  engine::LogInfo("[App] Paused.");
  gm_->OnApplicationPause();
}

void Game::Resume() {
  if (!paused_) return;
  paused_ = false;
  audio_->SetPaused(false);
  engine::LogInfo("[App] Resumed.");
}

}  // namespace cardfort
