#pragma once

#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "playtest/driver.h"

namespace cardfort::bot {

// What one look at the screen shows: the scene, the visible texts and the controls a tap would reach.
struct Box {
  float x = 0, y = 0, w = 0, h = 0;
  bool Contains(const Box& inner) const;
};

struct Screen {
  std::string scene;
  std::vector<std::string> texts;
  std::vector<Box> textBoxes;
  std::vector<std::string> buttons;
  std::vector<Box> buttonBoxes;

  bool Has(const std::string& button) const;
  // The first control whose name starts with the prefix, if any.
  std::optional<std::string> WithPrefix(const std::string& prefix) const;
  bool Shows(const std::string& fragment) const;
  // The texts drawn inside a control, in drawing order.
  std::vector<std::string> TextsOn(const std::string& button) const;
};

// Plays through the test driver's commands only: looks, taps, waits and the clock.
class Player {
 public:
  // The bot reads the screen through looks, which need no picture: it draws nothing, which is most
  // of a frame's time (a `shot` still draws).
  explicit Player(playtest::Driver& driver);

  Screen Look();
  bool Tap(const std::string& name);
  void Wait(int frames);
  void Type(const std::string& text);
  bool Until(const std::string& name, int frames);
  bool SetClock(const std::string& time);
  // Writes the screen as it stands to a picture.
  bool Shot(const std::string& file);
  // The save record, for keeping the books; decisions come from the screen.
  nlohmann::json Record();
  int frames() const { return frames_; }
  // The game's own clock of scaled time, which stands still while a battle is paused: the battle time
  // between two readings.
  double GameSeconds();
  // Sets one field of the save record: for measurements that fill in what a day's play would.
  bool Set(const std::string& field, const nlohmann::json& value);
  // Loads a scene in place of the one on screen, as the debug tools do.
  bool LoadScene(const std::string& name);

 private:
  nlohmann::json Run(const std::string& line);

  playtest::Driver& driver_;
  int frames_ = 0;
};

}  // namespace cardfort::bot
