/*
 * Makes scenes from factories registered by name and swaps them. Load only leaves a name waiting;
 * ApplyPending then takes the old scene down fully before building the next, so the two never
 * stand together.
 */
#include "engine/scene.h"

#include <stdexcept>

#include "engine/engine.h"
#include "engine/log.h"

namespace cardfort::engine {

Scene::Scene(Engine& engine, std::string name) : Node(std::move(name)), engine_(engine) {
  SetEngine(&engine);
}

void SceneDirector::Register(const std::string& name, Factory factory) {
  factories_[name] = std::move(factory);
}

const std::string& SceneDirector::CurrentName() const {
  static const std::string kNone;
  return current_ ? current_->Name() : kNone;
}

bool SceneDirector::ApplyPending(Engine& engine) {
  if (!pending_) return false;
  std::string name = *pending_;
  // Cleared before any scene code runs, so a Load made during the swap stays queued for the next
  // call.
  pending_.reset();
  auto it = factories_.find(name);
  if (it == factories_.end()) {
    LogError("[Scene] No scene called {}.", name);
    return false;
  }
  if (current_) {
    std::unique_ptr<Scene> old = std::move(current_);
    old->Destroy();
    engine.FlushDestroyed();
    // The old scene's steps end while it still stands, not at the next frame.
    engine.Steps().Reap();
  }
  current_ = it->second(engine);
  LogInfo("[Scene] Loaded {}.", name);
  return true;
}

}  // namespace cardfort::engine
