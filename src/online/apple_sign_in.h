#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "content/language_text.h"
#include "engine/node.h"

namespace cardfort {

class GM;
class PlayfabManager;

// What a sign-in with Apple answers: an Apple ID credential with its identity token, another kind of
// credential, or an error with its authorisation code.
struct AppleSignInResult {
  enum class Kind { AppleIdCredential, OtherCredential, Error };
  Kind kind = Kind::Error;
  std::string identityToken;  // UTF-8; never stored or logged
  int errorCode = 0;
  std::string error;
};

// The platform's Sign in with Apple service. Its callbacks come through Update, once a frame.
class AppleAuthProvider {
 public:
  using Done = std::function<void(AppleSignInResult)>;
  virtual ~AppleAuthProvider() = default;
  virtual bool IsSupported() const = 0;
  virtual void Update() = 0;
  // The silent sign-in; the request carries the nonce's digest and no state.
  virtual void QuickLogin(const std::string& nonceDigest, Done done) = 0;
  // The system's sign-in sheet, asking for the full name and the e-mail address.
  virtual void LoginWithAppleId(const std::string& nonceDigest, Done done) = 0;
};

// A desktop offers no Sign in with Apple.
class NoAppleAuth final : public AppleAuthProvider {
 public:
  bool IsSupported() const override { return false; }
  void Update() override {}
  void QuickLogin(const std::string&, Done) override {}
  void LoginWithAppleId(const std::string&, Done) override {}
};

// Lines of appleStrBOX: the link status and the window's two texts.
struct AppleText {
  enum : int { BeforeLink = 0, Linked = 1, WindowFirst = 3, WindowSecond = 4 };
};

// The Apple account link window's component: a silent sign-in first, then the sign-in sheet, and the
// identity token handed to the backend's Apple link for the logged-in player. Every failure ends the
// attempt with a log line only.
class AppleSignIn : public engine::Node {
 public:
  // The 64 characters a nonce is drawn from.
  static constexpr const char* kNonceAlphabet =
      "0123456789ABCDEFGHIJKLMNOPQRSTUVXYZabcdefghijklmnopqrstuvwxyz-._";
  static constexpr std::size_t kNonceLength = 32;

  AppleSignIn(GM& gm, std::unique_ptr<AppleAuthProvider> provider);

  // The window's two fixed texts and the link status line (PlayfabManager.appleStrBOX and its text).
  std::vector<LanguageTextArea> appleStrBOX = std::vector<LanguageTextArea>(5);
  std::function<void(int entry, const std::string& text)> appleTextBOX;  // entries 0 and 1 of the window
  std::function<void(const std::string&)> signInWithAppleText;           // the status line
  // The backend's Apple link for the logged-in player (token as UTF-8 text); absent without a backend.
  std::function<void(const std::string& token, std::function<void()> onSuccess,
                     std::function<void(std::string)> onError)>
      linkRequest;
  // Whether the device has any network connection.
  std::function<bool()> networkReachable;

  void Start() override;
  void Update(float dt) override;
  // Each time the window is shown: its texts in the current language.
  void OnShown();

  void AppleLinkButton();
  void LinkApple(const std::string& identityToken);
  void SetAppleText(int n);

  static std::string GenerateRandomNonce(std::size_t length);
  static std::string GenerateSHA256Nonce(const std::string& nonce);

  bool HasManager() const { return managerReady_; }

 private:
  void AttemptQuickLogin();
  void SignInWithApple();
  void HandleAppleCredential(const AppleSignInResult& result);

  GM& gm_;
  std::unique_ptr<AppleAuthProvider> provider_;
  bool managerReady_ = false;
};

}  // namespace cardfort
