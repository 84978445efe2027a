#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/node.h"

namespace cardfort::engine {

class Engine;

// The root of one scene. Its box is the canvas, so children anchor to the screen's edges.
class Scene : public Node {
 public:
  Scene(Engine& engine, std::string name);
  Engine& engine() const { return engine_; }

 private:
  Engine& engine_;
};

// Loads scenes by name, always at the end of a frame, and keeps the objects that survive every load.
class SceneDirector {
 public:
  using Factory = std::function<std::unique_ptr<Scene>(Engine&)>;

  void Register(const std::string& name, Factory factory);
  bool Has(const std::string& name) const { return factories_.count(name) != 0; }
  // Queues the load; the current scene stays until the frame ends. A later request in the frame wins.
  void Load(const std::string& name) { pending_ = name; }
  bool LoadPending() const { return pending_.has_value(); }
  // Carries out a queued load. Returns true when a scene was replaced.
  bool ApplyPending(Engine& engine);

  Scene* Current() const { return current_.get(); }
  const std::string& CurrentName() const;
  // The objects that survive a load: the game manager, the sound player, overlays.
  Node& Persistent() { return persistent_; }
  std::unique_ptr<Scene> TakeCurrent() { return std::move(current_); }

 private:
  std::map<std::string, Factory> factories_;
  std::unique_ptr<Scene> current_;
  Node persistent_{"Persistent"};
  std::optional<std::string> pending_;
};

}  // namespace cardfort::engine
