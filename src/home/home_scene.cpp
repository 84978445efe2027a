/*
 * Builds the home's controller from the wired setup, fills in the data, sound and option hook that
 * the setup leaves empty, then mounts the collection's screens before the game's own.
 */
#include "home/home_scene.h"

#include "core/gm.h"
#include "core/option_window.h"
#include "engine/assets.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "home/collection_tabs.h"

namespace cardfort {

HomeScene::Wiring& HomeScene::Wire() {
  // The function-local static gives each caller the same wiring, which takes effect only if filled
  // before the scene is constructed.
  static Wiring wiring;
  return wiring;
}

HomeScene::HomeScene(engine::Engine& engine) : Scene(engine, kName) {
  // On this path manager_ stays null, so Manager() can return null.
  if (GM::ins == nullptr) {
    engine::LogError("[Home] The home scene needs the game manager; back to the title.");
    engine.Scenes().Load("TitleScene");
    return;
  }
  HomeManager::Setup setup;
  if (Wire().setup) setup = Wire().setup();
  if (setup.data.lang.empty()) setup.data = HomeData::Load(engine.GetAssets().Root());
  if (setup.sound == nullptr) setup.sound = &sound_;
  if (!setup.host.openOptions) {
    setup.host.openOptions = [] {
      if (GM::ins != nullptr && GM::ins->optionWindow != nullptr) GM::ins->optionWindow->Button_OptionOpen();
    };
  }
  manager_ = &Add<HomeManager>(engine, *GM::ins, std::move(setup));
  MountCollectionTabs(*manager_);
  if (Wire().mount) Wire().mount(*manager_);
}

}  // namespace cardfort
