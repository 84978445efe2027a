// Plays Cardfort from a new installation by taps and reports how far it got, day by day.
#include <filesystem>
#include <fstream>
#include <iostream>

#include <CLI/CLI.hpp>

#include "engine/log.h"
#include "playtest/bot/campaign.h"
#include "playtest/bot/report.h"
#include "playtest/driver.h"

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
  CLI11_PARSE(cli, argc, argv);
  options.upgrade = !never;
  options.chores = !noChores;
  options.events = !noEvents;

  std::vector<std::pair<std::uint64_t, bot::CampaignResult>> runs;
  // The CSV and the chart are written again after every day, so a long campaign shows how far it is.
  auto writeReports = [&](const bot::CampaignResult* current, std::uint64_t seed) {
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
  std::cout
      << "| seed | upgrades | battles | tries at stages 1-5 | highest on day 1 | highest won | stages with 3 "
         "stars | day all 3 stars |\n|---|---|---|---|---|---|---|---|\n";
  for (std::uint64_t seed : seeds) {
    std::filesystem::path data = std::filesystem::path(work) / std::to_string(seed);
    const GameOptions game = playtest::FreshInstallation(data, argv[0], seed, "en", options.startTime);
    options.strandedShot = (data / "stranded.png").string();
    playtest::Driver driver(game);
    bot::Player player(driver);
    bot::CampaignResult result =
        bot::Campaign(player, options, [&](const bot::CampaignResult& r) { writeReports(&r, seed); }).Run();
    driver.Finish();
    engine::CloseLog();
    bot::WriteSummary(result, seed, options.upgrade, std::cout);
    bot::WriteEventSummary(result, seed, std::cerr);
    runs.emplace_back(seed, std::move(result));
  }
  writeReports(nullptr, 0);
  return 0;
}
