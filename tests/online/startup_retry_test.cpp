/*
 * Checks how startup failures are classified, reported and tried again. An exception becomes a
 * result with a step, a code and a retryable flag; the runner uses that flag to choose between
 * another attempt and the end of the run, and the diagnostics write the result to the log and the
 * analytics. The runner's tests use a headless engine whose frames move the time, so pauses and
 * deadlines of many seconds pass without real waiting.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "engine/log.h"
#include "engine/support/headless_engine.h"
#include "online/service_errors.h"
#include "online/startup_diagnostics.h"
#include "online/startup_retry.h"
#include "services/platform/analytics_log.h"
#include "support/temp_folder.h"

namespace cardfort {
namespace {

// The step goes into the conversion and must come back unchanged; the name only labels a failed
// expectation.
struct ErrorCase {
  const char* name;
  std::string step;
  std::exception_ptr error;
  std::string code;
  bool retryable;
};

// Takes the error by value with its concrete type, so that the exception pointer holds that type
// and not a base class.
std::exception_ptr Of(auto error) { return std::make_exception_ptr(error); }

TEST(StartupResult, FromExceptionNamesTheCodeAndWhetherTryingAgainHelps) {
  // The step matters as well as the error: number 6 becomes "NetworkRequestFailed" and is
  // retryable under "firebase_auth", but stays "6" and is final under "firestore_registration".
  // Wrapped errors are judged by what they carry: the aggregate takes "Aborted" from its first
  // entry, and the start error takes "1" from its cause.
  const ErrorCase cases[] = {
      {"busy database", "firebase", Of(DocumentStoreError("Unknown", 2, "")), "Unknown", true},
      {"refused database", "firebase", Of(DocumentStoreError("PermissionDenied", 7, "")), "PermissionDenied",
       false},
      {"core code 4", "ugs", Of(ServicesCoreRequestError(4, "")), "4", false},
      {"core code 2", "ugs", Of(ServicesCoreRequestError(2, "")), "2", true},
      {"auth error by name", "firebase_auth", Of(CloudPlatformError(6, "")), "NetworkRequestFailed", true},
      {"auth error elsewhere is a number, not retried", "firestore_registration",
       Of(CloudPlatformError(6, "")), "6", false},
      {"unknown auth number", "firestore_registration", Of(CloudPlatformError(17, "")), "17", false},
      {"time-out", "playfab", Of(TimeoutError("slow")), "TimeoutException", true},
      {"aggregate takes its first", "firebase",
       Of(AggregateError({Of(DocumentStoreError("Aborted", 10, "")), nullptr})), "Aborted", true},
      {"core start error takes its cause", "ugs",
       Of(ServicesCoreInitError("x", Of(ServicesCoreRequestError(1, "")))), "1", true},
      {"core start error without a cause", "ugs", Of(ServicesCoreInitError("x", nullptr)),
       "ServicesCoreInitError", false},
      {"anything else", "title", Of(std::runtime_error("boom")), "Exception", false},
  };
  for (const auto& c : cases) {
    auto result = StartupResult::FromException(c.step, c.error);
    EXPECT_FALSE(result->Success) << c.name;
    EXPECT_EQ(result->Step, c.step) << c.name;
    EXPECT_EQ(result->Code, c.code) << c.name;
    EXPECT_EQ(result->Retryable, c.retryable) << c.name;
  }
}

TEST(StartupDiagnostics, AFailedAttemptGoesToTheLogAndOnceReadyToTheAnalyticsInItsOrder) {
  TempFolder folder;
  AnalyticsLog analytics;
  engine::OpenLog(folder / "game.log");
  StartupDiagnostics::Logger = &analytics;
  // The first record is made while the analytics are not ready, so it must reach the log alone;
  // the last expectation checks that it is not sent later either.
  StartupDiagnostics::AnalyticsReady = false;
  StartupDiagnostics::Record("init_final_failed", *StartupResult::Fail("playfab", "AccountBanned", false), 1,
                             true);
  StartupDiagnostics::AnalyticsReady = true;
  StartupDiagnostics::Record("init_attempt_failed", *StartupResult::Fail("ugs", "timeout", true), 2, false);
  // The logger pointer and the flag are static and outlive the test, while the analytics object is
  // local. Both are reset here so that later tests don't use a dead object.
  StartupDiagnostics::Logger = nullptr;
  StartupDiagnostics::AnalyticsReady = false;
  // The log is closed before it is read back, so that its lines are in the file.
  engine::CloseLog();
  std::ifstream in(folder / "game.log");
  std::stringstream text;
  text << in.rdbuf();
  const std::string log = text.str();
  // The same values are written in two forms: True and False in the startup line, 1 and 0 in the
  // analytics. No caller passes the time-out flag; it follows from the code "timeout".
  for (const char* line : {
           "[Startup] event=init_final_failed step=playfab code=AccountBanned attempt=1 timeout=False "
           "retryable=False manual=True",
           "[Startup] event=init_attempt_failed step=ugs code=timeout attempt=2 timeout=True retryable=True "
           "manual=False",
           R"([Analytics] init_attempt_failed {"step":"ugs","error_code":"timeout","attempt":2,"timeout":1,)"
           R"("manual_retry":0})",
       }) {
    EXPECT_NE(log.find(line), std::string::npos) << line << "\n" << log;
  }
  EXPECT_EQ(log.find("[Analytics] init_final_failed"), std::string::npos)
      << "sent before the logger was ready";
}

// Drives one run of the runner on a clock of its own, one frame per 1/30 s.
class RetryRun : public ::testing::Test {
 protected:
  // Hands the runner its four callbacks: what to begin, the step's name, where failures go and the
  // time. The steps then run on the scene, so nothing moves on until frames are run.
  void Execute(StartupRetry::Begin begin) {
    auto step = retry.Execute(
        std::move(begin), [] { return std::string("ugs"); },
        [this](const StartupResultPtr& result, int attempt) { failures.emplace_back(result->Code, attempt); },
        [this] { return static_cast<float>(engine.engine.Time().realTime); });
    engine.scene().Run(std::move(step));
  }
  // Runs frames until the run is over; returns the seconds it took.
  double Finish() {
    const double start = engine.engine.Time().realTime;
    // The cap of 3000 frames is 100 seconds at 1/30 s each, well above the 49 seconds of the
    // longest run here, so a run that hangs still ends the test.
    for (int i = 0; i < 3000 && engine.engine.Steps().RunningCount() > 0; ++i) engine.Frames(1);
    return engine.engine.Time().realTime - start;
  }

  // Must stay above the runner, whose initializer uses the engine: members are built in the order
  // of their declaration.
  engine::HeadlessEngine engine;
  StartupRetry retry{engine.engine};
  std::vector<std::pair<std::string, int>> failures;
  int begins = 0;
};

TEST_F(RetryRun, ASuccessEndsTheRunAtTheFirstAttempt) {
  Execute([this] {
    ++begins;
    return Task<StartupResultPtr>::FromResult(StartupResult::Ok("ugs"));
  });
  Finish();
  EXPECT_TRUE(retry.Result->Success);
  EXPECT_EQ(retry.Attempt, 1);
  EXPECT_TRUE(failures.empty());
}

// The promise is never resolved, so each attempt lasts until its deadline.
TEST_F(RetryRun, ThreeTimeOutsTakeThreeAttemptsAndTheirPauses) {
  Promise<StartupResultPtr> never;
  Execute([&] { return never.GetTask(); });
  const double seconds = Finish();
  EXPECT_EQ(failures,
            (std::vector<std::pair<std::string, int>>{{"timeout", 1}, {"timeout", 2}, {"timeout", 3}}));
  EXPECT_TRUE(retry.Result->Retryable);
  // Three deadlines of 15 seconds and two pauses of 2 make 49; no pause follows the last attempt.
  // The tolerance of 0.2 seconds is six frames.
  EXPECT_NEAR(seconds, 15 + 2 + 15 + 2 + 15, 0.2);
}

// A default task has no work behind it. The single failure shows that this is not tried again.
TEST_F(RetryRun, NoTaskIsAFinalFailure) {
  Execute([] { return Task<StartupResultPtr>(); });
  Finish();
  EXPECT_EQ(retry.Result->Code, "missing_task");
  EXPECT_EQ(failures.size(), 1u);
}

// The exception leaves the begin callback itself, before there is a task, and must still count as
// a failed attempt.
TEST_F(RetryRun, AThrownTimeOutIsTriedAgainTwoSecondsLater) {
  std::vector<double> starts;
  Execute([&]() -> Task<StartupResultPtr> {
    starts.push_back(engine.engine.Time().realTime);
    if (starts.size() == 1) throw TimeoutError("slow");
    return Task<StartupResultPtr>::FromResult(StartupResult::Ok("ugs"));
  });
  Finish();
  ASSERT_EQ(starts.size(), 2u);
  EXPECT_NEAR(starts[1] - starts[0], 2, 0.1);
  EXPECT_EQ(failures, (std::vector<std::pair<std::string, int>>{{"TimeoutException", 1}}));
  EXPECT_EQ(retry.Attempt, 2);
}

TEST_F(RetryRun, ACancelledTaskIsWorthAnotherTry) {
  Execute([this] {
    // Each attempt gets a promise of its own, since the cancelled one can't succeed later.
    Promise<StartupResultPtr> promise;
    if (++begins == 1)
      promise.Cancel();
    else
      promise.Resolve(StartupResult::Ok("ugs"));
    return promise.GetTask();
  });
  Finish();
  EXPECT_EQ(failures, (std::vector<std::pair<std::string, int>>{{"cancelled", 1}}));
  EXPECT_TRUE(retry.Result->Success);
}

TEST_F(RetryRun, ATaskEndingInTheDeadlineFrameCountsAsLate) {
  Promise<StartupResultPtr> promise;
  Execute([&] { return promise.GetTask(); });
  // Ends in the frame in which the deadline passes: the runner sees it complete, but too late.
  for (int i = 0; i < 2000 && engine.engine.Time().realTime + engine::Engine::kFrameSeconds < 15; ++i)
    engine.Frames(1);
  promise.Resolve(StartupResult::Ok("ugs"));
  engine.Frames(1);
  // Stops the test here if no failure came, because front() on an empty vector is undefined.
  ASSERT_FALSE(failures.empty());
  EXPECT_EQ(failures.front(), (std::pair<std::string, int>{"timeout", 1}));
}

TEST_F(RetryRun, ALateFinalFailureDuringThePauseEndsTheRun) {
  Promise<StartupResultPtr> slow;
  // The comma counts the call and then returns the same task each time, so the count tells whether
  // the runner asked again.
  Execute([&] { return ++begins, slow.GetTask(); });
  for (int i = 0; i < 2000 && failures.empty(); ++i) engine.Frames(1);
  // The loop above stops as soon as the time-out is reported, so this result arrives within the
  // two-second pause. Being final, it is reported under attempt 1 too and no second attempt
  // begins.
  slow.Resolve(StartupResult::Fail("playfab_version", "invalid_latest_version", false));
  Finish();
  EXPECT_EQ(failures,
            (std::vector<std::pair<std::string, int>>{{"timeout", 1}, {"invalid_latest_version", 1}}));
  EXPECT_EQ(begins, 1);
}

TEST_F(RetryRun, ALateSuccessIsTakenByTheNextAttempt) {
  Promise<StartupResultPtr> slow;
  Execute([&] { return ++begins, slow.GetTask(); });  // a producer hands back its task, even once ended
  for (int i = 0; i < 2000 && failures.empty(); ++i) engine.Frames(1);
  // Also resolved during the pause, but a success does not end the run there: the second attempt
  // calls begin again and gets the task already ended.
  slow.Resolve(StartupResult::Ok("ugs"));
  Finish();
  EXPECT_TRUE(retry.Result->Success);
  EXPECT_EQ(retry.Attempt, 2);
  EXPECT_EQ(begins, 2);
}

}  // namespace
}  // namespace cardfort
