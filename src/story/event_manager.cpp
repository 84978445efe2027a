/*
 * Drives one cutscene from the choice of its record to the load of the next scene. EventStart
 * finds the record for the current chapter and awaits its script, which calls back into this class
 * to show lines and move figures. The script's end and the skip button both lead to EventFinish,
 * which stops the running coroutines, settles progress in GM and starts LeaveTo. Taps act on the
 * flags shared with the line display: ing_Comment while a line types, commentWaiting while the
 * script waits on it.
 */
#include "story/event_manager.h"

#include <algorithm>

#include "core/gm.h"
#include "core/hooks.h"
#include "core/sound_manager.h"
#include "engine/log.h"
#include "story/chapter_scripts.h"

namespace cardfort {
namespace {

constexpr const char* kBattleScene = "BattleScene";
constexpr const char* kHomeScene = "HomeScene";
constexpr const char* kTitleScene = "TitleScene";
constexpr float kLeaveSeconds = 0.3f;

}  // namespace

// GM and SoundManager are looked up once, here, and either may be null, so their uses are guarded.
// The button handlers capture this and must not be called after the node is gone.
EventManager::EventManager(engine::Engine& engine, EventView& view, std::vector<EventDetail> records)
    : Node("EventManager"),
      eventDetailBOX(std::move(records)),
      engine_(engine),
      view_(view),
      gm_(GM::ins),
      sound_(SoundManager::ins) {
  EventBOXInit(eventCoroutineBOX);
  view_.tapButton->onClick = [this] { Button_TapSkip(); };
  view_.skipButton->onClick = [this] { skipChapterOpen(); };
  view_.skipConfirmButton->onClick = [this] { skipChapterButton(); };
  view_.skipBackButton->onClick = [this] {
    ButtonDownSE();
    view_.skipObj->Close();
  };
}

void EventManager::Start() { script_ = engine_.Steps().Start(*this, EventStart()); }

// ShowLine sets eventTime back to zero, so it holds the time since the current line appeared.
void EventManager::Update(float dt) { eventTime += dt; }

// The pointer leads into eventDetailBOX, so it holds only while that vector is unchanged. It is
// null when the index is out of range, as with no records at all.
const EventDetail* EventManager::Record() const {
  if (eventBOXNum < 0 || eventBOXNum >= static_cast<int>(eventDetailBOX.size())) return nullptr;
  return &eventDetailBOX[static_cast<std::size_t>(eventBOXNum)];
}

int EventManager::LineCount() const {
  const EventDetail* record = Record();
  return record == nullptr ? 0 : static_cast<int>(record->set.size());
}

const std::string& EventManager::ReturnText(const LanguageText& text) const {
  return PickLanguage(language, text.JAP, text.ENG);
}

const std::string& EventManager::ReturnTextArea(const LanguageTextArea& text) const {
  return PickLanguage(language, text.JAP, text.ENG);
}

void EventManager::SetBattleStage(int stage) {
  if (gm_ == nullptr) return;
  // The battle a cutscene leads into is a normal stage, whatever kind of stage was played last.
  gm_->battleMode = 0;
  gm_->battleStage = stage;
}

engine::Step EventManager::EventStart() {
  if (gm_ != nullptr) {
    nowChapter = gm_->nowChapter;
    language = gm_->language;
    op_Voice = gm_->op_Voice;
    // A chapter already finished is watched again from the home menu: it must leave the player's
    // progress and next battle as they were. The prologue watched again still leads into the
    // tutorial battle, which lends its own record and gives the player's back on every way out.
    replay_ = nowChapter <= gm_->SD.finishChapter;
    // Saved before any script runs, because a script may call SetBattleStage.
    battleStageBefore_ = gm_->battleStage;
  } else {
    nowChapter = debugNum;
  }
  auto found = std::find_if(eventDetailBOX.begin(), eventDetailBOX.end(),
                            [this](const EventDetail& r) { return r.chapterNum == nowChapter; });
  if (found == eventDetailBOX.end()) {
    engine::LogWarning("DetailBOXが見つからなかったからプロローグ流すよ！");
    // Record 0 stands in for the chapter. If there are no records either, Record() is null and the
    // scene goes straight to EventFinish.
    eventBOXNum = 0;
    // A chapter the story does not hold (one past the last, say) is only watched: finishing it would
    // put a chapter into the record that no table knows.
    replay_ = outsideStory_ = true;
  } else {
    eventBOXNum = static_cast<int>(found - eventDetailBOX.begin());
  }
  eventDetailNum = 0;
  fin_Comment = false;
  // The typing of lines is paced on scaled time, so a time scale left over from an earlier scene
  // would change its speed.
  engine_.SetTimeScale(1);
  StopBGM();
  engine::LogInfo("[Event] Chapter {} plays record {}{}.", nowChapter, eventBOXNum, replay_ ? " again" : "");

  if (Record() != nullptr) {
    std::size_t index = static_cast<std::size_t>(eventBOXNum);
    ChapterScript script = index < eventCoroutineBOX.size() && eventCoroutineBOX[index] != nullptr
                               ? eventCoroutineBOX[index]
                               : &AllAuto;
    engine::Step play = script(this);
    co_await play;
  } else {
    engine::LogError("[Event] No cutscene records at all.");
  }
  // Not reached after a skip, since EventFinish has then already stopped this coroutine.
  EventFinish();
}

// A chapter outside the story goes home even if the record standing in for it leads to a battle.
std::string EventManager::NextScene() const {
  const EventDetail* record = Record();
  return record != nullptr && record->toBattleScene && !outsideStory_ ? kBattleScene : kHomeScene;
}

void EventManager::EventFinish() {
  // A second tap on the skip window, or a skip in the frame the script ends, must not finish a
  // second chapter.
  if (finished_) return;
  finished_ = true;
  // The typewriter, the voice timer and the walks run as separate coroutines, so stopping the
  // script alone would leave them going during the fade-out.
  script_.Stop();
  typewriter_.Stop();
  voiceTime_.Stop();
  for (engine::StepRef& walk : walks_) walk.Stop();
  view_.tapButton->interactable = false;
  view_.skipButton->interactable = false;
  view_.skipConfirmButton->interactable = false;
  StopBGM();
  if (gm_ == nullptr) {
    engine::LogInfo("DebugEvent終了！");
    return;
  }
  if (!outsideStory_) gm_->ChapterFinish();
  const std::string next = NextScene();
  // With chapter 5 finished, watching chapter 3 again ends with nowChapter 6 and the earlier
  // battle stage. This comes after ChapterFinish so that these values are the ones that remain.
  if (replay_ && next != kBattleScene) {
    gm_->nowChapter = gm_->SD.finishChapter + 1;
    gm_->battleStage = battleStageBefore_;
  }
  if (sound_ != nullptr) {
    sound_->StopSingle(2);
    sound_->StopSingle(4);
    sound_->BGMVolumeCheck();
  }
  Run(LeaveTo(next));
}

// The scene name is taken by value because the coroutine outlives the caller's local string. The
// cover reaches half opacity at 0.15 s and full at 0.3 s; the load then waits until no save or
// save load is under way.
engine::Step EventManager::LeaveTo(std::string scene) {
  engine::Blocker* cover = view_.leaveCover;
  cover->tint.a = 0;
  cover->SetActive(true);
  double elapsed = 0;
  while (elapsed < kLeaveSeconds) {
    co_await engine::NextFrame();
    elapsed += engine_.Time().dt;
    cover->tint.a = std::min(1.0f, static_cast<float>(elapsed / kLeaveSeconds));
  }
  while (gm_ != nullptr && (gm_->save_ing || gm_->save_Load_ing)) co_await engine::NextFrame();
  StopBGM();
  if (!engine_.Scenes().Has(scene)) {
    engine::LogError("[Event] No scene {} to go on to; back to the title.", scene);
    scene = kTitleScene;
  }
  engine::LogInfo("[Event] Chapter {} finished; on to {}.", nowChapter, scene);
  engine_.Scenes().Load(scene);
}

void EventManager::Button_TapSkip() {
  if (finished_) return;
  // Typing is tested first because commentWaiting can be true at the same time. The first tap
  // completes the text, and a second one ends what is left of the voice time.
  if (ing_Comment) {
    if (sound_ != nullptr) sound_->PlaySE3_UI(UiSound::Normal);
    engine::LogInfo("[Event] Tap completes the line. [BOXNum = {} DetailNum = {} time = {}]", eventBOXNum,
                    eventDetailNum, eventTime);
    CompleteTyping();
  } else if (commentWaiting) {
    if (sound_ != nullptr) sound_->PlaySE3_UI(UiSound::Normal);
    waitVoiceBool = true;
    // Stopped so that this line's timer cannot set waitVoiceBool later, during the wait for
    // another line.
    voiceTime_.Stop();
    engine::LogInfo("TapSkip! waitVoiceBool is active. [BOXNum = {} DetailNum = {} time = {}]", eventBOXNum,
                    eventDetailNum, eventTime);
  }
}

void EventManager::skipChapterOpen() {
  if (finished_) return;
  if (sound_ != nullptr) sound_->ButtonUpSE();
  const EventDetail* record = Record();
  view_.skipText->SetText(record != nullptr ? ReturnText(record->chapterName) : std::string());
  view_.skipObj->Open();
}

// Ends the chapter the same way as a script that has run out, so a skipped chapter counts as
// finished too.
void EventManager::skipChapterButton() {
  if (sound_ != nullptr) sound_->PlaySE3_UI(UiSound::Normal);
  EventFinish();
}

void EventManager::ButtonDownSE() {
  if (sound_ != nullptr) sound_->ButtonDownSE();
}

void EventManager::ButtonSE_Good() {
  if (sound_ != nullptr) sound_->ButtonSE_Good();
}

void EventManager::ButtonSE_Bad() {
  if (sound_ != nullptr) sound_->ButtonSE_Bad();
}

}  // namespace cardfort
