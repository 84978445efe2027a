#include <algorithm>

#include "core/gm.h"
#include "core/hooks.h"
#include "core/sound_manager.h"
#include "engine/log.h"
#include "engine/utf8.h"
#include "story/event_manager.h"

namespace cardfort {
namespace {

// Frame limits of a line wait: how long the voice time may overrun, and how long the typing may
// run on after it (with and without voices).
constexpr int kVoiceLimitFrames = 960;
constexpr int kLineLimitAfterVoice = 300;
constexpr int kLineLimitWithoutVoice = 1000;

}  // namespace

void EventManager::CommentOn_Window() {
  const EventDetail* record = Record();
  if (record != nullptr && eventDetailNum < LineCount()) {
    view_.speakerText->SetText(ReturnText(record->set[static_cast<std::size_t>(eventDetailNum)].speaker));
  }
  view_.TextWindowObj->SetActive(true);
  ShowLine(view_.windowText, TypingSpeed::Normal, /*tick=*/false);
}

void EventManager::CommentOff_Window() { view_.TextWindowObj->SetActive(false); }

void EventManager::CommentOn_Central_Slow() {
  view_.centralTextObj->SetActive(true);
  ShowLine(view_.centralText, TypingSpeed::Slow, /*tick=*/false);
}

void EventManager::CommentOn_Central_OnSE() {
  view_.centralTextObj->SetActive(true);
  ShowLine(view_.centralText, TypingSpeed::Normal, /*tick=*/true);
}

void EventManager::CommentOff_Central() { view_.centralTextObj->SetActive(false); }

void EventManager::ShowLine(engine::Label* target, TypingSpeed speed, bool tick) {
  // A line still typing when the next is shown ends now, whole, so that two typewriters never
  // write into one text and no line is left behind.
  if (ing_Comment) CompleteTyping();
  // The end mark belongs to the line it ended: the wait for this line waits for this line.
  fin_Comment = false;
  if (eventDetailNum >= LineCount()) {
    engine::LogWarning("[Event] No line left to show. [BOXNum = {} DetailNum = {}]", eventBOXNum,
                       eventDetailNum);
    shownLine_ = -1;
    return;
  }
  const SerifuSet& line = Record()->set[static_cast<std::size_t>(eventDetailNum)];
  shownLine_ = eventDetailNum;
  typingLine_ = eventDetailNum;
  eventTime = 0;
  target->SetText("");
  ing_Comment = true;
  commentSTR = ReturnTextArea(line.serifu);
  commentText = target;
  view_.SetLineDone(false);
  typewriter_ = engine_.Steps().Start(
      *this, DisplayTextCoroutine(target, engine::DecodeUtf8(commentSTR), tick, speed, eventDetailNum));
}

engine::Step EventManager::DisplayTextCoroutine(engine::Label* text, std::u32string str, bool tick,
                                                TypingSpeed speed, int line) {
  if (!tick) {
    const SoundClip& voice = Record()->set[static_cast<std::size_t>(line)].audioClip;
    if (!op_Voice) {
      tick = true;
    } else if (!voice.name.empty() && sound_ != nullptr) {
      sound_->PlayClip(voice);
    }
  }
  // The pauses are kept against the line's own clock, so that letters shorter than a frame keep
  // their pace instead of each taking a whole frame.
  const double started = engine_.Time().scaledTime;
  double due = 0;
  std::string shown;
  for (char32_t c : str) {
    shown += engine::EncodeUtf8(c);
    text->SetText(shown);
    CharacterPause pause = PauseAfter(c, language, speed);
    if (pause.ticks && tick && sound_ != nullptr) sound_->PlaySE3_UI(UiSound::Normal);
    if (pause.oneFrame) {
      co_await engine::NextFrame();
      due = engine_.Time().scaledTime - started;
    } else {
      due += pause.seconds;
      double wait = std::max(0.0, due - (engine_.Time().scaledTime - started));
      co_await engine::Seconds(wait);
    }
  }
  due += kLineClosingSeconds;
  double closing = std::max(0.0, due - (engine_.Time().scaledTime - started));
  co_await engine::Seconds(closing);
  CommentFinish(line);
}

void EventManager::CompleteTyping() {
  if (!ing_Comment) return;
  typewriter_.Stop();
  if (commentText != nullptr) commentText->SetText(commentSTR);
  CommentFinish(typingLine_);
}

void EventManager::CommentFinish(int line) {
  // Only the line being typed can end, and only once: a late end of a line already ended (by a tap,
  // or by the next line) would skip the line after it.
  if (!ing_Comment || line != typingLine_) return;
  engine::LogInfo("[{}] BOXNum = {} DetailNum = {} コメント終了まで[{}] ", debug_chapterNum, eventBOXNum,
                  eventDetailNum, eventTime);
  ing_Comment = false;
  typingLine_ = -1;
  fin_Comment = true;
  eventDetailNum = std::min(eventDetailNum + 1, LineCount());
  view_.SetLineDone(true);
}

float EventManager::VoiceTime(int line) const {
  const EventDetail* record = Record();
  if (record == nullptr || line < 0 || line >= static_cast<int>(record->waitTime.size())) return 0;
  return record->waitTime[static_cast<std::size_t>(line)];
}

engine::Step EventManager::CommentWait_Voice(float seconds) {
  co_await engine::Seconds(seconds);
  waitVoiceBool = true;
  co_await engine::NextFrame();
}

engine::Step EventManager::CommentWait() {
  engine::LogInfo("CommentWait開始 [{}]", debug_chapterNum);
  ++debug_chapterNum;
  if (shownLine_ < 0) {
    // Nothing was shown (the record has run out): there is nothing to wait for.
    fin_Comment = false;
    co_return;
  }
  commentWaiting = true;
  int limit = kLineLimitWithoutVoice;
  if (op_Voice) {
    waitVoiceBool = false;
    voiceTime_ = engine_.Steps().Start(*this, CommentWait_Voice(VoiceTime(shownLine_)));
    int count = 0;
    while (!waitVoiceBool) {
      if (count > kVoiceLimitFrames) {
        engine::LogError(
            "[Event] The voice wait ran more than 32 s too long; going on. count = {} waitVoiceBool = {} "
            "running = {}",
            count, waitVoiceBool, voiceTime_.Running());
        ++waitOverruns;
        break;
      }
      co_await engine::NextFrame();
      ++count;
    }
    limit = kLineLimitAfterVoice;
  } else {
    waitVoiceBool = true;
  }
  int count = 0;
  while (!fin_Comment) {
    ++count;
    if (count > limit) {
      engine::LogError(
          "[Event] The line stayed in typing more than 10 s too long; going on. count = {} "
          "fin_Comment = {} running = {}",
          count, fin_Comment, typewriter_.Running());
      ++waitOverruns;
      break;
    }
    co_await engine::NextFrame();
  }
  fin_Comment = false;
  if (sound_ != nullptr) sound_->StopClip();
  commentWaiting = false;
  view_.SetLineDone(false);
  engine::LogInfo("CommentWait終了 [{}] count = {}", debug_chapterNum, count);
}

engine::Step EventManager::AutoComment(int times) {
  for (int i = 0; i < times; ++i) {
    if (eventDetailNum >= LineCount()) break;
    CommentOn_Window();
    engine::Step wait = CommentWait();
    co_await wait;
  }
}

engine::Step EventManager::AutoCommentToFinish() {
  engine::Step lines = AutoComment(LineCount() - eventDetailNum);
  co_await lines;
}

}  // namespace cardfort
