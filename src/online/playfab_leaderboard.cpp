// The backend client's statistics, display name, Apple link and leaderboards.
#include "online/playfab_manager.h"

#include "online/online_services.h"

namespace cardfort {
namespace {

// Missing fields take the defaults given here, and an answer without "entries" yields an empty
// list, not an error. The default for "value" is written as a 64-bit zero because value() returns
// the type of its default; a plain 0 would narrow large scores to int.
std::vector<LeaderboardEntry> EntriesOf(const nlohmann::json& body) {
  std::vector<LeaderboardEntry> entries;
  const nlohmann::json rows = body.contains("entries") ? body["entries"] : nlohmann::json::array();
  for (const auto& row : rows) {
    entries.push_back({row.value("position", 0), row.value("displayName", ""),
                       row.value("value", std::int64_t{0}), row.value("backendId", "")});
  }
  return entries;
}

}  // namespace

// The methods here share one pattern: Failed logs a bad answer and passes it to onError, so the
// code after it sees good answers only. Neither callback runs if the manager is gone by then,
// because Call drops the answer.
void PlayfabManager::UpdatePlayerStatistics(std::vector<std::pair<std::string, std::int32_t>> statistics,
                                            Success onSuccess, Error onError) {
  nlohmann::json list = nlohmann::json::array();
  for (auto& [name, value] : statistics) list.push_back({{"name", name}, {"value", value}});
  Call("UpdateStatistics", {{"statistics", list}}, [onSuccess, onError](const Response& answer) {
    if (Failed("UpdatePlayerStatistics", answer, onError)) return;
    if (onSuccess) onSuccess();
  });
}

void PlayfabManager::LinkApple(const std::string& identityToken, Success onSuccess, Error onError) {
  Call("LinkApple", {{"identityToken", identityToken}}, [onSuccess, onError](const Response& answer) {
    if (Failed("LinkApple", answer, onError)) return;
    if (onSuccess) onSuccess();
  });
}

void PlayfabManager::UpdateUserTitleDisplayName(const std::string& displayName,
                                                std::function<void(std::string)> onSuccess, Error onError) {
  Call("UpdateDisplayName", {{"displayName", displayName}}, [onSuccess, onError](const Response& answer) {
    if (Failed("UpdateUserTitleDisplayName", answer, onError)) return;
    // Hands over the name in the answer, not the one that was asked for; it is empty if the answer
    // has none.
    if (onSuccess) onSuccess(answer.body.value("displayName", ""));
  });
}

void PlayfabManager::GetLeaderboard(const std::string& statisticName, int startPosition, int maxResultsCount,
                                    std::function<void(std::vector<LeaderboardEntry>, int)> onSuccess,
                                    Error onError) {
  Call("GetTopList",
       {{"statisticName", statisticName},
        {"startPosition", startPosition},
        {"maxResultsCount", maxResultsCount}},
       [onSuccess, onError](const Response& answer) {
         if (Failed("GetLeaderboard", answer, onError)) return;
         // The version comes with the rows so that a caller can pass it to
         // GetLeaderboardAroundPlayer and ask for the same one. A missing version becomes 0.
         if (onSuccess) onSuccess(EntriesOf(answer.body), answer.body.value("version", 0));
       });
}

void PlayfabManager::GetLeaderboardAroundPlayer(
    const std::string& statisticName, int maxResultsCount, std::optional<int> version,
    std::function<void(std::vector<LeaderboardEntry>, int)> onSuccess, Error onError) {
  nlohmann::json body = {{"statisticName", statisticName}, {"maxResultsCount", maxResultsCount}};
  // Sent only when the caller names one. An explicit 0 is sent and so differs from no version at
  // all.
  if (version) body["version"] = *version;
  Call("GetListAroundPlayer", std::move(body), [onSuccess, onError](const Response& answer) {
    if (Failed("GetLeaderboardAroundPlayer", answer, onError)) return;
    if (onSuccess) onSuccess(EntriesOf(answer.body), answer.body.value("version", 0));
  });
}

}  // namespace cardfort
