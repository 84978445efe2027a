#include "tutorial_player.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <set>

#include "battle/flow/battle_manager.h"
#include "core/gm.h"
#include "engine/engine.h"
#include "engine/node.h"

namespace cardfort::playtest {
namespace {

using nlohmann::json;

// The home's tutorial draws a frame, named after its index, as a child of the control it teaches.
constexpr std::string_view kFramePrefix = "tutorialFrameBOX:";

// What each screen asks of a new player, most urgent first: a tutorial pop-up before the card board
// under it, the confirmation of a skip before the skip button. A lost battle's revive is a bonus that
// nothing points at: a new player takes the way home.
const char* const kAsked[] = {
    "eventPopRestart",
    "B_SelectCardButton:0",
    "B_BattleStartButton",
    "Scene_ToHomeScene",
    "skipChapterButton",
    "skipChapterOpen",
    "LanguageWindowOK",
    "TermWindowOK",
    "firstInputField",
    "NameOK",
    "TapStartButton",
    "Close",
    // Last: at home with nothing framed, the header's goal names the next stage to clear.
    "Button_BattleStart",
};

bool Shown(const engine::Node& node) {
  if (!node.ActiveInHierarchy()) return false;
  for (const engine::Node* n = &node; n != nullptr; n = n->Parent())
    if (n->tint.a <= 0.01f) return false;
  return true;
}

int FrameIndex(const engine::Node& node) {
  const std::string& name = node.Name();
  if (name.rfind(kFramePrefix, 0) != 0) return -1;
  return std::stoi(name.substr(kFramePrefix.size()));
}

constexpr int kRepeatsBeforeStranded = 6;

}  // namespace

TutorialPlayer::TutorialPlayer(GameOptions options, std::string name)
    : driver_(std::make_unique<Driver>(std::move(options))), name_(std::move(name)) {}

GM& TutorialPlayer::gm() { return driver_->game().GameManager(); }
int TutorialPlayer::FinishedChapter() { return gm().SD.finishChapter; }
std::string TutorialPlayer::Scene() { return driver_->game().Engine().Scenes().CurrentName(); }

json TutorialPlayer::Execute(const std::string& command) {
  json answer = driver_->Execute(command);
  if (!answer["ok"]) Note(command + " failed: " + answer.value("error", ""));
  return answer;
}

// CARDFORT_TRAIL=1 prints the trail as it grows, to follow a long play.
void TutorialPlayer::Note(std::string line) {
  static const bool live = std::getenv("CARDFORT_TRAIL") != nullptr;
  if (live) fmt::print(stderr, "{}\n", line);
  trail_.push_back(std::move(line));
}

// Frames by index; the control a frame teaches is the nearest control above it.
std::vector<std::string> TutorialPlayer::FramedControls() {
  std::vector<std::pair<int, std::string>> framed;
  for (engine::Node* node : driver_->game().Engine().DrawOrder()) {
    int index = FrameIndex(*node);
    if (index < 0 || !Shown(*node)) continue;
    engine::Node* control = node->Parent();
    while (control != nullptr && !control->Tappable()) control = control->Parent();
    if (control != nullptr) framed.emplace_back(index, control->Name());
  }
  std::sort(framed.begin(), framed.end());
  std::vector<std::string> names;
  for (auto& [index, name] : framed) names.push_back(name);
  return names;
}

// The tutorial's frames mark the steps of one action in order; the furthest step that can be
// reached is the one to take, so a step already taken is not taken again.
std::optional<std::string> TutorialPlayer::FramedTarget(const json& reachable) {
  std::set<std::string> names;
  for (const auto& button : reachable) names.insert(button["name"].get<std::string>());
  auto framed = FramedControls();
  for (const std::string& control : framed)
    if (!names.count(control))
      coveredFrames_.push_back(fmt::format("{} at chapter {}", control, FinishedChapter()));
  for (auto it = framed.rbegin(); it != framed.rend(); ++it)
    if (names.count(*it)) return *it;
  return std::nullopt;
}

std::optional<std::string> TutorialPlayer::Pointed() {
  json look = driver_->Execute("look");
  if (!look["ok"]) return std::nullopt;
  if (auto framed = FramedTarget(look["buttons"])) return framed;
  auto reachable = [&look](std::string_view name) {
    for (const auto& button : look["buttons"])
      if (button["name"] == name) return true;
    return false;
  };
  for (const char* asked : kAsked) {
    // The name is typed once; then its window's OK is what is asked.
    if (asked == std::string_view("firstInputField") && typedName_) continue;
    if (reachable(asked)) return std::string(asked);
  }
  // Not pointed at, but what anyone does with a battle that plays by itself: the fastest speed. It
  // keeps the test short and changes nothing that the tutorials teach.
  if (BattleManager* battle = BattleManager::ins; battle != nullptr && Scene() == "BattleScene") {
    int fastest = battle->IsTutorialBattle() ? 2 : battle->timeMagMax;
    if (battle->timeMag < fastest && reachable("T_TimeScaleChangeButton")) return "T_TimeScaleChangeButton";
  }
  return std::nullopt;
}

bool TutorialPlayer::Act() {
  auto pointed = Pointed();
  if (!pointed) {
    driver_->Execute("wait 10");
    return true;
  }
  // Outside a battle (whose card boards come one after another) the same tap again and again means
  // that the tutorial points only at a step already taken.
  repeats_ = *pointed == lastTap_ && Scene() != "BattleScene" ? repeats_ + 1 : 0;
  lastTap_ = *pointed;
  if (repeats_ >= kRepeatsBeforeStranded) {
    Note(fmt::format("stranded in {} at chapter {}: only {} is pointed at, and it leads nowhere", Scene(),
                     FinishedChapter(), *pointed));
    return false;
  }
  if (beforeTap) beforeTap(*pointed);
  if (*pointed == "Scene_ToHomeScene" && BattleManager::ins != nullptr && BattleManager::ins->gameOverBool)
    defeats_.push_back(FinishedChapter());
  Note(fmt::format("[{} ch{}] tap {}", Scene(), FinishedChapter(), *pointed));
  if (!Execute("tap " + *pointed)["ok"]) return false;
  if (*pointed == "firstInputField") typedName_ = Execute("type " + name_)["ok"];
  driver_->Execute("wait 8");
  return true;
}

bool TutorialPlayer::PlayUntil(const std::function<bool()>& done, int budgetFrames, int strandedFrames) {
  int frames = 0, idle = 0;
  while (!done()) {
    if (frames > budgetFrames) {
      Note(fmt::format("out of time in {} at chapter {}", Scene(), FinishedChapter()));
      return false;
    }
    bool pointed = Pointed().has_value();
    if (!Act()) return false;
    frames += pointed ? 12 : 10;
    // A battle plays by itself between its pop-ups; anywhere else a screen that points at nothing
    // for this long leaves a new player with nothing to do.
    idle = pointed || Scene() == "BattleScene" ? 0 : idle + 10;
    if (idle > strandedFrames) {
      json look = driver_->Execute("look");
      std::string buttons;
      for (const auto& b : look["buttons"]) buttons += b["name"].get<std::string>() + " ";
      Note(fmt::format("stranded in {} at chapter {}; reachable: {}", Scene(), FinishedChapter(), buttons));
      return false;
    }
  }
  return true;
}

std::string TutorialPlayer::TrailText(std::size_t last) const {
  std::string text;
  std::size_t from = trail_.size() > last ? trail_.size() - last : 0;
  for (std::size_t i = from; i < trail_.size(); ++i) text += trail_[i] + "\n";
  return text;
}

}  // namespace cardfort::playtest
