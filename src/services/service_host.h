#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "services/clock.h"
#include "services/crypto.h"
#include "services/protocol.h"

namespace cardfort {

struct ServiceSettings {
  // Statistics whose leaderboard starts afresh every Monday 00:00 UTC; the others keep one version.
  std::vector<std::string> weeklyStatistics;
  // Title data that the database receives when it lacks the key; a stored value is never replaced.
  std::map<std::string, std::string> titleData;
  ScryptCost passwordCost;
  std::chrono::hours backendTicketLifetime{24 * 7};
  // Checks an Apple identity token and answers the stable id of the Apple account it was issued to, or
  // nothing when it refuses the token. Without one the backend links no Apple identity. It may run on
  // a worker thread and must not log the token.
  std::function<std::optional<std::string>(const std::string& identityToken)> appleTokenVerifier;
};

// The services themselves: turns each Request into its Response against one database file.
// Handle never throws and never logs (it may run on a worker thread); one thread at a time.
class ServiceHost {
 public:
  // Opens or creates the database; throws when the file cannot be opened as one.
  ServiceHost(const std::filesystem::path& databaseFile, std::shared_ptr<const ServiceClock> clock,
              ServiceSettings settings = {});
  ~ServiceHost();
  ServiceHost(const ServiceHost&) = delete;
  ServiceHost& operator=(const ServiceHost&) = delete;

  Response Handle(const Request& request);

  // For the operator's tools: bars a backend player (by its custom id) from logging in, or lets it in
  // again. False when no such player exists.
  bool SetBanned(const std::string& customId, bool banned);
  // Sets a title-data value, such as "LatestVersion", replacing what is stored.
  void SetTitleData(const std::string& key, const std::string& value);
  // Sets one user-data value of a player (by custom id), such as a flagged name. False when no such player.
  bool SetUserData(const std::string& customId, const std::string& key, const std::string& value);

  // One player's value of a statistic, for LoadStatistic.
  struct StatisticRow {
    std::string customId;
    std::string displayName;
    std::int64_t value = 0;
  };
  // Writes one statistic's current values for many players in one transaction, making the players (by
  // custom id) that do not exist yet. For filling a large leaderboard at once, as a measurement needs;
  // the game itself writes only through Handle.
  void LoadStatistic(const std::string& statisticName, const std::vector<StatisticRow>& rows);

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace cardfort
