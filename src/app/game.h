#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "app/config.h"
#include "engine/display.h"

namespace cardfort {

class GM;
class ManualClock;
class ServiceClock;
class Transport;
class OnlineServices;
class PlayfabManager;
class FirestoreManager;
struct CloudServices;
class LocalNotificationManager;
class SoundManager;
class OptionWindow;
struct Content;

namespace widgets {
class Toast;
}

namespace engine {
class AudioDevice;
class Assets;
class Engine;
class TextRenderer;
}  // namespace engine

struct GameOptions {
  std::filesystem::path dataDir;
  std::filesystem::path assetRoot;
  std::optional<std::string> services;  // overrides the setting
  bool debug = false;
  bool headless = false;  // draw into memory on a virtual clock (the test driver)
  int width = 540, height = 960;
  std::optional<std::uint64_t> seed;
  std::optional<std::string> locale;  // "ja" or "en" in place of the device's language
  // The device's and the services' clock at the start ("2026-08-05T12:00:00Z"); it then moves with the
  // frames. Without it both follow the system clock.
  std::optional<std::string> time;
};

// The whole game, wired as the player's program wires it: display, engine, scenes and the game's
// long-lived objects. The program and the test driver both drive it one frame at a time.
class Game {
 public:
  explicit Game(GameOptions options);
  ~Game();

  // Reads the device's input (in a window) and runs one frame of `realDt` seconds.
  void Frame(double realDt);
  bool QuitRequested() const { return quitRequested_; }
  // Leaves as a player leaves: what must be kept is kept.
  void Quit();
  void Pause();
  void Resume();

  engine::Engine& Engine() { return *engine_; }
  engine::Display& Display() { return *display_; }
  engine::AudioDevice& Audio() { return *audio_; }
  const Config& Settings() const { return config_; }
  const GameOptions& Options() const { return options_; }
  GM& GameManager() { return *gm_; }
  GM& Manager() { return *gm_; }
  Transport& Services() { return *transport_; }
  // Sets the device's and the services' clock; false when the game runs on the system clock.
  bool SetClock(const std::string& utc);
  // The clock as text when it was given, so a restarted game goes on from it.
  std::optional<std::string> GivenClock() const;

 private:
  void OpenServices();
  void MakeGameManager();
  void RegisterScenes();

  GameOptions options_;
  Config config_;
  std::unique_ptr<engine::AudioDevice> audio_;
  std::unique_ptr<engine::Display> display_;
  std::unique_ptr<engine::Assets> assets_;
  std::unique_ptr<engine::TextRenderer> text_;
  std::unique_ptr<engine::Engine> engine_;
  std::unique_ptr<Content> content_;
  std::shared_ptr<ServiceClock> clock_;
  std::shared_ptr<ManualClock> manualClock_;  // when the clock was given
  double clockCarry_ = 0;
  std::unique_ptr<Transport> transport_;
  std::unique_ptr<OnlineServices> online_;
  std::unique_ptr<GM> gm_;
  std::unique_ptr<SoundManager> sound_;
  std::unique_ptr<OptionWindow> optionWindow_;
  struct SceneNames;
  std::unique_ptr<SceneNames> sceneNames_;
  PlayfabManager* PF_ = nullptr;
  FirestoreManager* FB_ = nullptr;
  std::unique_ptr<CloudServices> cloud_;
  LocalNotificationManager* notifications_ = nullptr;
  widgets::Toast* toast_ = nullptr;
  bool quitRequested_ = false;
  bool paused_ = false;
  bool quit_ = false;
};

}  // namespace cardfort
