#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "app/game.h"
#include "engine/geometry.h"

namespace cardfort::playtest {

// A new installation for a scripted player: `data` emptied, the log opened there, and the options of a
// game on it with the given seed, language and starting clock.
GameOptions FreshInstallation(const std::filesystem::path& data, const char* program, std::uint64_t seed,
                              const std::string& locale, const std::string& time);

// Plays the whole game by commands, one a line, each answered with one JSON object: the operations
// of the test driver, also used in-process by the game's own scene tests. The game runs without a
// display or a sound card on a virtual clock: a frame is exactly 1/30 s.
class Driver {
 public:
  explicit Driver(GameOptions options);
  ~Driver();

  nlohmann::json Execute(const std::string& line);
  // Leaves the game as a player would.
  void Finish();

  Game& game() { return *game_; }
  // One frame of the virtual clock.
  void Frame();
  // Frames run since the driver was made, across restarts.
  std::uint64_t FramesRun() const { return framesRun_; }

 private:
  nlohmann::json Look();
  nlohmann::json Tap(const std::string& name);
  nlohmann::json Until(const std::string& name, int frames);
  // Pointer input in canvas units, each followed by a frame.
  void PressAt(engine::Vec2 canvas);
  void MoveTo(engine::Vec2 canvas);
  void ReleaseAt(engine::Vec2 canvas);
  void Start();

  GameOptions options_;
  std::unique_ptr<Game> game_;
  engine::Vec2 pointer_{0, 0};  // where the pointer last was
  std::uint64_t framesRun_ = 0;
};

}  // namespace cardfort::playtest
