#pragma once

#include <optional>
#include <string>

#include "core/hooks.h"
#include "engine/node.h"
#include "online/online_services.h"
#include "online/startup_result.h"
#include "online/task.h"
#include "services/client/device_sign_in.h"

namespace cardfort {

class GM;

// The game's cloud identity and cloud copy of the save file, living for the whole run beside the game
// manager (GM.FB). This part starts the cloud services, keeps the device's anonymous account, and
// registers a new player id in the document database.
//
// A registration is safe to repeat: the id is reserved in the preference store (with the account it
// was made for) before the database is touched, and the document is created in a transaction that
// accepts one that an earlier attempt of the same account made. The reservation lives until the first
// completed save whose record holds that id.
class FirestoreManager : public engine::Node, public Cloud {
 public:
  FirestoreManager(OnlineServices& services, GM& gm, std::string cloudProjectId);
  ~FirestoreManager() override;

  static constexpr const char* USER_COLLECTION = "UserData";
  static constexpr const char* UID_SAVE_PREFIX = "SaveDataByUid";

  // "startup_player_" + the cloud project's id; the reservation's keys add "_id" and "_uid".
  std::string PendingKey() const { return "startup_player_" + projectId_; }

  bool firebaseReady = false;
  bool lastLinkErrorRequiresReSignIn = false;
  bool blockUpload = false;
  // The name under which the registration reports: "firebase_auth" while the account is obtained,
  // "firestore_registration" from the moment it is known.
  const std::string& RegistrationStep() const { return registrationStep_; }

  // Start-up (the title's steps).
  Task<StartupResultPtr> BeginFirebaseInitialization();
  Task<StartupResultPtr> BeginPlayerRegistration();
  // Takes a finished registration into the record (nothing is saved); false when there is none to take
  // or the signed-in account is no longer the one it was made for.
  bool CommitPlayerRegistration();

  // After each completed save: deletes the reservation once the record holds its id.
  void ClearPendingRegistrationAfterSave() override;
  // The deletion of the player's cloud document, stored save file and account, one after the other;
  // the first failure ends it. Nobody waits for it; every step is logged.
  void DeleteFirebaseUserData() override;

  // Identity.
  bool EnsureReady();
  Task<SignedInUser> GetAnonymousUser();
  Task<bool> EnsureAnonymousAsync();
  std::string GetCurrentUidOrEmpty() const;
  bool IsEmailLinked() const;

  void DebugTextEdit(const std::string& text) const;
  void DebugWarTextEdit(const std::string& text) const;
  void DebugErrTextEdit(const std::string& text) const;

  OnlineServices& Services() { return services_; }

  void Start() override;

 private:
  void InitializeFirebaseCore(Promise<StartupResultPtr> promise);
  void RegisterPlayerCore(Promise<StartupResultPtr> promise);
  void RegisterInDatabase(Promise<StartupResultPtr> promise, std::string uid);
  void ForgetRegistrationIfPlayerChanged();
  void Fail(const Promise<StartupResultPtr>& promise, std::exception_ptr error) const;

  OnlineServices& services_;
  GM& gm_;
  std::string projectId_;
  std::string registrationStep_ = "firebase_auth";
  Task<StartupResultPtr> initializationTask_;
  bool initializationResultObserved_ = false;
  Task<StartupResultPtr> registrationTask_;
  Task<SignedInUser> anonymousTask_;
  std::optional<std::string> registeredPlayerId_, registeredUid_;
  bool registrationCommitted_ = false;
};

}  // namespace cardfort
