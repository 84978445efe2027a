#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "playtest/bot/player.h"

namespace cardfort::bot {

struct CampaignOptions {
  bool upgrade = true;     // level monsters and equipment between battles
  int days = 60;           // calendar days to play
  int battlesPerDay = 30;  // at most this many stage battles a day, the story's included
  int lastStage = 60;      // stop once this stage has three stars
  int speed = 5;           // battle speed step to ask for
  bool chores = true;      // login stamps, presents, quests, sweeps and stones
  bool events = true;      // the event stages, from the second day on
  std::string startTime = "2026-08-05T12:00:00Z";
  std::string strandedShot;  // where to picture the screen a stranded campaign stopped on, if anywhere
  // Where to keep a copy of the game's folder each time a group of event panels opens, and at the end;
  // empty keeps none. `dataDir` is the folder the game plays in.
  std::string teamsDir, dataDir;
};

// One battle as the bot saw it.
struct BattleRow {
  int day = 0, stage = 0;
  bool won = false;
  int stars = 0;
  int playerLevel = 0;
  int monsterLevels = 0;  // sum of the roster's levels, a measure of the upgrades
  int wave = 0;           // the wave the battle ended in
};

// One event battle: the event stage and its difficulty, 0 (easiest) to 5.
struct EventRow {
  int day = 0, event = 0, difficulty = 0;
  bool won = false;
  int monsterLevels = 0;
};

// One battle of the event difficulty table: won or lost, and the battle time it took.
struct EventTrial {
  int event = 0, difficulty = 0;
  bool won = false;
  bool started = true;    // false: the panel's button could not be had
  bool ended = true;      // false: it ran past the bot's patience
  double minutes = 0;     // battle time, at the speed step it was played at
  int monsterLevels = 0;  // the team that fought it
  int tries = 0;          // battles fought, up to the first win
};

// One event stage at one of its difficulties, 0 (easiest) to 5.
struct EventCell {
  int event = 0, difficulty = 0;
};

struct CampaignResult {
  std::vector<BattleRow> battles;
  std::vector<EventRow> events;
  std::vector<int> bestStars;  // by stage, 0 to lastStage
  int highestOnFirstDay = 0;   // highest stage won on day 1
  int dayAllThreeStars = -1;   // day on which every stage had three stars, −1 if never
  int longestStuckDays = 0;    // most days spent without winning a new stage
  int highestWon = 0;
  std::string stoppedBy;  // what stranded the campaign early, if anything
  int daysPlayed = 0;
};

// Plays a new installation by taps, a day of the virtual calendar at a time.
class Campaign {
 public:
  // `onDay` sees the result so far at the end of every day, for reports that grow while it plays.
  Campaign(Player& player, CampaignOptions options,
           std::function<void(const CampaignResult&)> onDay = nullptr);
  CampaignResult Run();
  // Plays each event stage at each difficulty given, with the team the game's folder holds, on a day when
  // every panel is on offer, until it is won or `tries` battles were lost. Energy and the daily limits of
  // the papers and coins events are filled in through the save record before each battle, so every cell
  // is played.
  std::vector<EventTrial> PlayEventTable(const std::vector<EventCell>& cells, int tries);

 private:
  void Play();
  void ReachHome();
  void ReachHomeClosingWindows();
  bool Advance(const Screen& screen);
  // Plays the battle on screen to its end and goes home; true when it was won.
  bool PlayBattle(int day, int stage);
  void PlayEvents();
  void DailyChores();
  void ClaimQuests();
  void Sweep();
  void UseStones();
  int MonsterLevels();
  bool SelectStage(int stage);
  bool StartBattle();
  void Upgrade();
  int UpgradeRound(int tab, const std::string& selectPrefix, int count, const std::string& upgrade,
                   bool onlyWithPapers);
  void OpenChests(int stage);
  void BookStars();
  int NextStage() const;
  int Streak(int stage) const;
  // Stage battles of that day, the story's among them.
  int BattlesOn(int day) const;
  void Complain(const std::string& what);
  // Keeps a copy of the game's folder under `teamsDir` when a new group of event panels has opened.
  void KeepTeam(bool last);
  bool StartEventBattle(int event, int difficulty);
  std::string DayTime(int day) const;

  Player& player_;
  CampaignOptions options_;
  std::function<void(const CampaignResult&)> onDay_;
  CampaignResult result_;
  int day_ = 0;
  bool chargesUsed_ = false;                   // the free charges are spent for today
  int frontierLosses_ = 0;                     // defeats in a row at the next new stage
  int farmed_ = 0;                             // battles fought away from the next new stage
  std::map<int, int> lossStreak_;              // by stage, defeats there in a row
  bool eventTriedToday_ = false;               // the coins event's next difficulty was tried today
  std::vector<std::array<bool, 6>> eventWon_;  // by event stage, each difficulty won
  int lastSpeed_ = 0;                          // the speed step the last battle was played at
  int teamKeptAt_ = 0;                         // the last progress at which a team was kept
};

}  // namespace cardfort::bot
