/*
 * Deletes a player's cloud document, save file, backend data and account as a chain of
 * asynchronous calls, where a success starts the next step and a failure stops the chain. The
 * document and file part is a task of its own in cloudPart_, whose value is empty on success and
 * the failure's report otherwise; the remaining steps wait on it. Callbacks test a weak reference
 * to alive_ before they touch the object, since an answer may arrive after it is gone. The
 * one-line forwarding methods take no part in this.
 */
#include "online/account_deletion.h"

#include "core/gm.h"
#include "online/firestore_manager.h"
#include "online/playfab_manager.h"
#include "services/errors.h"

namespace cardfort {
namespace {

bool Missing(const Response& answer) { return answer.error == files_error::kObjectNotFound.name; }

}  // namespace

AccountDeletion::AccountDeletion(PlayfabManager& pf, FirestoreManager& fb, GM& gm)
    : pf_(pf), fb_(fb), gm_(gm) {}

std::string AccountDeletion::GetServerTimeSTR() { return pf_.GetServerTimeSTR(); }
bool AccountDeletion::ServerTimeReady() { return pf_.ServerTimeReady(); }
engine::Step AccountDeletion::EnsureServerTimeFresh() { return pf_.EnsureServerTimeFresh(); }
void AccountDeletion::SendEvent_FinishChapter(int chapter) { pf_.SendEvent_FinishChapter(chapter); }
void AccountDeletion::ClearPendingRegistrationAfterSave() { fb_.ClearPendingRegistrationAfterSave(); }

void AccountDeletion::DeleteFirebaseUserData() {
  // A deletion still running is left alone and its task stays shared; a finished one is replaced,
  // so a retry really sends the calls again.
  if (cloudPart_.Valid() && !cloudPart_.IsCompleted()) return;
  Promise<std::string> done;
  // Stored before the early returns below, so a waiter finds a valid task even when it is resolved
  // at once.
  cloudPart_ = done.GetTask();
  if (!fb_.EnsureReady()) return done.Resolve("the cloud services are not ready");
  const auto& user = fb_.Services().auth.CurrentUser();
  if (!user) {
    // Without an account there is nothing of this device's in the cloud to reach.
    fb_.DebugWarTextEdit("Firebase Auth にユーザーがログインしていません");
    return done.Resolve("");
  }
  const std::string uid = user->uid, playerId = gm_.SD.playerIdSD;
  std::weak_ptr<bool> alive = alive_;
  auto deleteFile = [this, alive, done, uid] {
    const std::string path = std::string(FirestoreManager::UID_SAVE_PREFIX) + "/" + uid + ".es3";
    fb_.Services().CloudCall("files", "Delete", {{"path", path}}, [this, alive, done](const Response& file) {
      if (alive.expired()) return done.Cancel();
      // An earlier run may have removed the file and failed at a later step; the next run then
      // gets kObjectNotFound here and still resolves with an empty report.
      if (!file.ok() && !Missing(file)) {
        fb_.DebugErrTextEdit("Firebase 削除エラー: " + ReportOf(file));
        return done.Resolve(ReportOf(file));
      }
      fb_.DebugTextEdit("Firebase Storage のファイル削除成功");
      done.Resolve("");
    });
  };
  // With no player id there is no document to name, so only the file is deleted.
  if (playerId.empty()) return deleteFile();
  fb_.Services().CloudCall("documents", "Delete",
                           {{"collection", FirestoreManager::USER_COLLECTION}, {"id", playerId}},
                           [this, alive, done, deleteFile](const Response& document) {
                             if (alive.expired()) return done.Cancel();
                             if (!document.ok()) {
                               fb_.DebugErrTextEdit("Firebase 削除エラー: " + ReportOf(document));
                               return done.Resolve(ReportOf(document));
                             }
                             fb_.DebugTextEdit("Firestore(UserData) のドキュメント削除成功");
                             deleteFile();
                           });
}

std::string AccountDeletion::FailedText() const {
  return gm_.language == 0 ? "削除できませんでした。\n通信を確かめて\nもう一度お試しください。"
                           : "The data could not be deleted.\nCheck the connection\nand try again.";
}

void AccountDeletion::Failed(const std::string& report, const std::function<void(std::string)>& onError) {
  const std::string text = FailedText();
  pf_.SetProcessText(text);
  if (showFailure) showFailure(text);
  if (onError) onError(report);
}

void AccountDeletion::DeletePlayFabData(std::function<void()> onSuccess,
                                        std::function<void(std::string)> onError) {
  // A part still running is joined. A finished one is started afresh, as its result would speak
  // for an earlier attempt.
  if (!cloudPart_.Valid() || cloudPart_.IsCompleted()) DeleteFirebaseUserData();
  Task<std::string> cloud = cloudPart_;
  std::weak_ptr<bool> alive = alive_;
  cloud.Then([this, alive, cloud, onSuccess, onError] {
    if (alive.expired()) return;
    // A task that ended without a value counts as a failure, and this test has to come before the
    // dereference below.
    if (cloud.Result() == nullptr) return Failed("the cloud deletion was cut short", onError);
    if (!cloud.Result()->empty()) return Failed(*cloud.Result(), onError);
    pf_.DeletePlayFabData(
        [this, alive, onSuccess, onError] {
          if (!alive.expired()) DeleteAccount(onSuccess, onError);
        },
        [this, alive, onError](std::string report) {
          if (!alive.expired()) Failed(report, onError);
        });
  });
}

void AccountDeletion::DeleteAccount(std::function<void()> onSuccess,
                                    std::function<void(std::string)> onError) {
  // With nobody signed in there is no account left to delete, but the caller still has to hear of
  // the success.
  if (!fb_.Services().auth.CurrentUser()) {
    if (onSuccess) onSuccess();
    return;
  }
  std::weak_ptr<bool> alive = alive_;
  fb_.Services().auth.DeleteAccount([this, alive, onSuccess, onError](const Response& answer) {
    if (alive.expired()) return;
    if (!answer.ok()) {
      fb_.DebugErrTextEdit("Firebase 削除エラー: " + ReportOf(answer));
      return Failed(ReportOf(answer), onError);
    }
    fb_.DebugTextEdit("Firebase Auth のアカウント削除成功");
    if (onSuccess) onSuccess();
  });
}

}  // namespace cardfort
