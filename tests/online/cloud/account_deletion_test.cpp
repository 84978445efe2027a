#include <gtest/gtest.h>

#include "cloud_fixture.h"

namespace cardfort::testing {
namespace {

struct DeletionOutcome {
  bool done = false;
  std::optional<std::string> error;
};

class AccountDeletionTest : public CloudTest {
 protected:
  // The core's deletion as GM::DeleteSave runs it: the cloud part first, not waited for, then the
  // backend with its two outcomes.
  DeletionOutcome Delete() {
    DeletionOutcome outcome;
    gm->hooks.FB->DeleteFirebaseUserData();
    gm->hooks.PF->DeletePlayFabData([&] { outcome.done = true; }, [&](std::string e) { outcome.error = e; });
    for (int i = 0; i < 300 && !outcome.done && !outcome.error; ++i) Frames(1);
    return outcome;
  }
  bool DocumentExists(const std::string& ticket, const std::string& player) {
    return Ask("documents", "Get", ticket, {{"collection", "UserData"}, {"id", player}})
        .body.value("exists", false);
  }
};

TEST_F(AccountDeletionTest, APlayerWhoNeverUploadedLosesTheAccountToo) {
  Install(0);
  const std::string ticket = services->auth.Ticket(), player = gm->SD.playerIdSD;
  ASSERT_TRUE(DocumentExists(ticket, player));
  const DeletionOutcome outcome = Delete();
  EXPECT_TRUE(outcome.done);
  EXPECT_FALSE(outcome.error);
  EXPECT_FALSE(services->auth.CurrentUser());
  // The old ticket no longer opens anything.
  EXPECT_FALSE(Ask("documents", "Get", ticket, {{"collection", "UserData"}, {"id", player}}).ok());
}

// A deletion cut at any call reports a failure and keeps the account, so asking again finishes it.
TEST_F(AccountDeletionTest, ACutDeletionFailsAndCanBeAskedAgain) {
  Install(0);
  ASSERT_TRUE(Ok(cloud->LinkStart(kEmail, kPassword)));
  std::vector<std::string> shown;
  deletion->showFailure = [&](const std::string& text) { shown.push_back(text); };
  gm->language = 1;
  int cut = 0;
  for (;; ++cut) {
    SCOPED_TRACE(cut);
    transport->CutAfter(cut);
    const DeletionOutcome outcome = Delete();
    transport->CutAfter(std::nullopt);
    if (outcome.done) break;
    ASSERT_TRUE(outcome.error);
    ASSERT_EQ(shown.size(), static_cast<std::size_t>(cut + 1));
    EXPECT_EQ(shown.back().rfind("The data could not be deleted.", 0), 0u) << shown.back();
    // The account stays until the very end, so the next attempt can reach the rest.
    EXPECT_TRUE(services->auth.CurrentUser());
    ASSERT_LT(cut, 10);
  }
  EXPECT_GE(cut, 4);  // document, file, user data, statistics, account
  EXPECT_FALSE(services->auth.CurrentUser());
}

// The deletion stands in for the backend client in the core's hooks, so the home's wait for a fresh
// server time must reach the client through it.
TEST_F(AccountDeletionTest, TheHomesFreshServerTimeReachesTheBackendClient) {
  Install(0);
  Frames(2);
  clock->Advance(std::chrono::hours(7));
  ASSERT_EQ(gm->hooks.PF->GetServerTimeSTR(), "SERVER_TIME_UNAVAILABLE");
  engine.scene().Run(gm->hooks.PF->EnsureServerTimeFresh());
  for (int i = 0; i < 60 && engine.engine.Steps().RunningCount() > 0; ++i) Frames(1);
  EXPECT_TRUE(gm->hooks.PF->ServerTimeReady());
  EXPECT_EQ(gm->hooks.PF->GetServerTimeSTR().substr(0, 13), "2026-01-07T17");
}

}  // namespace
}  // namespace cardfort::testing
