/*
 * Logs the player into the backend, checks the app's version, and keeps server time, user data and
 * events behind one session. The login uses the player id in gm_.SD as its custom id, so a
 * registration must have been committed first. BeginStartupLogin leads through StartupLoginCore
 * and AfterLogin to BeginVersionCheck, whose result becomes the result of the login task. Other
 * requests pass through Call, which first drops a login that belongs to a different player. Server
 * time is stored with the device time of its arrival and is carried forward from there.
 */
#include "online/playfab_manager.h"

#include <algorithm>
#include <charconv>

#include "core/gm.h"
#include "core/version_number.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "online/apple_sign_in.h"
#include "online/service_errors.h"
#include "online/version_check.h"

namespace cardfort {
namespace {

constexpr std::string_view kNeverRetried[] = {"AccountBanned", "InvalidTitleId", "NotAuthorized",
                                              "InvalidParams", "APIRequestsDisabledForTitle"};
constexpr auto kServerTimeLifetime = std::chrono::hours(6);

// Accepts a value only if the whole text is a number that fits an int. "12" gives 12; "12a", an
// empty text, a number too large and a missing key all give 0.
int ReadCounter(const std::map<std::string, UserDataRecord>& data, const char* key) {
  auto it = data.find(key);
  if (it == data.end()) return 0;
  const std::string& text = it->second.Value;
  int value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return error == std::errc() && end == text.data() + text.size() ? value : 0;
}

}  // namespace

// The status decides first, then the named errors override it. A 429 or 503 may be tried again and
// a 400 may not, but a 503 that names "AccountBanned" is final too. Status 0 counts as worth
// another try.
StartupResultPtr StartupPlayFabError(const std::string& step, const Response& answer) {
  const int status = answer.status;
  bool retryable = status == 0 || status == 408 || status == 429 || status >= 500;
  for (auto code : kNeverRetried) {
    if (answer.error == code) retryable = false;
  }
  return StartupResult::Fail(step, answer.error, retryable);
}

PlayfabManager::PlayfabManager(OnlineServices& services, GM& gm)
    : Node("PlayfabManager"),
      services_(services),
      gm_(gm),
      session_(std::make_unique<BackendSession>(services.transport)) {}

PlayfabManager::~PlayfabManager() = default;

void PlayfabManager::Start() {
  // A valid task means BeginUgsInitialization got here first, and the core is not started twice.
  if (!ugsTask_.Valid()) {
    Promise<StartupResultPtr> promise;
    ugsTask_ = promise.GetTask();
    InitializeUgsCore(promise);
  }
}

// Returns true when the caller must stop. The report is logged in any case; onError may be empty.
bool PlayfabManager::Failed(const char* call, const Response& answer, const Error& onError) {
  if (answer.ok()) return false;
  engine::LogError("{} failed: {}", call, ReportOf(answer));
  if (onError) onError(ReportOf(answer));
  return true;
}

void PlayfabManager::Call(const std::string& operation, nlohmann::json body,
                          std::function<void(const Response&)> done) {
  // Must precede the use of session_, which it may replace; otherwise the request would go out
  // under the former player's login.
  ForgetLoginIfPlayerChanged();
  std::weak_ptr<bool> alive = AliveToken();
  // Drops the answer once the manager is gone. Callbacks given to Call may therefore use this
  // without testing the token themselves, as DeleteUserDataKeys and ResetPlayerStatistics do.
  session_->Call(operation, std::move(body), [alive, done = std::move(done)](const Response& answer) {
    if (!alive.expired() && done) done(answer);
  });
}

// --- Start-up ---------------------------------------------------------------------------------------

Task<StartupResultPtr> PlayfabManager::BeginUgsInitialization() {
  const bool endedBadly = ugsTask_.IsCompleted() &&
                          !(ugsTask_.Succeeded() && *ugsTask_.Result() && (*ugsTask_.Result())->Success);
  // As with the cloud start, a failure is handed out once before a new attempt replaces it, so one
  // that began in Start is not lost.
  if (!ugsTask_.Valid() || (ugsResultObserved_ && endedBadly)) {
    Promise<StartupResultPtr> promise;
    ugsTask_ = promise.GetTask();
    InitializeUgsCore(promise);
  }
  ugsResultObserved_ = true;
  return ugsTask_;
}

void PlayfabManager::InitializeUgsCore(Promise<StartupResultPtr> promise) {
  std::weak_ptr<bool> alive = AliveToken();
  services_.PlatformCall("InitializeCore", [this, alive, promise](const Response& answer) {
    if (alive.expired()) return promise.Cancel();
    if (!answer.ok()) {
      auto cause = ErrorOf("platform", answer);
      // The platform's error is wrapped as the cause of a ServicesCoreInitError, so the report
      // names the services core and still holds the reason.
      promise.Resolve(StartupResult::FromException(
          "ugs", std::make_exception_ptr(ServicesCoreInitError("the services core did not start", cause))));
      return;
    }
    gm_.TitleInitFinish(InitStep::ServicesCore);
    promise.Resolve(StartupResult::Ok("ugs"));
  });
}

void PlayfabManager::ForgetLoginIfPlayerChanged() {
  if (!startupLoggedIn_) return;
  std::string customId;
  // An emptied record gives no custom id and so counts as a changed player too.
  if (TryGetCustomId(customId) && customId == loggedInCustomId_) return;
  engine::LogInfo("[Startup] The player changed; the backend login is forgotten.");
  ForgetLogin();
  // ForgetLogin clears only the notes about the login. The session is replaced as well, so that no
  // later request uses what it obtained for the old player.
  session_ = std::make_unique<BackendSession>(services_.transport);
}

void PlayfabManager::ForgetLogin() {
  startupLoggedIn_ = false;
  loggedInCustomId_.clear();
  loginTask_ = {};
}

Task<StartupResultPtr> PlayfabManager::BeginStartupLogin() {
  ForgetLoginIfPlayerChanged();
  // A running or successful login is shared. A login task also fails when only the version check
  // failed, and then a new one is started.
  const bool reusable = loginTask_.Valid() &&
                        (!loginTask_.IsCompleted() ||
                         (loginTask_.Succeeded() && *loginTask_.Result() && (*loginTask_.Result())->Success));
  if (!reusable) {
    Promise<StartupResultPtr> promise;
    loginTask_ = promise.GetTask();
    StartupLoginCore(promise);
  }
  return loginTask_;
}

void PlayfabManager::StartupLoginCore(Promise<StartupResultPtr> promise) {
  // The login itself still stands after a failed version check, so a retry goes straight on to
  // that check.
  if (startupLoggedIn_) return AfterLogin(promise);
  std::string customId;
  if (!TryGetCustomId(customId)) {
    // Reported as not retryable: repeating the login cannot help until the record has a player id.
    return promise.Resolve(StartupResult::Fail("playfab_login", "missing_custom_id", false));
  }
  std::weak_ptr<bool> alive = AliveToken();
  session_->Login(customId, [this, alive, promise, customId](const Response& answer) {
    if (alive.expired()) return promise.Cancel();
    if (!answer.ok()) {
      if (answer.error == "AccountBanned") gm_.userBan = true;
      return promise.Resolve(StartupPlayFabError("playfab_login", answer));
    }
    std::string now;
    // The record may have been replaced while the login was pending. The answer then belongs to
    // the old id, and storing its backend id would mix two players.
    if (GM::ins != &gm_ || !TryGetCustomId(now) || now != customId) {
      return promise.Resolve(StartupResult::Fail("playfab_login", "identity_changed", false));
    }
    SetPlayFabIdSafe(answer.body.value("backendId", ""));
    // Both members must be set before AfterLogin. Its requests go through Call, where an empty
    // loggedInCustomId_ would look like a changed player and the new session would be thrown away.
    startupLoggedIn_ = true;
    loggedInCustomId_ = customId;
    SetAppleText(AppleText::BeforeLink);
    AfterLogin(promise);
  });
}

void PlayfabManager::AfterLogin(Promise<StartupResultPtr> promise) {
  // A retry after a failed version check comes through here again; the flag keeps the listeners
  // from being called twice. It is set before the work, so an exception does not cause a repeat
  // either.
  if (!loginSideEffectsStarted_) {
    loginSideEffectsStarted_ = true;
    // These services are optional: an exception from a listener is logged and the login goes on to
    // the version check. Listeners after the one that threw are not called.
    try {
      std::weak_ptr<bool> alive = AliveToken();
      GetServerUtcTime(
          [this, alive](UtcTime time) {
            if (!alive.expired()) StoreServerTime(time);
          },
          [this, alive](const std::string&) {
            if (!alive.expired()) serverTimeReady_ = false;
          });
      for (auto& listener : OnLoginCompleted) {
        if (listener) listener();
      }
    } catch (const std::exception&) {
      engine::LogWarning("[Startup] Optional login services: Exception");
    }
  }
  Task<StartupResultPtr> version = BeginVersionCheck();
  // The promise ends as the version check does: its result is passed on whether good or bad, a
  // fault becomes a failed result, and anything else cancels.
  version.Then([version, promise] {
    if (const StartupResultPtr* result = version.Result(); result != nullptr && *result) {
      promise.Resolve(*result);
    } else if (version.Status() == TaskStatus::Faulted) {
      promise.Resolve(StartupResult::FromException("playfab_version", version.Error()));
    } else {
      promise.Cancel();
    }
  });
}

Task<StartupResultPtr> PlayfabManager::BeginVersionCheck() {
  // A passed check is kept, so later calls, such as the one in RefreshServerTime, cost no request.
  // A failed one is asked again.
  if (versionTask_.Valid() &&
      (!versionTask_.IsCompleted() ||
       (versionTask_.Succeeded() && *versionTask_.Result() && (*versionTask_.Result())->Success))) {
    return versionTask_;
  }
  Promise<StartupResultPtr> promise;
  versionTask_ = promise.GetTask();
  std::weak_ptr<bool> alive = AliveToken();
  Call("GetTitleData", nlohmann::json::object(), [this, alive, promise](const Response& answer) {
    if (!answer.ok()) {
      // A refused ticket (it ran out while the app stayed open) is refused again on every retry: the
      // player's next attempt logs in anew instead of asking with it once more.
      if (answer.error == "NotAuthorized") ForgetLogin();
      return promise.Resolve(StartupPlayFabError("playfab_version", answer));
    }
    const nlohmann::json data = answer.body.contains("data") ? answer.body["data"] : nlohmann::json::object();
    auto latest = data.find("LatestVersion");
    const std::string app(kAppVersion);
    // The type is tested before get, which would throw on a value that is not text. Both versions
    // must parse, so IsNeedUpdate is not left to compare unreadable ones.
    if (latest == data.end() || !latest->is_string() || !ParseVersionParts(latest->get<std::string>()) ||
        !ParseVersionParts(app)) {
      return promise.Resolve(StartupResult::Fail("playfab_version", "invalid_latest_version", false));
    }
    latest_ = latest->get<std::string>();
    current_ = app;
    gm_.TitleInitFinish(InitStep::VersionChecked);
    promise.Resolve(StartupResult::Ok("playfab_version"));
  });
  return versionTask_;
}

// Meaningful only after BeginVersionCheck has succeeded, which is where both values are stored
// together.
bool PlayfabManager::IsNeedUpdate() const { return IsLowerVersion(current_, latest_); }

// --- Server time ------------------------------------------------------------------------------------

void PlayfabManager::StoreServerTime(UtcTime serverTime) {
  // The two times form a pair: later readings add the device time passed since cachedAtLocalUtc_
  // to the server's value.
  cachedServerUtcTime_ = serverTime;
  cachedAtLocalUtc_ = services_.DeviceNow();
  serverTimeReady_ = true;
}

// The cached time must be less than six hours old and still in the same UTC day. Example: the
// server said 23:50 and 20 minutes have passed; the result would be 00:10 of the next day, so a
// new answer is needed although the age is fine.
bool PlayfabManager::CacheUsable() const {
  if (!cachedServerUtcTime_) return false;
  const auto elapsed = services_.DeviceNow() - cachedAtLocalUtc_;
  const UtcTime now = *cachedServerUtcTime_ + elapsed;
  return elapsed < kServerTimeLifetime && std::chrono::floor<std::chrono::days>(now) ==
                                              std::chrono::floor<std::chrono::days>(*cachedServerUtcTime_);
}

std::string PlayfabManager::GetServerTimeSTR() {
  if (!cachedServerUtcTime_) {
    engine::LogWarning("Server time not initialized.");
    return ServerTimeUnavailable;
  }
  if (!CacheUsable()) {
    serverTimeReady_ = false;
    return ServerTimeUnavailable;
  }
  // Only the difference of two device readings is used, so a device clock that is wrong by a fixed
  // amount does no harm. Server 10:00 stored at device 12:00 gives 10:05 when the device shows
  // 12:05.
  return FormatUtc(*cachedServerUtcTime_ + (services_.DeviceNow() - cachedAtLocalUtc_));
}

void PlayfabManager::GetServerUtcTime(std::function<void(UtcTime)> onSuccess, Error onError) {
  Call("GetServerTime", nlohmann::json::object(), [onSuccess, onError](const Response& answer) {
    // Does not use Failed, because a good answer can also be useless here: a missing or unreadable
    // time goes to onError like a refused call.
    std::optional<UtcTime> time;
    if (answer.ok()) time = ParseUtc(answer.body.value("time", ""));
    if (time) {
      if (onSuccess) onSuccess(*time);
      return;
    }
    const std::string report = answer.ok() ? "the answer holds no time" : ReportOf(answer);
    engine::LogError("PlayFab GetTime failed: {}", report);
    if (onError) onError(report);
  });
}

// Stores the new time before onComplete runs, so that callback can already read it. A version
// check is started alongside, and its outcome is not waited for or reported here.
void PlayfabManager::RefreshServerTime(Success onComplete, Error onError) {
  std::weak_ptr<bool> alive = AliveToken();
  GetServerUtcTime(
      [this, alive, onComplete](UtcTime time) {
        if (alive.expired()) return;
        StoreServerTime(time);
        if (onComplete) onComplete();
      },
      [this, alive, onError](const std::string& report) {
        if (alive.expired()) return;
        serverTimeReady_ = false;
        if (onError) onError(report);
      });
  (void)BeginVersionCheck();
}

engine::Step PlayfabManager::EnsureServerTimeFresh() {
  if (serverTimeReady_ && CacheUsable()) co_return;
  // Shared with the callbacks because the answer may come after this step has given up and its
  // local variables are gone.
  auto answered = std::make_shared<bool>(false);
  RefreshServerTime([answered] { *answered = true; }, [answered](const std::string&) { *answered = true; });
  const double giveUpAt = GetEngine()->Time().realTime + ServerTimeRefreshLimitSeconds;
  while (!*answered && GetEngine()->Time().realTime < giveUpAt) {
    co_await engine::NextFrame();
  }
  // If the wait ran out, no callback has touched the flag, and it may still be true from an older
  // answer. It is cleared here when that answer is no longer usable.
  if (!CacheUsable()) serverTimeReady_ = false;
  if (!serverTimeReady_) engine::LogWarning("EnsureServerTimeFresh: failed to refresh server time.");
}

// --- User data and events ---------------------------------------------------------------------------

void PlayfabManager::GetUserData(std::optional<std::vector<std::string>> keys,
                                 std::function<void(std::map<std::string, UserDataRecord>)> onSuccess,
                                 Error onError) {
  nlohmann::json body = nlohmann::json::object();
  // Without a list the member is left out altogether; an empty list is sent as an empty list,
  // which is a different request.
  if (keys) body["keys"] = *keys;
  Call("GetUserData", std::move(body), [onSuccess, onError](const Response& answer) {
    if (Failed("GetUserData", answer, onError)) return;
    std::map<std::string, UserDataRecord> result;
    const nlohmann::json data = answer.body.contains("data") ? answer.body["data"] : nlohmann::json::object();
    for (auto& [key, record] : data.items()) {
      // Records without a text value are skipped, so callers find such a key missing instead of
      // empty.
      if (record.is_object() && record.contains("value") && record["value"].is_string()) {
        result[key] = {record["value"].get<std::string>()};
      }
    }
    if (onSuccess) onSuccess(std::move(result));
  });
}

void PlayfabManager::UpdateUserData(std::map<std::string, std::optional<std::string>> data, Success onSuccess,
                                    Error onError) {
  nlohmann::json values = nlohmann::json::object();
  // No value becomes JSON null, the form DeleteUserDataKeys uses to remove a key; an empty string
  // stays a value.
  for (auto& [key, value] : data) values[key] = value ? nlohmann::json(*value) : nlohmann::json(nullptr);
  Call("UpdateUserData", {{"data", values}}, [onSuccess, onError](const Response& answer) {
    if (Failed("UpdateUserData", answer, onError)) return;
    if (onSuccess) onSuccess();
  });
}

void PlayfabManager::GetSaveUploadInfo(std::function<void(int, int)> onSuccess, Error onError) {
  // A player without stored counters gets 0 and 0 through onSuccess, while a failed request goes
  // to onError, so the two cases stay apart.
  GetUserData(
      std::vector<std::string>{USERDATA_KEY_SAVE_UPLOAD_COUNT, USERDATA_KEY_SAVE_STONE_GACHA_SUU},
      [onSuccess](std::map<std::string, UserDataRecord> data) {
        if (onSuccess)
          onSuccess(ReadCounter(data, USERDATA_KEY_SAVE_UPLOAD_COUNT),
                    ReadCounter(data, USERDATA_KEY_SAVE_STONE_GACHA_SUU));
      },
      onError);
}

void PlayfabManager::UpdateSaveUploadInfo(int uploadCount, int stoneGachaSuu, Success onSuccess,
                                          Error onError) {
  // Negative counts are stored as "0"; the decimal text is what ReadCounter reads back.
  UpdateUserData({{USERDATA_KEY_SAVE_UPLOAD_COUNT, std::to_string(std::max(uploadCount, 0))},
                  {USERDATA_KEY_SAVE_STONE_GACHA_SUU, std::to_string(std::max(stoneGachaSuu, 0))}},
                 std::move(onSuccess), std::move(onError));
}

void PlayfabManager::SendEvent_FinishChapter(int finishChapterValue, Success onSuccess, Error onError) {
  WritePlayerEventSafe("FinishChapter", {{"finishChapter", finishChapterValue}}, std::move(onSuccess),
                       std::move(onError));
}

void PlayfabManager::WritePlayerEventSafe(const std::string& eventName, nlohmann::json body,
                                          Success onSuccess, Error onError) {
  Call("WritePlayerEvent", {{"eventName", eventName}, {"body", std::move(body)}},
       [eventName, onSuccess, onError](const Response& answer) {
         // Handled here instead of through Failed so that the log line can name the event.
         if (!answer.ok()) {
           engine::LogError("WritePlayerEvent failed ({}): {}", eventName, ReportOf(answer));
           if (onError) onError(ReportOf(answer));
           return;
         }
         if (onSuccess) onSuccess();
       });
}

// --- Data deletion ----------------------------------------------------------------------------------

void PlayfabManager::DeletePlayFabData(std::function<void()> onSuccess,
                                       std::function<void(std::string)> onError) {
  // The backend id is written by a successful login, so an empty one ends the deletion before any
  // request.
  if (GM::ins == nullptr || gm_.SD.playFabIdSD.empty()) {
    if (onError) onError("PlayFab not logged in (GM.ins.SD.playFabIdSD is empty). Call PFLogin() first.");
    return;
  }
  SetProcessText("PlayFabデータ削除開始");
  std::weak_ptr<bool> alive = AliveToken();
  // User data goes first and the statistics follow from its success, so a failure there leaves the
  // statistics untouched. The final report comes only when both are done.
  DeleteUserDataKeys(
      [this, alive, onSuccess, onError] {
        if (alive.expired()) return;
        ResetPlayerStatistics(
            [this, onSuccess] {
              SetProcessText("PlayFabデータ削除完了");
              if (onSuccess) onSuccess();
            },
            onError);
      },
      onError);
}

void PlayfabManager::DeleteUserDataKeys(Success onSuccess, Error onError) {
  nlohmann::json values = nlohmann::json::object();
  for (const std::string& key : userDataKeysToDelete) {
    // Keys that are empty or only white space are left out; the others are sent as null.
    if (key.find_first_not_of(" \t\r\n") != std::string::npos) values[key] = nullptr;
  }
  // Nothing to delete counts as success, so DeletePlayFabData still goes on to the statistics.
  if (values.empty()) {
    if (onSuccess) onSuccess();
    return;
  }
  Call("UpdateUserData", {{"data", values}}, [this, onSuccess, onError](const Response& answer) {
    if (!answer.ok()) {
      engine::LogError("DeleteUserDataKeys failed: {}", ReportOf(answer));
      SetProcessText("UserData削除失敗");
      if (onError) onError(ReportOf(answer));
      return;
    }
    if (onSuccess) onSuccess();
  });
}

void PlayfabManager::ResetPlayerStatistics(Success onSuccess, Error onError) {
  // The statistics are overwritten with 0, not removed. One that is missing from this list keeps
  // its value after a deletion, so a new statistic has to be added here as well.
  static const char* const kZeroed[] = {"myJem",         "usedJem",     "iconSprite",       "iconColor",
                                        "finishChapter", "finishStage", "finishStageTotal", "stoneGachaSuu",
                                        "weekKillEnemy"};
  nlohmann::json list = nlohmann::json::array();
  for (const char* name : kZeroed) list.push_back({{"name", name}, {"value", 0}});
  Call("UpdateStatistics", {{"statistics", list}}, [this, onSuccess, onError](const Response& answer) {
    if (!answer.ok()) {
      engine::LogError("ResetPlayerStatistics failed: {}", ReportOf(answer));
      SetProcessText("統計リセット失敗");
      if (onError) onError(ReportOf(answer));
      return;
    }
    if (onSuccess) onSuccess();
  });
}

// --- Small operations -------------------------------------------------------------------------------

void PlayfabManager::SetAppleText(int n) {
  // An index outside the list, or no receiver for the text, is ignored without a message.
  if (signInWithAppleText && n >= 0 && n < static_cast<int>(appleStrBOX.size())) {
    signInWithAppleText(gm_.ReturnTextArea(appleStrBOX[n]));
  }
}

void PlayfabManager::SetProcessText(const std::string& msg) {
  if (processText) processText(msg);
}

void PlayfabManager::SetPlayFabIdSafe(const std::string& id) {
  if (GM::ins != nullptr) gm_.SD.playFabIdSD = id;
}

// Gives the player id of the record as the login's custom id. On false the argument is left as it
// was, so callers must test the return value before they use it.
bool PlayfabManager::TryGetCustomId(std::string& customId) const {
  if (GM::ins == nullptr || gm_.SD.playerIdSD.empty()) return false;
  customId = gm_.SD.playerIdSD;
  return true;
}

}  // namespace cardfort
