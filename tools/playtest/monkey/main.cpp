// Plays Cardfort at random from a new, a mid-game and a late-game record, and lists what went wrong.
#include <filesystem>
#include <fstream>
#include <iostream>

#include <fmt/format.h>
#include <CLI/CLI.hpp>

#include "engine/log.h"
#include "playtest/driver.h"
#include "playtest/monkey/monkey.h"
#include "playtest/monkey/records.h"

int main(int argc, char** argv) {
  using namespace cardfort;
  CLI::App cli{"Plays Cardfort at random and checks that it holds together."};
  // Values given on the command line replace these defaults: two seeds with the three default
  // records make six runs.
  std::vector<std::uint64_t> seeds{1};
  std::vector<std::string> records{"new", "mid", "late"};
  monkey::MonkeyOptions options;
  std::string work = std::filesystem::temp_directory_path() / "cardfort-monkey", logFile, locale = "ja";
  std::string time = "2026-08-05T12:00:00Z";
  cli.add_option("--seed", seeds, "Seeds to play, one run each for every record");
  cli.add_option("--frames", options.frames, "Frames to play in each run");
  cli.add_option("--record", records, "Records to start from: new, mid, late")
      ->check(CLI::IsMember({"new", "mid", "late"}));
  cli.add_option("--stranded-frames", options.strandedFrames,
                 "Frames after which an unchanged screen is stuck");
  cli.add_option("--locale", locale, "ja or en")->check(CLI::IsMember({"ja", "en"}));
  cli.add_option("--time", time, "The clock at the start");
  cli.add_option("--work", work, "Folder for the games' data");
  cli.add_option("--log", logFile, "Write every action here");
  bool makeOnly = false;
  cli.add_flag("--make-only", makeOnly,
               "Only make the records' data folders, WORK/RECORD-SEED, and play nothing");
  CLI11_PARSE(cli, argc, argv);

  // Lives outside the loops because options keeps a pointer to it, through which all the runs
  // write to one log.
  std::ofstream log;
  if (!logFile.empty()) {
    log.open(logFile);
    options.log = &log;
  }
  int faults = 0, runs = 0;
  std::uint64_t frames = 0;
  try {
    for (const std::string& record : records) {
      for (std::uint64_t seed : seeds) {
        // Record and seed together name the folder, as in late-7, so different pairs do not share
        // data.
        const std::filesystem::path data = std::filesystem::path(work) / fmt::format("{}-{}", record, seed);
        // Empties the folder and opens the game's log in it, so it must come before MakeRecord,
        // and each pass ends with CloseLog.
        const GameOptions game = playtest::FreshInstallation(data, argv[0], seed, locale, time);
        monkey::MakeRecord(game, monkey::RecordAgeNamed(record));
        // Skips the counting below as well, so a make-only call prints no total and exits with 0.
        if (makeOnly) {
          engine::CloseLog();
          continue;
        }
        options.seed = seed;
        if (options.log != nullptr) *options.log << "== " << record << " seed " << seed << std::endl;
        // The Monkey is a temporary that owns its driver, so the game is destroyed at the end of
        // this statement, before the log is closed.
        monkey::MonkeyResult result = monkey::Monkey(game, options).Run();
        engine::CloseLog();
        std::cout << fmt::format(
            "{} seed {}: {} frames, {} actions, {} controls, {} kills, {} restarts, {} pauses, {} clock "
            "jumps, "
            "{} network changes, {} faults\n",
            record, seed, result.frames, result.actions, result.controlsTapped.size(), result.kills,
            result.restarts, result.pauses, result.clockJumps, result.networkChanges, result.faults.size());
        // This `frames` is the scene's own count and hides the grand total of the same name inside
        // the loop.
        for (const auto& [scene, frames] : result.framesInScene)
          std::cout << fmt::format("  {}: {} frames\n", scene.empty() ? "(none)" : scene, frames);
        for (const auto& fault : result.faults) {
          std::cout << fmt::format("  FAULT at frame {}: {}: {}\n", fault.frame, fault.kind, fault.what);
          for (const auto& step : fault.trail) std::cout << "    " << step << '\n';
        }
        // Shows a finished run's report before the next run, which may be long, begins.
        std::cout.flush();
        // Monkey reports a given kind and text once per run, so a repeated fault adds 1 here, but
        // the same fault under two seeds adds 2.
        faults += static_cast<int>(result.faults.size());
        frames += result.frames;
        ++runs;
      }
    }
    if (runs > 1) std::cout << fmt::format("all: {} frames in {} runs, {} faults\n", frames, runs, faults);
  } catch (const std::exception& e) {
    // An exception abandons the remaining runs; status 2 tells that apart from runs that completed
    // and found faults, which give 1.
    std::cerr << "cardfort-monkey: " << e.what() << '\n';
    return 2;
  }
  return faults == 0 ? 0 : 1;
}
