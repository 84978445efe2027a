#include "playtest/driver.h"

#include <sstream>
#include <string>

#include "core/gm.h"
#include "core/save_json.h"
#include "engine/assets.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/node.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"
#include "home/stage_rules.h"
#include "services/clock.h"
#include "services/transport/transport.h"

namespace cardfort::playtest {
namespace {

using nlohmann::json;

json Fail(const std::string& why) { return {{"ok", false}, {"error", why}}; }
// Rectangles are answered, and raw pointer input is read, in pixels of the screen.
json RectJson(const engine::Engine& e, const engine::Rect& r) {
  const engine::Vec2 pixels = e.ScreenPixels() / e.CanvasSize();
  return json::array({r.x * pixels.x, r.y * pixels.y, r.w * pixels.x, r.h * pixels.y});
}

bool OnScreen(const engine::Rect& r, engine::Vec2 canvas) {
  return r.w > 0 && r.h > 0 && r.x < canvas.x && r.y < canvas.y && r.x + r.w > 0 && r.y + r.h > 0;
}

// Whether the node shows at all: it and all above it are active and not wholly transparent.
bool Visible(const engine::Node& node) {
  if (!node.ActiveInHierarchy()) return false;
  for (const engine::Node* n = &node; n != nullptr; n = n->Parent()) {
    if (n->tint.a <= 0.01f) return false;
  }
  return true;
}

}  // namespace

GameOptions FreshInstallation(const std::filesystem::path& data, const char* program, std::uint64_t seed,
                              const std::string& locale, const std::string& time) {
  std::filesystem::remove_all(data);
  std::filesystem::create_directories(data);
  engine::OpenLog(data / "cardfort.log");
  GameOptions game;
  game.dataDir = data;
  game.assetRoot = engine::Assets::FindRoot(program);
  game.seed = seed;
  game.locale = locale;
  game.time = time;
  return game;
}

Driver::Driver(GameOptions options) : options_(std::move(options)) {
  // The clock is virtual even when no start time was given: it starts at the system's time and then moves
  // with the frames, so that `clock` can always set it.
  if (!options_.time) options_.time = FormatUtc(SystemClock().Now());
  Start();
}

Driver::~Driver() = default;

void Driver::Start() {
  options_.headless = true;
  game_ = std::make_unique<Game>(options_);
  Frame();
}

// The service calls under way are worked on first, so the same commands give the same play.
void Driver::Frame() {
  game_->Services().Settle();
  game_->Frame(engine::Engine::kFrameSeconds);
  ++framesRun_;
}

void Driver::Finish() {
  if (game_) options_.time = game_->GivenClock();
  if (game_) game_->Quit();
  game_.reset();
}

namespace {

// A text as it reads: without the zero-width spaces that only mark where a line may break.
std::string Shown(std::string text) {
  static const std::string kBreakHere = "\u200b";
  for (auto at = text.find(kBreakHere); at != std::string::npos; at = text.find(kBreakHere, at))
    text.erase(at, kBreakHere.size());
  return text;
}

}  // namespace

json Driver::Look() {
  engine::Engine& e = game_->Engine();
  json texts = json::array(), buttons = json::array();
  for (engine::Node* node : e.DrawOrder()) {
    if (auto* label = dynamic_cast<engine::Label*>(node)) {
      if (!Visible(*label) || label->Text().empty()) continue;
      engine::Rect r = label->CanvasRect();
      if (!OnScreen(r, e.CanvasSize())) continue;
      json t = {{"text", Shown(label->Text())}, {"rect", RectJson(e, r)}};
      if (label->Clipped()) t["clipped"] = true;
      texts.push_back(t);
    }
    if (node->Tappable() && Visible(*node)) {
      engine::Rect r = node->CanvasRect();
      engine::Vec2 centre = r.Centre();
      centre.x = std::clamp(centre.x, 0.0f, e.CanvasSize().x - 1);
      centre.y = std::clamp(centre.y, 0.0f, e.CanvasSize().y - 1);
      if (e.HitTest(centre) == node) buttons.push_back({{"name", node->Name()}, {"rect", RectJson(e, r)}});
    }
  }
  return {{"ok", true}, {"scene", e.Scenes().CurrentName()}, {"texts", texts}, {"buttons", buttons}};
}

json Driver::Tap(const std::string& name) {
  engine::Engine& e = game_->Engine();
  engine::Node* target = nullptr;
  for (engine::Node* node : e.DrawOrder()) {
    if (node->Tappable() && node->Name() == name && Visible(*node)) target = node;
  }
  if (target == nullptr) return Fail("no control named " + name);
  for (engine::Node* up = target->Parent(); up != nullptr; up = up->Parent()) {
    if (auto* scroll = dynamic_cast<engine::ScrollView*>(up)) scroll->Reveal(*target);
  }
  engine::Rect r = target->CanvasRect();
  engine::Vec2 at = r.Centre();
  at.x = std::clamp(at.x, 0.0f, e.CanvasSize().x - 1);
  at.y = std::clamp(at.y, 0.0f, e.CanvasSize().y - 1);
  if (e.HitTest(at) != target) return Fail(name + " is covered or out of reach");
  PressAt(at);
  ReleaseAt(at);
  return {{"ok", true}};
}

void Driver::PressAt(engine::Vec2 canvas) {
  pointer_ = canvas;
  game_->Engine().Press(canvas);
  Frame();
}

void Driver::MoveTo(engine::Vec2 canvas) {
  pointer_ = canvas;
  game_->Engine().Move(canvas);
  Frame();
}

void Driver::ReleaseAt(engine::Vec2 canvas) {
  pointer_ = canvas;
  game_->Engine().Release(canvas);
  Frame();
}

json Driver::Until(const std::string& name, int frames) {
  for (int i = 0; i <= frames; ++i) {
    if (game_->Engine().Scenes().CurrentName() == name) return {{"ok", true}, {"frames", i}};
    json look = Look();
    for (auto& button : look["buttons"]) {
      if (button["name"] == name) return {{"ok", true}, {"frames", i}};
    }
    if (i < frames) Frame();
  }
  return Fail(name + " did not come within " + std::to_string(frames) + " frames");
}

json Driver::Execute(const std::string& line) {
  std::istringstream in(line);
  std::string command;
  in >> command;
  engine::Engine& e = game_->Engine();
  try {
    if (command == "look") return Look();
    if (command == "tap") {
      std::string first;
      in >> first;
      float y;
      if (in >> y) {
        const engine::Vec2 at = e.PixelToCanvas({std::stof(first), y});
        PressAt(at);
        ReleaseAt(at);
        return {{"ok", true}};
      }
      return Tap(first);
    }
    if (command == "press") {
      float x, y;
      if (!(in >> x >> y)) return Fail("press X Y");
      PressAt(e.PixelToCanvas({x, y}));
      return {{"ok", true}};
    }
    if (command == "release") {
      // The finger leaves the screen where it last was.
      ReleaseAt(pointer_);
      return {{"ok", true}};
    }
    if (command == "drag") {
      float x1, y1, x2, y2;
      if (!(in >> x1 >> y1 >> x2 >> y2)) return Fail("drag X1 Y1 X2 Y2");
      const engine::Vec2 from = e.PixelToCanvas({x1, y1}), to = e.PixelToCanvas({x2, y2});
      PressAt(from);
      const int steps = 8;
      for (int i = 1; i <= steps; ++i) MoveTo(from + (to - from) * (static_cast<float>(i) / steps));
      ReleaseAt(to);
      return {{"ok", true}};
    }
    if (command == "type") {
      std::string text;
      std::getline(in >> std::ws, text);
      if (e.Focused() == nullptr) return Fail("no field has the focus");
      e.TypeText(text);
      Frame();
      return {{"ok", true}};
    }
    if (command == "wait") {
      int frames = 0;
      if (!(in >> frames) || frames < 0) return Fail("wait N");
      for (int i = 0; i < frames; ++i) Frame();
      return {{"ok", true}};
    }
    if (command == "until") {
      std::string name;
      int frames = 0;
      if (!(in >> name >> frames)) return Fail("until NAME N");
      return Until(name, frames);
    }
    if (command == "shot") {
      std::string file;
      std::getline(in >> std::ws, file);
      if (file.empty()) return Fail("shot FILE");
      e.DrawFrame();
      if (!game_->Display().SaveScreenshot(file)) return Fail("cannot write " + file);
      return {{"ok", true}};
    }
    if (command == "scene") {
      std::string name;
      in >> name;
      if (!e.Scenes().Has(name)) return Fail("no scene called " + name);
      e.Scenes().Load(name);
      Frame();
      return {{"ok", true}, {"scene", e.Scenes().CurrentName()}};
    }
    if (command == "record") {
      return {{"ok", true}, {"record", json(SaveDataToJson(game_->GameManager().SD))}};
    }
    if (command == "set") {
      std::string field, value;
      in >> field;
      std::getline(in >> std::ws, value);
      if (field.empty() || value.empty()) return Fail("set FIELD JSON");
      nlohmann::ordered_json parsed = nlohmann::ordered_json::parse(value, nullptr, false);
      if (parsed.is_discarded()) return Fail("not JSON: " + value);
      if (!SetSaveDataField(game_->GameManager().SD, field, parsed))
        return Fail("cannot set " + field + " to " + value);
      return {{"ok", true}};
    }
    if (command == "clock") {
      std::string time;
      in >> time;
      if (!game_->SetClock(time)) return Fail("clock takes a time as 2026-08-05T12:00:00Z");
      return {{"ok", true}};
    }
    if (command == "network") {
      std::string mode;
      in >> mode;
      const std::pair<const char*, NetworkMode> modes[] = {
          {"on", NetworkMode::On}, {"off", NetworkMode::Off}, {"silent", NetworkMode::Silent}};
      for (const auto& [name, value] : modes) {
        if (mode == name) {
          game_->Services().SetNetworkMode(value);
          return {{"ok", true}};
        }
      }
      return Fail("network on|off|silent");
    }
    if (command == "battle") {
      // Starts a battle as the home's stage choice does: the mode (0 normal, 1 event), the stage and,
      // optionally, the language (0 Japanese, 1 English).
      int mode = -1, stage = -1, language = -1;
      in >> mode >> stage;
      if (mode < 0 || mode > 1 || stage < 0) return Fail("battle MODE STAGE [LANGUAGE]");
      if (in >> language) GM::ins->language = language == 0 ? 0 : 1;
      // A scene that has not yet run its first frame sets its own stage choice when it starts (the home
      // does), and no tap can come before that: it starts first, so the choice made here stands.
      if (const engine::Scene* current = e.Scenes().Current(); current != nullptr && !current->started())
        Frame();
      GM& gm = *GM::ins;
      // The price is the stage choice's: a normal stage, an event stage, or a dangerous one.
      const auto& events = gm.db.stageData_Event;
      const bool danger = mode == 1 && stage < static_cast<int>(events.size()) && events[stage].dangerStage;
      const int price = mode == 0 ? kBattleEnergy : danger ? kDangerEnergy : kEventEnergy;
      // A record short of it still gets its battle (scripts start battles on new records), at that price.
      if (gm.SD.playerEnergy >= price)
        gm.EnergyUse(price);
      else
        gm.energyUse = price;
      gm.battleMode = mode;
      gm.battleStage = stage;
      e.Scenes().Load("BattleScene");
      Frame();
      return {{"ok", true}, {"scene", e.Scenes().CurrentName()}};
    }
    if (command == "pause") {
      game_->Pause();
      Frame();
      game_->Resume();
      Frame();
      return {{"ok", true}};
    }
    if (command == "restart") {
      Finish();
      Start();
      return {{"ok", true}};
    }
    if (command == "kill") {
      options_.time = game_->GivenClock();
      game_.reset();
      Start();
      return {{"ok", true}};
    }
    if (command.empty()) return Fail("empty command");
    return Fail("unknown command " + command);
  } catch (const std::exception& error) {
    // Thrown out of the game itself, not a command the driver refused: callers tell the two apart.
    json answer = Fail(error.what());
    answer["exception"] = true;
    return answer;
  }
}

}  // namespace cardfort::playtest
