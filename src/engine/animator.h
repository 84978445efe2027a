#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/node.h"

namespace cardfort::engine {

// One motion: a pose for every moment of it, and named events at given times.
struct Clip {
  float duration = 1;
  bool loop = true;
  // Poses the animated pieces for time t in [0, duration].
  std::function<void(float t)> pose;
  std::vector<std::pair<float, std::string>> events;
  // For a clip that does not loop: the state that follows it, "*" for whatever the bools now want,
  // or empty to stay on its last pose.
  std::string next;
};

// An animation controller driven by named triggers and bools. States are clips; a trigger moves to its
// state from anywhere, a bool moves to its state while set and back to the default when cleared.
// Animation events reach `onEvent`. It runs on game time unless `realTime`, and `frozen` stops it.
class Animator : public Node {
 public:
  Animator() : Node("Animator") {}

  void AddState(const std::string& name, Clip clip);
  void SetDefault(const std::string& state);
  void OnTrigger(const std::string& trigger, const std::string& state);
  void WhileBool(const std::string& flag, const std::string& state);

  void SetTrigger(const std::string& trigger);
  void ResetTrigger(const std::string& trigger) { triggers_.erase(trigger); }
  void SetBool(const std::string& flag, bool value);
  bool GetBool(const std::string& flag) const { return bools_.count(flag) != 0; }
  // Starts a state at once, from its beginning.
  void Play(const std::string& state);
  const std::string& State() const { return state_; }
  float StateTime() const { return time_; }

  std::function<void(const std::string& event)> onEvent;
  bool realTime = false;
  bool frozen = false;
  float speed = 1;

  void Update(float dt) override;

 private:
  void Enter(const std::string& state);
  std::string Wanted() const;

  std::map<std::string, Clip> clips_;
  std::map<std::string, std::string> triggerStates_;
  std::vector<std::pair<std::string, std::string>> boolStates_;
  std::set<std::string> triggers_;
  std::set<std::string> bools_;
  std::string default_;
  std::string state_;
  float time_ = 0;
};

}  // namespace cardfort::engine
