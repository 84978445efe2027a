/*
 * Plays the full-screen show for a level-up that changes a minion's look. BuildRankUp makes the
 * nodes once and leaves them hidden; ShowRankUp sets the two pictures, pauses the music and starts
 * RankUpShow as a step on evWindow. The step reuses the same nodes for each show, so it resets
 * them at its start and tidies up at its end. RankUpShowing follows evWindow's active state, which
 * lasts from ShowRankUp to the end of the closing fade.
 */
#include <cmath>

#include "collection/roster/minion_manager.h"
#include "collection/ui_kit.h"
#include "engine/assets.h"
#include "engine/tween.h"

namespace cardfort {
namespace {

using engine::Vec2;
namespace palette = widgets::palette;
constexpr int kSparks = 10;
constexpr float kIcon = 180;

}  // namespace

// The rank-up show: a column of light falls on the old look, which glows and swells until a flash
// turns it into the new one, and sparks fly out under a ribbon. It blocks the screen while it plays,
// then closes itself and brings the music back.
void MinionManager::BuildRankUp() {
  evWindow = &Add<engine::Blocker>(engine::Color::Hex(0x0c0818, 0.78f), "evWindow");
  evWindow->anchor = {0, 0};
  evWindow->pivot = {0, 0};
  // Above the detail window at 150 and the formation and party windows at 200, from which a
  // level-up can be reached.
  evWindow->order = 600;
  engine::Node& w = *evWindow;
  auto& centre = w.Add<engine::Node>("Centre");
  centre.anchor = {0.5f, 0.5f};
  evLight_ = &centre.Add<engine::Image>(engine_.GetAssets(), "fx/light-column", "Light");
  evLight_->size = {220, 1000};
  // Built with zero alpha; the gathering loop raises it.
  evLight_->tint = palette::kGold.WithAlpha(0);
  evHalo_ = &centre.Add<engine::Image>(engine_.GetAssets(), "fx/levelup-glow", "Halo");
  evHalo_->size = {360, 360};
  evHalo_->tint = {1, 1, 1, 0};
  for (int i = 0; i < kSparks; ++i) {
    auto& spark = centre.Add<engine::Image>(engine_.GetAssets(), "fx/sparkle", "Spark");
    spark.size = {40, 40};
    spark.SetActive(false);
    evSparks_.push_back(&spark);
  }
  for (int k = 0; k < 2; ++k) {
    // The picture is a placeholder until ShowRankUp sets the real one.
    auto& icon = centre.Add<engine::Image>(engine_.GetAssets(), "monster/00-0", k == 0 ? "Before" : "After");
    icon.size = {kIcon, kIcon};
    icon.preserveAspect = true;
    evImageBOX[k] = &icon;
  }
  auto& ribbon =
      centre.Add<engine::Panel>(engine_.GetAssets(), "ui/ribbon", engine::Insets{200, 0, 200, 0}, "Ribbon");
  ribbon.size = {420, 84};
  ribbon.position = {0, -190};
  ui::AddLabel(ribbon, T(CollectionText::RankUp), widgets::TextOf(36, palette::kGold), {320, 56}, {0, -6});
  evRibbon_ = &ribbon;
  evFlash_ = &w.Add<engine::Image>(engine_.GetAssets(), "fx/flash", "Flash");
  // The flash hangs on the blocker rather than on Centre, so it needs its own middle anchor.
  evFlash_->anchor = {0.5f, 0.5f};
  evFlash_->size = {900, 900};
  evFlash_->tint = {1, 1, 1, 0};
  evWindow->SetActive(false);
}

bool MinionManager::RankUpShowing() const { return evWindow->ActiveSelf(); }

void MinionManager::ShowRankUp(const Sprite& before, const Sprite& after) {
  evImageBOX[0]->SetPicture(engine_.GetAssets(), before.name);
  evImageBOX[1]->SetPicture(engine_.GetAssets(), after.name);
  // Taken at each show, so the cover fits the canvas as it is now.
  evWindow->size = engine_.CanvasSize();
  evWindow->SetActive(true);
  // The music callbacks are optional, hence the test here and at the end of the show.
  if (links_.pauseMusic) links_.pauseMusic();
  // Stops a show still running, so two steps never move the same nodes. The stopped one skips its
  // closing lines; the new one carries them out.
  evShow_.Stop();
  evShow_ = engine_.Steps().Start(*evWindow, RankUpShow());
}

engine::Step MinionManager::RankUpShow() {
  engine::Image& before = *evImageBOX[0];
  engine::Image& after = *evImageBOX[1];
  // The last show ended with the old look hidden and the new look and ribbon visible, so the
  // starting state is set again.
  before.SetActive(true);
  before.scale = {1, 1};
  before.tint = {1, 1, 1, 1};
  after.SetActive(false);
  evRibbon_->SetActive(false);
  evFlash_->tint.a = 0;
  links_.Action(ActionSound::RankUp);

  // The light gathers and the old look glows and trembles.
  constexpr int kGather = 24;
  // Both ends are included: 25 frames, with t running from 0 to exactly 1. The length follows the
  // frame rate, about 0.4 s at 60 frames a second.
  for (int f = 0; f <= kGather; ++f) {
    float t = static_cast<float>(f) / kGather;
    evLight_->tint.a = 0.4f * t;
    evLight_->scale = {0.3f + 0.7f * t, 1};
    evHalo_->tint.a = 0.8f * t;
    evHalo_->scale = Vec2{1, 1} * (0.5f + 0.5f * t);
    evHalo_->rotation = 3.0f * f;
    float glow = 1 + 0.9f * t;
    before.tint = {std::min(glow, 1.0f), std::min(glow, 1.0f), 1, 1};
    before.scale = Vec2{1, 1} * (1 + 0.18f * t);
    // The shake grows with t, from none to at most 4 units either side.
    before.position = {4 * t * std::sin(f * 2.3f), 0};
    co_await engine::NextFrame();
  }

  // The flash: the new look pops out of it and the sparks fly.
  evFlash_->tint.a = 1;
  // The swap happens under the flash at full strength, which hides the cut.
  before.SetActive(false);
  after.SetActive(true);
  after.scale = {0.3f, 0.3f};
  // Run starts these tweens beside the step, which goes straight on without waiting for them.
  Run(engine::ScaleTo(&after, {1.15f, 1.15f}, 0.35f, engine::Ease::OutBack));
  Run(engine::FadeTo(evFlash_, 0, 0.45f, engine::Ease::OutCubic));
  evRibbon_->SetActive(true);
  Run(engine::PopIn(evRibbon_));
  for (int i = 0; i < kSparks; ++i) {
    engine::Image* spark = evSparks_[i];
    // Spreads the sparks evenly round a circle, 36 degrees apart: spark 5 gets about 3.14 and
    // flies 200 units to the left.
    float angle = 6.2832f * static_cast<float>(i) / kSparks;
    spark->SetActive(true);
    spark->position = {0, 0};
    spark->scale = {1, 1};
    // A fresh tint also undoes the fade that left the spark invisible in the last show.
    spark->tint = (i % 2 == 0 ? palette::kGold : palette::kIce);
    Run(engine::MoveTo(spark, Vec2{std::cos(angle), std::sin(angle)} * 200.0f, 0.7f, engine::Ease::OutCubic));
    Run(engine::FadeTo(spark, 0, 0.9f, engine::Ease::InCubic));
  }

  // The new look shines for a moment, then the show fades away.
  constexpr int kHold = 40;
  for (int f = 0; f < kHold; ++f) {
    evLight_->scale = {1 + 0.05f * std::sin(f * 0.3f), 1};
    // Carries on from the gathering loop's last angle, 3 * 24 = 72, so the halo doesn't jump.
    evHalo_->rotation = 3.0f * (f + kGather);
    evHalo_->scale = Vec2{1, 1} * (1.1f + 0.06f * std::sin(f * 0.25f));
    after.position = {0, -6 * std::sin(f * 0.2f)};
    co_await engine::NextFrame();
  }
  engine::Step fade = engine::FadeTo(evWindow, 0, 0.3f, engine::Ease::InCubic);
  co_await fade;
  // Hidden before its alpha goes back to 1 for the next show; the other way round the faded window
  // could reappear.
  evWindow->SetActive(false);
  evWindow->tint.a = 1;
  for (engine::Image* spark : evSparks_) spark->SetActive(false);
  if (links_.resumeMusic) links_.resumeMusic();
}

}  // namespace cardfort
