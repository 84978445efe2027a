#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/node.h"

namespace cardfort {

class GM;
class PlayfabManager;

// The player's profile on the game backend, sent after every cleared battle: the display name that the
// leaderboard shows and the statistics taken from the save record, among them this week's kill count.
// Also the ranking-name flag that the backend can raise, and the change of the ranking name.
//
// A sync and a name change share one running flag, so only one of them talks to the backend at a time;
// syncs start at most once every syncCooldownSeconds of real time. Main thread only.
class ProfileSync : public engine::Node {
 public:
  using Success = std::function<void()>;
  using Error = std::function<void(std::string report)>;

  ProfileSync(PlayfabManager& pf, GM& gm);

  float syncCooldownSeconds = 60;

  // The whole sync: name flag, display name, statistics. A call refused by the cooldown or by a running
  // sync or name change calls neither callback.
  void SyncProfileToPlayFab(Success onSuccess = {}, Error onError = {});
  void RefreshRankingNameFlag(Success onSuccess, Error onError);
  // The caller has trimmed and checked the name (1 to 16 units, not the current one).
  void ChangeRankingName(const std::string& name, Success onSuccess, Error onError);
  void UpdateDisplayNameIfNeeded(Success onSuccess, Error onError);
  void UpdatePlayerStatisticsFromSaveData(Success onSuccess, Error onError);
  bool CanUploadWeeklyRanking() const;

  // The statistics that a sync sends now, in their order.
  std::vector<std::pair<std::string, std::int32_t>> StatisticsFromSaveData() const;
  // base + "#" + the first 8 characters of the player id, padded with 0.
  std::string WithIdSuffix(const std::string& base) const;

  bool IsSyncRunning() const { return isSyncRunning_; }
  // Real seconds since the app started; the engine's real clock unless a test sets it.
  std::function<double()> realTime;

 private:
  double Now() const;

  PlayfabManager& pf_;
  GM& gm_;
  bool isSyncRunning_ = false;
  double lastSyncTime_ = -9999;
  std::optional<std::string> lastDisplayNameSent_;
};

}  // namespace cardfort
