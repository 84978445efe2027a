#include <gtest/gtest.h>

#include <malloc.h>
#include <unistd.h>
#include <fstream>

#include "engine/engine.h"
#include "playtest/driver.h"
#include "playtest/monkey/records.h"
#include "proof/returning_player.h"
#include "support/temp_folder.h"

namespace cardfort::monkey {
namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kSanitized = true;  // the sanitizer's own allocator and quarantine hide the game's
#else
constexpr bool kSanitized = false;
#endif

// Bytes that the game holds from the allocator now.
std::size_t BytesInUse() { return mallinfo2().uordblks; }

// The resident memory of the process.
std::size_t ResidentBytes() {
  std::ifstream statm("/proc/self/statm");
  std::size_t pages = 0, resident = 0;
  statm >> pages >> resident;
  return resident * static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
}

// One round as a player plays it: into a battle from the home, out through the battle's menu, home again.
// Frames run without drawing but for one drawn frame on each screen, which makes every picture and text
// that the screen shows.
void Round(playtest::Driver& driver) {
  driver.game().Engine().DrawFrame();
  driver.Execute("set playerEnergy 999");
  ASSERT_TRUE(driver.Execute("tap Button_BattleStart").value("ok", false));
  ASSERT_TRUE(driver.Execute("until Menu_OpenButton 600").value("ok", false)) << "the battle began";
  driver.Execute("wait 60");
  driver.game().Engine().DrawFrame();
  ASSERT_TRUE(driver.Execute("tap Menu_OpenButton").value("ok", false));
  ASSERT_TRUE(driver.Execute("until Scene_ToHomeScene 60").value("ok", false));
  driver.Execute("tap Scene_ToHomeScene");
  ASSERT_TRUE(driver.Execute("until HomeScene 600").value("ok", false));
  ReachHomeButton(driver);
}

// Fifty rounds of home, battle and home after a few to warm the caches: what the game holds from the
// allocator grows by less than 4 KB a round (a battle scene left behind would hold megabytes; the
// services' database cache and the records of the battles played grow by about 1 KB a round).
TEST(StayingPower, FiftyRoundsOfHomeBattleHomeDoNotGrowTheMemory) {
  if (kSanitized) GTEST_SKIP() << "measured in the plain build";
  TempFolder folder;
  GameOptions game = Installation(folder, "en", 3);
  MakeRecord(game, RecordAge::Late);
  playtest::Driver driver(game);
  driver.game().Engine().SetDrawing(false);
  ASSERT_NO_FATAL_FAILURE(TapOnToTheHome(driver));
  ReachHomeButton(driver);
  for (int i = 0; i < 5; ++i) ASSERT_NO_FATAL_FAILURE(Round(driver));
  malloc_trim(0);
  const std::size_t heapBefore = BytesInUse(), residentBefore = ResidentBytes();
  constexpr int kRounds = 50;
  for (int i = 0; i < kRounds; ++i) ASSERT_NO_FATAL_FAILURE(Round(driver));
  malloc_trim(0);
  const auto heapGrowth = static_cast<long long>(BytesInUse()) - static_cast<long long>(heapBefore);
  const auto residentGrowth =
      static_cast<long long>(ResidentBytes()) - static_cast<long long>(residentBefore);
  RecordProperty("heap_growth_bytes", std::to_string(heapGrowth));
  RecordProperty("resident_growth_bytes", std::to_string(residentGrowth));
  std::printf("heap %zu → +%lld bytes, resident %zu → +%lld bytes over %d rounds\n", heapBefore, heapGrowth,
              residentBefore, residentGrowth, kRounds);
  EXPECT_LT(heapGrowth, kRounds * 4096LL);
  EXPECT_LT(residentGrowth, 8LL << 20);
}

}  // namespace
}  // namespace cardfort::monkey
