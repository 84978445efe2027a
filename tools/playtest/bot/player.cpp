/*
 * Turns the bot's calls into the test driver's text commands and its JSON answers into plain
 * values. Look copies one answer into a Screen, whose queries then work on that snapshot, so a
 * caller must look again after the game has moved on. Texts and buttons each sit in two parallel
 * lists, matched by index. Tap, Wait, Type and Until also add to a running count of frames.
 */
#include "playtest/bot/player.h"

#include <stdexcept>

#include "engine/engine.h"

namespace cardfort::bot {

// Only the centre of the inner box counts, edges included, so a label that sticks out of its
// button still belongs to it.
bool Box::Contains(const Box& inner) const {
  float cx = inner.x + inner.w / 2, cy = inner.y + inner.h / 2;
  return cx >= x && cx <= x + w && cy >= y && cy <= y + h;
}

namespace {

Box BoxOf(const nlohmann::json& rect) {
  return {rect.at(0).get<float>(), rect.at(1).get<float>(), rect.at(2).get<float>(), rect.at(3).get<float>()};
}

}  // namespace

// Every button of that name adds its texts, so two buttons sharing a name give one joined list.
std::vector<std::string> Screen::TextsOn(const std::string& button) const {
  std::vector<std::string> out;
  for (size_t b = 0; b < buttons.size(); ++b) {
    if (buttons[b] != button) continue;
    for (size_t t = 0; t < texts.size(); ++t)
      if (buttonBoxes[b].Contains(textBoxes[t])) out.push_back(texts[t]);
  }
  return out;
}

bool Screen::Has(const std::string& button) const {
  for (const auto& b : buttons)
    if (b == button) return true;
  return false;
}

std::optional<std::string> Screen::WithPrefix(const std::string& prefix) const {
  for (const auto& b : buttons)
    if (b.rfind(prefix, 0) == 0) return b;
  return std::nullopt;
}

bool Screen::Shows(const std::string& fragment) const {
  for (const auto& t : texts)
    if (t.find(fragment) != std::string::npos) return true;
  return false;
}

Player::Player(playtest::Driver& driver) : driver_(driver) { driver_.game().Engine().SetDrawing(false); }

nlohmann::json Player::Run(const std::string& line) { return driver_.Execute(line); }

Screen Player::Look() {
  nlohmann::json answer = Run("look");
  Screen screen;
  screen.scene = answer.value("scene", "");
  for (const auto& t : answer["texts"]) {
    screen.texts.push_back(t.value("text", ""));
    screen.textBoxes.push_back(BoxOf(t["rect"]));
  }
  for (const auto& b : answer["buttons"]) {
    screen.buttons.push_back(b.value("name", ""));
    screen.buttonBoxes.push_back(BoxOf(b["rect"]));
  }
  return screen;
}

bool Player::Tap(const std::string& name) {
  // The driver runs one frame for the press and one for the release.
  frames_ += 2;
  return Run("tap " + name).value("ok", false);
}

void Player::Wait(int frames) {
  frames_ += frames;
  Run("wait " + std::to_string(frames));
}

void Player::Type(const std::string& text) {
  ++frames_;
  Run("type " + text);
}

bool Player::Until(const std::string& name, int frames) {
  nlohmann::json answer = Run("until " + name + " " + std::to_string(frames));
  // A failed wait answers without a frame count, and by then the driver has run the full number
  // asked for, which is why that number is the fallback.
  frames_ += answer.value("frames", frames);
  return answer.value("ok", false);
}

double Player::GameSeconds() { return driver_.game().Engine().Time().scaledTime; }

bool Player::Set(const std::string& field, const nlohmann::json& value) {
  // Dumping the value as JSON keeps the quotes around a string, which the driver needs because it
  // parses the rest of the line as JSON.
  return Run("set " + field + " " + value.dump()).value("ok", false);
}

bool Player::LoadScene(const std::string& name) { return Run("scene " + name).value("ok", false); }

bool Player::SetClock(const std::string& time) { return Run("clock " + time).value("ok", false); }

bool Player::Shot(const std::string& file) { return Run("shot " + file).value("ok", false); }

nlohmann::json Player::Record() {
  nlohmann::json answer = Run("record");
  // Unlike the calls that return false, this one throws, so the caller cannot mistake an empty
  // record for a real one.
  if (!answer.value("ok", false)) throw std::runtime_error("the record cannot be read");
  return answer["record"];
}

}  // namespace cardfort::bot
