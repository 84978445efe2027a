/*
 * Carries out the commands of a chapter script on the view's pieces and passes background, cover
 * and music requests on. Pieces are looked up by number through Figure and EventObj, which log a
 * wrong number and return null, so that command is dropped and the script runs on. The commands
 * that take time are steps, which advance once a frame on scaled time, while the others return at
 * once. Without a sound manager the sound commands do nothing.
 */
#include <algorithm>

#include "core/gm.h"
#include "core/sound_manager.h"
#include "engine/log.h"
#include "story/event_manager.h"

namespace cardfort {

StoryFigure* EventManager::Figure(int num) const {
  if (num < 0 || num >= static_cast<int>(view_.characterBOX.size())) {
    engine::LogError("[Event] No figure {}", num);
    return nullptr;
  }
  return view_.characterBOX[static_cast<std::size_t>(num)];
}

StoryEffect* EventManager::EventObj(int num) const {
  if (num < 0 || num >= static_cast<int>(view_.eventObjBOX.size())) {
    engine::LogError("[Event] No effect object {}", num);
    return nullptr;
  }
  return view_.eventObjBOX[static_cast<std::size_t>(num)];
}

void EventManager::CharacterOn(int num, float x, float y, float /*z*/) {
  StoryFigure* figure = Figure(num);
  if (figure == nullptr) return;
  figure->PlaceAt({x, y});
  figure->SetActive(true);
}

void EventManager::CharacterOff(int num) {
  StoryFigure* figure = Figure(num);
  if (figure != nullptr) figure->SetActive(false);
}

engine::Step EventManager::CharacterMove(int num, engine::Vec2 goal, float time) {
  StoryFigure* figure = Figure(num);
  if (figure == nullptr) co_return;
  // The start is read once and each place is worked out from the whole walk, so rounding does not
  // add up: 0.5 seconds into a walk of 2, the figure stands a quarter of the way.
  engine::Vec2 start = figure->StagePosition();
  figure->Anim().SetBool("move", true);
  float elapsed = 0;
  while (elapsed < time) {
    co_await engine::NextFrame();
    elapsed += static_cast<float>(engine_.Time().scaledDt);
    figure->PlaceAt(start + (goal - start) * std::min(1.0f, elapsed / time));
  }
  // With a time of zero the loop, and its division by time, is skipped, and this line alone brings
  // the figure to its goal.
  figure->PlaceAt(goal);
  figure->Anim().SetBool("move", false);
}

void EventManager::StartCharacterMove(int num, engine::Vec2 goal, float time) {
  if (num < 0 || num >= static_cast<int>(walks_.size())) return;
  // A new walk of the same figure takes over from the one under way.
  engine::StepRef& walk = walks_[static_cast<std::size_t>(num)];
  // Two walks running together would both place the figure each frame, and the first to end would
  // clear the move flag under the other.
  walk.Stop();
  walk = engine_.Steps().Start(*this, CharacterMove(num, goal, time));
}

engine::Step EventManager::FadeOnOff(StoryPiece* obj, float time, bool on) {
  if (obj == nullptr) co_return;
  if (obj->sprite == nullptr) {
    engine::LogError("{} に Image がありません", obj->Name());
    co_return;
  }
  float from = on ? 0.0f : 1.0f, to = on ? 1.0f : 0.0f;
  obj->SetAlpha(from);
  // Fading in a hidden piece brings it on; a faded-out piece stays on, clear.
  if (on) obj->SetActive(true);
  float elapsed = 0;
  while (elapsed < time) {
    co_await engine::NextFrame();
    elapsed += static_cast<float>(engine_.Time().scaledDt);
    obj->SetAlpha(from + (to - from) * std::min(1.0f, elapsed / time));
  }
  obj->SetAlpha(to);
}

engine::Step EventManager::FadeOn_Chara(int num, engine::Vec2 position, float time) {
  StoryFigure* figure = Figure(num);
  if (figure == nullptr) co_return;
  // The figure is made clear before CharacterOn activates it, so it does not show at full strength
  // before the fade begins.
  figure->SetAlpha(0);
  CharacterOn(num, position.x, position.y, 0);
  engine::Step fade = FadeOnOff(figure, time, true);
  co_await fade;
}

void EventManager::CharacterTrigger(int num, const std::string& trigger) {
  StoryFigure* figure = Figure(num);
  if (figure != nullptr) figure->Anim().SetTrigger(trigger);
}

void EventManager::CharacterAnimatorOn(int num, bool on) {
  StoryFigure* figure = Figure(num);
  if (figure != nullptr) figure->SetAnimatorOn(on);
}

void EventManager::EventObjOn(int num, bool on) {
  StoryEffect* effect = EventObj(num);
  if (effect == nullptr) return;
  // An earlier FadeOnOff may have left the effect clear, and without this it would come on unseen.
  if (on) effect->SetAlpha(1);
  effect->SetActive(on);
}

void EventManager::BackGroundOn() {
  const EventDetail* record = Record();
  if (record != nullptr) BackGroundOn(record->backGroundNum);
}

void EventManager::BackGroundOn(int num) { view_.ShowBackground(num, true); }

void EventManager::BackGroundOff(int num) { view_.ShowBackground(num, false); }

void EventManager::FrontBlackOn(bool on) { view_.ShowFrontBlack(on); }

void EventManager::PlayBGM() {
  const EventDetail* record = Record();
  if (record != nullptr) PlayBGM_Select(record->bgmNum);
}

void EventManager::PlayBGM_Select(int num) {
  if (sound_ != nullptr) sound_->PlayBGM(num);
}

void EventManager::StopBGM() {
  if (sound_ != nullptr) sound_->StopBGM();
}

void EventManager::ChanegeHarfVolume() {
  if (sound_ != nullptr) sound_->BGMVolumeChange(0.5f);
}

void EventManager::PlaySE(int num) {
  if (sound_ != nullptr) sound_->PlaySE2_Action_Super(num);
}

}  // namespace cardfort
