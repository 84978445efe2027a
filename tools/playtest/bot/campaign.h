#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "playtest/bot/player.h"

namespace cardfort::bot {

struct CampaignOptions {
  bool upgrade = true;     // level monsters and equipment between battles
  int days = 60;           // calendar days to play
  int battlesPerDay = 30;  // at most this many battles a day
  int lastStage = 60;      // stop once this stage has three stars
  int speed = 5;           // battle speed step to ask for
  std::string startTime = "2026-08-05T12:00:00Z";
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

struct CampaignResult {
  std::vector<BattleRow> battles;
  std::vector<int> bestStars;  // by stage, 0 to lastStage
  int highestOnFirstDay = 0;   // highest stage won on day 1
  int dayAllThreeStars = -1;   // day on which every stage had three stars, −1 if never
  int longestStuckDays = 0;    // most days spent without winning a new stage
  int highestWon = 0;
};

// Plays a new installation by taps, a day of the virtual calendar at a time.
class Campaign {
 public:
  Campaign(Player& player, CampaignOptions options);
  CampaignResult Run();

 private:
  void ReachHome();
  bool Advance(const Screen& screen);
  void PlayBattle(int day, int stage);
  bool SelectStage(int stage);
  bool StartBattle();
  void Upgrade();
  int UpgradeRound(int tab, const std::string& selectPrefix, int count, const std::string& upgrade,
                   bool onlyWithPapers);
  void OpenChests(int stage);
  int NextStage() const;
  void Complain(const std::string& what);
  std::string DayTime(int day) const;

  Player& player_;
  CampaignOptions options_;
  CampaignResult result_;
  int day_ = 0;
  bool chargesUsed_ = false;  // the free charges are spent for today
  int frontierLosses_ = 0;    // defeats in a row at the next new stage
};

}  // namespace cardfort::bot
