/*
 * Runs two start-up jobs, each behind one shared task: the dependency check of the cloud services
 * and the registration of a new player. Registration passes from the anonymous sign-in to a
 * reservation in the preferences, then to the document calls, and ends by remembering an id and a
 * uid in this object. CommitPlayerRegistration moves that pair into gm_.SD, and
 * ClearPendingRegistrationAfterSave drops the reservation after a save, so the calls have to come
 * in that order. Answers may arrive late, so the callbacks test a weak alive token before they
 * touch members.
 */
#include "online/firestore_manager.h"

#include <nlohmann/json.hpp>

#include "core/gm.h"
#include "engine/log.h"
#include "online/service_errors.h"
#include "online/startup_diagnostics.h"
#include "services/client/document_ids.h"

namespace cardfort {
namespace {

// An existing player document that another account owns, or that names no owner.
class OwnerMismatchError final : public NamedError {
 public:
  OwnerMismatchError() : NamedError("Registration owner mismatch") {}
  std::string TypeName() const override { return "InvalidOperationException"; }
};

// A task can succeed and still carry a failed start: a refused platform call is resolved with a
// StartupResult, not thrown. So the task state, the result pointer and the Success flag are tested
// in turn, each test guarding the next.
bool EndedWell(const Task<StartupResultPtr>& task) {
  return task.Succeeded() && *task.Result() && (*task.Result())->Success;
}

}  // namespace

FirestoreManager::FirestoreManager(OnlineServices& services, GM& gm, std::string cloudProjectId)
    : Node("FirestoreManager"), services_(services), gm_(gm), projectId_(std::move(cloudProjectId)) {}

FirestoreManager::~FirestoreManager() = default;

void FirestoreManager::DebugTextEdit(const std::string& text) const { engine::LogInfo("{}", text); }
void FirestoreManager::DebugWarTextEdit(const std::string& text) const { engine::LogWarning("{}", text); }
void FirestoreManager::DebugErrTextEdit(const std::string& text) const { engine::LogError("{}", text); }

void FirestoreManager::Start() {
  // BeginFirebaseInitialization may have run before this node starts; a valid task then means the
  // check is already under way. This call leaves initializationResultObserved_ alone, so the first
  // caller still gets to see how this attempt ended.
  if (!initializationTask_.Valid()) {
    Promise<StartupResultPtr> promise;
    initializationTask_ = promise.GetTask();
    InitializeFirebaseCore(promise);
  }
}

// --- Start of the services --------------------------------------------------------------------------

Task<StartupResultPtr> FirestoreManager::BeginFirebaseInitialization() {
  if (firebaseReady) {
    initializationResultObserved_ = true;
    return Task<StartupResultPtr>::FromResult(StartupResult::Ok("firebase"));
  }
  // A failed attempt is replaced only once its task has been handed to a caller. If the attempt
  // made by Start fails, the first call here returns that failure and the second call starts a new
  // check; without the flag the first failure would be skipped unseen.
  if (!initializationTask_.Valid() || (initializationResultObserved_ && initializationTask_.IsCompleted() &&
                                       !EndedWell(initializationTask_))) {
    Promise<StartupResultPtr> promise;
    // The member is set before the platform call goes out, so a caller arriving meanwhile joins
    // this attempt instead of starting another.
    initializationTask_ = promise.GetTask();
    InitializeFirebaseCore(promise);
  }
  initializationResultObserved_ = true;
  return initializationTask_;
}

void FirestoreManager::InitializeFirebaseCore(Promise<StartupResultPtr> promise) {
  std::weak_ptr<bool> alive = AliveToken();
  services_.PlatformCall("CheckDependencies", [this, alive, promise](const Response& answer) {
    if (alive.expired()) return promise.Cancel();
    if (!answer.ok())
      return promise.Resolve(StartupResult::FromException("firebase", ErrorOf("platform", answer)));
    const std::string status = answer.body.value("status", "");
    // Only the exact status "Available" counts. An answer without a status reads as an empty
    // string and fails here, leaving firebaseReady false.
    if (status != "Available") return promise.Resolve(StartupResult::Fail("firebase", status, false));
    // The flag is raised before the title is told and the promise resolved, so whatever those two
    // set off already passes EnsureReady.
    firebaseReady = true;
    StartupDiagnostics::AnalyticsReady = true;
    gm_.TitleInitFinish(InitStep::Cloud);
    promise.Resolve(StartupResult::Ok("firebase"));
  });
}

// --- Identity ---------------------------------------------------------------------------------------

bool FirestoreManager::EnsureReady() {
  if (firebaseReady) return true;
  DebugErrTextEdit("Firebaseが未初期化です。InitializeFirebase完了後に呼んでください。");
  return false;
}

// Returns whichever user is signed in, also one with a linked email; an anonymous sign-in is
// started only when there is none. Callers that come while it runs share one task, which keeps two
// overlapping requests from being sent.
Task<SignedInUser> FirestoreManager::GetAnonymousUser() {
  if (const auto& user = services_.auth.CurrentUser()) return Task<SignedInUser>::FromResult(*user);
  // A completed task is not reused even if it succeeded: reaching this line means no user is
  // signed in now, so its user is out of date.
  if (!anonymousTask_.Valid() || anonymousTask_.IsCompleted()) {
    Promise<SignedInUser> promise;
    anonymousTask_ = promise.GetTask();
    std::weak_ptr<bool> alive = AliveToken();
    services_.auth.SignInAnonymously([this, alive, promise](const Response& answer) {
      if (alive.expired()) return promise.Cancel();
      if (!answer.ok()) return promise.Fail(ErrorOf("auth", answer));
      if (const auto& user = services_.auth.CurrentUser()) return promise.Resolve(*user);
      // A good answer that leaves no current user resolves with an empty SignedInUser. Both
      // callers therefore test the uid as well as the task.
      promise.Resolve(SignedInUser{});
    });
  }
  return anonymousTask_;
}

// Turns the sign-in into a plain yes or no: a failed sign-in resolves to false instead of failing
// the task. On success the uid is put in gm_.SD, in memory only; saving is left to others.
Task<bool> FirestoreManager::EnsureAnonymousAsync() {
  if (!EnsureReady()) return Task<bool>::FromResult(false);
  if (const auto& user = services_.auth.CurrentUser()) {
    gm_.SD.firebaseUIdSD = user->uid;
    return Task<bool>::FromResult(true);
  }
  DebugTextEdit("匿名ログイン開始...");
  Promise<bool> promise;
  Task<SignedInUser> signIn = GetAnonymousUser();
  std::weak_ptr<bool> alive = AliveToken();
  signIn.Then([this, alive, signIn, promise] {
    if (alive.expired()) return promise.Cancel();
    const SignedInUser* user = signIn.Result();
    // A null result means the sign-in task did not succeed; an empty uid means it did but brought
    // no user.
    if (user == nullptr || user->uid.empty()) {
      DebugErrTextEdit("匿名ログイン失敗: " + (user == nullptr ? MessageOf(signIn.Error()) : "no user"));
      return promise.Resolve(false);
    }
    gm_.SD.firebaseUIdSD = user->uid;
    DebugTextEdit("匿名ログイン成功 UID: " + user->uid);
    promise.Resolve(true);
  });
  return promise.GetTask();
}

std::string FirestoreManager::GetCurrentUidOrEmpty() const {
  // Reads the sign-in client, not gm_.SD.firebaseUIdSD, so the two can differ, for instance after
  // the record is replaced.
  const auto& user = services_.auth.CurrentUser();
  return user ? user->uid : std::string();
}

bool FirestoreManager::IsEmailLinked() const {
  const auto& user = services_.auth.CurrentUser();
  return user && !user->email.empty();
}

// --- Registration -----------------------------------------------------------------------------------

void FirestoreManager::ForgetRegistrationIfPlayerChanged() {
  // A registration taken into a record that has since been replaced (a restore, a data deletion)
  // belongs to that old record: handing it out again would put an id of another player back.
  if (!registrationCommitted_ || (registeredPlayerId_ && gm_.SD.playerIdSD == *registeredPlayerId_)) return;
  // Reached only after a commit. A finished registration that is not yet committed stays, because
  // the record's id is still empty then and would look like a changed player. Example: "p1" was
  // committed and a data deletion emptied the record; the old task is dropped, and the next
  // BeginPlayerRegistration registers anew.
  engine::LogInfo("[Startup] The player changed; the finished registration is forgotten.");
  registrationTask_ = {};
  registeredPlayerId_.reset();
  registeredUid_.reset();
  registrationCommitted_ = false;
}

Task<StartupResultPtr> FirestoreManager::BeginPlayerRegistration() {
  // Has to come first: with the record emptied, the old successful task would otherwise be
  // returned below as if it belonged to the new player.
  ForgetRegistrationIfPlayerChanged();
  if (!gm_.SD.playerIdSD.empty()) {
    return Task<StartupResultPtr>::FromResult(StartupResult::Ok("firestore_registration"));
  }
  // A running or successful registration is shared; one that ended badly is started again at once.
  // The new attempt normally finds the id reserved by the last one, so repeating does not pile up
  // documents.
  if (!registrationTask_.Valid() || (registrationTask_.IsCompleted() && !EndedWell(registrationTask_))) {
    Promise<StartupResultPtr> promise;
    registrationTask_ = promise.GetTask();
    RegisterPlayerCore(promise);
  }
  return registrationTask_;
}

// Reports a failure as a resolved StartupResult, which is why EndedWell looks inside the result.
// The step name is read at the moment of the call, so registrationStep_ must be up to date before
// anything can fail.
void FirestoreManager::Fail(const Promise<StartupResultPtr>& promise, std::exception_ptr error) const {
  promise.Resolve(StartupResult::FromException(registrationStep_, std::move(error)));
}

void FirestoreManager::RegisterPlayerCore(Promise<StartupResultPtr> promise) {
  // Set back for each attempt, since an earlier one may have left the later name behind.
  registrationStep_ = "firebase_auth";
  if (!EnsureReady())
    return promise.Resolve(StartupResult::Fail(registrationStep_, "not_initialized", false));
  Task<SignedInUser> signIn = GetAnonymousUser();
  std::weak_ptr<bool> alive = AliveToken();
  signIn.Then([this, alive, signIn, promise] {
    if (alive.expired()) return promise.Cancel();
    if (signIn.Status() != TaskStatus::Succeeded) return Fail(promise, signIn.Error());
    const SignedInUser& user = *signIn.Result();
    if (user.uid.empty())
      return promise.Resolve(StartupResult::Fail(registrationStep_, "missing_user", false));
    registrationStep_ = "firestore_registration";
    // Reserving the id writes to disk and can throw. The catch turns that into a failed result;
    // otherwise the promise would stay unresolved and callers would wait on it. Unlike in
    // ClearPendingRegistrationAfterSave, a failed write ends the attempt, because the database
    // must not be touched without a stored reservation.
    try {
      RegisterInDatabase(promise, user.uid);
    } catch (...) {
      Fail(promise, std::current_exception());
    }
  });
}

void FirestoreManager::RegisterInDatabase(Promise<StartupResultPtr> promise, std::string uid) {
  auto& store = gm_.preferences;
  const std::string idKey = PendingKey() + "_id", uidKey = PendingKey() + "_uid";
  std::string id = store.GetString(idKey, "");
  // The reserved id is reused only for the account it was made for. Example: account A reserved
  // "p1", the document was created, but the answer got lost; the next attempt by A asks for "p1"
  // again and finds its own document. If account B is signed in instead, or half of the pair is
  // missing, a new id is drawn.
  if (store.GetString(uidKey, "") != uid || id.empty()) {
    id = NewDocumentId();
    store.SetString(uidKey, uid);
    store.SetString(idKey, id);
    store.Flush();  // the reservation is on disk before the database is touched
  }
  std::weak_ptr<bool> alive = AliveToken();
  // Common ending for a document just created and one found from an earlier attempt. The pair is
  // kept in this object and not in the record, and the cleared flag keeps
  // ForgetRegistrationIfPlayerChanged from dropping it before the commit.
  auto created = [this, alive, promise, id, uid](const Response& answer) {
    if (alive.expired()) return promise.Cancel();
    if (!answer.ok()) return Fail(promise, ErrorOf("documents", answer));
    registeredPlayerId_ = id;
    registeredUid_ = uid;
    registrationCommitted_ = false;
    promise.Resolve(StartupResult::Ok(registrationStep_));
  };
  // One transaction: the document is read, then created only if it still does not exist.
  services_.CloudCall(
      "documents", "Get", {{"collection", USER_COLLECTION}, {"id", id}},
      [this, alive, promise, id, uid, created](const Response& answer) {
        if (alive.expired()) return promise.Cancel();
        if (!answer.ok()) return Fail(promise, ErrorOf("documents", answer));
        if (!answer.body.value("exists", false)) {
          // createdAt is sent only as a field name under serverTimeFields, so no device time goes
          // into the document.
          nlohmann::json create = {{"collection", USER_COLLECTION},
                                   {"id", id},
                                   {"fields", {{"firebaseUid", uid}}},
                                   {"serverTimeFields", {"createdAt"}},
                                   {"ifVersion", 0}};
          services_.CloudCall("documents", "Set", std::move(create), created);
          return;
        }
        const nlohmann::json fields =
            answer.body.contains("fields") ? answer.body["fields"] : nlohmann::json::object();
        auto owner = fields.find("firebaseUid");
        // A missing owner, an owner that is not text and a different uid are all refused. The type
        // test comes before get, which throws on a value of another type.
        if (owner == fields.end() || !owner->is_string() || owner->get<std::string>() != uid) {
          return Fail(promise, std::make_exception_ptr(OwnerMismatchError()));
        }
        // Relies on a default Response counting as ok, so that created takes its success path.
        created(Response{});  // an earlier attempt of this account made it
      });
}

bool FirestoreManager::CommitPlayerRegistration() {
  ForgetRegistrationIfPlayerChanged();
  // A record that already has an id needs nothing taken over, so this is success even if no
  // registration ran.
  if (!gm_.SD.playerIdSD.empty()) return true;
  if (!registeredPlayerId_ || registeredPlayerId_->empty()) return false;
  const auto& user = services_.auth.CurrentUser();
  // The account may have changed since the document was made. Committing then would give the
  // record a document that names another uid as its owner.
  if (!user || !registeredUid_ || user->uid != *registeredUid_) return false;
  gm_.SD.firebaseUIdSD = *registeredUid_;
  gm_.SD.playerIdSD = *registeredPlayerId_;
  // From here on ForgetRegistrationIfPlayerChanged compares the record with this id.
  registrationCommitted_ = true;
  return true;
}

void FirestoreManager::ClearPendingRegistrationAfterSave() {
  if (!firebaseReady || gm_.SD.playerIdSD.empty()) return;
  auto& store = gm_.preferences;
  const std::string idKey = PendingKey() + "_id";
  // After the reservation is gone this reads an empty string, so later saves stop here without
  // writing. A reservation for a different id is also kept: it may belong to a registration whose
  // id has not reached a save yet.
  if (store.GetString(idKey, "") != gm_.SD.playerIdSD) return;
  store.DeleteKey(idKey);
  store.DeleteKey(PendingKey() + "_uid");
  // A failed write is only logged, since the save itself is complete. A reservation left on disk
  // still names the id the record holds.
  try {
    store.Flush();
  } catch (const std::exception& error) {
    DebugWarTextEdit(std::string("[Startup] The reservation stays pending: ") + error.what());
  }
}

// --- Deletion ---------------------------------------------------------------------------------------

void FirestoreManager::DeleteFirebaseUserData() {
  if (!EnsureReady()) return;
  const auto& user = services_.auth.CurrentUser();
  if (!user) {
    DebugWarTextEdit("Firebase Auth にユーザーがログインしていません");
    return;
  }
  // Copied before the first request, because the record and the signed-in user may change while
  // answers are pending.
  const std::string uid = user->uid, playerId = gm_.SD.playerIdSD;
  std::weak_ptr<bool> alive = AliveToken();
  // Uses this without a test of its own; the callbacks below check the alive token before calling
  // it.
  auto failed = [this](const Response& answer) {
    DebugErrTextEdit("Firebase 削除エラー: " + ReportOf(answer));
  };
  // The account goes last because both CloudCalls carry the current user's ticket. Each next
  // request is sent from the success path of the one before, so a failure leaves the later items
  // in place.
  services_.CloudCall("documents", "Delete", {{"collection", USER_COLLECTION}, {"id", playerId}},
                      [this, alive, uid, failed](const Response& answer) {
                        if (alive.expired()) return;
                        if (!answer.ok()) return failed(answer);
                        DebugTextEdit("Firestore(UserData) のドキュメント削除成功");
                        // For uid "u1" this gives "SaveDataByUid/u1.es3".
                        const std::string path = std::string(UID_SAVE_PREFIX) + "/" + uid + ".es3";
                        services_.CloudCall(
                            "files", "Delete", {{"path", path}}, [this, alive, failed](const Response& file) {
                              if (alive.expired()) return;
                              if (!file.ok()) return failed(file);
                              DebugTextEdit("Firebase Storage のファイル削除成功");
                              services_.auth.DeleteAccount([this, alive, failed](const Response& account) {
                                if (alive.expired()) return;
                                if (!account.ok()) return failed(account);
                                DebugTextEdit("Firebase Auth のアカウント削除成功");
                              });
                            });
                      });
}

}  // namespace cardfort
