/*
 * Shows a short message and keeps it off the open windows. Show sizes the label and back to the
 * text, places the node and starts Play, while Update places it again as windows come and go.
 * Placement moves the toast node itself and Play moves only body_ inside it, so the two never
 * write the same position.
 */
#include "widgets/toast.h"

#include <algorithm>

#include "engine/scene.h"
#include "engine/tween.h"
#include "widgets/game_button.h"
#include "widgets/palette.h"
#include "widgets/window.h"

namespace cardfort::widgets {
namespace {

constexpr float kMargin = 16;  // between the toast and a window's edge or the screen's

// The frames of the windows standing open under `node`, at their full size (one popping in is still
// scaled down).
void OpenWindowFrames(engine::Node& node, std::vector<engine::Rect>& frames) {
  // An inactive node ends the walk for its whole branch, so a window that Close has deactivated
  // adds no frame.
  if (!node.ActiveSelf()) return;
  if (auto* window = dynamic_cast<Window*>(&node)) {
    const engine::Vec2 centre = window->Frame().WorldPosition(), size = window->Frame().size;
    frames.push_back({centre.x - size.x / 2, centre.y - size.y / 2, size.x, size.y});
  }
  for (const auto& child : node.Children()) OpenWindowFrames(*child, frames);
}

}  // namespace

// On a canvas 720 high, a toast 60 high meets a window from 200 to 500: below is 500 + 16 + 30 =
// 546, and 546 + 46 fits. With a window from 100 to 660, below is 706 and does not fit, so above
// gives 54.
float ToastCentreClearOf(engine::Rect toast, const std::vector<engine::Rect>& windows, float canvasHeight) {
  float top = 0, bottom = 0;
  bool covers = false;
  for (const engine::Rect& window : windows) {
    if (!window.Intersects(toast)) continue;
    // Overlapping windows merge into one span; covers keeps the starting zeros out of the min and
    // max.
    top = covers ? std::min(top, window.y) : window.y;
    bottom = covers ? std::max(bottom, window.y + window.h) : window.y + window.h;
    covers = true;
  }
  if (!covers) return toast.Centre().y;
  const float half = toast.h / 2;
  const float below = bottom + kMargin + half, above = top - kMargin - half;
  if (below + half + kMargin <= canvasHeight) return below;
  if (above - half - kMargin >= 0) return above;
  const float roomBelow = canvasHeight - bottom, roomAbove = top;
  return roomBelow >= roomAbove ? canvasHeight - kMargin - half : kMargin + half;
}

Toast::Toast(engine::Engine& engine) : Node("popUpTextObj") {
  order = 1000;
  anchor = {0.5f, 0.42f};
  body_ = &Add<engine::Node>("Body");
  auto picture = PanelPicture(engine.GetRenderer(), engine::Color::Hex(0x2a1b3d, 0.92f), 18, 4);
  back_ = &body_->Add<engine::Panel>(picture.texture, picture.insets, "Back");
  label_ = &body_->Add<engine::Label>("", TextOf(20), "popUpText");
  label_->EditStyle().markup = true;
  SetActive(false);
}

void Toast::Show(std::string text) {
  // An earlier Play still running would animate body_ against the new one and hide the toast too
  // early.
  running_.Stop();
  label_->SetText(std::move(text));
  label_->size = {440, 0};
  engine::Vec2 drawn = label_->TextSize();
  label_->size = {440, drawn.y + 4};
  // A text drawn 300 by 28 gets a back 348 by 64; the width stays within 200 to 480.
  back_->size = {std::max(200.0f, std::min(480.0f, drawn.x + 48)), drawn.y + 36};
  SetActive(true);
  PlaceClearOfWindows(*this, back_->size);
  if (engine::Engine* engine = GetEngine()) running_ = engine->Steps().Start(*this, Play());
}

void Toast::Update(float /*dt*/) { PlaceClearOfWindows(*this, back_->size); }

void PlaceClearOfWindows(engine::Node& toast, engine::Vec2 size) {
  // The usual place must be measured from zero; otherwise each frame would start from the last
  // shift.
  toast.position = {0, 0};
  engine::Engine* engine = toast.GetEngine();
  if (engine == nullptr) return;
  std::vector<engine::Rect> frames;
  if (engine::Scene* scene = engine->Scenes().Current()) OpenWindowFrames(*scene, frames);
  OpenWindowFrames(engine->Scenes().Persistent(), frames);
  const engine::Vec2 usual = toast.WorldPosition();
  const engine::Rect mine{usual.x - size.x / 2, usual.y - size.y / 2, size.x, size.y};
  toast.position.y = ToastCentreClearOf(mine, frames, engine->CanvasSize().y) - usual.y;
}

engine::Step Toast::Play() {
  // A run stopped halfway leaves its tint, place and scale behind, so each run sets all three
  // first.
  body_->tint.a = 1;
  body_->position = {0, 12};
  body_->scale = {0.7f, 0.7f};
  Run(engine::MoveTo(body_, engine::Vec2(0, 0), 0.25f, engine::Ease::OutCubic));
  engine::Step grow = engine::ScaleTo(body_, engine::Vec2(1, 1), 0.25f, engine::Ease::OutBack);
  co_await grow;
  co_await engine::RealSeconds(1.8);
  engine::Step fade = engine::FadeTo(body_, 0, 0.35f, engine::Ease::InCubic);
  co_await fade;
  SetActive(false);
}

}  // namespace cardfort::widgets
