/*
 * Builds a title screen in its constructor and reacts to a tap on it. The constructor adds
 * background, tap target, logo, texts and an inactive blocker, and keeps pointers to the nodes
 * that change later. TapStartButton replaces the prompt with a waiting text and raises the
 * blocker, while Update makes the prompt pulse.
 */
#include "title/title_scene.h"

#include <cmath>

#include "engine/assets.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "widgets/palette.h"

namespace cardfort {

using namespace engine;
using widgets::TextOf;
namespace palette = widgets::palette;

namespace {

// The whole screen is the start button.
class ScreenTap : public Button {
 public:
  using Button::Button;
  // Left empty so that pressing this screen-wide button sets off none of Button's own press
  // response.
  void PressChanged(bool) override {}
};

}  // namespace

TitleScene::TitleScene(Engine& engine) : Scene(engine, kName) {
  Assets& assets = engine.GetAssets();
  if (assets.HasPicture("bg/title")) {
    auto& back = Add<Image>(assets, "bg/title", "Background");
    back.preserveAspect = false;
    back.size = {540, 960};
  } else {
    auto& back = Add<Fill>(palette::kNight, "Background");
    back.size = {2000, 2000};
  }

  auto& tap = Add<ScreenTap>("TapStartButton");
  tap.size = {2000, 2000};
  tap.onClick = [this] { TapStartButton(); };

  auto& logo = Add<Node>("Logo");
  logo.anchor = {0.5f, 0.3f};
  auto& name = logo.Add<Label>("Cardfort", TextOf(72, palette::kGold), "Name");
  name.size = {520, 100};
  name.EditStyle().outlineWidth = 5;
  auto& subtitle = logo.Add<Label>("\u30ab\u30fc\u30c9\u30d5\u30a9\u30fc\u30c8", TextOf(28), "Subtitle");
  subtitle.size = {520, 44};
  subtitle.position = {0, 70};
  Run(PopIn(&logo));

  startText_ = &Add<Label>("Tap to start", TextOf(28), "startTextObj");
  startText_->anchor = {0.5f, 0.78f};
  startText_->size = {480, 48};

  waitText_ = &Add<Label>("", TextOf(20), "waitText");
  waitText_->anchor = {0.5f, 0.84f};
  waitText_->size = {500, 40};

  auto& version = Add<Label>("version:1.035", TextOf(16, palette::kCream, Align::End), "versionText");
  version.anchor = {1, 1};
  version.pivot = {1, 1};
  version.position = {-12, -10};
  version.size = {240, 24};

  // Added after the tap target and larger than the 540 × 960 layout, it stays inactive until
  // TapStartButton turns it on against further taps.
  auto& block = Add<Blocker>(Color::Hex(0, 0), "back_ButtonBlock");
  block.size = {2000, 2000};
  block.SetActive(false);
  backButtonBlock_ = &block;
}

void TitleScene::TapStartButton() {
  LogInfo("[Title] Start tapped.");
  backButtonBlock_->SetActive(true);
  startText_->SetActive(false);
  waitText_->SetText("...");
}

void TitleScene::Update(float) {
  time_ += static_cast<float>(engine().Time().dt);
  // The alpha swings between 0.10 and 1.00 (0.55 ± 0.45), with one pulse about every 2.1 seconds
  // (2π / 3).
  startText_->tint.a = 0.55f + 0.45f * std::cos(time_ * 3.0f);
}

}  // namespace cardfort
