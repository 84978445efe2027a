#pragma once

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "content/content_loader.h"
#include "core/gm.h"
#include "core/gm_fixture.h"
#include "engine/assets.h"
#include "engine/display.h"
#include "engine/engine.h"
#include "engine/text.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"
#include "home/home_scene.h"
#include "support/temp_folder.h"
#include "support/test_gm.h"

namespace cardfort::testing {

// The home scene on the game's built content, in an engine over an off-screen picture, with a game
// manager whose clock the test sets. Taps go through the engine's own input and hit test.
class HomeSceneTest : public ::testing::Test {
 protected:
  void SetUp() override {
    setenv("TZ", "UTC", 1);
    tzset();
    display = engine::Display::OpenHeadless(540, 960);
    assets = std::make_unique<engine::Assets>(display->GetRenderer(), CARDFORT_ASSET_ROOT);
    text = std::make_unique<engine::TextRenderer>(display->GetRenderer(), engine::FindFonts());
    engine = std::make_unique<engine::Engine>(display->GetRenderer(), *assets, *text);
    engine->SetScreen(540, 960);
    engine->Scenes().Register(
        "TitleScene", [](engine::Engine& e) { return std::make_unique<engine::Scene>(e, "TitleScene"); });
    engine->Scenes().Register(
        "BattleScene", [](engine::Engine& e) { return std::make_unique<engine::Scene>(e, "BattleScene"); });
    if (WithStoryScene()) {
      engine->Scenes().Register(
          "EventScene", [](engine::Engine& e) { return std::make_unique<engine::Scene>(e, "EventScene"); });
    }
    engine->Scenes().Register(HomeScene::kName,
                              [](engine::Engine& e) { return std::make_unique<HomeScene>(e); });

    backend.now = "2026-08-05T12:00:00Z";
    ContentReport report;
    Content content = LoadContent(CARDFORT_ASSET_ROOT, report);
    GMConfig config;
    config.settingStageMax = 60;
    gm = StartTestGM(folder.path(), std::move(content), std::move(config));
    gm->hooks.PF = &backend;
    gm->hooks.scenes = &scenes;
    StartNewGame(*gm);
    gm->SD.playerNameSD = "Mira";
    gm->SD.homeCheckTime.clear();  // a first arrival fills the energy
  }
  void TearDown() override {
    engine.reset();
    gm.reset();
  }

  // A player who has finished every tutorial chapter.
  void PastTheTutorials() { gm->SD.finishChapter = static_cast<int>(gm->db.tutorialData.size()) - 1; }
  // Whether the build has the story's scene.
  virtual bool WithStoryScene() const { return true; }
  // Loads the home scene and runs its start-up.
  void Arrive(int frames = 30) {
    engine->Scenes().Load(HomeScene::kName);
    Frames(frames);
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) {
      engine->RunFrame(engine::Engine::kFrameSeconds);
      scenes.active = engine->Scenes().CurrentName();
    }
  }
  HomeManager& home() { return *HomeManager::ins; }

  // The tappable control of that name that a tap would reach now, or null.
  engine::Node* Reachable(const std::string& name) {
    engine->DrawFrame();
    engine::Node* found = nullptr;
    for (engine::Node* node : engine->DrawOrder()) {
      if (!node->Tappable() || node->Name() != name || !node->ActiveInHierarchy()) continue;
      if (engine->HitTest(node->CanvasRect().Centre()) == node) found = node;
    }
    return found;
  }
  // Scrolls the lists that hold the control until it shows, as a player would.
  void RevealControl(const std::string& name) {
    engine->DrawFrame();
    for (engine::Node* node : engine->DrawOrder()) {
      if (!node->Tappable() || node->Name() != name || !node->ActiveInHierarchy()) continue;
      for (engine::Node* up = node->Parent(); up != nullptr; up = up->Parent())
        if (auto* scroll = dynamic_cast<engine::ScrollView*>(up)) scroll->Reveal(*node);
      return;
    }
  }
  // Taps the control, scrolled into view first; fails the test when no tap would reach it.
  void Tap(const std::string& name, int framesAfter = 2) {
    RevealControl(name);
    engine::Node* node = Reachable(name);
    ASSERT_NE(node, nullptr) << "no reachable control " << name;
    engine::Vec2 at = node->CanvasRect().Centre();
    engine->Press(at);
    Frames(1);
    engine->Release(at);
    Frames(framesAfter);
  }
  // Whether a label on the screen now reads the text.
  bool Shows(const std::string& text) {
    engine->DrawFrame();
    for (engine::Node* node : engine->DrawOrder()) {
      auto* label = dynamic_cast<engine::Label*>(node);
      if (label != nullptr && label->ActiveInHierarchy() && label->Text() == text) return true;
    }
    return false;
  }
  // The texts on the screen now that do not fit their boxes.
  std::vector<std::string> ClippedTexts() {
    engine->DrawFrame();
    std::vector<std::string> clipped;
    engine::Rect screen{0, 0, engine->CanvasSize().x, engine->CanvasSize().y};
    for (engine::Node* node : engine->DrawOrder()) {
      auto* label = dynamic_cast<engine::Label*>(node);
      if (label == nullptr || !label->ActiveInHierarchy() || label->Text().empty()) continue;
      engine::Vec2 centre = label->CanvasRect().Centre();
      if (screen.Contains(centre) && label->Clipped()) clipped.push_back(label->Text());
    }
    return clipped;
  }
  // Writes the screen when HOME_SHOTS names a folder (for looking at the screens).
  void Shot(const std::string& name) {
    const char* dir = std::getenv("HOME_SHOTS");
    if (dir == nullptr) return;
    engine->DrawFrame();
    display->SaveScreenshot(std::filesystem::path(dir) / (name + ".png"));
  }

  TempFolder folder;
  FakeBackend backend;
  FakeScenes scenes;
  std::unique_ptr<engine::Display> display;
  std::unique_ptr<engine::Assets> assets;
  std::unique_ptr<engine::TextRenderer> text;
  std::unique_ptr<engine::Engine> engine;
  std::unique_ptr<GM> gm;
};

}  // namespace cardfort::testing
