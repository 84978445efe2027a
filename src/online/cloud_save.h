#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>

#include "engine/node.h"
#include "online/cloud_save_window_hooks.h"
#include "online/startup_result.h"
#include "online/task.h"

namespace cardfort {

class GM;
class FirestoreManager;
class PlayfabManager;
struct Response;

// The cloud copy of the save file (GM.FB's transfers): the upload of the save file under the account's
// uid, the restore of a linked account's copy on another device, the link of the device's anonymous
// account to an e-mail address, and the time of the last upload.
//
// An upload counter, kept in the record and on the game backend, keeps a device with an older record
// from overwriting a newer copy: the counter is raised and the record saved before the file is sent,
// so a stored copy holds the backend's counter.
//
// Uploads run one at a time, in the order asked, and only from a record that has just been written.
// A restore never changes the device until the downloaded copy has been read as a save file; until it
// succeeds no upload runs, and a failed one leaves the device on its own account and its own record.
// Addresses and passwords go to the authentication service only; nothing here logs or stores them.
class CloudSave : public engine::Node {
 public:
  enum class SaveUploadSource { Gacha = 0, Manual = 1 };
  struct SaveUploadInfoResult {
    bool success = false;
    std::int32_t uploadCount = 0;
    std::int32_t stoneGachaSuu = 0;
    std::string error;
  };

  static constexpr std::size_t kMaxDownloadBytes = 5 * 1024 * 1024;
  static constexpr double kUnblockSeconds = 10;
  // How long an upload asked for before the start-up has logged in and passed its version check waits.
  static constexpr double kStartUpWaitSeconds = 300;

  CloudSave(FirestoreManager& fb, PlayfabManager& pf, GM& gm);

  CloudSaveWindowHooks* window = nullptr;

  // True when the copy was stored and both the backend counters and the player document were written.
  Task<bool> UploadSaveDataToStorage_ByUid(SaveUploadSource source);
  Task<SaveUploadInfoResult> GetPlayFabSaveUploadInfoAsync();
  Task<bool> UpdatePlayFabSaveUploadInfoAsync(int uploadCount, int stoneGachaSuu);

  // Runs on by itself; the task tells whether the restore succeeded (the window's pop-ups say it).
  Task<bool> RestoreStart(const std::string& email, const std::string& pass);
  // Runs on by itself; true when the link succeeded and the first copy was stored.
  Task<bool> LinkStart(const std::string& email, const std::string& pass);
  Task<bool> LinkEmailPasswordAsync(const std::string& email, const std::string& password);
  Task<bool> TryLinkOnce(const std::string& email, const std::string& password);
  // Shows the last upload's local time in the window when the player document has one; true then.
  Task<bool> GetLastSaveAt();

  static bool IsValidEmail(const std::string& email);
  static bool IsValidPassword(const std::string& password);

  bool Restoring() const { return restoring_; }
  bool Uploading() const { return uploading_; }

 private:
  struct PendingUpload {
    SaveUploadSource source = SaveUploadSource::Gacha;
    Promise<bool> promise;
  };
  void RunNextUpload();
  void Upload(SaveUploadSource source, Promise<bool> done);
  void AfterCounters(SaveUploadSource source, Promise<bool> done, SaveUploadInfoResult info);
  void WhenStartedUp(double waitedSeconds, std::function<void(bool ready)> then);
  void StoreCopy(SaveUploadSource source, Promise<bool> done, std::string uid);
  void EndUpload(SaveUploadSource source, const Promise<bool>& done, bool ok, bool shown);

  void RestoreDownload(Promise<bool> done, std::string email, std::string pass, std::string ticket,
                       std::string uid);
  void RestoreSwitch(Promise<bool> done, std::string email, std::string pass, std::string uid,
                     std::string bytes);
  void EndRestore(const Promise<bool>& done, int popUp);
  bool ReadsAsSaveFile(const std::string& bytes) const;

  void PopNG(int num) const;
  void PopOK(int num) const;
  std::string StoragePath(const std::string& uid) const;

  FirestoreManager& fb_;
  PlayfabManager& pf_;
  GM& gm_;
  std::deque<PendingUpload> pendingUploads_;
  bool uploading_ = false;
  bool restoring_ = false;
  Task<StartupResultPtr> relogin_;  // the backend login as the restored player
};

}  // namespace cardfort
