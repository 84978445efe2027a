/*
 * Shows toasts and types comments into labels letter by letter. The public comment methods pass
 * through Start, which clears the label, checks that there is something to run on and starts a
 * Typewriter step on commentHost. One step is tracked in coroutine_comment and replaced by the
 * next tracked comment; unique comments run untracked beside it.
 */
#include "core/messages.h"

#include <memory>

#include "core/hooks.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/ui/label.h"
#include "engine/utf8.h"
#include "widgets/toast.h"

namespace cardfort {
namespace {

constexpr double kPauseSeconds = 0.3;
constexpr double kJapaneseLetterSeconds = 0.1;
constexpr double kEnglishLetterSeconds = 0.04;

bool IsPause(char32_t c) { return c == U'\u3001' || c == U'\u3002' || c == U',' || c == U'.' || c == U'\n'; }
bool IsSpace(char32_t c) { return c == U' ' || c == U'\u3000'; }

// One comment, character by character. It reads the language anew for every character, and ends at
// its next step once its text is gone.
engine::Step Typewriter(std::weak_ptr<bool> textAlive, engine::Label* text, std::u32string str,
                        bool soundBool, bool realTime, const int* language, UiSounds** sounds) {
  std::string shown;
  for (char32_t c : str) {
    // The label may have gone during the last wait, so the token is tested before the raw pointer
    // is used again.
    auto alive = textAlive.lock();
    if (!alive || !*alive) co_return;
    shown += engine::EncodeUtf8(c);
    text->SetText(shown);
    if (IsPause(c)) {
      if (realTime) {
        co_await engine::RealSeconds(kPauseSeconds);
      } else {
        co_await engine::Seconds(kPauseSeconds);
      }
    } else if (IsSpace(c)) {
      co_await engine::NextFrame();
    } else {
      if (soundBool && *sounds != nullptr) (*sounds)->PlaySE3_UI(UiSound::Normal);
      double wait = *language == 0 ? kJapaneseLetterSeconds : kEnglishLetterSeconds;
      if (realTime) {
        co_await engine::RealSeconds(wait);
      } else {
        co_await engine::Seconds(wait);
      }
    }
  }
}

}  // namespace

void Messages::PopUpText(const std::string& str) {
  if (popUpTextObj == nullptr) {
    engine::LogInfo("[PopUp] {}", str);
    return;
  }
  popUpTextObj->Show(str);
}

engine::StepRef Messages::Start(engine::Label* text, const std::string& str, bool soundBool, bool realTime) {
  if (text == nullptr) return {};
  // Clearing comes before the test for empty text, so an empty string wipes the label and starts
  // nothing.
  text->SetText("");
  if (str.empty() || commentHost == nullptr) return {};
  engine::Engine* engine = commentHost->GetEngine();
  if (engine == nullptr) return {};
  engine::Step step = Typewriter(text->AliveToken(), text, engine::DecodeUtf8(str), soundBool, realTime,
                                 &language_, &sounds_);
  return engine->Steps().Start(*commentHost, std::move(step));
}

void Messages::CommentMethod(engine::Label* text, const std::string& str, bool soundBool) {
  // The old step has to stop first: two steps on one label would overwrite each other's text in
  // turn.
  coroutine_comment.Stop();
  coroutine_comment = Start(text, str, soundBool, false);
}

void Messages::CommentMethodRealtime(engine::Label* text, const std::string& str, bool soundBool) {
  coroutine_comment.Stop();
  coroutine_comment = Start(text, str, soundBool, true);
}

void Messages::CommentMethod_Unique(engine::Label* text, const std::string& str, bool soundBool) {
  // The returned reference is dropped, so coroutine_comment still names the earlier tracked
  // comment.
  Start(text, str, soundBool, false);
}

}  // namespace cardfort
