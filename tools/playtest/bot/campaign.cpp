#include "playtest/bot/campaign.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <ctime>
#include <filesystem>
#include <iostream>
#include <regex>

namespace cardfort::bot {
namespace {

// Controls that move the game on without a choice to make, in the order a player would take them:
// the first-run windows, story skips, tutorial pop-ups and windows that only close.
constexpr std::array kAdvanceControls = {
    "TapStartButton",    "LanguageWindowOK", "TermWindowOK",        "NameOK", "skipChapterOpen",
    "skipChapterButton", "eventPopRestart",  "B_BattleStartButton", "OK",     "Close",
};

constexpr int kHomeTab = 2, kEquipTab = 1, kMonstersTab = 3;
constexpr int kMonsterKinds = 12, kEquipParts = 6;
constexpr int kLookEvery = 15;  // frames between looks while a battle runs
constexpr int kBattleFrames = 30 * 60 * 20;
constexpr int kEventStages = 15, kPapersEvent = 12, kCoinsEvent = 13;
// The first clear of these stages opens a group of event panels.
constexpr int kPanelsOpenAt[] = {10, 20, 30, 40, 50};
// The daily counters of the papers and the coins events: each is played once a day.
constexpr int kPapersPlayedToday = 5, kCoinsPlayedToday = 6;
const std::array<std::string, 6> kLevels = {"0_Easy", "1_Normal", "2_Hard", "3_Hell", "4_Hero", "5_Brave"};

std::vector<std::string> LevelTexts(const Screen& screen) {
  std::vector<std::string> out;
  for (const auto& t : screen.texts)
    if (t.find("Lv") != std::string::npos) out.push_back(t);
  return out;
}

// The stage that the screen shows; on the stage select, the title of the window above the battle button
// (the windows beside it show the stages below and above).
int StageShown(const Screen& screen) {
  static const std::regex kStage(R"(^Stage (\d+)\s*$)");
  float centre = -1;
  for (size_t b = 0; b < screen.buttons.size(); ++b)
    if (screen.buttons[b] == "Button_BattleStart")
      centre = screen.buttonBoxes[b].x + screen.buttonBoxes[b].w / 2;
  int stage = -1;
  float best = 1e9f;
  std::smatch m;
  for (size_t t = 0; t < screen.texts.size(); ++t) {
    if (!std::regex_match(screen.texts[t], m, kStage)) continue;
    const Box& box = screen.textBoxes[t];
    float off = centre < 0 ? 0 : std::abs(box.x + box.w / 2 - centre);
    if (off < best) best = off, stage = std::stoi(m[1]);
  }
  return stage;
}

// The wave counter of the battle's header, "4 / 10".
int WaveShown(const Screen& screen) {
  static const std::regex kWave(R"(^(\d+) / \d+$)");
  std::smatch m;
  for (const auto& t : screen.texts)
    if (std::regex_match(t, m, kWave)) return std::stoi(m[1]);
  return 0;
}

int SpeedShown(const Screen& screen) {
  for (const auto& t : screen.texts)
    if (t.rfind("×", 0) == 0) return std::atoi(t.c_str() + std::string("×").size());
  return 0;
}

// How much a player values a card, from the words on its face: a new monster first, then damage,
// then speed, then staying power. Cards the bot cannot read score in the middle.
struct CardWord {
  const char* word;
  int score;
};
constexpr CardWord kCardWords[] = {
    {"joins", 9},    {"Power +", 6}, {"Strikes", 6}, {"volleys", 6}, {"Training", 5},
    {"interval", 4}, {"range", 3},   {"pierce", 3},  {"HP +", 2},    {"lasts", 1},
};

int CardScore(const std::vector<std::string>& face) {
  int best = 3;
  for (const auto& text : face)
    for (const auto& [word, score] : kCardWords)
      if (text.find(word) != std::string::npos) best = std::max(best, score);
  return best;
}

// The roster marks a monster's papers in yellow once they pay for its next level.
bool ShowsEnoughPapers(const std::vector<std::string>& entry) {
  for (const auto& text : entry)
    if (text.find("<color=yellow>") != std::string::npos) return true;
  return false;
}

std::string PickCard(const Screen& screen) {
  std::string pick = "B_SelectCardButton:0";
  int best = -1;
  for (const auto& name : screen.buttons) {
    if (name.rfind("B_SelectCardButton:", 0) != 0) continue;
    int score = CardScore(screen.TextsOn(name));
    if (score > best) best = score, pick = name;
  }
  return pick;
}

}  // namespace

Campaign::Campaign(Player& player, CampaignOptions options, std::function<void(const CampaignResult&)> onDay)
    : player_(player), options_(std::move(options)), onDay_(std::move(onDay)) {
  result_.bestStars.assign(options_.lastStage + 1, 0);
}

std::string Campaign::DayTime(int day) const {
  std::tm tm{};
  strptime(options_.startTime.c_str(), "%Y-%m-%dT%H:%M:%SZ", &tm);
  std::time_t t = timegm(&tm) + static_cast<std::time_t>(day) * 86400;
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", std::gmtime(&t));
  return text;
}

// Taps the first control that moves the game on; false when there is none.
bool Campaign::Advance(const Screen& screen) {
  if (screen.Has("firstInputField") && !screen.Has("NameOK")) {
    player_.Tap("firstInputField");
    return true;
  }
  if (screen.Has("firstInputField") && screen.Has("NameOK")) {
    player_.Tap("firstInputField");
    player_.Wait(1);
  }
  for (const char* name : kAdvanceControls) {
    if (screen.Has(name)) return player_.Tap(name);
  }
  return false;
}

// From wherever the game stands to the home screen with its battle button free, playing through any
// tutorial battle that the story sends the player to.
void Campaign::ReachHome() {
  for (int guard = 0; guard < 2000; ++guard) {
    Screen screen = player_.Look();
    // The home tab with nothing over it; its battle button hides while the next-group card is centred.
    if (screen.scene == "HomeScene" && screen.Has("Home_HomeCanvasChange:2") &&
        (screen.Has("Button_BattleStart") || screen.Has("StageUpDownButton:false")))
      return;
    if (screen.scene == "BattleScene") {
      PlayBattle(day_, -1);
      continue;
    }
    if (screen.Has("firstInputField") && screen.Has("NameOK")) {
      player_.Tap("firstInputField");
      player_.Type("Bot");
      player_.Tap("NameOK");
      continue;
    }
    if (!Advance(screen)) player_.Wait(10);
  }
  throw std::runtime_error("the home screen never came");
}

// Plays the battle on screen to its end and goes home; stage −1 is a battle the story started.
bool Campaign::PlayBattle(int day, int stage) {
  BattleRow row;
  row.day = day;
  row.stage = stage;
  bool speedSet = false;
  for (int frames = 0; frames < kBattleFrames; frames += kLookEvery) {
    Screen screen = player_.Look();
    if (screen.scene != "BattleScene") return row.won;
    if (screen.Has("Scene_ToHomeScene")) {
      row.won = !screen.Has("GameOverReborn");
      row.wave = WaveShown(screen);
      if (row.stage > 0) {
        stage = row.stage;
        nlohmann::json record = player_.Record();
        row.playerLevel = record.value("playerLevelSD", 0);
        for (int k = 0; k < kMonsterKinds; ++k)
          row.monsterLevels += std::max(record["monLevelBOX_SD"].at(k).get<int>(), 1);
        if (row.won) {
          result_.highestWon = std::max(result_.highestWon, stage);
          if (day == 0) result_.highestOnFirstDay = std::max(result_.highestOnFirstDay, stage);
        }
        result_.battles.push_back(row);
      }
      player_.Tap("Scene_ToHomeScene");
      player_.Until("HomeScene", 600);
      if (row.won && row.stage > 0) BookStars();
      return row.won;
    }
    if (row.stage == -1) row.stage = StageShown(screen);
    if (screen.WithPrefix("B_SelectCardButton:")) {
      player_.Tap(PickCard(screen));
      continue;
    }
    if (!speedSet && screen.Has("T_TimeScaleChangeButton") && !screen.Has("eventPopRestart")) {
      // Step the speed up to the wanted step, or as high as the battle allows.
      int first = SpeedShown(screen);
      for (int i = 0; i < 12 && SpeedShown(player_.Look()) < options_.speed; ++i) {
        player_.Tap("T_TimeScaleChangeButton");
        if (SpeedShown(player_.Look()) <= first) break;
      }
      while (SpeedShown(player_.Look()) < first) player_.Tap("T_TimeScaleChangeButton");
      speedSet = true;
      lastSpeed_ = SpeedShown(player_.Look());
    }
    if (!Advance(screen)) player_.Wait(kLookEvery);
  }
  throw std::runtime_error("a battle did not end");
}

// Opens every chest the stage's stars have earned; their papers, coins, gems and energy are much of what
// the early game gives, and a group's last chest is one of the keys to the next group.
void Campaign::OpenChests(int stage) {
  if (!SelectStage(stage)) return;
  for (int chest = 0; chest < 3; ++chest) {
    const std::string name = "StageChestOpenButton:" + std::to_string(chest);
    if (!player_.Look().Has(name)) continue;
    player_.Tap(name);
    player_.Wait(15);
    for (int k = 0; k < 4 && player_.Look().Has("Close"); ++k) {
      player_.Tap("Close");
      player_.Wait(10);
    }
  }
  ReachHome();
}

// The stars of the battle just won, read at home: the record keeps the current group's stars by place
// in the group, and the first clear of a group's first stage moves into place only on the way home.
void Campaign::BookStars() {
  ReachHome();
  BattleRow& row = result_.battles.back();
  const nlohmann::json record = player_.Record();
  const auto& stars = record["finishStageStarBOX"];
  row.stars = std::clamp(stars.at(row.stage % 5).get<int>(), 1, 3);
  result_.bestStars[row.stage] = std::max(result_.bestStars[row.stage], row.stars);
}

bool Campaign::SelectStage(int stage) {
  for (int i = 0; i < 80; ++i) {
    Screen screen = player_.Look();
    int shown = StageShown(screen);
    if (shown == stage) return true;
    if (shown < 0) return false;
    if (!player_.Tap(shown < stage ? "StageUpDownButton:true" : "StageUpDownButton:false")) return false;
    player_.Wait(10);
  }
  return false;
}

// Taps the battle button; when the energy runs short, takes the game's free charges while it offers them.
bool Campaign::StartBattle() {
  if (!player_.Tap("Button_BattleStart")) {
    Complain("no battle button");
    return false;
  }
  for (int i = 0; i < 8; ++i) {
    if (player_.Until("BattleScene", 90)) return true;
    Screen screen = player_.Look();
    if (screen.Has("Button_AdChargeWatch")) {
      player_.Tap("Button_AdChargeWatch");
    } else if (screen.Has("Button_EnergyCharge")) {
      player_.Tap("Button_EnergyCharge");
    } else if (screen.Has("Button_AdChargeOpen") && !chargesUsed_) {
      // The home's free charges: open their window, then take one.
      chargesUsed_ = !player_.Tap("Button_AdChargeOpen");
      player_.Wait(20);
      if (!player_.Look().Has("Button_AdChargeWatch")) chargesUsed_ = true;
      continue;
    } else {
      Complain("no energy");
      while (player_.Look().Has("Close")) player_.Tap("Close");
      return false;
    }
    player_.Wait(20);
    while (player_.Look().Has("Close") && !player_.Look().Has("Button_BattleStart")) player_.Tap("Close");
    player_.Tap("Button_BattleStart");
  }
  return false;
}

// One level for each item the screen lets the bot pay for; the number of levels bought.
int Campaign::UpgradeRound(int tab, const std::string& selectPrefix, int count, const std::string& upgrade,
                           bool onlyWithPapers) {
  int bought = 0;
  player_.Tap("Home_HomeCanvasChange:" + std::to_string(tab));
  player_.Wait(20);
  for (int i = 0; i < count; ++i) {
    const std::string select = selectPrefix + std::to_string(i);
    if (onlyWithPapers && !ShowsEnoughPapers(player_.Look().TextsOn(select))) continue;
    if (!player_.Tap(select)) continue;
    player_.Wait(15);
    Screen before = player_.Look();
    if (before.Has(upgrade)) {
      player_.Tap(upgrade);
      player_.Wait(30);
      Screen after = player_.Look();
      if (LevelTexts(after) != LevelTexts(before)) ++bought;
    }
    for (int k = 0; k < 4 && player_.Look().Has("Close"); ++k) {
      player_.Tap("Close");
      player_.Wait(10);
    }
  }
  player_.Tap("Home_HomeCanvasChange:" + std::to_string(kHomeTab));
  player_.Wait(20);
  return bought;
}

void Campaign::Upgrade() {
  for (int round = 0; round < 40; ++round) {
    int bought =
        UpgradeRound(kMonstersTab, "Button_MinionDetailOpen:", kMonsterKinds, "Button_UpgradeMinion", true);
    bought += UpgradeRound(kEquipTab, "Equip_SelectEquipButton:", kEquipParts, "Button_EquipUpgrade", false);
    if (bought == 0) break;
  }
  ReachHome();
}

// Says on the error stream what stopped the day, with the controls on screen.
void Campaign::Complain(const std::string& what) {
  Screen screen = player_.Look();
  std::string names;
  for (const auto& b : screen.buttons) names += " " + b;
  std::cerr << "cardfort-bot: day " << day_ + 1 << ": " << what << " (" << screen.scene << ":" << names
            << ")\n";
  if (!options_.strandedShot.empty() && player_.Shot(options_.strandedShot))
    std::cerr << "cardfort-bot: the screen it stopped on is " << options_.strandedShot << "\n";
}

int Campaign::BattlesOn(int day) const {
  return static_cast<int>(std::count_if(result_.battles.begin(), result_.battles.end(),
                                        [day](const BattleRow& b) { return b.day == day; }));
}

int Campaign::Streak(int stage) const {
  auto found = lossStreak_.find(stage);
  return found == lossStreak_.end() ? 0 : found->second;
}

int Campaign::MonsterLevels() {
  const nlohmann::json record = player_.Record();
  int sum = 0;
  for (int k = 0; k < kMonsterKinds; ++k) sum += std::max(record["monLevelBOX_SD"].at(k).get<int>(), 1);
  return sum;
}

// Taps every reward the quest window offers, on each of its tabs; a reward not yet earned does nothing.
void Campaign::ClaimQuests() {
  if (!player_.Tap("Button_QuestWindowOpen")) return;
  player_.Wait(20);
  for (int tab = 0; tab < 3; ++tab) {
    player_.Tap("Button_QuestTabChange:" + std::to_string(tab));
    player_.Wait(10);
    for (const auto& name : player_.Look().buttons) {
      if (name.find("QuestGet") == std::string::npos) continue;
      player_.Tap(name);
      player_.Wait(5);
      // A claimed reward may show what it gave; close that, not the quest window.
      for (int k = 0; k < 3 && !player_.Look().Has("Button_QuestTabChange:0") && player_.Look().Has("Close");
           ++k)
        player_.Tap("Close");
    }
  }
  ReachHomeClosingWindows();
}

// What a player takes at the start of a day: the login stamp, the presents and the quests of the day.
void Campaign::DailyChores() {
  if (player_.Tap("Button_LoginStampCheck")) {
    player_.Wait(20);
    ReachHomeClosingWindows();
  }
  if (player_.Tap("Button_PresentListOpen")) {
    player_.Wait(20);
    for (const auto& name : player_.Look().buttons)
      if (name.find("Receive") != std::string::npos || name.find("Get") != std::string::npos) {
        player_.Tap(name);
        player_.Wait(10);
      }
    ReachHomeClosingWindows();
  }
  ClaimQuests();
}

// Draws stones with the gems the day gave, ten at a time, then sets the first stone the list offers into
// each equipment part (the list puts the rarest first).
void Campaign::UseStones() {
  player_.Tap("Home_HomeCanvasChange:0");
  player_.Wait(20);
  for (int pull = 0; pull < 3 && player_.Tap("G_TenPullButton"); ++pull) {
    player_.Wait(10);
    if (!player_.Tap("G_PullYesButton")) break;
    for (int k = 0; k < 40; ++k) {
      player_.Wait(15);
      Screen screen = player_.Look();
      if (screen.Has("G_TenPullButton")) break;
      if (screen.Has("G_StartButton")) {
        player_.Tap("G_StartButton");
      } else if (screen.Has("Close")) {
        player_.Tap("Close");
      } else if (!Advance(screen)) {
        player_.Tap("Home_HomeCanvasChange:0");
      }
    }
  }
  player_.Tap("Home_HomeCanvasChange:" + std::to_string(kEquipTab));
  player_.Wait(20);
  for (int part = 0; part < kEquipParts; ++part) {
    // Choosing a part opens its level window; behind it the list turns to the part's stones.
    player_.Tap("Equip_SelectEquipButton:" + std::to_string(part));
    player_.Wait(10);
    for (int k = 0; k < 3 && player_.Look().Has("Close"); ++k) player_.Tap("Close");
    player_.Wait(5);
    if (!player_.Tap("StoneList_Select:0")) continue;
    player_.Wait(10);
    const auto words = player_.Look().TextsOn("Button_EquipStoneCheck");
    if (std::find(words.begin(), words.end(), "Equip") != words.end()) {
      player_.Tap("Button_EquipStoneCheck");
      player_.Wait(10);
    }
    for (int k = 0; k < 3 && player_.Look().Has("Close"); ++k) player_.Tap("Close");
  }
  ReachHomeClosingWindows();
}

// The day's sweeps, on the highest stage won: its loot without a battle.
void Campaign::Sweep() {
  for (int i = 0; i < 3; ++i) {
    if (!player_.Look().Has("Button_SweepButton") || !player_.Tap("Button_SweepButton")) break;
    player_.Wait(30);
    ReachHomeClosingWindows();
  }
}

// Each open event stage once a day, at its easiest difficulty not yet won. The events tab is a long list;
// a tap scrolls its control into view and fails on a panel that is still locked.
void Campaign::PlayEvents() {
  eventWon_.resize(kEventStages, {});
  for (int event = 0; event < kEventStages; ++event) {
    // The papers event opens a window of its own instead of a battle.
    if (event == kPapersEvent) continue;
    auto& won = eventWon_[event];
    int difficulty = 0;
    while (difficulty < 6 && won[difficulty]) ++difficulty;
    // The coins event pays for the levels: once its next difficulty is out of reach for today (or none is
    // left), the hardest one won is fought again every day.
    if (event == kCoinsEvent && difficulty > 0 && (difficulty == 6 || eventTriedToday_)) --difficulty;
    if (difficulty == 6) continue;
    player_.Tap("Home_HomeCanvasChange:4");
    player_.Wait(20);
    const std::string start = "JourneyBattleStart_" + kLevels[difficulty] + ":" + std::to_string(event);
    // A locked panel, or a short purse that keeps the battle shut until another day.
    if (!player_.Tap(start) || !player_.Until("BattleScene", 120)) {
      ReachHomeClosingWindows();
      continue;
    }
    EventRow row{day_, event, difficulty, false, MonsterLevels()};
    row.won = PlayBattle(day_, -2);
    won[difficulty] = won[difficulty] || row.won;
    result_.events.push_back(row);
    ReachHomeClosingWindows();
    if (event == kCoinsEvent && !eventTriedToday_) {
      eventTriedToday_ = true;
      --event;  // and once more, for the coins
    }
  }
  eventTriedToday_ = false;
}

// The home screen with every window over it closed.
void Campaign::ReachHomeClosingWindows() {
  for (int k = 0; k < 6 && player_.Look().Has("Close"); ++k) {
    player_.Tap("Close");
    player_.Wait(10);
  }
  if (player_.Look().Has("Home_HomeCanvasChange:2")) {
    player_.Tap("Home_HomeCanvasChange:" + std::to_string(kHomeTab));
    player_.Wait(20);
  }
  ReachHome();
}

// The next new stage; after two defeats there in a row, a won stage short of three stars that has not just
// been lost twice, or else the highest stage with three stars, whose loot the player takes while the army
// grows. Every fourth battle away from the new stage tries it again.
int Campaign::NextStage() const {
  if (frontierLosses_ >= 2 && farmed_ % 4 != 3) {
    for (int s = 1; s <= result_.highestWon; ++s)
      if (result_.bestStars[s] < 3 && Streak(s) < 2) return s;
    for (int s = result_.highestWon; s >= 1; --s)
      if (result_.bestStars[s] == 3) return s;
    if (result_.highestWon > 0) return result_.highestWon;
  }
  int next = std::min(result_.highestWon + 1, options_.lastStage);
  // A group's first stage opens only once every stage of the group before it has three stars.
  if (next % 5 == 1 && next > 1) {
    for (int s = next - 5; s < next; ++s)
      if (result_.bestStars[s] < 3) return s;
  }
  if (result_.bestStars[next] == 3) {
    for (int s = 1; s <= options_.lastStage; ++s)
      if (result_.bestStars[s] < 3) return s;
  }
  return next;
}

// A campaign that the game strands ends there, with what was played so far and the screen it stopped on.
CampaignResult Campaign::Run() {
  try {
    Play();
    KeepTeam(true);
  } catch (const std::runtime_error& error) {
    Complain(error.what());
    result_.stoppedBy = error.what();
  }
  return result_;
}

void Campaign::KeepTeam(bool last) {
  if (options_.teamsDir.empty() || options_.dataDir.empty()) return;
  std::string name = "finished";
  if (!last) {
    const int cleared = player_.Record().value("finishStage", 0);
    int opened = 0;
    for (int at : kPanelsOpenAt)
      if (cleared >= at) opened = at;
    if (opened <= teamKeptAt_) return;
    teamKeptAt_ = opened;
    name = "opened-" + std::to_string(opened);
  }
  namespace fs = std::filesystem;
  const fs::path copy = fs::path(options_.teamsDir) / name;
  fs::remove_all(copy);
  fs::create_directories(copy.parent_path());
  fs::copy(options_.dataDir, copy, fs::copy_options::recursive);
}

// The difficulty button of an event panel, through the papers event's choice of a monster.
bool Campaign::StartEventBattle(int event, int difficulty) {
  player_.Tap("Home_HomeCanvasChange:4");
  player_.Wait(20);
  if (!player_.Tap("JourneyBattleStart_" + kLevels[difficulty] + ":" + std::to_string(event))) return false;
  if (event == kPapersEvent) {
    player_.Wait(15);
    if (!player_.Tap("PaperBind_SelectMonster:0") || !player_.Tap("PaperBind_BattleStart")) return false;
  }
  return player_.Until("BattleScene", 120);
}

std::vector<EventTrial> Campaign::PlayEventTable(const std::vector<EventCell>& cells, int tries) {
  std::vector<EventTrial> out;
  ReachHome();
  for (const EventCell& cell : cells) {
    EventTrial trial;
    trial.event = cell.event;
    trial.difficulty = std::clamp(cell.difficulty, 0, 5);
    trial.monsterLevels = MonsterLevels();
    const std::string name = "event " + std::to_string(cell.event) + " " + kLevels[trial.difficulty];
    while (trial.tries < tries && !trial.won) {
      // A full purse of energy, and the papers and coins events not yet played today.
      player_.Set("playerEnergy", 999);
      nlohmann::json daily = player_.Record()["dailySuuBOX"];
      daily[kPapersPlayedToday] = 0;
      daily[kCoinsPlayedToday] = 0;
      player_.Set("dailySuuBOX", daily);
      ReachHomeClosingWindows();
      // A panel still under its lock, or not on offer.
      if (!StartEventBattle(trial.event, trial.difficulty)) {
        std::cerr << "cardfort-bot: " << name << " cannot be started\n";
        trial.started = false;
        ReachHomeClosingWindows();
        break;
      }
      ++trial.tries;
      const double start = player_.GameSeconds();
      try {
        trial.won = PlayBattle(day_, -2);
      } catch (const std::runtime_error&) {
        trial.ended = false;
        player_.LoadScene("HomeScene");
      }
      trial.minutes = (player_.GameSeconds() - start) / 60;
      std::cerr << "cardfort-bot: " << name << ", try " << trial.tries << ": "
                << (!trial.ended ? "did not end"
                    : trial.won  ? "won"
                                 : "lost")
                << " in " << trial.minutes << " min\n";
      ReachHomeClosingWindows();
      if (!trial.ended) break;
    }
    out.push_back(trial);
  }
  return out;
}

void Campaign::Play() {
  int lastProgressDay = 0, progressMark = 0;
  player_.SetClock(DayTime(0));
  ReachHome();
  for (day_ = 0; day_ < options_.days; ++day_) {
    player_.SetClock(DayTime(day_));
    player_.Wait(30);
    chargesUsed_ = false;
    ReachHome();
    if (options_.chores) {
      DailyChores();
      Sweep();
      UseStones();
    }
    // The first day goes to the story's stages; the events wait for an army.
    if (options_.events && day_ > 0) PlayEvents();
    // The story's battles of the day count among its battles; a battle that leaves no row (it could not
    // be read) still uses one of the day's starts, so the day ends.
    for (int started = 0; started < options_.battlesPerDay && BattlesOn(day_) < options_.battlesPerDay;
         ++started) {
      if (options_.upgrade) Upgrade();
      int stage = NextStage();
      // The next group opens once all fifteen chests of this one are open too; open what is left.
      if (stage % 5 == 1 && stage > result_.highestWon)
        for (int s = stage - 5; s >= 1 && s < stage; ++s) OpenChests(s);
      if (!SelectStage(stage)) {
        Complain("cannot choose stage " + std::to_string(stage));
        break;
      }
      if (!StartBattle()) break;
      PlayBattle(day_, stage);
      ReachHome();
      KeepTeam(false);
      if (!result_.battles.empty() && result_.battles.back().won) OpenChests(stage);
      if (!result_.battles.empty()) {
        const BattleRow& last = result_.battles.back();
        const bool frontier = last.stage > result_.highestWon;
        if (frontier)
          frontierLosses_ = last.won ? 0 : frontierLosses_ + 1;
        else
          ++farmed_;
        lossStreak_[last.stage] = last.won ? 0 : Streak(last.stage) + 1;
      }
      if (std::all_of(result_.bestStars.begin() + 1, result_.bestStars.end(), [](int s) { return s == 3; })) {
        result_.dayAllThreeStars = result_.daysPlayed = day_ + 1;
        return;
      }
    }
    if (options_.chores) ClaimQuests();
    int progress = result_.highestWon * 4 + std::count(result_.bestStars.begin(), result_.bestStars.end(), 3);
    if (progress > progressMark) {
      progressMark = progress;
      lastProgressDay = day_;
    }
    result_.longestStuckDays = std::max(result_.longestStuckDays, day_ - lastProgressDay);
    std::cerr << "cardfort-bot: day " << day_ + 1 << " done: highest won " << result_.highestWon
              << ", stages with 3 stars "
              << std::count(result_.bestStars.begin() + 1, result_.bestStars.end(), 3) << ", battles "
              << result_.battles.size() << "\n";
    result_.daysPlayed = day_ + 1;
    if (onDay_) onDay_(result_);
  }
}

}  // namespace cardfort::bot
