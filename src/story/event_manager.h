#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/node.h"
#include "engine/step.h"
#include "engine/ui/label.h"
#include "story/event_detail.h"
#include "story/event_view.h"
#include "story/typing_pace.h"

namespace cardfort {

class GM;
class SoundManager;
class EventManager;

// A chapter script: one timed step that drives the cutscene player's commands.
using ChapterScript = engine::Step (*)(EventManager* em);
inline constexpr std::size_t kChapterScriptCount = 16;

// The controller of the event scene: it plays the cutscene of the chapter GM::nowChapter, line by
// line, with the chapter's script, then records the chapter as finished and moves on to the battle
// or the home. It is put together from topics: the life cycle and the buttons (event_manager.cpp),
// the lines and their waits (event_lines.cpp) and the stage commands (event_stage.cpp).
//
// The line index only ever moves forward one line at a time, when the line being typed ends, and
// never past the record: a line shown while the last one is still typing first finishes that one.
class EventManager : public engine::Node {
 public:
  EventManager(engine::Engine& engine, EventView& view, std::vector<EventDetail> records);

  // Editor data.
  std::vector<EventDetail> eventDetailBOX;
  int debugNum = 1;  // the chapter played when the scene runs without a game manager

  // Run-time state.
  std::array<ChapterScript, kChapterScriptCount> eventCoroutineBOX{};
  int nowChapter = 0;
  int language = 0;
  bool op_Voice = true;
  int eventBOXNum = 0;
  int eventDetailNum = 0;
  float eventTime = 0;
  bool ing_Comment = false;
  bool fin_Comment = false;
  bool commentWaiting = false;
  bool waitVoiceBool = false;
  std::string commentSTR;
  engine::Label* commentText = nullptr;
  int debug_chapterNum = 0;
  int waitOverruns = 0;  // line waits that hit a limit and went on (each is logged as an error)

  void Start() override;
  void Update(float dt) override;

  // Buttons.
  void Button_TapSkip();
  void skipChapterOpen();
  void skipChapterButton();
  void ButtonDownSE();
  void ButtonSE_Good();
  void ButtonSE_Bad();

  // Stage commands for the chapter scripts (event_stage.cpp).
  void CharacterOn(int num, float x, float y, float z);
  void CharacterOff(int num);
  engine::Step CharacterMove(int num, engine::Vec2 goal, float time);
  // Starts a walk beside the script, which goes on at once.
  void StartCharacterMove(int num, engine::Vec2 goal, float time);
  engine::Step FadeOn_Chara(int num, engine::Vec2 position, float time);
  engine::Step FadeOnOff(StoryPiece* obj, float time, bool on);
  void CharacterTrigger(int num, const std::string& trigger);
  void CharacterAnimatorOn(int num, bool on);
  void EventObjOn(int num, bool on);
  void BackGroundOn();
  void BackGroundOn(int num);
  void BackGroundOff(int num);
  void FrontBlackOn(bool on);
  void PlayBGM();
  void PlayBGM_Select(int num);
  void StopBGM();
  void ChanegeHarfVolume();
  void PlaySE(int num);
  StoryFigure* Figure(int num) const;
  StoryEffect* EventObj(int num) const;

  // Lines (event_lines.cpp).
  void CommentOn_Window();
  void CommentOff_Window();
  void CommentOn_Central_Slow();
  void CommentOn_Central_OnSE();
  void CommentOff_Central();
  engine::Step CommentWait();
  engine::Step AutoComment(int times);
  engine::Step AutoCommentToFinish();

  // The game manager's next battle, a normal stage, which the prologue sets for the tutorial battle.
  void SetBattleStage(int stage);

  // The game manager, or null when the scene runs alone.
  GM* Game() const { return gm_; }
  const EventDetail* Record() const;
  int LineCount() const;
  const std::string& ReturnText(const LanguageText& text) const;
  const std::string& ReturnTextArea(const LanguageTextArea& text) const;
  bool Finished() const { return finished_; }
  // The line shown last, or -1 before the first and when the record had none left.
  int ShownLine() const { return shownLine_; }
  // The scene that the end of this cutscene loads.
  std::string NextScene() const;

 private:
  engine::Step EventStart();
  void EventFinish();
  engine::Step LeaveTo(std::string scene);

  void ShowLine(engine::Label* target, TypingSpeed speed, bool tick);
  engine::Step DisplayTextCoroutine(engine::Label* text, std::u32string str, bool tick, TypingSpeed speed,
                                    int line);
  void CommentFinish(int line);
  void CompleteTyping();
  engine::Step CommentWait_Voice(float seconds);
  float VoiceTime(int line) const;

  engine::Engine& engine_;
  EventView& view_;
  GM* gm_;
  SoundManager* sound_;
  engine::StepRef script_;
  engine::StepRef typewriter_;
  engine::StepRef voiceTime_;
  std::array<engine::StepRef, 16> walks_;
  int typingLine_ = -1;  // the line the typewriter types, -1 when none
  int shownLine_ = -1;   // the line shown last, whose voice time the line wait takes
  bool finished_ = false;
  bool replay_ = false;        // the chapter was already finished when the cutscene began
  bool outsideStory_ = false;  // no record holds the chapter: the prologue stands in, only watched
  int battleStageBefore_ = 0;
};

}  // namespace cardfort
