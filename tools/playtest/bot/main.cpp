// Plays Cardfort from a new installation by taps and reports how far it got, day by day.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>

#include <CLI/CLI.hpp>

#include "engine/assets.h"
#include "engine/log.h"
#include "playtest/bot/campaign.h"
#include "playtest/bot/report.h"
#include "playtest/driver.h"

namespace {

// The event panels whose lock the first clear of a stage lifts; the October panel goes with the second
// group, as its easiest difficulty is set for that army.
const std::map<int, std::vector<int>> kPanelsOpenedAt = {
    {10, {0, 12, 13}}, {20, {1, 2, 3, 14}}, {30, {4, 5, 6}}, {40, {7, 8, 9, 10}}, {50, {11}}};
// The map above names each event from 0 to 14 exactly once. A new event needs both a higher count
// here and an entry there: the count feeds the finished team's cells, the map the opening team's.
constexpr int kEventStages = 15;
// The first of a month in October: every rotating panel is on offer, and the October one.
constexpr const char* kEveryPanelDay = "2026-10-01T12:00:00Z";

// Plays the events named with the team kept in `team`, in a copy of its folder.
std::vector<cardfort::bot::EventTrial> PlayEventsWith(const std::filesystem::path& team,
                                                      const std::filesystem::path& work,
                                                      const std::vector<cardfort::bot::EventCell>& cells,
                                                      int tries, std::uint64_t seed, const char* program) {
  using namespace cardfort;
  // Battles change the save, so each call plays in a fresh copy and the kept team stays as it was
  // for the next call. The old copy has to go first, because a recursive copy without an overwrite
  // option fails on files that already exist.
  std::filesystem::remove_all(work);
  std::filesystem::copy(team, work, std::filesystem::copy_options::recursive);
  engine::OpenLog(work / "cardfort.log");
  GameOptions game;
  game.dataDir = work;
  game.assetRoot = engine::Assets::FindRoot(program);
  game.seed = seed;
  game.locale = "en";
  game.time = kEveryPanelDay;
  // The driver's constructor starts the game at once, so the folder, seed and clock in `game` must
  // be complete before this line. The player keeps a reference to the driver, which must therefore
  // outlive it.
  playtest::Driver driver(game);
  bot::Player player(driver);
  // These are default options with only the start time and picture path set, so the upgrade,
  // chores and speed flags given on the command line do not reach the event table.
  bot::CampaignOptions options;
  options.startTime = kEveryPanelDay;
  options.strandedShot = (work / "stranded.png").string();
  auto trials = bot::Campaign(player, options).PlayEventTable(cells, tries);
  driver.Finish();
  engine::CloseLog();
  return trials;
}

// The table of a campaign's kept teams: every event at every difficulty with the finished team, and each
// event's easiest with the team of the day its panel opened. `only`, when not empty, limits the cells.
void PlayEventTables(const std::filesystem::path& teams, std::uint64_t seed, int tries,
                     const std::vector<cardfort::bot::EventCell>& only, const std::string& table,
                     const char* program) {
  using namespace cardfort;
  // An empty `only` lets every cell through. Otherwise a cell is played only if both its event and
  // its difficulty match an entry.
  auto wanted = [&](int event, int difficulty) {
    return only.empty() || std::any_of(only.begin(), only.end(), [&](const bot::EventCell& c) {
             return c.event == event && c.difficulty == difficulty;
           });
  };
  const auto play = teams / "play";
  std::vector<bot::EventTrial> finished, opening;
  // A folder without a finished team still gets its table, with just the opening column filled.
  if (std::filesystem::exists(teams / "finished")) {
    std::vector<bot::EventCell> cells;
    // Without a filter this makes 15 × 6 = 90 cells, so two tries each mean at most 180 battles.
    for (int e = 0; e < kEventStages; ++e)
      for (int d = 0; d < 6; ++d)
        if (wanted(e, d)) cells.push_back({e, d});
    finished = PlayEventsWith(teams / "finished", play, cells, tries, seed, program);
  }
  // Only difficulty 0 is asked for here. With `only` holding just 5:0, the groups of stages 10,
  // 20, 40 and 50 end up without cells and are skipped before any game starts, while stage 30
  // plays the single cell {5, 0}. With just 5:3, no opening team plays at all.
  for (const auto& [stage, events] : kPanelsOpenedAt) {
    const auto team = teams / ("opened-" + std::to_string(stage));
    std::vector<bot::EventCell> cells;
    for (int e : events)
      if (wanted(e, 0)) cells.push_back({e, 0});
    if (!std::filesystem::exists(team) || cells.empty()) continue;
    // The `play` folder is shared by all the teams, one after another, since PlayEventsWith
    // empties it before each use.
    auto easy = PlayEventsWith(team, play, cells, tries, seed, program);
    opening.insert(opening.end(), easy.begin(), easy.end());
  }
  // Appending matters because main calls this once per seed: opening the file afresh would leave
  // only the last seed's table. Tables from earlier runs stay in the file too.
  std::ofstream out(table, std::ios::app);
  bot::WriteEventTable(finished, opening, seed, out);
  out << "\n";
}

}  // namespace

// There are two ways through. With --from-teams, only the event tables are played and the program
// returns before any campaign starts. Otherwise each seed gets its own installation and campaign,
// one after another, and its event tables follow directly if they were asked for.
int main(int argc, char** argv) {
  using namespace cardfort;
  CLI::App cli{"Plays Cardfort from a new installation by taps, a calendar day at a time."};
  std::vector<std::uint64_t> seeds{1};
  bot::CampaignOptions options;
  bool never = false;
  std::string csv, svg, events, work = std::filesystem::temp_directory_path() / "cardfort-bot";
  cli.add_option("--seed", seeds, "Seeds to play, one campaign each");
  cli.add_option("--days", options.days, "Calendar days to play");
  cli.add_option("--battles-per-day", options.battlesPerDay, "Most battles a day");
  cli.add_option("--last-stage", options.lastStage, "Stop once every stage up to this one has three stars");
  cli.add_flag("--never-upgrade", never, "Play without levelling anything");
  cli.add_option("--speed", options.speed, "Battle speed step to ask for");
  bool noChores = false, noEvents = false;
  cli.add_flag("--no-chores", noChores, "Leave login stamps, presents, quests, sweeps and stones alone");
  cli.add_flag("--no-events", noEvents, "Leave the event stages alone");
  cli.add_option("--csv", csv, "Write every battle here");
  cli.add_option("--svg", svg, "Write the progress chart here");
  cli.add_option("--events", events, "Write every event battle's difficulty table here");
  cli.add_option("--work", work, "Folder for the games' data");
  std::string eventTable;
  cli.add_option(
      "--event-table", eventTable,
      "After each campaign, play every event stage at every difficulty with the team it ended with, "
      "and each at its easiest with the team of the day its panel opened; write the table here");
  int eventTries = 2;
  cli.add_option("--event-tries", eventTries,
                 "Battles the event table gives each cell before calling it lost");
  std::string fromTeams;
  std::vector<std::string> cellTexts;
  cli.add_option(
      "--from-teams", fromTeams,
      "Play only the event table, from the teams an earlier run kept in this folder (WORK/SEED-teams)");
  cli.add_option("--cells", cellTexts, "With --from-teams: only these cells, as EVENT:DIFFICULTY");
  // This macro returns from main by itself on a bad option and after printing the help.
  CLI11_PARSE(cli, argc, argv);
  options.upgrade = !never;
  if (!fromTeams.empty()) {
    std::vector<bot::EventCell> only;
    for (const auto& text : cellTexts) {
      // The text "7:3" becomes event 7 at difficulty 3. A text without a colon ends the program
      // with code 2 before anything is played.
      const auto colon = text.find(':');
      if (colon == std::string::npos) {
        std::cerr << "a cell is EVENT:DIFFICULTY, not " << text << "\n";
        return 2;
      }
      only.push_back(bot::EventCell{std::stoi(text.substr(0, colon)), std::stoi(text.substr(colon + 1))});
    }
    // Only the first seed is used here, and the list has one even without --seed, as it starts out
    // holding 1. Without --event-table the table goes to standard output.
    PlayEventTables(fromTeams, seeds.front(), eventTries, only,
                    eventTable.empty() ? "/dev/stdout" : eventTable, argv[0]);
    return 0;
  }
  options.chores = !noChores;
  options.events = !noEvents;

  std::vector<std::pair<std::uint64_t, bot::CampaignResult>> runs;
  // The CSV and the chart are written again after every day, so a long campaign shows how far it is.
  auto writeReports = [&](const bot::CampaignResult* current, std::uint64_t seed) {
    // The campaign in progress is added to a copy, so `runs` holds finished campaigns only and the
    // same seed is not listed once per day. Each file below is opened afresh and rewritten whole,
    // which keeps a single header and no stale rows.
    auto all = runs;
    if (current != nullptr) all.emplace_back(seed, *current);
    if (!csv.empty()) {
      std::ofstream out(csv);
      bot::WriteCsvHeader(out);
      for (const auto& [s, result] : all) bot::WriteCsv(result, s, out);
    }
    if (!events.empty()) {
      std::ofstream out(events);
      for (const auto& [s, result] : all) bot::WriteEventSummary(result, s, out);
    }
    if (!svg.empty()) {
      std::ofstream out(svg);
      bot::WriteSvg(all, options.days, out);
    }
  };
  // The header is printed once, before the loop; WriteSummary adds a row to it after each
  // campaign.
  std::cout
      << "| seed | upgrades | battles | tries at stages 1-5 | highest on day 1 | highest won | stages with 3 "
         "stars | day all 3 stars |\n|---|---|---|---|---|---|---|---|\n";
  for (std::uint64_t seed : seeds) {
    std::filesystem::path data = std::filesystem::path(work) / std::to_string(seed);
    // This deletes the seed's folder, so a campaign does not resume an earlier one. It also opens
    // the log that is closed after the campaign.
    const GameOptions game = playtest::FreshInstallation(data, argv[0], seed, "en", options.startTime);
    options.strandedShot = (data / "stranded.png").string();
    const std::filesystem::path teams = std::filesystem::path(work) / (std::to_string(seed) + "-teams");
    if (!eventTable.empty()) {
      // PlayEventTables picks teams by whether their folder exists. An `opened-50` left from an
      // earlier run would be played as if this campaign had reached stage 50, so the old teams go
      // first. They lie beside the data folder, not in it, so clearing one leaves the other alone.
      std::filesystem::remove_all(teams);
      options.teamsDir = teams.string();
      options.dataDir = data.string();
    }
    playtest::Driver driver(game);
    bot::Player player(driver);
    bot::CampaignResult result =
        bot::Campaign(player, options, [&](const bot::CampaignResult& r) { writeReports(&r, seed); }).Run();
    // The event tables below open a log and start games of their own, so this game is quit and its
    // log closed before them.
    driver.Finish();
    engine::CloseLog();
    bot::WriteSummary(result, seed, options.upgrade, std::cout);
    // This goes to the error stream to keep a second table out of the one on standard output.
    bot::WriteEventSummary(result, seed, std::cerr);
    // The result is moved away here, so whatever prints it has to come earlier.
    runs.emplace_back(seed, std::move(result));
    if (!eventTable.empty()) PlayEventTables(teams, seed, eventTries, {}, eventTable, argv[0]);
  }
  // The last write takes the finished runs alone; with no current result the seed passed is not
  // read.
  writeReports(nullptr, 0);
  return 0;
}
