#include <gtest/gtest.h>

#include "cloud_fixture.h"
#include "services/crypto.h"

namespace cardfort::testing {
namespace {

using Source = CloudSave::SaveUploadSource;

class CloudSaveTest : public CloudTest {
 protected:
  // Device 0 with its address linked and a first copy stored.
  void LinkedFirstDevice() {
    Install(0);
    gm->SD.myJem = 1234;
    ASSERT_TRUE(Ok(cloud->LinkStart(kEmail, kPassword)));
    ASSERT_EQ(window.shown, (std::vector<int>{CloudPopUp::Linked}));
    window.shown.clear();
  }
  std::string StoredCopyPath(const std::string& uid) { return "SaveDataByUid/" + uid + ".es3"; }
};

TEST_F(CloudSaveTest, TwoDevicesHandOverTheSaveAndTheOlderOneIsRefused) {
  LinkedFirstDevice();
  const std::string player = gm->SD.playerIdSD, uid = FB->GetCurrentUidOrEmpty();
  EXPECT_EQ(gm->SD.uploadCount, 1);
  EXPECT_EQ(BackendUploadCount(), 1);

  Install(1);
  const std::string ownPlayer = gm->SD.playerIdSD;
  ASSERT_NE(ownPlayer, player);
  ASSERT_TRUE(Ok(cloud->RestoreStart(kEmail, kPassword)));
  EXPECT_EQ(window.shown, (std::vector<int>{CloudPopUp::Restored}));
  EXPECT_FALSE(window.blocked);
  EXPECT_EQ(gm->SD.playerIdSD, player);
  EXPECT_EQ(gm->SD.myJem, 1234);
  EXPECT_EQ(FB->GetCurrentUidOrEmpty(), uid);
  EXPECT_TRUE(gm->op_first);

  // Right after the restore every upload is held back; ten seconds later this device plays on.
  EXPECT_FALSE(Upload(Source::Gacha));
  Seconds(11);
  gm->SD.myJem = 5678;
  ASSERT_TRUE(Upload());
  EXPECT_EQ(BackendUploadCount(), 2);

  // The first device still holds the older record: it may not overwrite the newer copy.
  Open(0);
  StartUp();
  window.shown.clear();
  EXPECT_FALSE(Upload());
  EXPECT_EQ(window.shown, (std::vector<int>{RecordingWindow::kOutdated}));
  EXPECT_EQ(BackendUploadCount(), 2);
  // After restoring the newer copy it is up to date again.
  ASSERT_TRUE(Ok(cloud->RestoreStart(kEmail, kPassword)));
  EXPECT_EQ(gm->SD.myJem, 5678);
  Seconds(11);
  EXPECT_TRUE(Upload());
}

// A restore that fails at any point leaves the device on its own account with its own record, and
// keeps the restored account's copy safe from this device's uploads.
TEST_F(CloudSaveTest, AFailedRestoreChangesNothing) {
  LinkedFirstDevice();
  const std::string linkedUid = FB->GetCurrentUidOrEmpty();
  const std::string linkedTicket = services->auth.Ticket();
  Install(1);
  const std::string ownUid = FB->GetCurrentUidOrEmpty(), ownPlayer = gm->SD.playerIdSD;

  struct Case {
    const char* what;
    std::function<void()> arrange;
    const char* password;
    int popUp;
  };
  const Case cases[] = {
      {"wrong password", [] {}, "wrong password", CloudPopUp::SignInFailed},
      {"no stored copy",
       [&] {
         Ask("files", "Delete", linkedTicket, {{"path", StoredCopyPath(linkedUid)}});
       },
       kPassword, CloudPopUp::DownloadFailed},
      {"a copy that is no save file",
       [&] {
         Ask("files", "Put", linkedTicket,
             {{"path", StoredCopyPath(linkedUid)}, {"data", EncodeBase64("junk")}});
       },
       kPassword, CloudPopUp::DownloadFailed},
      {"a copy over 5 MiB",
       [&] {
         Ask("files", "Put", linkedTicket,
             {{"path", StoredCopyPath(linkedUid)},
              {"data", EncodeBase64(std::string(5 * 1024 * 1024 + 1, 'x'))}});
       },
       kPassword, CloudPopUp::DownloadFailed},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    c.arrange();
    const std::string file = SaveFileBytes();
    window.shown.clear();
    EXPECT_FALSE(Ok(cloud->RestoreStart(kEmail, c.password)));
    EXPECT_EQ(window.shown, (std::vector<int>{c.popUp}));
    EXPECT_FALSE(window.blocked);
    EXPECT_EQ(FB->GetCurrentUidOrEmpty(), ownUid);
    EXPECT_EQ(gm->SD.playerIdSD, ownPlayer);
    EXPECT_TRUE(SaveFileBytes() == file);
    // No hold after a failed restore: this device uploads its own record under its own account.
    EXPECT_TRUE(Upload(Source::Gacha));
  }
}

TEST_F(CloudSaveTest, UploadsRunOneAtATimeAndOnlyFromAWrittenRecord) {
  LinkedFirstDevice();
  Task<bool> first = cloud->UploadSaveDataToStorage_ByUid(Source::Gacha);
  Task<bool> second = cloud->UploadSaveDataToStorage_ByUid(Source::Gacha);
  EXPECT_TRUE(Ok(first));
  EXPECT_TRUE(Ok(second));
  EXPECT_EQ(gm->SD.uploadCount, 3);
  EXPECT_EQ(BackendUploadCount(), 3);

  // A save that fails: nothing is sent as a success, and the counter stays.
  std::filesystem::remove(gm->GetSavePath());
  std::filesystem::create_directories(gm->GetSavePath() / "in the way");
  window.shown.clear();
  EXPECT_FALSE(Upload());
  EXPECT_EQ(window.shown, (std::vector<int>{CloudPopUp::NotReady}));
  EXPECT_EQ(gm->SD.uploadCount, 3);
  EXPECT_EQ(BackendUploadCount(), 3);
  std::filesystem::remove_all(gm->GetSavePath());

  // An upload asked for before the start-up has passed its version check (a link from the title before
  // its first tap) waits for it and sends the new record.
  gm->finishInitBOX[InitStep::VersionChecked] = false;
  Task<bool> early = cloud->UploadSaveDataToStorage_ByUid(Source::Gacha);
  Frames(60);
  EXPECT_FALSE(early.IsCompleted());
  gm->finishInitBOX[InitStep::VersionChecked] = true;
  EXPECT_TRUE(Ok(early));
  EXPECT_EQ(BackendUploadCount(), 4);
}

// Cutting the connection at each call of an upload never loses the save file and never reports a
// success; the next upload with the connection back goes through.
TEST_F(CloudSaveTest, AnUploadCutAtAnyCallFailsCleanly) {
  LinkedFirstDevice();
  const int calls = [&] {
    const int before = transport->Sent();
    EXPECT_TRUE(Upload());
    return transport->Sent() - before;
  }();
  ASSERT_GE(calls, 4);
  for (int cut = 0; cut < calls; ++cut) {
    SCOPED_TRACE(cut);
    window.shown.clear();
    transport->CutAfter(cut);
    EXPECT_FALSE(Upload());
    transport->CutAfter(std::nullopt);
    EXPECT_EQ(window.shown, (std::vector<int>{CloudPopUp::NotReady}));
    EXPECT_TRUE(gm->HasSave());
    EXPECT_TRUE(Upload());
  }
}

TEST_F(CloudSaveTest, ARestoreCutAtAnyCallLeavesTheDeviceAsItWas) {
  LinkedFirstDevice();
  Install(1);
  const std::string ownUid = FB->GetCurrentUidOrEmpty(), file = SaveFileBytes();
  for (int cut = 0; cut < 3; ++cut) {
    SCOPED_TRACE(cut);
    window.shown.clear();
    transport->CutAfter(cut);
    EXPECT_FALSE(Ok(cloud->RestoreStart(kEmail, kPassword)));
    transport->CutAfter(std::nullopt);
    ASSERT_EQ(window.shown.size(), 1u);
    EXPECT_NE(window.shown[0], CloudPopUp::Restored);
    EXPECT_EQ(FB->GetCurrentUidOrEmpty(), ownUid);
    EXPECT_TRUE(SaveFileBytes() == file);
  }
  EXPECT_TRUE(Ok(cloud->RestoreStart(kEmail, kPassword)));
}

TEST_F(CloudSaveTest, LinkRefusalsShowTheirPopUps) {
  Open(0);
  StartUp();
  // A first run has no copy of a save file that loaded well yet.
  EXPECT_FALSE(Ok(cloud->LinkStart(kEmail, kPassword)));
  EXPECT_EQ(window.shown, (std::vector<int>{CloudPopUp::NoLocalCopy}));

  LinkedFirstDevice();
  EXPECT_FALSE(Ok(cloud->LinkStart(kEmail, kPassword)));
  EXPECT_EQ(window.shown, (std::vector<int>{CloudPopUp::AlreadyLinked}));

  Install(1);
  window.shown.clear();
  EXPECT_FALSE(Ok(cloud->LinkStart(kEmail, kPassword)));
  EXPECT_EQ(window.shown, (std::vector<int>{CloudPopUp::EmailInUse}));
  EXPECT_FALSE(FB->IsEmailLinked());
}

TEST_F(CloudSaveTest, ALinkWhoseFirstCopyFailsSaysSo) {
  Install(0);
  transport->CutAfter(2);  // the link goes through, the copy does not
  EXPECT_FALSE(Ok(cloud->LinkStart(kEmail, kPassword)));
  transport->CutAfter(std::nullopt);
  EXPECT_EQ(window.shown, (std::vector<int>{CloudPopUp::Linked, CloudPopUp::NotReady}));
  EXPECT_TRUE(FB->IsEmailLinked());
  EXPECT_EQ(window.statusRefreshes, 1);
}

TEST_F(CloudSaveTest, TheLastUploadTimeComesFromThePlayerDocument) {
  LinkedFirstDevice();
  EXPECT_TRUE(Ok(cloud->GetLastSaveAt()));
  EXPECT_EQ(window.lastSaveAt.size(), std::string("2026-01-07 10:00").size());
}

TEST(CloudSaveChecks, AddressesAndPasswords) {
  const std::pair<const char*, bool> emails[] = {
      {"a@b.c", true}, {"lord@example.com", true}, {"", false},        {"ab@cd", false}, {"a b@c.d", false},
      {"@b.c", false}, {"a@@b.c", false},          {"a@b@c.d", false},
  };
  for (const auto& [email, valid] : emails) EXPECT_EQ(CloudSave::IsValidEmail(email), valid) << email;
  EXPECT_FALSE(CloudSave::IsValidPassword("1234567"));
  EXPECT_TRUE(CloudSave::IsValidPassword("12345678"));
  EXPECT_FALSE(CloudSave::IsValidPassword(""));
}

}  // namespace
}  // namespace cardfort::testing
