#pragma once

#include <functional>
#include <string>

#include "core/hooks.h"
#include "online/task.h"

namespace cardfort {

class FirestoreManager;
class PlayfabManager;
class GM;

// The deletion of the player's data everywhere, as the game core's account deletion asks for it: the
// player document and the stored save file, then the backend data, then the account itself. It stands
// in for the backend client and the cloud identity in the core's hooks and passes everything else on.
//
// The core wipes the device only when DeletePlayFabData reports success, so success is reported only
// once every step is done; what is already gone (a document or file that was never made) counts as
// deleted. A failure is shown, keeps the local data, and the deletion can simply be asked for again:
// each step is safe to repeat, and the account, without which nothing else can be reached, goes last.
class AccountDeletion : public Backend, public Cloud {
 public:
  AccountDeletion(PlayfabManager& pf, FirestoreManager& fb, GM& gm);

  // Shows the player that the deletion failed, in the current language: the toast and the progress line.
  std::function<void(const std::string&)> showFailure;

  std::string GetServerTimeSTR() override;
  bool ServerTimeReady() override;
  engine::Step EnsureServerTimeFresh() override;
  void SendEvent_FinishChapter(int chapter) override;
  void ClearPendingRegistrationAfterSave() override;

  // Starts the deletion of the cloud document and file (not waited for by the core).
  void DeleteFirebaseUserData() override;
  // Waits for the cloud part, then deletes the backend data and the account.
  void DeletePlayFabData(std::function<void()> onSuccess, std::function<void(std::string)> onError) override;

  std::string FailedText() const;

 private:
  void Failed(const std::string& report, const std::function<void(std::string)>& onError);
  void DeleteAccount(std::function<void()> onSuccess, std::function<void(std::string)> onError);

  PlayfabManager& pf_;
  FirestoreManager& fb_;
  GM& gm_;
  // The cloud part of the deletion under way or last ended; its value is the failure's report, or "".
  Task<std::string> cloudPart_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace cardfort
