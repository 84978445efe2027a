/*
 * Reads the command line, claims the data folder and drives the game at about thirty frames a
 * second until it asks to quit. The lock is taken before the log and the game open anything in the
 * folder and, being declared before the game, is released after it. A std::exception on the way
 * ends the program with its reason on stderr and exit code 1.
 */
#include <chrono>
#include <cstdio>
#include <thread>

#include <CLI/CLI.hpp>

#include "app/data_folder.h"
#include "app/game.h"
#include "engine/assets.h"
#include "engine/log.h"

int main(int argc, char** argv) {
  using namespace cardfort;
  CLI::App cli{"Cardfort: a card-driven tower defence."};
  std::string dataDir, services;
  bool debug = false;
  cli.add_option("--data-dir", dataDir, "Folder for the save and settings (default: the XDG data folder)");
  cli.add_option("--services", services, "Services: a database file, or the address of a server");
  cli.add_flag("--debug", debug, "Show the tool panel");
  CLI11_PARSE(cli, argc, argv);

  try {
    GameOptions options;
    options.dataDir = dataDir.empty() ? DefaultDataFolder() : std::filesystem::path(dataDir);
    options.assetRoot = engine::Assets::FindRoot(argv[0]);
    if (!services.empty()) options.services = services;
    options.debug = debug;
    DataFolderLock lock(options.dataDir);
    engine::OpenLog(options.dataDir / "cardfort.log");

    Game game(options);
    using Clock = std::chrono::steady_clock;
    const auto frame = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / 30.0));
    auto last = Clock::now();
    auto next = last + frame;
    while (!game.QuitRequested()) {
      auto now = Clock::now();
      game.Frame(std::chrono::duration<double>(now - last).count());
      last = now;
      std::this_thread::sleep_until(next);
      next += frame;
      // A small delay is made up by a shorter sleep, a large one starts the schedule afresh. With
      // 33 ms slots, a frame due at 33 that ends at 50 still aims for 66; one that ends at 100
      // aims for 133, so missed frames are not run in a burst.
      if (next < Clock::now()) next = Clock::now() + frame;
    }
    game.Quit();
    engine::CloseLog();
    return 0;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "cardfort: %s\n", e.what());
    return 1;
  }
}
