#include <gtest/gtest.h>

#include <fmt/format.h>
#include <cstdlib>

#include "core/gm.h"
#include "engine/engine.h"
#include "support/temp_folder.h"
#include "tutorial_player.h"

namespace cardfort::playtest {
namespace {

// The last chapter of the tutorials: the merge taught on the equipment screen.
constexpr int kLastTutorialChapter = 13;
// The chapter that closes the first normal battle; the home tutorials follow it.
constexpr int kFirstVictoryChapter = 9;

GameOptions NewInstallation(const TempFolder& folder) {
  GameOptions options;
  options.dataDir = folder.path();
  options.assetRoot = CARDFORT_ASSET_ROOT;
  const char* locale = std::getenv("CARDFORT_LOCALE");
  options.locale = locale != nullptr ? locale : "ja";
  options.seed = 1;
  options.time = "2026-08-05T12:00:00Z";
  return options;
}

// CARDFORT_SHOTS=DIR keeps a picture of the screen before every tap, named by its order and control.
void TakePicturesBeforeTaps(TutorialPlayer& player) {
  const char* shots = std::getenv("CARDFORT_SHOTS");
  if (shots == nullptr) return;
  player.beforeTap = [&player, dir = std::string(shots), n = 0](const std::string& control) mutable {
    std::string name = control;
    for (char& c : name)
      if (c == ':') c = '-';
    player.driver().Execute(
        fmt::format("shot {}/{:03}-ch{:02}-{}.png", dir, n++, player.FinishedChapter(), name));
  };
}

// Up to the first home tutorial: the first-run windows, the prologue, the tutorial battle with its
// pop-ups and card boards, two chapters of story and the first normal battle.
TEST(FirstHour, ANewInstallationPlaysByTapsToTheFirstHomeTutorial) {
  TempFolder folder;
  TutorialPlayer player(NewInstallation(folder), "Mirel");
  TakePicturesBeforeTaps(player);
  ASSERT_TRUE(player.PlayToChapter(kFirstVictoryChapter)) << player.TrailText();
  // The home's start-up (the day's login stamp first) ends with the first home tutorial, which
  // frames what it teaches.
  EXPECT_TRUE(player.PlayUntil([&] { return !player.FramedControls().empty(); }, 1800))
      << "the first home tutorial points at something\n"
      << player.TrailText();
  if (const char* shots = std::getenv("CARDFORT_SHOTS"))
    player.driver().Execute(
        fmt::format("shot {}/home-tutorial-ch{:02}.png", shots, player.FinishedChapter()));
}

// Off until the monster and equipment screens frame the steps that the home tutorials teach (the
// roster's entry and level-up button, the stone list, the part card, the merge): today only the tabs
// are framed, and the player is left on the roster with nothing pointed at.
TEST(FirstHour, DISABLED_ANewInstallationPlaysByTapsToTheEndOfTheTutorials) {
  TempFolder folder;
  TutorialPlayer player(NewInstallation(folder), "Mirel");
  TakePicturesBeforeTaps(player);
  EXPECT_TRUE(player.PlayToChapter(kLastTutorialChapter)) << player.TrailText();
}

}  // namespace
}  // namespace cardfort::playtest
