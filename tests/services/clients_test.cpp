/*
 * Runs the client-side classes against a real ServiceHost behind an EmbeddedTransport, with a
 * clock set by hand. Answers, and the changes they make to a client or to the sign-in file, arrive
 * when Frame settles and then polls the transport. The tests therefore make their calls, run a
 * frame and only then look at the client, the answer or the file on disk.
 */
#include <sys/stat.h>

#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "service_fixture.h"
#include "services/client/auth_client.h"
#include "services/client/backend_session.h"
#include "services/transport/embedded_transport.h"

namespace cardfort {
namespace {

class Clients : public ::testing::Test {
 protected:
  void Frame() {
    transport_.Settle();
    transport_.Poll();
  }
  unsigned Mode(const std::filesystem::path& file) {
    struct stat info {};
    EXPECT_EQ(::stat(file.c_str(), &info), 0);
    return info.st_mode & 0777;
  }

  // Declared first, so it is destroyed last, after the host that keeps its database inside.
  TempFolder folder_;
  std::shared_ptr<ManualClock> clock_ = std::make_shared<ManualClock>(At("2026-01-05T09:00:00Z"));
  EmbeddedTransport transport_{
      std::make_unique<ServiceHost>(folder_ / "services.db", clock_, TestSettings())};
  DeviceSignIn signIn_{folder_ / "sign-in.json"};
};

TEST_F(Clients, TheDeviceKeepsItsSignInInAFileOnlyItsUserReads) {
  // With the mask cleared, the 0600 checked below has to come from the code that saves the file
  // and not from the process's umask.
  const mode_t before = ::umask(0);
  AuthClient auth(transport_, signIn_);
  EXPECT_FALSE(auth.CurrentUser());
  auth.SignInAnonymously(nullptr);
  Frame();
  ::umask(before);
  ASSERT_TRUE(auth.CurrentUser());
  EXPECT_TRUE(auth.CurrentUser()->IsAnonymous());
  EXPECT_EQ(Mode(signIn_.file()), 0600u);

  // The next run finds the same account, whose ticket the services still accept.
  AuthClient nextRun(transport_, signIn_);
  ASSERT_TRUE(nextRun.CurrentUser());
  EXPECT_EQ(nextRun.CurrentUser()->uid, auth.CurrentUser()->uid);
  Response linked;
  nextRun.LinkEmail("lord@example.com", "password1", [&](const Response& r) { linked = r; });
  Frame();
  EXPECT_TRUE(linked.ok()) << linked.error;
  EXPECT_EQ(DeviceSignIn(signIn_.file()).Load()->email, "lord@example.com");
}

TEST_F(Clients, ASignInFileThatIsDamagedOrTooOpenIsHandledSafely) {
  { std::ofstream(signIn_.file()) << "{\"uid\": 5"; }
  EXPECT_FALSE(signIn_.Load());
  ASSERT_TRUE(signIn_.Save({"uid", "ticket", ""}));
  ::chmod(signIn_.file().c_str(), 0644);
  // Loading accepts the 0644 file and narrows its mode to 0600 on the way.
  EXPECT_EQ(signIn_.Load()->uid, "uid");
  EXPECT_EQ(Mode(signIn_.file()), 0600u);
}

TEST_F(Clients, DeletingTheAccountSignsTheDeviceOut) {
  AuthClient auth(transport_, signIn_);
  auth.SignInAnonymously(nullptr);
  Frame();
  Response deleted;
  auth.DeleteAccount([&](const Response& r) { deleted = r; });
  Frame();
  EXPECT_TRUE(deleted.ok());
  EXPECT_FALSE(auth.CurrentUser());
  EXPECT_FALSE(std::filesystem::exists(signIn_.file()));
}

TEST_F(Clients, TheBackendSessionPutsItsTicketOnLaterCalls) {
  BackendSession backend(transport_);
  Response before, login, time;
  // Sent before the login has been answered, so it goes out without a ticket and is refused.
  backend.Call("GetServerTime", {}, [&](const Response& r) { before = r; });
  backend.Login("player-a", [&](const Response& r) { login = r; });
  Frame();
  EXPECT_EQ(before.error, "NotAuthorized");
  ASSERT_TRUE(login.ok());
  EXPECT_TRUE(backend.LoggedIn());
  backend.Call("GetServerTime", {}, [&](const Response& r) { time = r; });
  Frame();
  EXPECT_EQ(time.body["time"], "2026-01-05T09:00:00Z");
}

TEST_F(Clients, AnAnswerAfterTheClientIsGoneIsHandedOnSafely) {
  bool called = false;
  {
    AuthClient auth(transport_, signIn_);
    auth.SignInAnonymously([&](const Response&) { called = true; });
  }
  // The client is destroyed before the answer is handed out, so handling the answer must not touch
  // the client any more, yet must still run the caller's callback.
  Frame();
  EXPECT_TRUE(called);
  EXPECT_FALSE(signIn_.Load()) << "a client that is gone signs nobody in";
}

}  // namespace
}  // namespace cardfort
