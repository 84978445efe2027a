/*
 * Drives the player registration through its stages: an id is reserved in the preferences, a
 * document is created under it, the commit copies the id and the account's uid into the record,
 * and the save clears the reservation. The preferences outlive a restart while an unsaved record
 * does not, so the tests compare the two to see which id wins. Calls go in a fixed order: services
 * first, then registration, commit and save.
 */
#include "online_fixture.h"

namespace cardfort::testing {
namespace {

class Registration : public OnlineTest {
 protected:
  // An empty string stands for no reservation, since that is the default for a key that was not
  // set.
  std::string Reserved(const char* suffix) {
    return gm->preferences.GetString(FB->PendingKey() + suffix, "");
  }
  void SaveRecord() {
    gm->TitleInitFinish(InitStep::VersionChecked);
    gm->DataSave();
    ASSERT_FALSE(gm->LastSaveError.has_value());
  }
};

// Follows one registration from start to save, checking after each stage where the id is held: the
// preferences alone, then the record and the document too, and finally no longer the preferences.
TEST_F(Registration, AFirstRunCreatesTheDocumentCommitsTheIdAndClearsTheReservationAtTheSave) {
  ASSERT_TRUE(Run(FB->BeginFirebaseInitialization())->Success);
  EXPECT_TRUE(gm->finishInitBOX[InitStep::Cloud]);
  auto result = Run(FB->BeginPlayerRegistration());
  EXPECT_EQ(result->Step, "firestore_registration");
  EXPECT_EQ(FB->RegistrationStep(), "firestore_registration");
  const std::string id = Reserved("_id");
  ASSERT_EQ(id.size(), 32u);
  EXPECT_EQ(Reserved("_uid"), FB->GetCurrentUidOrEmpty());
  EXPECT_TRUE(gm->SD.playerIdSD.empty());  // nothing is taken before the commit

  ASSERT_TRUE(FB->CommitPlayerRegistration());
  EXPECT_EQ(gm->SD.playerIdSD, id);
  EXPECT_EQ(gm->SD.firebaseUIdSD, FB->GetCurrentUidOrEmpty());
  // Document asks the host directly, past the transport, so the calls still under way are settled
  // first.
  transport->Settle();
  auto document = Document(id);
  EXPECT_TRUE(document["exists"]);
  EXPECT_EQ(document["fields"]["firebaseUid"], gm->SD.firebaseUIdSD);
  EXPECT_TRUE(document["fields"].contains("createdAt"));

  SaveRecord();
  EXPECT_EQ(Reserved("_id"), "");
  EXPECT_EQ(Reserved("_uid"), "");
}

// The app stops after the given number of frames of the registration, then starts again and goes on.
class CutRegistration : public Registration, public ::testing::WithParamInterface<int> {};

// With parameter 0 the loop runs no frame and the app stops right after the registration began;
// with 4 it may get as far as an unsaved commit. Whatever the stage, an id once reserved must be
// the one that the second run uses.
TEST_P(CutRegistration, EndsWithOnePlayerUnderTheFirstReservedId) {
  ASSERT_TRUE(Run(FB->BeginFirebaseInitialization())->Success);
  auto first = FB->BeginPlayerRegistration();
  for (int i = 0; i < GetParam() && !first.IsCompleted(); ++i) Frames(1);
  if (GetParam() >= 4 && first.IsCompleted()) {
    ASSERT_TRUE(FB->CommitPlayerRegistration());  // committed, not saved
  }
  const std::string reserved = Reserved("_id");
  Restart();

  RegisterAndLogIn();
  // A cut before the reservation was written leaves no id to keep, so any new one will do.
  if (!reserved.empty()) {
    EXPECT_EQ(gm->SD.playerIdSD, reserved);
  }
  transport->Settle();
  EXPECT_TRUE(Document(gm->SD.playerIdSD)["exists"]);
  SaveRecord();
  EXPECT_EQ(Reserved("_id"), "");

  // The next start finds the player and registers nothing.
  const std::string player = gm->SD.playerIdSD;
  Restart();
  // Puts the saved id back into the record, so the registration below has nothing to reserve.
  ASSERT_TRUE(gm->DataLoad());
  EXPECT_EQ(gm->SD.playerIdSD, player);
  ASSERT_TRUE(Run(FB->BeginFirebaseInitialization())->Success);
  EXPECT_TRUE(Run(FB->BeginPlayerRegistration())->Success);
  EXPECT_EQ(Reserved("_id"), "");
}

INSTANTIATE_TEST_SUITE_P(AtEachStage, CutRegistration, ::testing::Values(0, 1, 2, 3, 4));

TEST_F(Registration, AReservationOfAnotherAccountIsReplaced) {
  ASSERT_TRUE(Run(FB->BeginFirebaseInitialization())->Success);
  gm->preferences.SetString(FB->PendingKey() + "_uid", "someone-else");
  gm->preferences.SetString(FB->PendingKey() + "_id", "old-reserved-id");
  ASSERT_TRUE(Run(FB->BeginPlayerRegistration())->Success);
  EXPECT_NE(Reserved("_id"), "old-reserved-id");
  EXPECT_EQ(Reserved("_uid"), FB->GetCurrentUidOrEmpty());
}

TEST_F(Registration, ADocumentOwnedByAnotherUidFailsForGoodAndKeepsTheReservation) {
  ASSERT_TRUE(Run(FB->BeginFirebaseInitialization())->Success);
  // The uid must be known before the reservation is planted. With a matching uid the reservation
  // is kept, unlike in the test above, and the registration meets the document that belongs to
  // another uid.
  auto signIn = FB->GetAnonymousUser();
  Await(signIn);
  const std::string uid = signIn.Result()->uid;
  gm->preferences.SetString(FB->PendingKey() + "_uid", uid);
  gm->preferences.SetString(FB->PendingKey() + "_id", "taken-id");
  transport->Settle();
  host->Handle(
      {"documents",
       "Set",
       services->auth.Ticket(),
       {{"collection", "UserData"}, {"id", "taken-id"}, {"fields", {{"firebaseUid", "another-uid"}}}}});
  auto result = Run(FB->BeginPlayerRegistration());
  EXPECT_FALSE(result->Success);
  EXPECT_EQ(result->Step, "firestore_registration");
  EXPECT_FALSE(result->Retryable);
  EXPECT_EQ(Reserved("_id"), "taken-id");
  EXPECT_FALSE(FB->CommitPlayerRegistration());
}

TEST_F(Registration, WithoutTheServicesOrTheAccountThereIsNothingToCommit) {
  auto early = Run(FB->BeginPlayerRegistration());
  // The early error is checked only if the services are still not ready after that first attempt.
  if (!FB->firebaseReady) {
    EXPECT_EQ(early->Code, "not_initialized");
    EXPECT_EQ(early->Step, "firebase_auth");
  }
  ASSERT_TRUE(Run(FB->BeginFirebaseInitialization())->Success);
  ASSERT_TRUE(Run(FB->BeginPlayerRegistration())->Success);
  services->auth.SignOut();  // the account changed between the registration and the commit
  EXPECT_FALSE(FB->CommitPlayerRegistration());
  EXPECT_TRUE(gm->SD.playerIdSD.empty());
}

TEST_F(Registration, ARecordWithAnIdNeedsNoServiceAndAForeignReservationStays) {
  gm->SD.playerIdSD = "existing-player";
  // An unchanged count of calls shows that the id in the record was enough and the backend was not
  // asked.
  const std::size_t before = transport->CallsUnderway();
  EXPECT_TRUE(Run(FB->BeginPlayerRegistration())->Success);
  EXPECT_EQ(transport->CallsUnderway(), before);
  EXPECT_TRUE(FB->CommitPlayerRegistration());

  ASSERT_TRUE(Run(FB->BeginFirebaseInitialization())->Success);
  gm->preferences.SetString(FB->PendingKey() + "_id", "another-id");
  // The reserved id differs from the record's "existing-player", so clearing after a save must
  // leave it alone.
  FB->ClearPendingRegistrationAfterSave();
  EXPECT_EQ(Reserved("_id"), "another-id");
}

TEST_F(Registration, AfterTheRecordIsReplacedTheOldRegistrationIsNotHandedOutAgain) {
  RegisterAndLogIn();
  const std::string first = gm->SD.playerIdSD;
  SaveRecord();
  // A data deletion: the record starts anew and the account goes.
  gm->SaveDataInit();
  // A commit is refused without an account, so the registration that follows must sign in again,
  // and must not answer with its earlier result.
  services->auth.SignOut();
  ASSERT_TRUE(Run(FB->BeginPlayerRegistration())->Success);
  ASSERT_TRUE(FB->CommitPlayerRegistration());
  EXPECT_NE(gm->SD.playerIdSD, first);
  EXPECT_TRUE(Run(PF->BeginStartupLogin())->Success);
}

}  // namespace
}  // namespace cardfort::testing
