#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "content/language_text.h"
#include "core/hooks.h"
#include "engine/node.h"
#include "engine/step.h"
#include "online/online_services.h"
#include "online/startup_result.h"
#include "online/task.h"
#include "services/client/backend_session.h"
#include "services/clock.h"

namespace cardfort {

class GM;

// A value of the player's user data on the backend.
struct UserDataRecord {
  std::string Value;
};

// One row of a leaderboard read.
struct LeaderboardEntry {
  int Position = 0;  // 0-based
  std::string DisplayName;
  std::int64_t StatValue = 0;
  std::string PlayFabId;  // the player's backend id
};

// The game's client of the game backend, living for the whole run beside the game manager (GM.PF).
// It starts the online-services core, logs in by the player id, checks the app's version, keeps the
// server time that the whole game reads as its clock, and makes the player's user-data, statistics,
// display-name, leaderboard and event calls.
//
// Every call answers on the main thread in a later frame, exactly once, through its success or its
// error callback (both may be empty); the error callback gets the report text after a log line
// "<operation> failed: <report>". Every call ends, at the latest with the backend's time-out error.
class PlayfabManager : public engine::Node, public Backend {
 public:
  using Success = std::function<void()>;
  using Error = std::function<void(std::string report)>;

  PlayfabManager(OnlineServices& services, GM& gm);
  ~PlayfabManager() override;

  static constexpr const char* USERDATA_KEY_SAVE_UPLOAD_COUNT = "saveUploadCount";
  static constexpr const char* USERDATA_KEY_SAVE_STONE_GACHA_SUU = "saveStoneGachaSuu";
  static constexpr const char* RankingNameNGKey = "rankingNameNG";
  static constexpr const char* ServerTimeUnavailable = "SERVER_TIME_UNAVAILABLE";
  // How long a home arrival waits for a fresh server time before it goes on without one.
  static constexpr float ServerTimeRefreshLimitSeconds = 15;

  // Set by the app (editor values).
  std::function<void(const std::string&)> processText;          // optional status line of the data deletion
  std::function<void(const std::string&)> signInWithAppleText;  // optional link status line
  std::vector<LanguageTextArea> appleStrBOX = std::vector<LanguageTextArea>(5);
  std::vector<std::function<void()>> OnLoginCompleted;  // raised once per run, after the first login
  float syncCooldownSeconds = 60;
  std::vector<std::string> userDataKeysToDelete = {"PresentBox"};

  // Start-up (the title's steps).
  // The services core's start; a new one only when there is none yet, or the one handed out before
  // ended without success.
  Task<StartupResultPtr> BeginUgsInitialization();
  // The login by the player id, then the version check. A running or successful login is handed out
  // again; once the record's player id is not the one logged in with, the login is forgotten.
  Task<StartupResultPtr> BeginStartupLogin();
  // The version check against the title data "LatestVersion"; a running or passed check is reused.
  Task<StartupResultPtr> BeginVersionCheck();
  // Whether the app's version is lower than the backend's latest (after a passed check).
  bool IsNeedUpdate() const;
  const std::string& CurrentVersion() const { return current_; }
  const std::string& LatestVersion() const { return latest_; }
  bool StartupLoggedIn() const { return startupLoggedIn_; }

  // Server time.
  std::string GetServerTimeSTR() override;
  bool ServerTimeReady() override { return serverTimeReady_; }
  // One time read; it does not touch the cache.
  void GetServerUtcTime(std::function<void(UtcTime)> onSuccess, Error onError);
  // A time read that refreshes the cache, then the version check (not waited for).
  void RefreshServerTime(Success onComplete, Error onError);
  // A timed step for the home's start-up: reads the time again unless the cache is usable, waiting
  // at most ServerTimeRefreshLimitSeconds of real time.
  engine::Step EnsureServerTimeFresh() override;

  // User data and events.
  void GetUserData(std::optional<std::vector<std::string>> keys,
                   std::function<void(std::map<std::string, UserDataRecord>)> onSuccess, Error onError);
  // A key whose value is absent is deleted.
  void UpdateUserData(std::map<std::string, std::optional<std::string>> data, Success onSuccess,
                      Error onError);
  // The two cloud-save counters; a missing or unreadable counter is 0.
  void GetSaveUploadInfo(std::function<void(int uploadCount, int stoneGachaSuu)> onSuccess, Error onError);
  // Writes both counters as decimal text, a negative one as 0.
  void UpdateSaveUploadInfo(int uploadCount, int stoneGachaSuu, Success onSuccess, Error onError);
  void SendEvent_FinishChapter(int finishChapterValue) override {
    SendEvent_FinishChapter(finishChapterValue, {}, {});
  }
  void SendEvent_FinishChapter(int finishChapterValue, Success onSuccess, Error onError);
  void WritePlayerEventSafe(const std::string& eventName, nlohmann::json body, Success onSuccess,
                            Error onError);

  // Statistics, display name and leaderboards, for the profile sync and the leaderboard window.
  // Statistic values are 32-bit signed; they go in one update, in the order given.
  void UpdatePlayerStatistics(std::vector<std::pair<std::string, std::int32_t>> statistics, Success onSuccess,
                              Error onError);
  // 1 to 25 characters; the answer holds the name the backend stored.
  void UpdateUserTitleDisplayName(const std::string& displayName, std::function<void(std::string)> onSuccess,
                                  Error onError);
  // The top of a leaderboard from a 0-based position, with the leaderboard's current version.
  void GetLeaderboard(const std::string& statisticName, int startPosition, int maxResultsCount,
                      std::function<void(std::vector<LeaderboardEntry>, int version)> onSuccess,
                      Error onError);
  // The entries around this player, of the given version of the leaderboard (the current one when absent).
  void GetLeaderboardAroundPlayer(const std::string& statisticName, int maxResultsCount,
                                  std::optional<int> version,
                                  std::function<void(std::vector<LeaderboardEntry>, int version)> onSuccess,
                                  Error onError);

  // Links the logged-in player to the Apple account of an identity token (UTF-8 text), never re-linking
  // one that is linked already. The token is neither kept nor logged.
  void LinkApple(const std::string& identityToken, Success onSuccess, Error onError);
  // Whether the device has any network connection at all.
  bool NetworkReachable() const { return services_.transport.GetNetworkMode() != NetworkMode::Off; }

  // Data deletion: the user-data keys of userDataKeysToDelete, then the statistics zeroed.
  void DeletePlayFabData(std::function<void()> onSuccess, std::function<void(std::string)> onError) override;

  // Small operations.
  void SetAppleText(int n);
  void SetProcessText(const std::string& msg);
  void SetPlayFabIdSafe(const std::string& id);
  bool TryGetCustomId(std::string& customId) const;

  void Start() override;

 private:
  void InitializeUgsCore(Promise<StartupResultPtr> promise);
  void StartupLoginCore(Promise<StartupResultPtr> promise);
  void AfterLogin(Promise<StartupResultPtr> promise);
  void StoreServerTime(UtcTime serverTime);
  bool CacheUsable() const;
  void ForgetLoginIfPlayerChanged();
  // The next start-up login asks the backend again; the session keeps its ticket until then.
  void ForgetLogin();
  // A backend call with the login's ticket; the answer reaches `done` only while this client lives.
  void Call(const std::string& operation, nlohmann::json body, std::function<void(const Response&)> done);
  // Whether the answer is a failure; a failure goes to the log under the call's name and to onError.
  static bool Failed(const char* call, const Response& answer, const Error& onError);
  void DeleteUserDataKeys(Success onSuccess, Error onError);
  void ResetPlayerStatistics(Success onSuccess, Error onError);

  OnlineServices& services_;
  GM& gm_;
  std::unique_ptr<BackendSession> session_;

  Task<StartupResultPtr> ugsTask_;
  bool ugsResultObserved_ = false;
  Task<StartupResultPtr> loginTask_;
  bool startupLoggedIn_ = false;
  std::string loggedInCustomId_;
  bool loginSideEffectsStarted_ = false;
  Task<StartupResultPtr> versionTask_;
  std::string current_, latest_;

  std::optional<UtcTime> cachedServerUtcTime_;
  UtcTime cachedAtLocalUtc_{};
  bool serverTimeReady_ = false;
};

// The error mapping of the start-up's backend calls: the error's name as the code, worth retrying
// when no answer came (HTTP 0), on 408, 429 and 5xx, except for the five errors that no retry mends.
StartupResultPtr StartupPlayFabError(const std::string& step, const Response& answer);

}  // namespace cardfort
