#pragma once

#include <string>

namespace cardfort {

// What the cloud save shows through its window: the numbered pop-ups, the link status, the input
// blocker over the window while a restore runs, and the last-upload line.
class CloudSaveWindowHooks {
 public:
  virtual ~CloudSaveWindowHooks() = default;
  virtual void CS_PopUP_NG(int num) = 0;
  virtual void CS_PopUP_Normal(int num) = 0;
  virtual void CS_PopUP_OK(int num) = 0;
  virtual void CS_PopUP_UploadDataOutdated() = 0;
  virtual void CS_LinkTextEdit() = 0;
  virtual void ShowButtonBlock(bool shown) = 0;
  // The local date and time of the last upload, "yyyy-MM-dd HH:mm".
  virtual void ShowLastSaveAt(const std::string& localDateTime) = 0;
};

// The window's pop-up texts by number.
struct CloudPopUp {
  enum : int {
    NotLinked = 0,
    LinkStarting = 1,
    Linked = 2,
    LinkRefused = 3,
    RestoreStarting = 4,
    Restored = 5,
    SignInFailed = 6,
    DownloadFailed = 7,
    BadEmail = 8,
    ShortPassword = 9,
    UploadStarting = 10,
    AlreadyLinked = 11,
    NotReady = 12,
    NoLocalCopy = 13,
    EmailInUse = 14,
    EmailMalformed = 15,
    WeakPassword = 16,
    Count
  };
};

}  // namespace cardfort
