#pragma once

#include <functional>

#include "engine/scene.h"
#include "home/home_manager.h"

namespace cardfort {

// The home scene: its controller and the screens the game mounts into its tabs.
class HomeScene : public engine::Scene {
 public:
  static constexpr const char* kName = "HomeScene";
  // How the game fills a new home scene: the sound, pages, codes and hosted windows of the controller,
  // and the screens of the other tabs.
  using Mount = std::function<void(HomeManager&)>;
  struct Wiring {
    std::function<HomeManager::Setup()> setup;
    Mount mount;
  };
  static Wiring& Wire();

  explicit HomeScene(engine::Engine& engine);
  HomeManager* Manager() const { return manager_; }

 private:
  HomeManager* manager_ = nullptr;
};

}  // namespace cardfort
