#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "playtest/driver.h"

namespace cardfort::playtest {

// A new player who does only what the game points at: the first-run windows, the tutorial pop-ups
// and frames, the card board, the battle's start and result, the skip of a cutscene. Everything goes
// through the driver's taps; nothing is set behind the game's back.
class TutorialPlayer {
 public:
  TutorialPlayer(GameOptions options, std::string name);

  Driver& driver() { return *driver_; }
  GM& gm();
  int FinishedChapter();
  std::string Scene();

  // The control that the screen points at now, if any.
  std::optional<std::string> Pointed();
  // Taps what is pointed at, or lets a few frames pass when nothing is; false when a tap failed.
  bool Act();
  // Plays until `done` holds; false (with the story so far in Trail()) when the frame budget ran out
  // or when the player was stranded: nothing pointed at for `strandedFrames` frames.
  bool PlayUntil(const std::function<bool()>& done, int budgetFrames, int strandedFrames = 2400);
  bool PlayToChapter(int chapter, int budgetFrames = 60000) {
    return PlayUntil([this, chapter] { return FinishedChapter() >= chapter; }, budgetFrames);
  }

  void Kill() { Execute("kill"); }
  void Restart() { Execute("restart"); }
  nlohmann::json Execute(const std::string& command);

  // Called before each tap with the control's name, so a test can take pictures of what was shown.
  std::function<void(const std::string& control)> beforeTap;
  const std::vector<std::string>& Trail() const { return trail_; }
  std::string TrailText(std::size_t last = 30) const;
  // The chapter finished at each battle lost so far, in order.
  const std::vector<int>& Defeats() const { return defeats_; }
  // Each control seen framed while a tap could not reach it (a window over it), with its chapter.
  const std::vector<std::string>& CoveredFrames() const { return coveredFrames_; }
  // The controls framed by the home's tutorial now, reachable or not.
  std::vector<std::string> FramedControls();

 private:
  std::optional<std::string> FramedTarget(const nlohmann::json& reachable);
  void Note(std::string line);

  std::unique_ptr<Driver> driver_;
  std::string name_;
  std::vector<std::string> trail_;
  std::vector<int> defeats_;
  std::vector<std::string> coveredFrames_;
  bool typedName_ = false;
  std::string lastTap_;
  int repeats_ = 0;
};

}  // namespace cardfort::playtest
