#include "playtest/monkey/monkey.h"

#include <algorithm>
#include <ctime>

#include <fmt/format.h>

#include "core/gm.h"
#include "core/save_file_format.h"
#include "core/save_json.h"
#include "engine/engine.h"
#include "engine/storage/atomic_file.h"
#include "playtest/driver.h"
#include "playtest/monkey/books.h"

namespace cardfort::monkey {
namespace {

constexpr std::size_t kTrailLength = 40;
constexpr int kWidth = 540, kHeight = 960;  // the driver's screen in pixels

// What a player might type into a name or a code field.
const char* const kTypedTexts[] = {
    "Mirel",
    "魔王さま",
    "",
    " ",
    "0123456789012345678901234567890123456789",
    "%s%n{}{0}",
    "' OR 1=1 --",
    "<b>lord</b>",
    "🙂👑🙂",
    "a\tb",
    "ＡＢＣ全角",
    "x",
};

// Clock jumps in seconds: mostly forward, across the day, week and month rollovers, sometimes back.
const long long kClockJumps[] = {
    60, 600, 3'600, 6 * 3'600, 86'400, 2 * 86'400, 8 * 86'400, 32 * 86'400, -3'600, -86'400,
};

// Controls whose tap may spend stones: merging, breaking down, and paying with stones in the shop.
const char* const kStoneSpending[] = {"Marge", "Decomposition", "ShopStone"};
// Controls whose tap replaces the record on purpose, a little later: the player's data deleted, a
// cloud save restored. Progress is not compared for a while after them.
const char* const kRecordReplacing[] = {"Button_DeleteData", "CS_Button_DownLoad"};
constexpr std::uint64_t kReplacingFrames = 1'800;
// Controls that move the game on: starts, confirmations, skips, a retry.
const char* const kOnward[] = {"TapStart", "OK", "skipChapter", "BattleStart", "SelectCard", "Retry"};
// Controls that lead back, aside or out of the game: a way back, a close, outside pages, copying the
// id, the cloud-save window of the title (whose many fields would hold a new player for long).
const char* const kAside[] = {"ReturnBack", "Close", "Back", "Button_URL_", "Button_IdCopy", "Button_CS"};

bool NameHasAny(const std::string& name, const auto& words) {
  return std::any_of(std::begin(words), std::end(words),
                     [&](const char* word) { return name.find(word) != std::string::npos; });
}

// How strongly a control draws a player's tap. A player answers a window more often than leaving it,
// so the first-run windows (language, terms, name) are got through as often as a new player gets
// through them, while the ways back and out are still taken now and then.
double Appeal(const std::string& handler) {
  if (NameHasAny(handler, kOnward)) return 4.0;
  if (NameHasAny(handler, kAside)) return 0.3;
  return 1.0;
}

std::string Shifted(const std::string& utc, long long seconds) {
  std::tm tm{};
  if (strptime(utc.c_str(), "%Y-%m-%dT%H:%M:%SZ", &tm) == nullptr) return utc;
  std::time_t t = timegm(&tm) + static_cast<std::time_t>(seconds);
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", std::gmtime(&t));
  return text;
}

}  // namespace

Monkey::Monkey(GameOptions game, MonkeyOptions options)
    : game_(std::move(game)), options_(options), random_(options.seed) {}

Monkey::~Monkey() = default;

nlohmann::json Monkey::Do(const std::string& command) {
  nlohmann::json answer = driver_->Execute(command);
  std::string line = fmt::format("{} {}", driver_->FramesRun(), command);
  if (!answer.value("ok", false)) line += "  → " + answer.value("error", std::string("failed"));
  if (options_.log != nullptr) *options_.log << line << '\n';
  trail_.push_back(std::move(line));
  if (trail_.size() > kTrailLength) trail_.pop_front();
  if (answer.value("exception", false)) Report("exception", answer.value("error", std::string()));
  return answer;
}

Monkey::Look Monkey::LookNow() {
  nlohmann::json answer = driver_->Execute("look");
  Look look;
  look.scene = answer.value("scene", "");
  for (const auto& button : answer["buttons"]) look.buttons.push_back(button.value("name", ""));
  std::vector<std::string> sorted = look.buttons;
  std::sort(sorted.begin(), sorted.end());
  sorted.erase(std::unique(sorted.begin(), sorted.end()), sorted.end());
  look.signature = look.scene;
  for (const auto& name : sorted) look.signature += " " + name;
  return look;
}

void Monkey::Report(const std::string& kind, const std::string& what) {
  // One report of each kind and place is enough; later ones are the same fault again.
  if (!reported_.insert(kind + ": " + what).second) return;
  Fault fault{driver_->FramesRun(), kind, what, {trail_.begin(), trail_.end()}};
  if (options_.log != nullptr) *options_.log << "FAULT " << kind << ": " << what << std::endl;
  result_.faults.push_back(std::move(fault));
}

std::optional<SaveData> Monkey::SavedRecord() const {
  GM& gm = driver_->game().GameManager();
  auto bytes = engine::ReadWholeFile(gm.GetSavePath(), kMaxSaveFileBytes);
  if (!bytes) return std::nullopt;
  try {
    auto document = nlohmann::ordered_json::parse(DecodeSaveFile(*bytes, gm.EncryptionPassword));
    std::vector<std::string> problems;
    return SaveDataFromJson(document.at("SD"), problems);
  } catch (const std::exception&) {
    return std::nullopt;  // the game falls back to its backup; nothing was promised by this file
  }
}

void Monkey::TapControl(const Look& look) {
  // A screen that has lasted long gets its untried controls first, so that a dead end is told from a
  // screen that the dice kept the player on.
  std::vector<std::string> choices = look.buttons;
  const bool lasting =
      driver_->FramesRun() - screenSince_ > static_cast<std::uint64_t>(options_.strandedFrames / 2);
  if (lasting) {
    std::vector<std::string> untried;
    for (const auto& name : choices)
      if (!tried_.contains(name)) untried.push_back(name);
    if (!untried.empty()) choices = untried;
  } else if (Chance(0.3)) {
    // Curiosity: a control never tapped in this run, so that the walk gets past the windows a player
    // must pass through (the terms, the name) and on into the rest of the game.
    std::vector<std::string> unknown;
    for (const auto& name : choices)
      if (!result_.controlsTapped.contains(name)) unknown.push_back(name);
    if (!unknown.empty()) choices = unknown;
  }
  // A handler first, by its appeal, then one of its arguments, so that a window of twenty colour
  // swatches does not draw twenty times the taps of its close button.
  std::map<std::string, std::vector<std::string>> byHandler;
  for (const auto& name : choices) byHandler[name.substr(0, name.find(':'))].push_back(name);
  double total = 0;
  for (const auto& [handler, names] : byHandler) total += Appeal(handler);
  double roll = random_.NextDouble() * total;
  auto handler = byHandler.begin();
  for (; std::next(handler) != byHandler.end(); ++handler) {
    roll -= Appeal(handler->first);
    if (roll < 0) break;
  }
  const std::string name = handler->second[Pick(static_cast<int>(handler->second.size()))];
  tried_.insert(name);
  result_.controlsTapped.insert(name);
  stonesSpent_ = NameHasAny(name, kStoneSpending);
  if (NameHasAny(name, kRecordReplacing)) replacingUntil_ = driver_->FramesRun() + kReplacingFrames;
  Do("tap " + name);
  // A tapped field has the focus: a player types into it, mostly a name.
  if (name.find("InputField") != std::string::npos && Chance(0.9)) {
    Do(std::string("type ") + kTypedTexts[Pick(std::size(kTypedTexts))]);
  }
}

void Monkey::JumpClock() {
  auto now = driver_->game().GivenClock();
  if (!now) return;
  ++result_.clockJumps;
  Do("clock " + Shifted(*now, kClockJumps[Pick(std::size(kClockJumps))]));
}

void Monkey::Kill() {
  ++result_.kills;
  // What was saved is what a killed game may keep.
  promised_ = SavedRecord();
  Do("kill");
}

void Monkey::Restart() {
  ++result_.restarts;
  GM& gm = driver_->game().GameManager();
  promised_ = gm.SDLoadFin ? std::optional<SaveData>(gm.SD) : SavedRecord();
  Do("restart");
}

void Monkey::Disrupt() {
  switch (Pick(6)) {
    case 0:
      ++result_.pauses, Do("pause");
      break;
    case 1:
      Kill();
      break;
    case 2:
      Restart();
      break;
    case 3:
    case 4:
      JumpClock();
      break;
    default: {
      static const char* const kModes[] = {"on", "on", "off", "silent"};
      ++result_.networkChanges;
      Do(std::string("network ") + kModes[Pick(std::size(kModes))]);
    }
  }
}

void Monkey::Act(const Look& look) {
  stonesSpent_ = false;
  // Drawing costs most of a frame and decides nothing: a tenth of the actions draw, so the drawing is
  // still played through on every kind of screen.
  driver_->game().Engine().SetDrawing(Chance(0.1));
  const double roll = random_.NextDouble();
  const auto x = [&] { return Pick(kWidth); };
  const auto y = [&] { return Pick(kHeight); };
  if (roll < 0.60 && !look.buttons.empty()) {
    TapControl(look);
  } else if (roll < 0.70) {
    Do(fmt::format("tap {} {}", x(), y()));
  } else if (roll < 0.78) {
    Do(fmt::format("drag {} {} {} {}", x(), y(), x(), y()));
  } else if (roll < 0.81) {
    // A long press, as on the battle's hold-to-hurry button.
    Do(fmt::format("press {} {}", x(), y()));
    Do(fmt::format("wait {}", 5 + Pick(60)));
    Do("release");
  } else if (roll < 0.97) {
    Do(fmt::format("wait {}", 1 + Pick(Chance(0.2) ? 600 : 60)));
  } else {
    Disrupt();
  }
}

void Monkey::Check(const Look& look) {
  const std::uint64_t now = driver_->FramesRun();
  if (look.signature != signature_) {
    signature_ = look.signature;
    screenSince_ = now;
    tried_.clear();
  } else if (now - screenSince_ >= static_cast<std::uint64_t>(options_.strandedFrames)) {
    const bool allTried = std::all_of(look.buttons.begin(), look.buttons.end(),
                                      [&](const auto& b) { return tried_.contains(b); });
    if (allTried) {
      Report("dead end", look.signature.empty() ? "(no scene)" : look.signature);
      // A player would close the game and start it again.
      Restart();
      return;
    }
  }

  GM& gm = driver_->game().GameManager();
  if (!gm.SDLoadFin) return;  // the record is not read yet: what is in memory is no one's
  for (const auto& balance : NegativeBalances(gm.SD)) Report("negative balance", balance);
  const bool replaced = promised_ && promised_->playerIdSD != gm.SD.playerIdSD;
  if (promised_ && !replaced && driver_->FramesRun() >= replacingUntil_) {
    for (const auto& loss : LostProgress(*promised_, gm.SD, stonesSpent_)) Report("lost progress", loss);
  }
  promised_ = gm.SD;
}

MonkeyResult Monkey::Run() {
  GameOptions options = game_;
  options.seed = options.seed.value_or(options_.seed);
  driver_ = std::make_unique<playtest::Driver>(options);
  promised_ = SavedRecord();
  while (driver_->FramesRun() < options_.frames) {
    const std::uint64_t before = driver_->FramesRun();
    Look look = LookNow();
    Act(look);
    ++result_.actions;
    result_.framesInScene[look.scene] += driver_->FramesRun() - before;
    Check(LookNow());
  }
  driver_->Finish();
  result_.frames = driver_->FramesRun();
  return result_;
}

}  // namespace cardfort::monkey
