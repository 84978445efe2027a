#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>

#include "playtest/monkey/monkey.h"
#include "playtest/monkey/records.h"
#include "support/temp_folder.h"

namespace cardfort::monkey {
namespace {

// Frames of each short run; CARDFORT_MONKEY_FRAMES makes it longer.
std::uint64_t ShortRunFrames() {
  const char* frames = std::getenv("CARDFORT_MONKEY_FRAMES");
  return frames != nullptr ? std::strtoull(frames, nullptr, 10) : 4'000;
}

GameOptions Installation(const TempFolder& folder) {
  GameOptions options;
  options.dataDir = folder.path();
  options.assetRoot = CARDFORT_ASSET_ROOT;
  options.locale = "ja";
  options.seed = 7;
  options.time = "2026-08-05T12:00:00Z";
  return options;
}

std::string Faults(const MonkeyResult& result) {
  std::ostringstream out;
  for (const auto& fault : result.faults) {
    out << "at frame " << fault.frame << ": " << fault.kind << ": " << fault.what << "\n";
    for (const auto& step : fault.trail) out << "    " << step << "\n";
  }
  return out.str();
}

class ShortMonkey : public ::testing::TestWithParam<RecordAge> {};

// Random taps, drags, typing, pauses, kills, restarts, clock jumps and network faults: nothing throws,
// no balance falls below zero, no progress is lost and no screen leaves the player stuck.
TEST_P(ShortMonkey, HoldsTogether) {
  TempFolder folder;
  GameOptions game = Installation(folder);
  MakeRecord(game, GetParam());
  MonkeyOptions options;
  options.seed = 20260805 + static_cast<int>(GetParam());
  options.frames = ShortRunFrames();
  MonkeyResult result = Monkey(game, options).Run();
  EXPECT_TRUE(result.faults.empty()) << Faults(result);
  EXPECT_GE(result.frames, options.frames);
  // A player who has a record goes beyond the title (a new one may still be in its first-run windows).
  if (GetParam() != RecordAge::New) {
    EXPECT_GE(result.framesInScene.size(), 2u);
  }
}

INSTANTIATE_TEST_SUITE_P(Records, ShortMonkey,
                         ::testing::Values(RecordAge::New, RecordAge::Mid, RecordAge::Late),
                         [](const auto& info) { return std::string(NameOf(info.param)); });

}  // namespace
}  // namespace cardfort::monkey
