/*
 * Plays the story's cutscenes as coroutines that mix timed stage directions with dialogue on the
 * EventManager. EventBOXInit fills the table from which EventStart picks a script by record index.
 * Each line that ends moves eventDetailNum on by one, so the line counts written in the scripts
 * must fit the order of lines in the record. A skip can stop a script at any wait, so nothing
 * after a co_await is sure to run.
 */
#include "story/chapter_scripts.h"

#include "core/gm.h"

namespace cardfort {
namespace {

using engine::NextFrame;
using engine::Seconds;
using engine::Step;
using engine::Vec2;
using Slot = StoryFigureSlot;

// Music and sounds that the scripts name.
struct StoryMusic {
  // An unscoped enum inside a struct keeps the names qualified and still converts to int without a
  // cast, as PlayBGM_Select needs.
  enum : int { MaidenBattle = 9, Prologue = 10, Loss = 12, ThroneRoom = 19 };
};
struct StorySound {
  enum : int { Magic = 21, Crash = 22 };
};

// The lord's levels at which his older looks begin.
constexpr int kLordMiddleFrom = 21;
constexpr int kLordGrownAbove = 40;

// The record's background at half music, the lord upper left and his adviser lower right.
void Opening(EventManager* em, int music) {
  em->BackGroundOn();
  em->ChanegeHarfVolume();
  em->PlayBGM_Select(music);
  em->CharacterOn(LordChoice(em->Game()), -0.8f, 0.8f, 0);
  em->CharacterOn(Slot::Adviser, 0.6f, -1.1f, 0);
}

// Takes the music from the current record, or number 0 when there is none.
void Opening(EventManager* em) {
  const EventDetail* record = em->Record();
  Opening(em, record != nullptr ? record->bgmNum : 0);
}

// Behind a black cover the castle gives way to the human king's throne room.
Step KingRoom(EventManager* em) {
  // The stage changes after 1.2 seconds of cover, and the new music starts 1.2 seconds before the
  // cover lifts, 4.4 seconds after it came on.
  em->FrontBlackOn(true);
  co_await Seconds(1.2);
  // LordChoice has to name the figure that Opening placed, so the lord's level must not change
  // during the scene.
  em->CharacterOff(LordChoice(em->Game()));
  em->CharacterOff(Slot::Adviser);
  em->BackGroundOff(StoryBackground::Castle);
  em->CommentOff_Window();
  em->StopBGM();
  co_await Seconds(2);
  em->PlayBGM_Select(StoryMusic::ThroneRoom);
  co_await Seconds(1.2);
  em->BackGroundOn(StoryBackground::ThroneRoom);
  em->CharacterOn(Slot::HumanKing, 0, 3.5f, 0);
  em->FrontBlackOn(false);
}

// The cover is left on, so the script ends in black and the move to the next scene starts from
// there.
Step Closing(EventManager* em) {
  em->FrontBlackOn(true);
  co_await Seconds(1);
}

// The lines before and after the move to the throne room.
Step CastleThenThroneRoom(EventManager* em, int castleLines) {
  Opening(em);
  co_await em->AutoComment(castleLines);
  co_await KingRoom(em);
  co_await em->AutoCommentToFinish();
  co_await Closing(em);
}

}  // namespace

// Both bounds belong to the middle look: level 20 gives LordYoung, 21 and 40 give Prince, 41 gives
// LordGrown. Without a GM or any sub-monster level the youngest look is used.
int LordChoice(const GM* gm) {
  if (gm == nullptr || gm->SD.subMonLevelBOX_SD.empty()) return Slot::LordYoung;
  int level = gm->SD.subMonLevelBOX_SD[0];
  if (level > kLordGrownAbove) return Slot::LordGrown;
  if (level < kLordMiddleFrom) return Slot::LordYoung;
  return Slot::Prince;
}

// The index is the record's position in eventDetailBOX, not its chapterNum, so reordering the
// records pairs them with other scripts. EventStart plays AllAuto for an index past the table or a
// null entry.
void EventBOXInit(std::array<ChapterScript, kChapterScriptCount>& table) {
  table = {&E00_Prologue,     &E01_Prologue_After,
           &E02_MaidenBattle, &AllAuto,
           &AllAuto,          &AllAuto,
           &AllAuto,          &AllAuto,
           &E08_KingRoom,     &E09_35,
           &E10_40,           &E11_45,
           &E12_49,           &E13_50,
           &AllAuto,          &AllAuto};
}

Step AllAuto(EventManager* em) {
  Opening(em);
  co_await em->AutoCommentToFinish();
}

Step E00_Prologue(EventManager* em) {
  // Set at the start as well as at the end, because a skip stops the script before its last line
  // and the battle that follows still needs stage 0.
  em->SetBattleStage(0);
  em->PlayBGM_Select(StoryMusic::Prologue);
  co_await Seconds(0.5);
  em->CommentOn_Central_Slow();
  co_await em->CommentWait();
  em->CommentOff_Central();
  co_await Seconds(1);
  // Father and son walk up the dusk road.
  em->BackGroundOn(StoryBackground::Field);
  em->CharacterOn(Slot::OldKing, 0, -6.2f, 0);
  em->CharacterOn(Slot::Prince, -1.3f, -6.2f, 0);
  em->StartCharacterMove(Slot::OldKing, Vec2{0, -0.2f}, 6);
  em->StartCharacterMove(Slot::Prince, Vec2{-1.3f, -0.2f}, 6);
  // The walks are not awaited: dialogue starts after three seconds, whether or not the figures
  // have arrived.
  co_await Seconds(3);
  co_await em->AutoCommentToFinish();
  co_await NextFrame();
  em->SetBattleStage(0);
}

Step E01_Prologue_After(EventManager* em) {
  const int king = Slot::OldKing, prince = Slot::YoungPrince, hero = Slot::Hero;
  // The battle is won; the old king hands his son a little of his power.
  em->BackGroundOn(StoryBackground::Field);
  em->PlayBGM_Select(StoryMusic::Prologue);
  em->CharacterOn(king, 0, -0.2f, 0);
  em->CharacterOn(prince, -1.3f, -0.2f, 0);
  co_await em->AutoComment(1);
  // This second line is shown without a CommentWait, so the gestures below run on their own timing
  // while it types. The next AutoComment moves on to the third line, first completing this one if
  // it is still typing.
  em->CommentOn_Window();
  co_await Seconds(5);
  em->CharacterTrigger(king, "magic");
  em->CharacterTrigger(prince, "rcv");
  co_await Seconds(1);
  co_await em->AutoComment(1);
  em->EventObjOn(StoryMark::Sparkle, true);
  em->EventObjOn(StoryMark::Sweat, true);
  co_await Seconds(4);
  em->CharacterTrigger(king, "return");
  co_await Seconds(1);
  // The hero comes down the road.
  em->CharacterOn(hero, 0, 8, 0);
  em->StartCharacterMove(hero, Vec2{0, 7}, 1);
  co_await Seconds(1);
  co_await em->AutoComment(4);
  em->CharacterTrigger(king, "laugh");
  co_await em->AutoComment(2);
  em->CharacterTrigger(king, "open");
  co_await em->AutoComment(2);
  em->CharacterTrigger(king, "return");
  co_await em->AutoComment(5);
  em->CharacterTrigger(king, "open");
  em->CharacterTrigger(prince, "move");
  co_await em->AutoComment(1);
  co_await Seconds(1);
  // One blow, and the old king is gone.
  em->CharacterTrigger(hero, "attack");
  em->PlaySE(StorySound::Magic);
  co_await Seconds(1);
  em->StartCharacterMove(hero, Vec2{0.2f, 0}, 1);
  co_await Seconds(1.2);
  em->PlaySE(StorySound::Crash);
  co_await Seconds(0.3);
  em->EventObjOn(StoryMark::Shock, true);
  co_await Seconds(3);
  em->BackGroundOff(StoryBackground::Field);
  em->CharacterOff(king);
  // The prince's animator stays off until his fade-in further down has ended, and is on again
  // before his "updown" and "up" triggers.
  em->CharacterAnimatorOn(prince, false);
  em->CharacterOff(prince);
  em->CharacterOff(hero);
  em->EventObjOn(StoryMark::Sweat, false);
  em->StopBGM();
  co_await em->AutoComment(1);
  co_await Seconds(3);
  em->PlayBGM_Select(StoryMusic::Loss);
  em->CommentOff_Window();
  // The Shock mark has stayed up while the field and the figures were removed and one more line
  // played; only now does it fade, over the new music.
  Step shockAway = em->FadeOnOff(em->EventObj(StoryMark::Shock), 2, false);
  co_await shockAway;
  co_await Seconds(2);
  // The prince, alone.
  Step princeIn = em->FadeOn_Chara(prince, Vec2{-0.3f, -0.2f}, 3);
  co_await princeIn;
  em->CharacterAnimatorOn(prince, true);
  co_await em->AutoComment(4);
  em->CommentOff_Window();
  em->CommentOn_Central_OnSE();
  em->EventObjOn(StoryMark::Tears, true);
  // The central line types during this fade. CommentWait comes after it, so with voices on the
  // line's voice time is counted from the end of the fade.
  Step angerIn = em->FadeOnOff(em->EventObj(StoryMark::Anger), 3, true);
  co_await angerIn;
  co_await em->CommentWait();
  em->CommentOff_Central();
  co_await em->AutoComment(5);
  em->CharacterTrigger(prince, "updown");
  co_await Seconds(6);
  co_await em->AutoComment(2);
  Step angerAway = em->FadeOnOff(em->EventObj(StoryMark::Anger), 2, false);
  co_await angerAway;
  co_await Seconds(1.5);
  em->CharacterTrigger(prince, "up");
  co_await Seconds(2.5);
  co_await em->AutoComment(1);
  em->StopBGM();
  co_await em->AutoCommentToFinish();
  co_await NextFrame();
}

// The record's first line plays in the centre before the castle appears, and the music is fixed
// here instead of coming from bgmNum.
Step E02_MaidenBattle(EventManager* em) {
  co_await Seconds(0.5);
  em->CommentOn_Central_OnSE();
  co_await em->CommentWait();
  em->CommentOff_Central();
  Opening(em, StoryMusic::MaidenBattle);
  co_await em->AutoCommentToFinish();
}

Step E08_KingRoom(EventManager* em) {
  Step play = CastleThenThroneRoom(em, 5);
  co_await play;
}

Step E09_35(EventManager* em) {
  Step play = CastleThenThroneRoom(em, 7);
  co_await play;
}

Step E10_40(EventManager* em) {
  Step play = CastleThenThroneRoom(em, 5);
  co_await play;
}

Step E11_45(EventManager* em) {
  Step play = CastleThenThroneRoom(em, 7);
  co_await play;
}

// There is no castle part: the scene goes straight to the throne room, so every line of the record
// plays there.
Step E12_49(EventManager* em) {
  co_await KingRoom(em);
  co_await em->AutoCommentToFinish();
  co_await Closing(em);
}

Step E13_50(EventManager* em) {
  Opening(em);
  co_await em->AutoCommentToFinish();
  co_await Closing(em);
}

}  // namespace cardfort
