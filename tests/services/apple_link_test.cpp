/*
 * Tests how the backend links Apple accounts to players, first with no token verifier set and then
 * with a fake one installed by reopening the service. Link sends a player's ticket with an
 * identity token, and the error name in the answer tells the refusals apart.
 */
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "service_fixture.h"

namespace cardfort {
namespace {

// The backend links only what its verifier accepts: here "token-for-X" stands for the Apple account X.
ServiceSettings WithVerifier() {
  ServiceSettings settings = TestSettings();
  settings.appleTokenVerifier = [](const std::string& token) -> std::optional<std::string> {
    const std::string prefix = "token-for-";
    // A search from position 0 can match only at the start, so "forged" is refused while
    // "token-for-apple-1" yields "apple-1".
    if (token.rfind(prefix, 0) != 0) return std::nullopt;
    return token.substr(prefix.size());
  };
  return settings;
}

class AppleLink : public ServiceTest {
 protected:
  Response Link(const std::string& ticket, const std::string& token) {
    return Backend("LinkApple", ticket, {{"identityToken", token}});
  }
};

TEST_F(AppleLink, WithoutAVerifierNothingIsLinked) {
  const std::string ticket = Login("player-a");
  const Response answer = Link(ticket, "token-for-apple-1");
  EXPECT_EQ(answer.error, "AppleLinkNotConfigured");
  EXPECT_GE(answer.status, 400);
}

TEST_F(AppleLink, LinksOneAppleAccountToOnePlayerAndNeverRelinks) {
  Reopen(WithVerifier());
  const std::string a = Login("player-a"), b = Login("player-b");
  EXPECT_EQ(Link(a, "forged").error, "InvalidIdentityToken");
  EXPECT_EQ(Link(a, "").error, "InvalidParams");
  // This call lacks the token as well as the ticket, so the ticket has to be checked first.
  EXPECT_EQ(Backend("LinkApple", "").error, "NotAuthorized");

  ASSERT_TRUE(Link(a, "token-for-apple-1").ok());
  EXPECT_TRUE(Link(a, "token-for-apple-1").ok()) << "linking the same pair again changes nothing";
  EXPECT_EQ(Link(b, "token-for-apple-1").error, "LinkedAccountAlreadyClaimed");
  EXPECT_EQ(Link(a, "token-for-apple-2").error, "AccountAlreadyLinked");
  EXPECT_TRUE(Link(b, "token-for-apple-2").ok());

  // The links are kept with the rest of the database.
  Reopen(WithVerifier());
  // Player-b already holds apple-2, so both refusals could apply; the one about the claimed Apple
  // account must win.
  EXPECT_EQ(Link(Login("player-b"), "token-for-apple-1").error, "LinkedAccountAlreadyClaimed");
}

}  // namespace
}  // namespace cardfort
