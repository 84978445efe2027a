/*
 * Keeps a copy of the local save file in cloud storage, restores it on a device, and links an
 * e-mail address to the cloud account so that a restore can find it. Uploads pass through a queue
 * one at a time, each comparing the local upload counter with the backend's before it saves, sends
 * the file and records the new count. A restore downloads and checks the copy before it changes
 * the local file or the signed-in account. The two exclude each other through uploading_,
 * restoring_ and the manager's blockUpload. Results travel as tasks, and asynchronous callbacks
 * test the alive token before they use the node.
 */
#include "online/cloud_save.h"

#include <ctime>
#include <regex>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "core/gm.h"
#include "core/save_file_format.h"
#include "core/save_json.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/storage/atomic_file.h"
#include "engine/utf8.h"
#include "online/firestore_manager.h"
#include "online/playfab_manager.h"
#include "services/crypto.h"

namespace cardfort {
namespace {

// The record's key inside a save file.
constexpr const char* kRecordKey = "SD";

// Messages of the authentication service that mean the account must be signed in afresh.
constexpr const char* kReSignInMessages[] = {"credential is no longer valid", "must sign in again",
                                             "user must sign in again", "requires recent login"};

// The authentication service's numbers for the three link refusals that have their own pop-up.
struct LinkRefusal {
  int code;
  const char* log;
  int popUp;
};
// Codes without a row here end in the general LinkRefused pop-up, so a new row is enough to give a
// refusal its own message.
constexpr LinkRefusal kLinkRefusals[] = {
    {8, "❌ Link失敗: このメールアドレスは既に使用されています", CloudPopUp::EmailInUse},
    {11, "❌ Link失敗: メールアドレスの形式が正しくありません", CloudPopUp::EmailMalformed},
    {23, "❌ Link失敗: パスワードが弱すぎます", CloudPopUp::WeakPassword},
};

std::optional<std::string> ReadFile(const std::filesystem::path& path) {
  return engine::ReadWholeFile(path, kMaxSaveFileBytes);
}

// Takes the time's count as seconds since the epoch. The tm fields count years from 1900 and
// months from 0, so tm_year 124 with tm_mon 0 prints as 2024-01.
std::string LocalDateTime(UtcTime utc) {
  const std::time_t seconds = static_cast<std::time_t>(utc.time_since_epoch().count());
  std::tm local{};
  localtime_r(&seconds, &local);
  return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}", local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
                     local.tm_hour, local.tm_min);
}

}  // namespace

CloudSave::CloudSave(FirestoreManager& fb, PlayfabManager& pf, GM& gm)
    : Node("CloudSave"), fb_(fb), pf_(pf), gm_(gm) {}

// Uploads and links may run while no window is attached; the pop-up is then dropped and the task's
// result is the only answer.
void CloudSave::PopNG(int num) const {
  if (window != nullptr) window->CS_PopUP_NG(num);
}
void CloudSave::PopOK(int num) const {
  if (window != nullptr) window->CS_PopUP_OK(num);
}

// Account deletion builds the same path by itself, so a change to this form has to be made there
// as well, or deleted players would leave their file behind.
std::string CloudSave::StoragePath(const std::string& uid) const {
  return std::string(FirestoreManager::UID_SAVE_PREFIX) + "/" + uid + ".es3";
}

// --- Backend counters -------------------------------------------------------------------------------

Task<CloudSave::SaveUploadInfoResult> CloudSave::GetPlayFabSaveUploadInfoAsync() {
  // A backend failure resolves with success false and its report, while a cancelled task means
  // that the node is gone. Callers rely on this difference to decide whether they may still show
  // something.
  Promise<SaveUploadInfoResult> promise;
  std::weak_ptr<bool> alive = AliveToken();
  pf_.GetSaveUploadInfo(
      [alive, promise](int uploadCount, int stoneGachaSuu) {
        if (alive.expired()) return promise.Cancel();
        promise.Resolve({true, uploadCount, stoneGachaSuu, ""});
      },
      [alive, promise](std::string report) {
        if (alive.expired()) return promise.Cancel();
        promise.Resolve({false, 0, 0, std::move(report)});
      });
  return promise.GetTask();
}

Task<bool> CloudSave::UpdatePlayFabSaveUploadInfoAsync(int uploadCount, int stoneGachaSuu) {
  Promise<bool> promise;
  std::weak_ptr<bool> alive = AliveToken();
  pf_.UpdateSaveUploadInfo(
      uploadCount, stoneGachaSuu,
      [alive, promise] {
        if (alive.expired()) return promise.Cancel();
        promise.Resolve(true);
      },
      [this, alive, promise](std::string report) {
        if (alive.expired()) return promise.Cancel();
        fb_.DebugErrTextEdit("PlayFab SaveUploadInfo 更新失敗: " + report);
        promise.Resolve(false);
      });
  return promise.GetTask();
}

// --- Upload -----------------------------------------------------------------------------------------

Task<bool> CloudSave::UploadSaveDataToStorage_ByUid(SaveUploadSource source) {
  Promise<bool> promise;
  // The request joins the queue even when nothing runs, so RunNextUpload is the one place that
  // starts an upload. Running two at once would let both read the same counter and claim the same
  // next number.
  pendingUploads_.push_back({source, promise});
  if (!uploading_) RunNextUpload();
  return promise.GetTask();
}

void CloudSave::RunNextUpload() {
  if (pendingUploads_.empty()) {
    uploading_ = false;
    return;
  }
  uploading_ = true;
  PendingUpload next = std::move(pendingUploads_.front());
  pendingUploads_.pop_front();
  // The next one starts once this one has ended, whichever way.
  std::weak_ptr<bool> alive = AliveToken();
  // Attached before Upload is called, because Upload may end at once on a refusal and the queue
  // must still move on.
  next.promise.GetTask().Then([this, alive] {
    if (!alive.expired()) RunNextUpload();
  });
  Upload(next.source, next.promise);
}

// The shown flag tells that the player has already had a pop-up, or needs none, and prevents a
// second one. An upload path has to finish here or by cancelling the promise, since the queue
// waits on that promise.
void CloudSave::EndUpload(SaveUploadSource source, const Promise<bool>& done, bool ok, bool shown) {
  // An upload from the window that failed says so; a silent one never shows anything.
  if (!ok && !shown && source == SaveUploadSource::Manual) PopNG(CloudPopUp::NotReady);
  done.Resolve(ok);
}

void CloudSave::Upload(SaveUploadSource source, Promise<bool> done) {
  // restoring_ covers the restore itself and blockUpload a span after it, so a request in either
  // period is refused rather than queued for later.
  if (fb_.blockUpload || restoring_) {
    fb_.DebugTextEdit("Upload blocked after restore");
    return EndUpload(source, done, false, false);
  }
  if (!fb_.EnsureReady()) return EndUpload(source, done, false, false);
  if (!gm_.SDLoadFin) {
    fb_.DebugErrTextEdit("Upload(ByUid)失敗：SaveData がありません");
    return EndUpload(source, done, false, false);
  }
  std::weak_ptr<bool> alive = AliveToken();
  // The counters need the backend's login, and the copy a record that may be saved: both come with the
  // start-up's last step (after a restore, with the login as the restored player).
  WhenStartedUp(0, [this, alive, source, done](bool ready) {
    if (alive.expired()) return done.Cancel();
    if (!ready) {
      fb_.DebugErrTextEdit("Upload(ByUid)：起動処理が終わっていないためアップロードしません");
      return EndUpload(source, done, false, false);
    }
    Task<SaveUploadInfoResult> info = GetPlayFabSaveUploadInfoAsync();
    info.Then([this, alive, source, done, info] {
      if (alive.expired() || info.Result() == nullptr) return done.Cancel();
      AfterCounters(source, done, *info.Result());
    });
  });
}

void CloudSave::AfterCounters(SaveUploadSource source, Promise<bool> done, SaveUploadInfoResult info) {
  if (!info.success) {
    fb_.DebugErrTextEdit("Upload(ByUid)失敗：PlayFabアップロード情報を取得できません: " + info.error);
    if (source == SaveUploadSource::Manual) PopNG(CloudPopUp::NotReady);
    // The pop-up was shown just above, hence the last argument.
    return EndUpload(source, done, false, true);
  }
  // A lower local count means that a newer copy was uploaded elsewhere, and sending this one would
  // overwrite it. With 3 here and 5 on the backend the upload stops; with 5 on both sides it goes
  // on and StoreCopy makes it 6.
  if (gm_.SD.uploadCount < info.uploadCount) {
    fb_.DebugWarTextEdit(fmt::format("Upload(ByUid) skipped: local uploadCount is old. local={} playFab={}",
                                     gm_.SD.uploadCount, info.uploadCount));
    if (source == SaveUploadSource::Manual && window != nullptr) window->CS_PopUP_UploadDataOutdated();
    return EndUpload(source, done, false, true);
  }
  Task<bool> anonymous = fb_.EnsureAnonymousAsync();
  std::weak_ptr<bool> alive = AliveToken();
  anonymous.Then([this, alive, source, done, anonymous] {
    if (alive.expired()) return done.Cancel();
    if (anonymous.Result() == nullptr || !*anonymous.Result()) return EndUpload(source, done, false, false);
    // Read only after the sign-in task has ended, since the storage path is built from this uid.
    std::string uid = fb_.GetCurrentUidOrEmpty();
    if (uid.empty()) {
      fb_.DebugErrTextEdit("Upload(ByUid)失敗：uid が空です");
      return EndUpload(source, done, false, false);
    }
    StoreCopy(source, done, uid);
  });
}

// Saves are refused and the backend is not logged in until the start-up has passed its version check;
// an upload asked for before (a link from the title before its first tap) waits for it rather than
// send an older file or read no counters.
void CloudSave::WhenStartedUp(double waitedSeconds, std::function<void(bool)> then) {
  // After a restore the login as the restored player may still be running; until it ends the
  // counters could belong to the previous player.
  const bool relogging = relogin_.Valid() && !relogin_.IsCompleted();
  const bool ready = gm_.finishInitBOX[InitStep::VersionChecked] && pf_.StartupLoggedIn() && !relogging &&
                     !gm_.save_ing && !gm_.save_Load_ing;
  engine::Engine* engine = GetEngine();
  // Without an engine there is no later frame to wait for, so the present state is the answer. The
  // same holds once the waiting time is used up, and the caller then gets false if the start-up is
  // still unfinished.
  if (ready || engine == nullptr || waitedSeconds >= kStartUpWaitSeconds) return then(ready);
  // A frame with no elapsed time counts as 1/30 second, so the wait still reaches its limit while
  // time stands still: 30 such frames make one second.
  const double step = engine->Time().dt > 0 ? engine->Time().dt : 1.0 / 30;
  engine->Steps().Invoke(*this, 0, engine::Clock::Frames,
                         [this, waitedSeconds, step, then] { WhenStartedUp(waitedSeconds + step, then); });
}

void CloudSave::StoreCopy(SaveUploadSource source, Promise<bool> done, std::string uid) {
  const int old = gm_.SD.uploadCount, next = old + 1;
  // The counter is raised before the save so that the file being sent already carries its new
  // number. With old at 4 the file holds 5, and failures up to the sending set the value in memory
  // back to 4.
  gm_.SD.uploadCount = next;
  // DataSave's outcome is read from two marks: the revision must have moved and LastSaveError must
  // be unset.
  const auto revision = gm_.SaveRevision;
  gm_.DataSave();
  if (gm_.SaveRevision == revision || gm_.LastSaveError) {
    // Nothing new reached the file: sending it would store an older record under the new counter.
    gm_.SD.uploadCount = old;
    fb_.DebugErrTextEdit("Upload(ByUid)：セーブに失敗したためアップロードしません");
    return EndUpload(source, done, false, false);
  }
  const auto uploadCopy = gm_.GetBackupPath_Load();
  std::optional<std::string> bytes;
  try {
    if (auto saved = ReadFile(gm_.GetSavePath())) engine::WriteFileAtomically(uploadCopy, *saved);
    // Read back from the copy rather than taken from memory, so the bytes sent are the ones the
    // copy on disk holds. LinkStart also looks for this copy.
    bytes = ReadFile(uploadCopy);
  } catch (const std::exception& error) {
    gm_.SD.uploadCount = old;
    fb_.DebugErrTextEdit(std::string("Upload(ByUid)：アップロード用セーブデータ更新失敗: ") + error.what());
    return EndUpload(source, done, false, false);
  }
  if (!bytes) {
    fb_.DebugErrTextEdit("Upload(ByUid)：セーブデータが見つかりません: " + uploadCopy.string());
    gm_.SD.uploadCount = old;
    return EndUpload(source, done, false, false);
  }

  const std::string path = StoragePath(uid);
  fb_.DebugTextEdit("Upload(ByUid)開始 storagePath=" + path);
  std::weak_ptr<bool> alive = AliveToken();
  // Uses the node without testing the alive token, so callers must have done that first.
  auto failed = [this, source, done](const Response& answer) {
    fb_.DebugErrTextEdit("❌ Upload(ByUid)エラー: " + ReportOf(answer));
    EndUpload(source, done, false, false);
  };
  // The order is file, counter, document. Raising the backend's counter before the file is stored
  // would, if the sending failed, announce a copy that is not there and turn other devices away as
  // outdated. A failure from here on keeps the raised local counter: 5 here against 4 on the
  // backend still passes AfterCounters, and the next attempt sends 6.
  fb_.Services().CloudCall(
      "files", "Put", {{"path", path}, {"data", EncodeBase64(*bytes)}},
      [this, alive, source, done, next, failed](const Response& put) {
        if (alive.expired()) return done.Cancel();
        if (!put.ok()) return failed(put);
        fb_.DebugTextEdit("✅ Upload(ByUid)成功");
        // Passes the number that was written into the sent file, not the record's present value,
        // which may have changed while the file was on its way.
        Task<bool> counters = UpdatePlayFabSaveUploadInfoAsync(next, gm_.SD.stoneGachaSuu);
        counters.Then([this, alive, source, done, counters, failed] {
          if (alive.expired()) return done.Cancel();
          if (counters.Result() == nullptr || !*counters.Result()) {
            fb_.DebugErrTextEdit("Upload(ByUid)：PlayFabアップロード情報の更新に失敗しました");
            return EndUpload(source, done, false, false);
          }
          // lastSaveAt is the field GetLastSaveAt reads back, so the two have to agree on its name
          // and on the UTC text form.
          nlohmann::json document = {{"collection", FirestoreManager::USER_COLLECTION},
                                     {"id", gm_.SD.playerIdSD},
                                     {"fields",
                                      {{"lastSaveAt", FormatUtc(fb_.Services().DeviceNow())},
                                       {"firebaseUid", gm_.SD.firebaseUIdSD}}},
                                     {"merge", true}};
          fb_.Services().CloudCall("documents", "Set", std::move(document),
                                   [this, alive, source, done, failed](const Response& set) {
                                     if (alive.expired()) return done.Cancel();
                                     if (!set.ok()) return failed(set);
                                     EndUpload(source, done, true, true);
                                   });
        });
      });
}

// --- Restore ----------------------------------------------------------------------------------------

bool CloudSave::ReadsAsSaveFile(const std::string& bytes) const {
  // Tries the whole reading path on the bytes: decoding with the game's password, parsing, finding
  // the record, and converting it. Problems noted by the conversion do not reject the file; a
  // missing record or an exception does.
  try {
    const auto document = nlohmann::ordered_json::parse(DecodeSaveFile(bytes, gm_.EncryptionPassword));
    if (!document.is_object() || !document.contains(kRecordKey) || !document[kRecordKey].is_object())
      return false;
    std::vector<std::string> problems;
    SaveDataFromJson(document[kRecordKey], problems);
    return true;
  } catch (const std::exception& error) {
    fb_.DebugErrTextEdit(std::string("❌ Download(ByUid)エラー: ") + error.what());
    return false;
  }
}

// Every restore that got past the first check ends here unless the node is gone. The pop-up number
// also decides the result: Restored gives true and anything else false.
void CloudSave::EndRestore(const Promise<bool>& done, int popUp) {
  // Cleared before the queue is started below, as Upload refuses while it is set.
  restoring_ = false;
  if (window != nullptr) window->ShowButtonBlock(false);
  if (popUp == CloudPopUp::Restored) {
    PopOK(popUp);
  } else {
    PopNG(popUp);
  }
  done.Resolve(popUp == CloudPopUp::Restored);
  // Uploads asked for while the restore ran were held; they run now (and meet the block after it).
  if (!uploading_) RunNextUpload();
}

Task<bool> CloudSave::RestoreStart(const std::string& email, const std::string& pass) {
  Promise<bool> done;
  // A second request during a restore gets false at once and no pop-up, and leaves the running
  // one's button block in place.
  if (restoring_) {
    done.Resolve(false);
    return done.GetTask();
  }
  restoring_ = true;
  if (window != nullptr) window->ShowButtonBlock(true);
  if (!fb_.EnsureReady()) {
    EndRestore(done, CloudPopUp::SignInFailed);
    return done.GetTask();
  }
  // The account is signed in aside first: the device keeps its own account until the copy has been
  // downloaded and read.
  fb_.DebugTextEdit("メール/パスワード SignIn 開始...");
  std::weak_ptr<bool> alive = AliveToken();
  // Sent through the transport with an empty ticket, as none has been issued yet. The ticket in
  // the answer is handed on to the download and not kept in the node.
  fb_.Services().transport.Send(
      Request{"auth", "SignInWithEmail", "", {{"email", email}, {"password", pass}}},
      [this, alive, done, email, pass](const Response& answer) {
        if (alive.expired()) return done.Cancel();
        const std::string uid = answer.body.value("uid", ""), ticket = answer.body.value("ticket", "");
        // An accepted answer that lacks the uid or the ticket is treated as a failed sign-in,
        // because the download needs both.
        if (!answer.ok() || uid.empty() || ticket.empty()) {
          fb_.DebugErrTextEdit("❌ SignIn失敗: " + ReportOf(answer));
          return EndRestore(done, CloudPopUp::SignInFailed);
        }
        if (answer.body.value("email", "").empty()) {
          fb_.DebugErrTextEdit(
              "Download(ByUid)：匿名ログインのため引き継ぎ復元できません。メールログインしてください。");
          return EndRestore(done, CloudPopUp::DownloadFailed);
        }
        RestoreDownload(done, email, pass, ticket, uid);
      });
  return done.GetTask();
}

void CloudSave::RestoreDownload(Promise<bool> done, std::string email, std::string pass, std::string ticket,
                                std::string uid) {
  const std::string path = StoragePath(uid);
  fb_.DebugTextEdit("Download(ByUid)開始 storagePath=" + path);
  std::weak_ptr<bool> alive = AliveToken();
  fb_.Services().transport.Send(
      Request{"files", "Get", ticket, {{"path", path}, {"maxBytes", kMaxDownloadBytes}}},
      [this, alive, done, email, pass, uid](const Response& answer) {
        if (alive.expired()) return done.Cancel();
        if (!answer.ok()) {
          fb_.DebugErrTextEdit("❌ Download(ByUid)エラー: " + ReportOf(answer));
          return EndRestore(done, CloudPopUp::DownloadFailed);
        }
        const auto field = answer.body.find("data");
        std::optional<std::string> bytes;
        // A missing or non-text field leaves bytes empty and is rejected below, instead of
        // throwing from inside the callback.
        if (field != answer.body.end() && field->is_string()) bytes = DecodeBase64(field->get<std::string>());
        // The last check before anything on the device changes. The size was already limited in
        // the request but is tested again on the decoded bytes, and before the costlier trial
        // reading.
        if (!bytes || bytes->size() > kMaxDownloadBytes || !ReadsAsSaveFile(*bytes)) {
          fb_.DebugErrTextEdit("❌ Download(ByUid)エラー: the stored copy is not a save file");
          return EndRestore(done, CloudPopUp::DownloadFailed);
        }
        RestoreSwitch(done, email, pass, uid, std::move(*bytes));
      });
}

void CloudSave::RestoreSwitch(Promise<bool> done, std::string email, std::string pass, std::string uid,
                              std::string bytes) {
  // An upload under way finishes under the account it began with before the device changes account.
  if (uploading_) {
    if (engine::Engine* engine = GetEngine()) {
      // Tries again on a later frame with the same arguments. restoring_ is still set, so new and
      // queued uploads are refused and only the one already past that test has to finish.
      engine->Steps().Invoke(*this, 0, engine::Clock::Frames, [this, done, email, pass, uid, bytes] {
        RestoreSwitch(done, email, pass, uid, bytes);
      });
      return;
    }
  }
  const auto savePath = gm_.GetSavePath();
  std::optional<std::string> previous;
  try {
    // The old file is held in memory for putBack and also written to the backup path before the
    // save is overwritten. If the backup cannot be written, the exception leaves the save file
    // untouched.
    previous = ReadFile(savePath);
    if (previous) {
      engine::WriteFileAtomically(gm_.GetBackupPath_Save(), *previous);
      fb_.DebugTextEdit("既存データをバックアップ: " + gm_.GetBackupPath_Save().string());
    }
    engine::WriteFileAtomically(savePath, bytes);
  } catch (const std::exception& error) {
    fb_.DebugErrTextEdit(std::string("バックアップ作成失敗: ") + error.what());
    return EndRestore(done, CloudPopUp::DownloadFailed);
  }
  // Puts this device's own file back when the switch does not go through.
  auto putBack = [this, savePath, previous] {
    try {
      if (previous) {
        engine::WriteFileAtomically(savePath, *previous);
      } else {
        // A device that had no save file goes back to having none, so the downloaded one is not
        // picked up by a later load.
        engine::RemoveFile(savePath);
      }
    } catch (const std::exception& error) {
      fb_.DebugErrTextEdit(std::string("❌ Download(ByUid)エラー: ") + error.what());
    }
  };
  std::weak_ptr<bool> alive = AliveToken();
  // Only now does the device's own account change; a refusal puts the old file back, so file and
  // account stay paired.
  fb_.Services().auth.SignInWithEmail(email, pass, [this, alive, done, uid, putBack](const Response& answer) {
    if (alive.expired()) return done.Cancel();
    if (!answer.ok()) {
      fb_.DebugErrTextEdit("❌ SignIn失敗: " + ReportOf(answer));
      putBack();
      return EndRestore(done, CloudPopUp::SignInFailed);
    }
    fb_.DebugTextEdit("✅ SignIn成功 UID: " + uid);
    fb_.DebugTextEdit("✅ Download(ByUid)成功: " + gm_.GetSavePath().string());
    gm_.op_first = true;  // the first-run windows count as done
    if (!gm_.DataLoad()) {
      // The old file has to be back on disk before the second load, which brings the record in
      // memory into line with it again.
      putBack();
      gm_.DataLoad();
      return EndRestore(done, CloudPopUp::DownloadFailed);
    }
    // The restored record may name another uid, and StoreCopy writes this field into the player's
    // document.
    gm_.SD.firebaseUIdSD = uid;
    gm_.op_first = true;
    gm_.SaveOptionData();
    fb_.blockUpload = true;
    if (engine::Engine* engine = GetEngine()) {
      engine->Steps().Invoke(*this, kUnblockSeconds, engine::Clock::Scaled,
                             [this] { fb_.blockUpload = false; });
    }
    // Kept so that WhenStartedUp holds uploads until this login has ended.
    relogin_ = pf_.BeginStartupLogin();
    EndRestore(done, CloudPopUp::Restored);
  });
}

// --- Link -------------------------------------------------------------------------------------------

bool CloudSave::IsValidEmail(const std::string& email) {
  static const std::regex pattern(R"(^[^@\s]+@[^@\s]+\.[^@\s]+$)");
  return !email.empty() && std::regex_match(email, pattern);
}

bool CloudSave::IsValidPassword(const std::string& password) {
  // Counts UTF-16 units rather than bytes. Seven é are 14 bytes in UTF-8 but 7 units and fail,
  // while four emoji outside the basic plane make 8 units and pass.
  return !password.empty() && engine::Utf16Length(password) >= 8;
}

// Resolves true only when the address is linked and a first copy has been stored, so false can
// also mean that the link went through and the upload did not.
Task<bool> CloudSave::LinkStart(const std::string& email, const std::string& pass) {
  Promise<bool> done;
  const auto uploadCopy = gm_.GetBackupPath_Load();
  if (!std::filesystem::exists(uploadCopy)) {
    fb_.DebugErrTextEdit("Upload(ByUid)：セーブデータが見つかりません: " + uploadCopy.string());
    PopNG(CloudPopUp::NoLocalCopy);
    done.Resolve(false);
    return done.GetTask();
  }
  if (fb_.IsEmailLinked()) {
    PopNG(CloudPopUp::AlreadyLinked);
    done.Resolve(false);
    return done.GetTask();
  }
  Task<bool> link = LinkEmailPasswordAsync(email, pass);
  std::weak_ptr<bool> alive = AliveToken();
  link.Then([this, alive, done, link] {
    if (alive.expired()) return done.Cancel();
    if (link.Result() == nullptr || !*link.Result()) return done.Resolve(false);
    PopOK(CloudPopUp::Linked);
    // Not asked for as Manual, so the upload itself stays silent and the single pop-up for a
    // failure is the one shown here.
    Task<bool> upload = UploadSaveDataToStorage_ByUid(SaveUploadSource::Gacha);
    upload.Then([this, alive, done, upload] {
      if (alive.expired()) return done.Cancel();
      const bool stored = upload.Result() != nullptr && *upload.Result();
      // Linked but without a copy yet: the player is told, and a later upload makes one.
      if (!stored) PopNG(CloudPopUp::NotReady);
      // Called whether or not the copy was stored, because the account is linked in both cases.
      if (window != nullptr) window->CS_LinkTextEdit();
      done.Resolve(stored);
    });
  });
  return done.GetTask();
}

// Makes at most two attempts. The second happens only when the first has set
// lastLinkErrorRequiresReSignIn, and it runs after signing out and signing in anonymously again;
// other failures end at once. An address that is already linked counts as success.
Task<bool> CloudSave::LinkEmailPasswordAsync(const std::string& email, const std::string& password) {
  Promise<bool> done;
  if (!fb_.EnsureReady()) {
    PopNG(CloudPopUp::NotReady);
    done.Resolve(false);
    return done.GetTask();
  }
  if (fb_.IsEmailLinked()) {
    done.Resolve(true);
    return done.GetTask();
  }
  std::weak_ptr<bool> alive = AliveToken();
  Task<bool> anonymous = fb_.EnsureAnonymousAsync();
  anonymous.Then([this, alive, done, anonymous, email, password] {
    if (alive.expired()) return done.Cancel();
    if (anonymous.Result() == nullptr || !*anonymous.Result()) return done.Resolve(false);
    Task<bool> first = TryLinkOnce(email, password);
    first.Then([this, alive, done, first, email, password] {
      if (alive.expired()) return done.Cancel();
      if (first.Result() != nullptr && *first.Result()) return done.Resolve(true);
      if (!fb_.lastLinkErrorRequiresReSignIn) return done.Resolve(false);
      fb_.DebugWarTextEdit("Link再試行：認証状態を立て直します（SignOut→匿名→再Link）");
      fb_.Services().auth.SignOut();
      Task<bool> fresh = fb_.EnsureAnonymousAsync();
      fresh.Then([this, alive, done, fresh, email, password] {
        if (alive.expired()) return done.Cancel();
        if (fresh.Result() == nullptr || !*fresh.Result()) return done.Resolve(false);
        Task<bool> second = TryLinkOnce(email, password);
        second.Then([alive, done, second] {
          if (alive.expired()) return done.Cancel();
          done.Resolve(second.Result() != nullptr && *second.Result());
        });
      });
    });
  });
  return done.GetTask();
}

Task<bool> CloudSave::TryLinkOnce(const std::string& email, const std::string& password) {
  Promise<bool> done;
  // Cleared for each attempt, so a mark left by an earlier one cannot cause a retry.
  fb_.lastLinkErrorRequiresReSignIn = false;
  if (!fb_.Services().auth.CurrentUser()) {
    fb_.DebugErrTextEdit("Link失敗：CurrentUser null");
    // Having no user is also cured by a new sign-in, so the caller is told to retry.
    fb_.lastLinkErrorRequiresReSignIn = true;
    done.Resolve(false);
    return done.GetTask();
  }
  std::weak_ptr<bool> alive = AliveToken();
  fb_.Services().auth.LinkEmail(email, password, [this, alive, done](const Response& answer) {
    if (alive.expired()) return done.Cancel();
    if (answer.ok()) {
      fb_.DebugTextEdit("✅ Link成功");
      return done.Resolve(true);
    }
    // The table's codes apply to answers of the service itself. Other kinds of error are logged
    // without a pop-up and leave the retry mark unset.
    if (answer.kind != ErrorKind::Service) {
      fb_.DebugErrTextEdit("❌ Link失敗: " + ReportOf(answer));
      return done.Resolve(false);
    }
    const LinkRefusal* refusal = nullptr;
    // Code 11 finds the malformed address row; a code such as 9 finds none and refusal stays null.
    for (const auto& row : kLinkRefusals)
      if (row.code == answer.code) refusal = &row;
    if (refusal != nullptr) {
      fb_.DebugErrTextEdit(refusal->log);
      PopNG(refusal->popUp);
    } else {
      fb_.DebugErrTextEdit("❌ Link失敗: " + answer.message);
      PopNG(CloudPopUp::LinkRefused);
    }
    // Looked for inside the message, whatever its code, so text around the phrase does not matter
    // but its letter case does.
    for (const char* text : kReSignInMessages)
      if (answer.message.find(text) != std::string::npos) fb_.lastLinkErrorRequiresReSignIn = true;
    done.Resolve(false);
  });
  return done.GetTask();
}

// --- Last upload ------------------------------------------------------------------------------------

Task<bool> CloudSave::GetLastSaveAt() {
  Promise<bool> done;
  if (!fb_.EnsureReady() || gm_.SD.playerIdSD.empty()) {
    done.Resolve(false);
    return done.GetTask();
  }
  std::weak_ptr<bool> alive = AliveToken();
  fb_.Services().CloudCall(
      "documents", "Get", {{"collection", FirestoreManager::USER_COLLECTION}, {"id", gm_.SD.playerIdSD}},
      [this, alive, done](const Response& answer) {
        if (alive.expired()) return done.Cancel();
        const nlohmann::json* fields = nullptr;
        // fields stays null unless the document exists and has them, and the type test below keeps
        // a lastSaveAt that is not text from throwing.
        if (answer.ok() && answer.body.value("exists", false) && answer.body.contains("fields"))
          fields = &answer.body["fields"];
        std::optional<UtcTime> at;
        if (fields != nullptr && fields->contains("lastSaveAt") && (*fields)["lastSaveAt"].is_string())
          at = ParseUtc((*fields)["lastSaveAt"].get<std::string>());
        // A missing or unreadable time resolves false and leaves what the window shows unchanged.
        if (!at) return done.Resolve(false);
        if (window != nullptr) window->ShowLastSaveAt(LocalDateTime(*at));
        done.Resolve(true);
      });
  return done.GetTask();
}

}  // namespace cardfort
