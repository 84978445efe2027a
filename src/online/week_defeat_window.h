#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "content/scene_texts.h"
#include "engine/node.h"
#include "online/playfab_manager.h"
#include "services/clock.h"

namespace cardfort {

namespace engine {
class Engine;
class Image;
class InputField;
class Label;
}  // namespace engine
namespace widgets {
class GameButton;
class Window;
}  // namespace widgets

class GM;
class ProfileSync;

// Gems for last week's kill count: the first row whose count is reached pays.
struct KillReward {
  std::int64_t kills;
  int gems;
};
inline constexpr KillReward kKillRewards[] = {
    {1'000'000, 6000}, {500'000, 5500}, {300'000, 5000}, {200'000, 4000}, {100'000, 3000}, {77'777, 2500},
    {50'000, 2000},    {30'000, 1500},  {20'000, 1300},  {10'000, 1000},  {5'000, 500},
};
int WeekDefeatLastReturnValue(std::int64_t lastWeekKills);

// One row of a leaderboard on screen: position, shown name, kills.
struct RankingRowView {
  engine::Label* rank = nullptr;
  engine::Label* name = nullptr;
  engine::Label* value = nullptr;
};

// The home's window about the enemies defeated each week (HomeManager's ranking part): the weekly
// kill reward, last week's leaderboard result with its reward, and this week's top ten with the
// player's own row; with the switch for taking part, the name field, and the start-up warning about a
// flagged name. The backend reads answer later; each tab opening starts a new load, and an answer of
// an older load is dropped.
class WeekDefeatWindow : public engine::Node {
 public:
  WeekDefeatWindow(engine::Engine& engine, GM& gm, PlayfabManager& pf, ProfileSync& sync,
                   const SceneTexts& homeTexts);

  // The home's toast, its money display, its badges and its header (set by whoever hosts the window).
  std::function<void(const std::string&)> popUpText;
  std::function<void()> homeMoneyUpdate, badgeCheck, topWindowEdit;

  // Buttons.
  void Button_WeekDefeatOpen();
  void Button_WeekDefeatTabChange(int tab);
  void Button_WeekDefeatLastWeekReward();
  void Button_RankingRewardGet() { ClaimWeeklyRankingReward(); }
  void Button_RankingParticipationChange() { RankingJoinChange(); }
  void Button_UserNameChange();

  // Called by the home's start-up and its login check.
  void RefreshRankingNameWarning();
  void UpdateRankingWeekEnd(UtcTime now);

  void WeekDefeatEdit();
  void WeekDefeatTabChange(int tab);
  bool LastWeekDefeatCheck() const;
  int RankingRewardReturnValue() const;
  void LoadCurrentRanking();
  void LoadPreviousRanking();
  void RefreshRankingRewardUI(std::optional<std::string> status);
  bool RankingRewardClaimed() const;
  void ClaimWeeklyRankingReward();
  void RankingJoinChange();
  void RefreshRankingParticipation();
  void ChangeRankingPlayerName(const std::string& input);
  void SetRankingStatus(int index, const std::string& text);
  void RankingRow(const RankingRowView& row, const LeaderboardEntry* entry, bool own);
  void StyleMyRankingPosition(int position);
  std::optional<LeaderboardEntry> OwnRankingEntry(const std::vector<LeaderboardEntry>* entries) const;
  std::string RankingText(const char* ja, const char* en) const;

  // Run-time state.
  int _rankingRequest = 0;
  int _previousRequest = 0;
  std::optional<LeaderboardEntry> _previousRankingEntry;
  int _previousRankingVersion = 0;
  UtcTime _previousRankingWeekEnd{};
  bool _previousRankingReady = false;
  bool _changingRankingName = false;
  bool _claimingRankingReward = false;

  // The lines of the home's text table that the window shows.
  struct HomeLine {
    enum : int {
      LastWeekKills = 59,
      ThisWeekKills = 60,
      KillReward = 61,
      Claim = 71,
      PositionReward = 72,
      JoinRanking = 73,
    };
  };
  // Indices of pages, one a tab, and of RankingStatusTextBOX.
  struct Tab {
    enum : int { KillReward = 0, LastWeek = 1, ThisWeek = 2 };
  };
  struct Status {
    enum : int { ThisWeek = 0, LastWeek = 1 };
  };

  // The view.
  widgets::Window* window = nullptr;
  std::array<engine::Node*, 3> pages{};
  engine::Label* thisWeekKills = nullptr;              // homeTextBOX[11]
  engine::Label* lastWeekKills = nullptr;              // homeTextBOX[10]
  std::vector<std::pair<engine::Label*, int>> labels;  // homeTmpBOX 7 to 10 and 12: label and home text
  engine::Label* killRewardGems = nullptr;             // homeTmpBOX[11]
  engine::Label* rankingRewardGems = nullptr;          // homeTmpBOX[13]
  widgets::GameButton* killRewardButton = nullptr;
  widgets::GameButton* rankingRewardButton = nullptr;
  engine::Node* rankingRewardBadge = nullptr;
  engine::Label* yourRankingText = nullptr;
  engine::Node* participationMark = nullptr;  // homeObjBOX[6]
  std::array<engine::Label*, 2> RankingStatusTextBOX{};
  std::vector<RankingRowView> rankingDataObjBOX;
  RankingRowView myRankingObj;
  engine::InputField* inputName = nullptr;

 private:
  void BuildView();
  void BuildKillPage(engine::Node& page);
  void BuildLastWeekPage(engine::Node& page);
  void BuildThisWeekPage(engine::Node& page);
  RankingRowView BuildRow(engine::Node& parent, const std::string& name, float y, bool own);
  std::string HomeText(int n) const;
  void PopUp(const std::string& text) const;
  bool Gone(const std::weak_ptr<bool>& alive) const { return alive.expired(); }

  void RefreshFixedTexts();

  std::array<widgets::GameButton*, 3> tabButtons_{};
  widgets::GameButton* nameButton_ = nullptr;
  engine::Label* lastWeekGemsLabel_ = nullptr;
  engine::Label* lastWeekGems_ = nullptr;  // the gems of last week's position, on its own page
  engine::Engine& engine_;
  GM& gm_;
  PlayfabManager& pf_;
  ProfileSync& sync_;
  const SceneTexts& texts_;
};

}  // namespace cardfort
