/*
 * Drives the Apple sign-in component with a scripted platform in place of the real one. The link
 * button starts a quick login whose answer arrives at a later Update, and an answer with another
 * kind of credential leads on to the full sign-in. A token that is not empty goes to linkRequest,
 * which the fixture records and accepts at once, and the status text then changes to linked.
 */
#include "online/apple_sign_in.h"

#include <gtest/gtest.h>

#include <deque>

#include "core/gm.h"
#include "engine/support/headless_engine.h"
#include "support/temp_folder.h"

namespace cardfort {
namespace {

// A scripted platform: each sign-in takes the next prepared answer, delivered at the next Update.
class ScriptedAppleAuth final : public AppleAuthProvider {
 public:
  // The call list belongs to the test, which can still read it after the provider has been moved
  // into the component.
  explicit ScriptedAppleAuth(std::vector<std::string>& calls) : calls_(calls) {}
  bool IsSupported() const override { return true; }
  void Update() override {
    // The list is taken out before any callback runs, because a callback may start another
    // sign-in. The fallback from quick to full login adds to due_ in just this way, which would
    // disturb a loop over the same vector, and its answer waits for the next Update.
    auto due = std::move(due_);
    due_.clear();
    for (auto& [done, result] : due) done(result);
  }
  void QuickLogin(const std::string& digest, Done done) override {
    Answer("quick " + digest, std::move(done));
  }
  void LoginWithAppleId(const std::string& digest, Done done) override {
    Answer("full " + digest, std::move(done));
  }

  std::deque<AppleSignInResult> answers;

 private:
  void Answer(std::string call, Done done) {
    calls_.push_back(std::move(call));
    // Each sign-in uses up one prepared answer, so a test must supply as many as it triggers;
    // front() on an empty deque is undefined.
    due_.emplace_back(std::move(done), answers.front());
    answers.pop_front();
  }
  std::vector<std::string>& calls_;
  std::vector<std::pair<Done, AppleSignInResult>> due_;
};

class AppleSignInTest : public ::testing::Test {
 protected:
  AppleSignInTest() {
    GMConfig config;
    config.dataFolder = folder.path();
    gm = std::make_unique<GM>(config, Content{});
    // Language 1 selects the ENG texts that Make fills in.
    gm->language = 1;
  }
  AppleSignIn& Make(std::unique_ptr<AppleAuthProvider> provider) {
    auto& apple = engine.engine.Scenes().Persistent().Add<AppleSignIn>(*gm, std::move(provider));
    apple.appleStrBOX[0].ENG = "Not linked";
    apple.appleStrBOX[1].ENG = "Linked";
    apple.signInWithAppleText = [this](const std::string& text) { status = text; };
    apple.linkRequest = [this](const std::string& token, std::function<void()> ok,
                               std::function<void(std::string)>) {
      linked.push_back(token);
      ok();
    };
    // The texts and callbacks are set before this first frame, so the component finds them when it
    // shows its opening status.
    engine.Frames(1);
    return apple;
  }

  TempFolder folder;
  engine::HeadlessEngine engine;
  std::unique_ptr<GM> gm;
  std::string status;
  std::vector<std::string> linked, calls;
};

TEST_F(AppleSignInTest, ADesktopHasNoSignInAndMakesNoRequest) {
  AppleSignIn& apple = Make(std::make_unique<NoAppleAuth>());
  EXPECT_FALSE(apple.HasManager());
  apple.AppleLinkButton();
  engine.Frames(2);
  EXPECT_TRUE(linked.empty());
  EXPECT_EQ(status, "");
}

TEST_F(AppleSignInTest, AQuickLoginWithAnotherCredentialFallsBackToTheSheet) {
  auto provider = std::make_unique<ScriptedAppleAuth>(calls);
  provider->answers = {{AppleSignInResult::Kind::OtherCredential},
                       {AppleSignInResult::Kind::AppleIdCredential, "token-1"}};
  AppleSignIn& apple = Make(std::move(provider));
  EXPECT_EQ(status, "Not linked");
  apple.networkReachable = [] { return true; };
  apple.AppleLinkButton();
  // The quick answer and the full answer need separate updates, so one frame would not be enough.
  engine.Frames(3);
  ASSERT_EQ(calls.size(), 2u);
  EXPECT_EQ(calls[0].rfind("quick ", 0), 0u);
  EXPECT_EQ(calls[1].rfind("full ", 0), 0u);
  EXPECT_NE(calls[0], calls[1]);  // a fresh nonce each time
  EXPECT_EQ(linked, (std::vector<std::string>{"token-1"}));
  EXPECT_EQ(status, "Linked");
}

TEST_F(AppleSignInTest, NoNetworkAndEmptyTokensStopTheAttempt) {
  auto provider = std::make_unique<ScriptedAppleAuth>(calls);
  provider->answers = {{AppleSignInResult::Kind::AppleIdCredential, ""}};
  AppleSignIn& apple = Make(std::move(provider));
  // With no network the button makes no platform call, so the one prepared answer is left for the
  // second press. That answer carries an empty token and must not reach linkRequest.
  apple.networkReachable = [] { return false; };
  apple.AppleLinkButton();
  EXPECT_TRUE(calls.empty());
  apple.networkReachable = [] { return true; };
  apple.AppleLinkButton();
  engine.Frames(2);
  EXPECT_TRUE(linked.empty());
}

TEST(AppleNonce, ThirtyTwoCharactersOfTheAlphabetAndALowerCaseDigest) {
  const std::string alphabet = AppleSignIn::kNonceAlphabet;
  ASSERT_EQ(alphabet.size(), 64u);
  const std::string nonce = AppleSignIn::GenerateRandomNonce(32);
  ASSERT_EQ(nonce.size(), 32u);
  for (char c : nonce) EXPECT_NE(alphabet.find(c), std::string::npos);
  // A SHA-256 digest has 32 bytes, written here as 64 lower-case hex digits; the expected text is
  // the well-known digest of "abc".
  EXPECT_EQ(AppleSignIn::GenerateSHA256Nonce("abc"),
            "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
}

}  // namespace
}  // namespace cardfort
