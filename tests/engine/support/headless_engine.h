#pragma once

#include <filesystem>
#include <memory>

#include "engine/assets.h"
#include "engine/display.h"
#include "engine/engine.h"
#include "engine/text.h"

namespace cardfort::engine {

// An engine over an off-screen picture, with an empty scene called "Test" loaded. Pictures are read
// from `assetRoot`.
struct HeadlessEngine {
  explicit HeadlessEngine(const std::filesystem::path& assetRoot = ".")
      : display(Display::OpenHeadless(540, 960)),
        assets(display->GetRenderer(), assetRoot),
        text(display->GetRenderer(), FindFonts()),
        engine(display->GetRenderer(), assets, text) {
    engine.SetScreen(540, 960);
    engine.Scenes().Register("Test", [](Engine& e) { return std::make_unique<Scene>(e, "Test"); });
    engine.Scenes().Load("Test");
    engine.RunFrame(Engine::kFrameSeconds);
  }
  Scene& scene() { return *engine.Scenes().Current(); }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine.RunFrame(Engine::kFrameSeconds);
  }

  std::unique_ptr<Display> display;
  Assets assets;
  TextRenderer text;
  Engine engine;
};

}  // namespace cardfort::engine
