#pragma once

#include <functional>
#include <memory>

#include "engine/scene.h"
#include "home/home_manager.h"
#include "home/home_sound_player.h"

namespace cardfort {

// The home scene: its controller and the screens the game mounts into its tabs.
class HomeScene : public engine::Scene {
 public:
  static constexpr const char* kName = "HomeScene";
  // How the game fills a new home scene: the pages, codes and hosted windows of the controller, and
  // screens of its own for the tabs. The scene itself plays through the game's sound player, opens the
  // game's option window and mounts the collection's screens.
  using Mount = std::function<void(HomeManager&)>;
  struct Wiring {
    std::function<HomeManager::Setup()> setup;
    Mount mount;
  };
  static Wiring& Wire();

  explicit HomeScene(engine::Engine& engine);
  HomeManager* Manager() const { return manager_; }

 private:
  HomeSoundPlayer sound_;
  HomeManager* manager_ = nullptr;
};

}  // namespace cardfort
