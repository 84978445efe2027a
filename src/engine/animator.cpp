/*
 * Plays one clip at a time and moves between clips as triggers, bools and clip ends ask. Each
 * change of state goes through Enter, which restarts the clock and poses the first moment; Update
 * then advances the clock, reports the events passed and poses the clip. Wanted turns the set
 * bools into a state, for SetBool and for clips whose next is "*".
 */
#include "engine/animator.h"

#include <cmath>

#include "engine/engine.h"

namespace cardfort::engine {

void Animator::AddState(const std::string& name, Clip clip) {
  clips_[name] = std::move(clip);
  if (default_.empty()) SetDefault(name);
}

void Animator::SetDefault(const std::string& state) {
  default_ = state;
  if (state_.empty()) Enter(state);
}

void Animator::OnTrigger(const std::string& trigger, const std::string& state) {
  triggerStates_[trigger] = state;
}

void Animator::WhileBool(const std::string& flag, const std::string& state) {
  boolStates_.emplace_back(flag, state);
}

void Animator::SetTrigger(const std::string& trigger) {
  auto it = triggerStates_.find(trigger);
  if (it == triggerStates_.end()) return;
  triggers_.erase(trigger);
  Enter(it->second);
}

void Animator::SetBool(const std::string& flag, bool value) {
  if (value) {
    bools_.insert(flag);
  } else {
    bools_.erase(flag);
  }
  // A looping state follows the bools at once; a one-shot motion finishes first.
  auto current = clips_.find(state_);
  if (current == clips_.end() || current->second.loop) {
    std::string wanted = Wanted();
    if (wanted != state_) Enter(wanted);
  }
}

void Animator::Play(const std::string& state) { Enter(state); }

// The order of the WhileBool calls is the priority: with two flags set, the one registered first
// wins.
std::string Animator::Wanted() const {
  for (auto& [flag, state] : boolStates_) {
    if (bools_.count(flag) != 0) return state;
  }
  return default_;
}

// A state without a clip is ignored, and the present one runs on.
void Animator::Enter(const std::string& state) {
  if (clips_.count(state) == 0) return;
  state_ = state;
  time_ = 0;
  const Clip& clip = clips_[state];
  if (clip.pose) clip.pose(0);
  for (auto& [at, name] : clip.events) {
    if (at <= 0 && onEvent) onEvent(name);
  }
}

void Animator::Update(float dt) {
  if (frozen || state_.empty()) return;
  Engine* engine = GetEngine();
  float step = (realTime && engine != nullptr ? static_cast<float>(engine->Time().dt) : dt) * speed;
  if (step <= 0) return;
  Clip* clip = &clips_[state_];
  float before = time_;
  time_ += step;
  std::string entered = state_;
  for (auto& [at, name] : clip->events) {
    bool crossed = at > before && at <= time_;
    // A step past the end also covers the start of the next round: with duration 1, going from 0.9
    // to 1.1 fires an event at 0.05, since 0.05 <= 0.1.
    if (clip->loop && time_ > clip->duration) crossed = crossed || at <= time_ - clip->duration;
    if (crossed && onEvent) onEvent(name);
    if (state_ != entered) return;  // an event changed the state
  }
  if (time_ >= clip->duration) {
    if (clip->loop) {
      time_ = std::fmod(time_, clip->duration);
    } else {
      // Time beyond the end is dropped, not carried into the next clip.
      time_ = clip->duration;
      if (clip->pose) clip->pose(time_);
      std::string next = clip->next.empty() ? std::string() : clip->next;
      if (!next.empty()) Enter(next == "*" ? Wanted() : next);
      return;
    }
  }
  if (clip->pose) clip->pose(time_);
}

}  // namespace cardfort::engine
