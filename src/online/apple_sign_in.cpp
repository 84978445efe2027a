/*
 * Links an Apple ID to the logged-in player. The button first tries the provider's silent login,
 * falls back to the sign-in sheet when that brings no Apple ID credential, and hands the identity
 * token to linkRequest; a success changes the status line. Start has to find a supported provider
 * before the button does more than log, and Update must keep running because the provider's
 * callbacks come through it. Those callbacks test the node's alive token before they use it.
 */
#include "online/apple_sign_in.h"

#include <string_view>

#include "core/gm.h"
#include "engine/log.h"
#include "services/crypto.h"

namespace cardfort {

// A null provider is replaced by NoAppleAuth, so provider_ can be called without a check.
AppleSignIn::AppleSignIn(GM& gm, std::unique_ptr<AppleAuthProvider> provider)
    : Node("AppleSignIn"),
      gm_(gm),
      provider_(provider ? std::move(provider) : std::make_unique<NoAppleAuth>()) {}

void AppleSignIn::Start() {
  if (!provider_->IsSupported()) {
    engine::LogInfo("Sign in with Apple is not supported on this platform.");
    return;
  }
  managerReady_ = true;
  SetAppleText(AppleText::BeforeLink);
  OnShown();
}

void AppleSignIn::Update(float) {
  if (managerReady_) provider_->Update();
}

void AppleSignIn::OnShown() {
  if (!appleTextBOX) return;
  appleTextBOX(0, gm_.ReturnTextArea(appleStrBOX[AppleText::WindowFirst]));
  appleTextBOX(1, gm_.ReturnTextArea(appleStrBOX[AppleText::WindowSecond]));
}

void AppleSignIn::SetAppleText(int n) {
  // An index outside appleStrBOX is ignored and the status line keeps its text.
  if (signInWithAppleText && n >= 0 && n < static_cast<int>(appleStrBOX.size()))
    signInWithAppleText(gm_.ReturnTextArea(appleStrBOX[n]));
}

void AppleSignIn::AppleLinkButton() {
  // An unset networkReachable counts as connected.
  if (networkReachable && !networkReachable()) {
    engine::LogWarning("Network is not reachable.");
    return;
  }
  if (!managerReady_) {
    engine::LogInfo("AppleAuthManager is null. Please test on a real iOS device.");
    return;
  }
  AttemptQuickLogin();
}

void AppleSignIn::AttemptQuickLogin() {
  const std::string digest = GenerateSHA256Nonce(GenerateRandomNonce(kNonceLength));
  std::weak_ptr<bool> alive = AliveToken();
  provider_->QuickLogin(digest, [this, alive](AppleSignInResult result) {
    if (alive.expired()) return;
    switch (result.kind) {
      case AppleSignInResult::Kind::AppleIdCredential:
        return HandleAppleCredential(result);
      case AppleSignInResult::Kind::OtherCredential:
        return SignInWithApple();
      case AppleSignInResult::Kind::Error:
        engine::LogWarning("QuickLogin failed: {} {}", result.errorCode, result.error);
        // The fallback goes one way: the sheet's handler does not return to the silent login, so
        // the two cannot loop.
        return SignInWithApple();
    }
  });
}

void AppleSignIn::SignInWithApple() {
  const std::string digest = GenerateSHA256Nonce(GenerateRandomNonce(kNonceLength));
  std::weak_ptr<bool> alive = AliveToken();
  provider_->LoginWithAppleId(digest, [this, alive](AppleSignInResult result) {
    if (alive.expired()) return;
    if (result.kind == AppleSignInResult::Kind::AppleIdCredential) return HandleAppleCredential(result);
    if (result.kind == AppleSignInResult::Kind::Error)
      engine::LogError("Sign in with Apple failed: {} {}", result.errorCode, result.error);
  });
}

void AppleSignIn::HandleAppleCredential(const AppleSignInResult& result) { LinkApple(result.identityToken); }

void AppleSignIn::LinkApple(const std::string& identityToken) {
  if (identityToken.empty()) {
    engine::LogWarning("LinkApple: identityToken is null/empty");
    return;
  }
  if (!linkRequest) return;
  std::weak_ptr<bool> alive = AliveToken();
  linkRequest(
      identityToken,
      [this, alive] {
        if (alive.expired()) return;
        engine::LogInfo("PlayFab: LinkApple success");
        SetAppleText(AppleText::Linked);
      },
      [](std::string report) { engine::LogWarning("PlayFab: LinkApple failed: {}", report); });
}

// Draws one character at a time by reducing a random hex number modulo the alphabet's 64
// characters. Hex 4a is 74, 74 % 64 = 10, which picks 'A'. As 64 is a power of two, evenly spread
// hex digits give every character the same chance; another alphabet size could favour the first
// ones.
std::string AppleSignIn::GenerateRandomNonce(std::size_t length) {
  const std::string_view alphabet(kNonceAlphabet);
  std::string nonce;
  while (nonce.size() < length) {
    const int byte = std::stoi(RandomHex(2), nullptr, 16);
    nonce.push_back(alphabet[static_cast<std::size_t>(byte) % alphabet.size()]);
  }
  return nonce;
}

std::string AppleSignIn::GenerateSHA256Nonce(const std::string& nonce) { return Sha256Hex(nonce); }

}  // namespace cardfort
