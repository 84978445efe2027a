#include "app/game.h"

#include "engine/assets.h"
#include "engine/audio/audio_device.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/text.h"
#include "title/title_scene.h"

namespace cardfort {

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

  RegisterScenes();
  engine_->Scenes().Load(TitleScene::kName);
}

Game::~Game() {
  engine_.reset();
  text_.reset();
  assets_.reset();
  display_.reset();
  audio_.reset();
}

void Game::RegisterScenes() {
  engine_->Scenes().Register(TitleScene::kName,
                             [](engine::Engine& e) { return std::make_unique<TitleScene>(e); });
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
  engine::LogInfo("[App] Quit.");
  quitRequested_ = true;
}

void Game::Pause() {
  if (paused_) return;
  paused_ = true;
  audio_->SetPaused(true);
  engine::LogInfo("[App] Paused.");
}

void Game::Resume() {
  if (!paused_) return;
  paused_ = false;
  audio_->SetPaused(false);
  engine::LogInfo("[App] Resumed.");
}

}  // namespace cardfort
