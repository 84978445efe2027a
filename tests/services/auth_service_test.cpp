/*
 * Follows an anonymous account through the auth service as it gains an e-mail address and
 * password, is signed into again, is slowed down after wrong passwords and is deleted. Link needs
 * the ticket of an anonymous sign-in, whereas SignIn sends none and so shows what the service
 * really kept. Waiting is done by advancing the fixture's clock, and one test reads the database
 * file directly after letting go of the host.
 */
#include <fstream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "service_fixture.h"

namespace cardfort {
namespace {

using nlohmann::json;

class Auth : public ServiceTest {
 protected:
  Response Link(const std::string& ticket, const std::string& email, const std::string& password) {
    return Call("auth", "LinkEmail", ticket, {{"email", email}, {"password", password}});
  }
  Response SignIn(const std::string& email, const std::string& password) {
    return Call("auth", "SignInWithEmail", "", {{"email", email}, {"password", password}});
  }
  std::string FileBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
  }
};

TEST_F(Auth, AnAnonymousAccountLinkedToAnAddressIsSignedIntoElsewhere) {
  const Response anonymous = Call("auth", "SignInAnonymously");
  ASSERT_TRUE(anonymous.ok());
  const std::string uid = anonymous.body["uid"];
  EXPECT_EQ(uid.size(), 32u);
  EXPECT_TRUE(anonymous.body["isAnonymous"].get<bool>());

  // The address is linked with capitals and used in lower case below, so the service has to ignore
  // case. The uid must stay the same, because linking upgrades the anonymous account instead of
  // making a second one.
  const Response linked = Link(anonymous.body["ticket"], "Lord@Example.com", "password1");
  ASSERT_TRUE(linked.ok()) << linked.error;
  EXPECT_EQ(linked.body["uid"], uid);
  EXPECT_FALSE(linked.body["isAnonymous"].get<bool>());

  const Response elsewhere = SignIn("lord@example.com", "password1");
  ASSERT_TRUE(elsewhere.ok()) << elsewhere.error;
  EXPECT_EQ(elsewhere.body["uid"], uid);
  EXPECT_EQ(elsewhere.body["email"], "lord@example.com");
}

TEST_F(Auth, RefusesABadLinkWithTheServicesNumbers) {
  const std::string taken = Anonymous(), mine = Anonymous();
  ASSERT_TRUE(Link(taken, "taken@example.com", "password1").ok());
  // Each case breaks one rule and keeps the rest valid, so its error has a single cause. The order
  // relies on every refusal leaving "mine" unlinked: had one link succeeded, the next case would
  // meet ProviderAlreadyLinked instead.
  struct Case {
    const char* what;
    std::string ticket, email, password, error;
    int code;
  } const cases[] = {
      {"address in use", mine, "TAKEN@example.com", "password1", "EmailAlreadyInUse", 8},
      {"no dot after the at sign", mine, "lord@example", "password1", "InvalidEmail", 11},
      {"two at signs", mine, "lord@@example.com", "password1", "InvalidEmail", 11},
      {"a space", mine, "lo rd@example.com", "password1", "InvalidEmail", 11},
      {"seven characters", mine, "lord@example.com", "1234567", "WeakPassword", 23},
      {"already linked", taken, "other@example.com", "password1", "ProviderAlreadyLinked", 5},
      {"no ticket", "", "lord@example.com", "password1", "InvalidUserToken", 3},
  };
  for (const Case& c : cases) {
    const Response answer = Link(c.ticket, c.email, c.password);
    EXPECT_EQ(answer.error, c.error) << c.what;
    EXPECT_EQ(answer.code, c.code) << c.what;
  }
  EXPECT_EQ(SignIn("lord@example.com", "password1").error, "InvalidCredential")
      << "no refused link took effect";
}

TEST_F(Auth, SlowsDownRepeatedWrongPasswords) {
  ASSERT_TRUE(Link(Anonymous(), "lord@example.com", "password1").ok());
  for (int i = 0; i < 5; ++i) EXPECT_EQ(SignIn("lord@example.com", "wrong").error, "InvalidCredential");
  // The right password is refused too after five failures, so the limit applies whatever the sixth
  // attempt contains.
  const Response slowed = SignIn("lord@example.com", "password1");
  EXPECT_EQ(slowed.error, "TooManyRequests");
  EXPECT_EQ(slowed.status, 429);
  // Nothing but the clock changes before the same sign-in succeeds, which shows that the refusal
  // was a wait of at most one second and not a lasting lock.
  clock_->Advance(std::chrono::seconds(1));
  EXPECT_TRUE(SignIn("lord@example.com", "password1").ok());
  EXPECT_EQ(SignIn("lord@example.com", "wrong").error, "InvalidCredential") << "a success starts afresh";

  // An unknown address answers as a wrong password does, so it tells nothing.
  const Response unknown = SignIn("nobody@example.com", "password1");
  EXPECT_EQ(unknown.error, "InvalidCredential");
  EXPECT_EQ(unknown.status, 400);
}

TEST_F(Auth, KeepsNoTicketOrPasswordInTheClear) {
  const std::string ticket = Anonymous();
  ASSERT_TRUE(Link(ticket, "lord@example.com", "secret-password-42").ok());
  const std::string backendTicket = Login("custom-id");
  host_.reset();  // checkpoints the write-ahead log into the file
  const std::string stored = FileBytes(DatabaseFile());
  // An empty read would let the three searches for secrets below pass without proving anything.
  ASSERT_FALSE(stored.empty());
  EXPECT_EQ(stored.find(ticket), std::string::npos);
  EXPECT_EQ(stored.find(backendTicket), std::string::npos);
  EXPECT_EQ(stored.find("secret-password-42"), std::string::npos);
  // Finding the hash's marker shows that the password record did reach the file, so the missing
  // plain text is not just a missing record.
  EXPECT_NE(stored.find("scrypt$"), std::string::npos);
}

TEST_F(Auth, DeletingTheAccountEndsItsTickets) {
  const std::string ticket = Anonymous();
  ASSERT_TRUE(Link(ticket, "lord@example.com", "password1").ok());
  ASSERT_TRUE(Call("auth", "DeleteAccount", ticket).ok());
  // The same ticket must fail in both services after the deletion, each answering with its own
  // error name.
  EXPECT_EQ(Call("auth", "DeleteAccount", ticket).error, "InvalidUserToken");
  EXPECT_EQ(Call("documents", "Get", ticket, {{"collection", "UserData"}, {"id", "x"}}).error,
            "Unauthenticated");
  EXPECT_EQ(SignIn("lord@example.com", "password1").error, "InvalidCredential");
  ASSERT_TRUE(Link(Anonymous(), "lord@example.com", "password1").ok()) << "the address is free again";
}

}  // namespace
}  // namespace cardfort
