/*
 * Runs a scripted game session over standard input and output: the options fill a GameOptions,
 * then the driver executes one command line at a time and its JSON answer is printed on one line.
 * The data folder is locked before the log and the driver use it, and end of input finishes the
 * game.
 */
#include <cstdio>
#include <iostream>
#include <string>

#include <CLI/CLI.hpp>

#include "app/data_folder.h"
#include "engine/assets.h"
#include "engine/log.h"
#include "playtest/driver.h"

int main(int argc, char** argv) {
  using namespace cardfort;
  CLI::App cli{"Plays Cardfort by commands on standard input, without a display or a sound card."};
  std::string dataDir, services, time, locale, size = "540x960";
  std::uint64_t seed = 0;
  bool debug = false;
  cli.add_option("--data-dir", dataDir, "Folder for the save and settings")->required();
  cli.add_option("--services", services, "Services: a database file, or the address of a server");
  cli.add_option("--seed", seed, "Seed of the game's random numbers");
  cli.add_option("--time", time, "The device's clock at the start, as 2026-08-05T12:00:00Z");
  cli.add_option("--locale", locale, "ja or en")->check(CLI::IsMember({"ja", "en"}));
  cli.add_option("--size", size, "Screen size in pixels, as 540x960");
  cli.add_flag("--debug", debug, "Show the tool panel");
  CLI11_PARSE(cli, argc, argv);

  try {
    GameOptions options;
    options.dataDir = dataDir;
    options.assetRoot = engine::Assets::FindRoot(argv[0]);
    if (!services.empty()) options.services = services;
    if (!locale.empty()) options.locale = locale;
    // Asks whether the option was given, because 0 is a seed like any other and cannot mark its
    // absence.
    if (cli.count("--seed") != 0) options.seed = seed;
    if (!time.empty()) options.time = time;
    options.debug = debug;
    int w = 0, h = 0;
    if (std::sscanf(size.c_str(), "%dx%d", &w, &h) != 2 || w < 100 || h < 100 || w > 4000 || h > 4000) {
      throw std::runtime_error("--size takes WIDTHxHEIGHT, as 540x960");
    }
    options.width = w, options.height = h;
    // Declared before the driver and so destroyed after it: the lock outlives the game.
    DataFolderLock lock(options.dataDir);
    engine::OpenLog(options.dataDir / "cardfort.log");

    playtest::Driver driver(options);
    std::string line;
    while (std::getline(std::cin, line)) {
      if (line.empty() || line[0] == '#') continue;
      // endl flushes, so a program on a pipe can read this answer before it sends its next
      // command.
      std::cout << driver.Execute(line).dump() << std::endl;
    }
    driver.Finish();
    engine::CloseLog();
    return 0;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "cardfort-playtest: %s\n", e.what());
    return 1;
  }
}
