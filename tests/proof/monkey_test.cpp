#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>

#include "playtest/monkey/monkey.h"
#include "playtest/monkey/records.h"
#include "proof/returning_player.h"
#include "support/temp_folder.h"

namespace cardfort::monkey {
namespace {

// Frames of each short run; CARDFORT_MONKEY_FRAMES makes it longer.
std::uint64_t ShortRunFrames() {
  const char* frames = std::getenv("CARDFORT_MONKEY_FRAMES");
  return frames != nullptr ? std::strtoull(frames, nullptr, 10) : 4'000;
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
  GameOptions game = Installation(folder, "ja", 7);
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

// From a new record the random player gets through the language, terms and name windows, and on into
// the home and the first battle in a good share of its short runs: the new player's path is played,
// not only the title. Kills and restarts on the way send it back to the first window, as they would a
// player, so not every run gets through.
TEST(NewPlayerMonkey, ShortRunsGetPastTheFirstRunWindows) {
  constexpr int kRuns = 6;
  int reachedHome = 0, reachedBattle = 0;
  std::string scenes;
  for (int run = 0; run < kRuns; ++run) {
    TempFolder folder;
    GameOptions game = Installation(folder, "ja", 7);
    MakeRecord(game, RecordAge::New);
    MonkeyOptions options;
    options.seed = 100 + run;
    options.frames = 4'000;
    MonkeyResult result = Monkey(game, options).Run();
    EXPECT_TRUE(result.faults.empty()) << Faults(result);
    reachedHome += result.framesInScene.contains("HomeScene");
    reachedBattle += result.framesInScene.contains("BattleScene");
    scenes += "\nseed " + std::to_string(options.seed) + ":";
    for (const auto& [scene, frames] : result.framesInScene) scenes += " " + scene;
  }
  EXPECT_GE(reachedHome, kRuns / 3) << scenes;
  EXPECT_GE(reachedBattle, kRuns / 3) << scenes;
}

// The watch for dead ends can fire: with a limit far below the waits the random player makes, a
// screen that merely outlasts it while each of its controls was tried is reported as one, with the
// actions before it, and the game is started again as a stuck player would start it.
TEST(MonkeyWatch, TellsAScreenThatOutlastsItsLimitAsADeadEnd) {
  TempFolder folder;
  GameOptions game = Installation(folder, "ja", 7);
  MakeRecord(game, RecordAge::Mid);
  MonkeyOptions options;
  options.seed = 5;
  options.frames = 3'000;
  options.strandedFrames = 60;
  MonkeyResult result = Monkey(game, options).Run();
  ASSERT_FALSE(result.faults.empty());
  for (const auto& fault : result.faults) {
    EXPECT_EQ(fault.kind, "dead end") << fault.what;
    EXPECT_FALSE(fault.trail.empty());
  }
  EXPECT_GE(result.restarts, 1);
}

INSTANTIATE_TEST_SUITE_P(Records, ShortMonkey,
                         ::testing::Values(RecordAge::New, RecordAge::Mid, RecordAge::Late),
                         [](const auto& info) { return std::string(NameOf(info.param)); });

}  // namespace
}  // namespace cardfort::monkey
