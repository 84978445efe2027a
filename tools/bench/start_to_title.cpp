// start_to_title_ms: from making the game to its first drawn frame of the title, on a fresh data
// folder, headless. The median of a few starts.

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <vector>

#include <fmt/format.h>

#include "app/game.h"
#include "engine/engine.h"

namespace cardfort {

double StartToTitleMs(const std::filesystem::path& assetRoot, const std::filesystem::path& scratch) {
  using Clock = std::chrono::steady_clock;
  std::vector<double> samples;
  for (int round = 0; round < 5; ++round) {
    const auto folder = scratch / fmt::format("start-{}", round);
    std::filesystem::create_directories(folder);
    GameOptions options;
    options.dataDir = folder;
    options.assetRoot = assetRoot;
    options.headless = true;
    const auto start = Clock::now();
    {
      Game game(options);
      for (int frame = 0; frame < 10 && game.Engine().Scenes().CurrentName() != "TitleScene"; ++frame) {
        game.Frame(engine::Engine::kFrameSeconds);
      }
      game.Frame(engine::Engine::kFrameSeconds);  // the title's first frame, drawn
      game.Engine().DrawFrame();
      samples.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
      game.Quit();
    }
  }
  std::sort(samples.begin(), samples.end());
  return samples[samples.size() / 2];
}

}  // namespace cardfort
