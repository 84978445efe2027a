#include <gtest/gtest.h>

#include <fmt/format.h>
#include <algorithm>
#include <cstdlib>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "battle/flow/battle_manager.h"
#include "core/gm.h"
#include "engine/engine.h"
#include "playtest/bot/campaign.h"
#include "support/temp_folder.h"
#include "tutorial_player.h"

namespace cardfort::playtest {
namespace {

// The last chapter of the tutorials: the merge taught on the equipment screen.
constexpr int kLastTutorialChapter = 13;
// The chapter that closes the first normal battle; the home tutorials follow it.
constexpr int kFirstVictoryChapter = 9;
// The tutorial battle lends its own team of three: levels 11, 10 and 10 of these kinds. No save file
// may ever hold them.
constexpr int kLentTeam[] = {0, 3, 6};
constexpr int kLentLevel = 10;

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

// Killed with no quit at all, the game starts anew on its save file: the record that it reads from
// there, before the title goes on.
const SaveData& KillAndReadTheFile(TutorialPlayer& player) {
  player.Kill();
  player.gm().DataLoad();
  return player.gm().SD;
}

// What the save file holds in the first hour comes from the player's own record: no monster stands
// at the tutorial team's level, and the record is one the game can go on from.
void ExpectThePlayersOwnRecord(const SaveData& sd) {
  for (int kind : kLentTeam) EXPECT_LT(sd.monLevelBOX_SD[kind], kLentLevel) << "monster " << kind;
  EXPECT_GE(sd.finishChapter, 0);
  EXPECT_LE(sd.finishChapter, kLastTutorialChapter);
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

// On through the four home tutorials, each between two battles: a monster's level-up, a stone
// equipped, the Rod levelled up and a merge, each found only by the frames that the tutorial shows,
// and each time back to the battle by the frames that follow it.
TEST(FirstHour, ANewInstallationPlaysByTapsToTheEndOfTheTutorials) {
  TempFolder folder;
  TutorialPlayer player(NewInstallation(folder), "Mirel");
  TakePicturesBeforeTaps(player);
  EXPECT_TRUE(player.PlayToChapter(kLastTutorialChapter)) << player.TrailText();
}

// The party is taught once stage 10 is cleared. Reached by play alone: the tutorials followed by taps
// to the end of the merge, then a levelling player's battles by taps up to stage 10 (the story's
// scenes on the way skipped, the party's window closed unread), then the frames followed again.
TEST(FirstHour, ThePartyTutorialIsReachedByPlayAndLedByItsFrames) {
  constexpr int kPartyChapter = 18, kPartyStage = 10, kLord = 0;
  TempFolder folder;
  GameOptions options = NewInstallation(folder);
  options.locale = "en";  // the levelling player reads the stage select's English titles
  TutorialPlayer player(options, "Mirel");
  TakePicturesBeforeTaps(player);
  ASSERT_TRUE(player.PlayToChapter(kLastTutorialChapter)) << player.TrailText();

  // The merge is taught on the equipment tab; the battles are chosen on the home tab.
  ASSERT_TRUE(player.Execute("tap Home_HomeCanvasChange:2")["ok"]);
  player.Execute("wait 20");
  bot::Player levelling(player.driver());
  bot::CampaignOptions campaign;
  campaign.days = 2;
  campaign.battlesPerDay = 30;
  campaign.lastStage = kPartyStage;
  campaign.startTime = "2026-08-06T09:00:00Z";
  bot::Campaign(levelling, campaign).Run();
  ASSERT_GE(player.gm().SD.finishStage, kPartyStage);
  ASSERT_EQ(player.FinishedChapter(), kPartyChapter - 1) << "the party is what is due";

  ASSERT_TRUE(player.PlayToChapter(kPartyChapter, 6000)) << player.TrailText();
  const auto& party = player.gm().SD.subMonNumBOX_SD;
  EXPECT_NE(std::find(party.begin(), party.end(), kLord), party.end()) << "the lord joined the party";
}

// Each home tutorial in turn, from the home arrival that makes it due (the stages between them taken
// as cleared): following only its frames, the player does the taught action, and is then framed back
// to the battle, except after the party, which is taught on the way to no battle. Killed once on the
// way, after its first step, the tutorial is due again and leads to its end all the same.
TEST(FirstHour, EachHomeTutorialLeadsItsStepsByItsFrames) {
  struct Tutorial {
    int chapter;
    int clearedStage;  // the stage count that makes it due
    bool framedToBattle;
  };
  const Tutorial tutorials[] = {{10, 1, true}, {11, 2, true}, {12, 3, true}, {13, 4, true}, {18, 10, false}};
  const std::set<std::string> battleFrames = {"Home_HomeCanvasChange:2", "Button_BattleStart"};

  TempFolder folder;
  TutorialPlayer player(NewInstallation(folder), "Mirel");
  TakePicturesBeforeTaps(player);
  ASSERT_TRUE(player.PlayToChapter(kFirstVictoryChapter)) << player.TrailText();
  for (const Tutorial& t : tutorials) {
    SCOPED_TRACE(fmt::format("chapter {}", t.chapter));
    SaveData& sd = player.gm().SD;
    sd.finishChapter = std::max(sd.finishChapter, t.chapter - 1);
    sd.finishStage = std::max(sd.finishStage, t.clearedStage);
    player.gm().DataSave();
    player.Kill();
    // The window's close and the first framed step, then a kill.
    ASSERT_TRUE(player.PlayUntil([&] { return !player.FramedControls().empty(); }, 3000))
        << player.TrailText();
    for (int taps = 0; taps < 2; ++taps) ASSERT_TRUE(player.Act()) << player.TrailText();
    EXPECT_EQ(KillAndReadTheFile(player).finishChapter, t.chapter - 1) << "the tutorial is due again";
    ASSERT_TRUE(player.PlayUntil([&] { return player.FinishedChapter() >= t.chapter; }, 6000))
        << player.TrailText();
    player.Execute("wait 3");
    std::vector<std::string> framed = player.FramedControls();
    if (!t.framedToBattle) {
      EXPECT_TRUE(framed.empty());
      continue;
    }
    EXPECT_FALSE(framed.empty());
    for (const std::string& control : framed) EXPECT_TRUE(battleFrames.count(control)) << control;
    EXPECT_TRUE(player.PlayUntil([&] { return player.Scene() == "BattleScene"; }, 1200))
        << player.TrailText();
  }
  // A frame never glows through a window that covers its control (the party window over the lord's
  // party button, the detail window over the roster).
  EXPECT_TRUE(player.CoveredFrames().empty()) << player.CoveredFrames().front();
}

// Killed with no quit at all once in every chapter up to the end of the tutorials (in the prologue,
// and the moment each later chapter is reached: in the middle of the tutorial battle, on a cutscene, on
// a result screen, with a tutorial window open, between two home tutorials), the game comes back where
// its save file left it, and taps alone still lead on: to the next chapter, and after the last
// tutorial into the next battle.
TEST(FirstHour, KilledOnceInEveryChapterTheTutorialsStillLeadOn) {
  TempFolder folder;
  TutorialPlayer player(NewInstallation(folder), "Mirel");
  std::set<int> killedIn;
  while (player.FinishedChapter() <= kLastTutorialChapter) {
    const int chapter = player.FinishedChapter();
    if (killedIn.insert(chapter).second) {
      SCOPED_TRACE(fmt::format("killed in chapter {}", chapter));
      // Before the first chapter ends the player is in the first-run windows or the prologue: the
      // prologue it is.
      if (chapter == 0) {
        ASSERT_TRUE(player.PlayUntil([&] { return player.Scene() == "EventScene"; }, 3000))
            << player.TrailText();
      }
      const SaveData& file = KillAndReadTheFile(player);
      ExpectThePlayersOwnRecord(file);
      EXPECT_LE(file.finishChapter, chapter) << "a kill never moves the story on";
    }
    if (chapter == kLastTutorialChapter) {
      EXPECT_TRUE(player.PlayUntil([&] { return player.Scene() == "BattleScene"; }, 6000))
          << "after the kill in the last tutorial chapter\n"
          << player.TrailText();
      break;
    }
    ASSERT_TRUE(player.PlayUntil([&] { return player.FinishedChapter() != chapter; }, 30000))
        << "after the kill in chapter " << chapter << "\n"
        << player.TrailText();
  }
  std::set<int> every;
  for (int c = 0; c <= kLastTutorialChapter; ++c) every.insert(c);
  EXPECT_EQ(killedIn, every);
}

// The tutorial battle lost (every revive spent) or skipped from its menu: the player's own record
// comes back, and the way on to the first victory is still there by taps.
TEST(FirstHour, ALostOrSkippedTutorialBattleLeavesTheWayOn) {
  struct Ending {
    const char* name;
    std::function<void(TutorialPlayer&)> end;
  };
  const Ending endings[] = {
      {"lost",
       [](TutorialPlayer& player) {
         // The lord falls, and the way home is taken.
         BattleManager* battle = BattleManager::ins;
         player.PlayUntil(
             [&] {
               if (BattleManager::ins != battle) return true;
               if (!battle->gameOverBool) battle->GameOver();
               return false;
             },
             3000);
       }},
      {"skipped",
       [](TutorialPlayer& player) {
         EXPECT_TRUE(player.Execute("tap Menu_OpenButton")["ok"]);
         player.Execute("wait 10");
         EXPECT_TRUE(player.Execute("tap Menu_SkipButton")["ok"]);
       }},
  };
  for (const Ending& ending : endings) {
    SCOPED_TRACE(ending.name);
    TempFolder folder;
    TutorialPlayer player(NewInstallation(folder), "Mirel");
    ASSERT_TRUE(player.PlayUntil(
        [&] {
          BattleManager* battle = BattleManager::ins;
          return player.Scene() == "BattleScene" && battle != nullptr && battle->eventBool && battle->started;
        },
        20000))
        << player.TrailText();
    ending.end(player);
    // What a kill now finds in the file, and where the taps lead from there.
    ExpectThePlayersOwnRecord(KillAndReadTheFile(player));
    EXPECT_TRUE(player.PlayToChapter(kFirstVictoryChapter)) << player.TrailText();
    const SaveData& file = KillAndReadTheFile(player);
    ExpectThePlayersOwnRecord(file);
    EXPECT_EQ(file.finishChapter, kFirstVictoryChapter);
  }
}

}  // namespace
}  // namespace cardfort::playtest
