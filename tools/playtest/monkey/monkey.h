#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/game.h"
#include "core/save_data.h"
#include "engine/random.h"

namespace cardfort::playtest {
class Driver;
}

namespace cardfort::monkey {

struct MonkeyOptions {
  std::uint64_t seed = 1;
  std::uint64_t frames = 30'000;  // frames of play, about 17 minutes of game time
  // A screen is a dead end when neither its scene nor its set of reachable controls changes for this
  // many frames while every control on it is tapped at least once (see Monkey). Three minutes: longer
  // than the longest wait the game may make on purpose, a few service calls in a row that each end
  // with their 30-second time-out.
  int strandedFrames = 5'400;
  std::ostream* log = nullptr;  // every action with its answer, when given
};

struct Fault {
  std::uint64_t frame = 0;
  std::string kind;  // "exception", "dead end", "negative balance", "lost progress"
  std::string what;
  std::vector<std::string> trail;  // the last actions before it
};

struct MonkeyResult {
  std::uint64_t frames = 0, actions = 0;
  std::vector<Fault> faults;
  std::map<std::string, std::uint64_t> framesInScene;
  std::set<std::string> controlsTapped;
  int kills = 0, restarts = 0, pauses = 0, clockJumps = 0, networkChanges = 0;
};

// Plays the game at random from whatever record its data folder holds: taps on the controls a tap
// would reach and on bare pixels, drags, long presses, typing into fields and waits, and now and then
// a pause, a kill, a restart, a jump of the clock or a change of the network. After every action it
// checks that the game threw nothing, that no balance is below zero, that no progress was lost and
// that the player is not stuck.
//
// Progress is compared with what the player was promised: the record in memory once it is loaded, and
// after a kill the record in the save file at that moment (what was not saved yet may be lost). A
// record replaced on purpose (the player's data deleted, a cloud save restored) starts a new count.
//
// Stuck means a dead end: for `strandedFrames` frames the scene and the set of reachable controls stay
// the same although every one of those controls was tapped (the monkey taps untried ones first once a
// screen has lasted half that long). A screen without any control counts once that time has passed.
class Monkey {
 public:
  Monkey(GameOptions game, MonkeyOptions options);
  ~Monkey();
  MonkeyResult Run();

 private:
  struct Look {
    std::string scene;
    std::vector<std::string> buttons;
    std::string signature;
  };

  Look LookNow();
  void Act(const Look& look);
  void Check(const Look& look);
  nlohmann::json Do(const std::string& command);
  void TapControl(const Look& look);
  void Disrupt();
  void JumpClock();
  void Kill();
  void Restart();
  void Report(const std::string& kind, const std::string& what);
  std::optional<SaveData> SavedRecord() const;
  int Pick(int n) { return random_.Range(0, n); }
  bool Chance(double p) { return random_.NextDouble() < p; }

  GameOptions game_;
  MonkeyOptions options_;
  engine::Random random_;
  std::unique_ptr<playtest::Driver> driver_;
  MonkeyResult result_;
  std::deque<std::string> trail_;
  std::optional<SaveData> promised_;
  bool stonesSpent_ = false;          // the last action asked to spend stones
  std::uint64_t replacingUntil_ = 0;  // a record replaced on purpose may arrive until this frame
  std::string signature_;
  std::uint64_t screenSince_ = 0;  // the frame at which the screen last changed
  std::set<std::string> tried_;    // controls tapped on this screen
  std::set<std::string> reported_;
};

}  // namespace cardfort::monkey
