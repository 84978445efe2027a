/*
 * Exercises the online client against a fixture whose transport, host and clock the tests control:
 * version comparison, startup login, server time, save counters and data deletion. Answers arrive
 * as frames run, so a test starts a request, moves frames on with Run or Frames, and then looks at
 * the result or at what a callback stored. The startup login has two steps, the login itself and
 * then the version check. OnLoginCompleted fires between them, which is where some tests change
 * the network or the clock.
 */
#include "online/version_check.h"
#include "online_fixture.h"
#include "services/errors.h"

namespace cardfort::testing {
namespace {

TEST(VersionCheck, ComparesPartByPartWithAMissingPartLowest) {
  struct Case {
    const char *current, *latest;
    bool lower;
  };
  // Parts compare as numbers, so 10 is above 9 and 035 is 35, below 36. A missing part ranks below
  // a written 0, which puts "1.2" under "1.2.0" but not the other way round. The single-part "1"
  // is not reported as lower than "2.0".
  const Case cases[] = {{"1.2", "1.2.0", true},  {"1.10", "1.9", false}, {"1.035", "1.36", true},
                        {"1.2.0", "1.2", false}, {"2.0", "2.0", false},  {"1", "2.0", false}};
  for (const auto& c : cases)
    EXPECT_EQ(IsLowerVersion(c.current, c.latest), c.lower) << c.current << " " << c.latest;
  // Parsing gives no value for a fifth part, a letter or an empty part between two dots.
  EXPECT_FALSE(ParseVersionParts("1.2.3.4.5"));
  EXPECT_FALSE(ParseVersionParts("1.x"));
  EXPECT_FALSE(ParseVersionParts("1..2"));
}

TEST(StartupPlayFabErrorTest, RetriesWhatTimeMightMend) {
  struct Case {
    ServiceError error;
    int status = 0;
    bool retryable = false;
  };
  const Case cases[] = {
      {backend_error::kAccountBanned, 403, false}, {backend_error::kServiceUnavailable, 503, true},
      {backend_error::kConnectionError, 0, true},  {backend_error::kNotAuthorized, 0, false},
      {backend_error::kInvalidParams, 500, false}, {backend_error::kAccountNotFound, 404, false},
      {backend_error::kRequestTimeout, 408, true}};
  for (const auto& c : cases) {
    Response answer = ErrorResponse(c.error);
    // The status is set apart from the error so that the two can disagree. Status 500 with invalid
    // parameters and status 0 with a refused authorization both stay final, so neither number is
    // enough by itself to allow a retry.
    answer.status = c.status;
    auto result = StartupPlayFabError("playfab_login", answer);
    EXPECT_EQ(result->Code, c.error.name);
    EXPECT_EQ(result->Retryable, c.retryable) << c.error.name;
  }
}

TEST_F(OnlineTest, TheLoginWritesTheBackendIdAndPassesTheVersionCheckWhichAllowsSaves) {
  RegisterAndLogIn();
  EXPECT_FALSE(gm->SD.playFabIdSD.empty());
  EXPECT_TRUE(gm->finishInitBOX[InitStep::VersionChecked]);
  EXPECT_FALSE(PF->IsNeedUpdate());
  // The server time is not part of the login result; it is looked at only after two more frames.
  Frames(2);
  EXPECT_TRUE(PF->ServerTimeReady());
  EXPECT_EQ(PF->GetServerTimeSTR(), FormatUtc(clock->Now()));
}

TEST_F(OnlineTest, WithoutAPlayerIdTheLoginFailsForGood) {
  auto result = Run(PF->BeginStartupLogin());
  EXPECT_EQ(result->Code, "missing_custom_id");
  EXPECT_FALSE(result->Retryable);
}

TEST_F(OnlineTest, ABannedAccountIsRefusedAndMarked) {
  gm->SD.playerIdSD = "banned-player-0000000000000000000";
  // The first login creates the account, so that there is something to ban later. After Restart
  // the player id is set again, because the second login has to name the same account.
  ASSERT_TRUE(Run(PF->BeginStartupLogin())->Success);
  Restart();
  gm->SD.playerIdSD = "banned-player-0000000000000000000";
  // Calls still underway are settled first, since the ban is set on the host directly and not
  // through the transport.
  transport->Settle();
  ASSERT_TRUE(host->SetBanned(gm->SD.playerIdSD, true));
  auto result = Run(PF->BeginStartupLogin());
  EXPECT_EQ(result->Code, "AccountBanned");
  EXPECT_FALSE(result->Retryable);
  EXPECT_TRUE(gm->userBan);
}

TEST_F(OnlineTest, AnAppleLinkReachesTheBackendWhichRefusesItWithoutAVerifier) {
  gm->SD.playerIdSD = "player-a";
  ASSERT_TRUE(Run(PF->BeginStartupLogin())->Success);
  bool linked = false;
  std::string report;
  PF->LinkApple(
      "an identity token", [&] { linked = true; }, [&](std::string text) { report = text; });
  Frames(3);
  EXPECT_FALSE(linked);
  // The report must name the error code for whoever reads it, yet leave out the identity token
  // that was sent.
  EXPECT_NE(report.find("AppleLinkNotConfigured"), std::string::npos) << report;
  EXPECT_EQ(report.find("an identity token"), std::string::npos) << "the token stays out of reports";
}

class UnreadableLatestVersion : public OnlineTest {
 protected:
  // The base class is already constructed when this body runs, so the value counts only because
  // the fixture reads it later than its own constructor.
  UnreadableLatestVersion() { latestVersion = "soon"; }
};

TEST_F(UnreadableLatestVersion, FailsTheCheckForGoodAndKeepsSavesRefused) {
  gm->SD.playerIdSD = "player-a";
  auto result = Run(PF->BeginStartupLogin());
  EXPECT_EQ(result->Step, "playfab_version");
  EXPECT_EQ(result->Code, "invalid_latest_version");
  EXPECT_FALSE(result->Retryable);
  EXPECT_FALSE(gm->finishInitBOX[InitStep::VersionChecked]);
}

class NewerLatestVersion : public OnlineTest {
 protected:
  NewerLatestVersion() { latestVersion = "1.36"; }
};

// A newer version is not a failure: the startup login still succeeds, and only IsNeedUpdate tells
// that an update is wanted. An unreadable version, by contrast, fails the step.
TEST_F(NewerLatestVersion, PassesTheCheckAndAsksForTheUpdate) {
  gm->SD.playerIdSD = "player-a";
  ASSERT_TRUE(Run(PF->BeginStartupLogin())->Success);
  EXPECT_TRUE(PF->IsNeedUpdate());
}

TEST_F(OnlineTest, ARetriedStepAfterAFailedVersionCheckLogsInOnce) {
  gm->SD.playerIdSD = "player-a";
  // The network goes down right after the login answers, before the version check is sent.
  PF->OnLoginCompleted.push_back([this] { transport->SetNetworkMode(NetworkMode::Off); });
  auto first = Run(PF->BeginStartupLogin());
  EXPECT_EQ(first->Step, "playfab_version");
  EXPECT_TRUE(first->Retryable);
  transport->SetNetworkMode(NetworkMode::On);
  // The marker shows whether the login ran again, because a login writes the backend id into this
  // field and would replace it.
  gm->SD.playFabIdSD = "untouched";
  EXPECT_TRUE(Run(PF->BeginStartupLogin())->Success);
  EXPECT_EQ(gm->SD.playFabIdSD, "untouched");  // no second login
}

TEST_F(OnlineTest, ARetryAfterTheTicketRanOutLogsInAgainAndPassesTheVersionCheck) {
  gm->SD.playerIdSD = "player-a";
  // The app stays open past the ticket's lifetime between the login and the version check.
  PF->OnLoginCompleted.push_back([this] { clock->Advance(std::chrono::hours(8 * 24)); });
  // Eight days outlast the ticket, so the login succeeds and the version check is then refused
  // with NotAuthorized. That error is final in the table of StartupPlayFabError, but a new
  // BeginStartupLogin must still recover by fetching another ticket.
  auto first = Run(PF->BeginStartupLogin());
  EXPECT_EQ(first->Step, "playfab_version");
  EXPECT_EQ(first->Code, "NotAuthorized");
  EXPECT_FALSE(gm->finishInitBOX[InitStep::VersionChecked]);
  // The player's retry, and a second one: neither asks with the refused ticket again.
  for (int attempt = 0; attempt < 2; ++attempt) {
    auto retried = Run(PF->BeginStartupLogin());
    // A null result has to stop the test here, as the next line dereferences it.
    ASSERT_TRUE(retried != nullptr);
    EXPECT_TRUE(retried->Success) << retried->Step << " " << retried->Code;
  }
  EXPECT_TRUE(gm->finishInitBOX[InitStep::VersionChecked]);
}

TEST_F(OnlineTest, AnAnswerForAnotherPlayerIsRefusedAndAChangedPlayerLogsInAnew) {
  gm->SD.playerIdSD = "player-a";
  auto login = PF->BeginStartupLogin();
  // The id changes after the login has started but before any frame delivers its answer. The
  // answer then belongs to player-a while the record says player-b, so it is refused and no
  // backend id is written.
  gm->SD.playerIdSD = "player-b";
  auto result = Run(login);
  EXPECT_EQ(result->Code, "identity_changed");
  EXPECT_TRUE(gm->SD.playFabIdSD.empty());

  ASSERT_TRUE(Run(PF->BeginStartupLogin())->Success);
  const std::string playerB = gm->SD.playFabIdSD;
  gm->SD.playerIdSD = "player-c";  // a restore brings another player's record
  // A login that already succeeded counts only for the player it was made for. With player-c in
  // the record the step must log in again, or the record would keep player-b's backend id.
  ASSERT_TRUE(Run(PF->BeginStartupLogin())->Success);
  EXPECT_NE(gm->SD.playFabIdSD, playerB);
}

TEST_F(OnlineTest, TheServerTimeLastsSixHoursAndNoLongerThanItsDay) {
  RegisterAndLogIn();
  Frames(2);
  clock->Set(At("2026-01-05T15:59:00Z"));
  EXPECT_EQ(PF->GetServerTimeSTR().substr(0, 13), "2026-01-05T15");
  // A time still good at 15:59:00 and gone at 16:00:05 was fetched close to 10:00, six hours
  // earlier.
  clock->Set(At("2026-01-05T16:00:05Z"));
  EXPECT_EQ(PF->GetServerTimeSTR(), "SERVER_TIME_UNAVAILABLE");
  EXPECT_FALSE(PF->ServerTimeReady());

  clock->Set(At("2026-01-05T23:30:00Z"));
  bool done = false;
  PF->RefreshServerTime([&] { done = true; }, {});
  for (int i = 0; i < 10 && !done; ++i) Frames(1);
  // Only half an hour has passed since the refresh at 23:30, well within six hours, so it is the
  // change of day that ends the time here.
  clock->Set(At("2026-01-06T00:00:00Z"));
  EXPECT_EQ(PF->GetServerTimeSTR(), "SERVER_TIME_UNAVAILABLE");
  clock->Set(At("2026-01-05T23:00:00Z"));  // a clock set back still gives a time of that day
  EXPECT_EQ(PF->GetServerTimeSTR(), "2026-01-05T23:00:00Z");
}

TEST_F(OnlineTest, EnsureServerTimeFreshGivesUpOnASilentNetwork) {
  RegisterAndLogIn();
  // Seven hours exceed the six that a server time lasts, so the wait below really has to ask the
  // network.
  clock->Advance(std::chrono::hours(7));
  transport->SetNetworkMode(NetworkMode::Silent);
  auto& scene = engine.scene();
  scene.Run(PF->EnsureServerTimeFresh());
  const double start = engine.engine.Time().realTime;
  // The frame limit only keeps a wait that never ends from hanging the test; the wait should end
  // by itself after about 15 seconds of real time.
  for (int i = 0; i < 40 * 30 && engine.engine.Steps().RunningCount() > 0; ++i) Frames(1);
  EXPECT_EQ(engine.engine.Steps().RunningCount(), 0u);
  EXPECT_NEAR(engine.engine.Time().realTime - start, 15, 0.2);
  EXPECT_FALSE(PF->ServerTimeReady());
}

TEST_F(OnlineTest, TheCloudSaveCountersReadAsNumbersAndNeverBelowZero) {
  RegisterAndLogIn();
  bool written = false;
  PF->UpdateSaveUploadInfo(-3, 5, [&] { written = true; }, {});
  for (int i = 0; i < 5 && !written; ++i) Frames(1);
  std::optional<std::pair<int, int>> read;
  PF->GetSaveUploadInfo([&](int count, int stones) { read = {count, stones}; }, {});
  for (int i = 0; i < 5 && !read; ++i) Frames(1);
  // The negative upload count comes back as 0, while the second counter keeps its 5.
  EXPECT_EQ(read, (std::pair<int, int>{0, 5}));

  // Both flags must be cleared before they are used again. A stale written would end the wait at
  // once, and a stale read would already hold the expected 0 and 5.
  written = false;
  PF->UpdateUserData({{"saveUploadCount", "many"}}, [&] { written = true; }, {});
  for (int i = 0; i < 5 && !written; ++i) Frames(1);
  read.reset();
  PF->GetSaveUploadInfo([&](int count, int stones) { read = {count, stones}; }, {});
  for (int i = 0; i < 5 && !read; ++i) Frames(1);
  // Text that is not a number reads as 0. Only saveUploadCount was overwritten, so the other
  // counter is still 5.
  EXPECT_EQ(read, (std::pair<int, int>{0, 5}));
}

TEST_F(OnlineTest, TheDataDeletionNeedsALoginAndZeroesTheStatistics) {
  std::string error;
  PF->DeletePlayFabData({}, [&](std::string report) { error = report; });
  // No frame runs before this check, so the refusal must arrive during the call itself.
  EXPECT_NE(error.find("not logged in"), std::string::npos);

  RegisterAndLogIn();
  bool written = false;
  PF->UpdatePlayerStatistics({{"myJem", 40}, {"loginCount", 7}}, [&] { written = true; }, {});
  for (int i = 0; i < 5 && !written; ++i) Frames(1);
  PF->userDataKeysToDelete = {" ", ""};  // nothing to delete: straight to the statistics
  bool deleted = false;
  PF->DeletePlayFabData([&] { deleted = true; }, {});
  for (int i = 0; i < 5 && !deleted; ++i) Frames(1);
  ASSERT_TRUE(deleted);
  std::vector<LeaderboardEntry> jem;
  PF->GetLeaderboardAroundPlayer("myJem", 1, std::nullopt, [&](auto entries, int) { jem = entries; }, {});
  Frames(3);
  ASSERT_EQ(jem.size(), 1u);
  // The entry is still on the leaderboard with the value 0: deletion overwrites the statistic of
  // 40 and does not remove the player's row.
  EXPECT_EQ(jem[0].StatValue, 0);
}

}  // namespace
}  // namespace cardfort::testing
