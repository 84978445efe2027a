/*
 * Builds and plays the lake show that reveals a pull whose stones are already drawn. BuildReveal
 * makes the nodes and leaves the window hidden; GachaInit returns them to their starting state,
 * and GachaStartSet then turns the drawn tier into a plan and places the monsters, in that order
 * because GachaInit parks them. G_StartButton starts GachaRoot, which runs the monsters' attacks
 * beside the lake's animation, drops the stones and ends in GachaFinish; G_SkipButton goes there
 * at once. The coroutines set shared values such as shake_, lakeLift_ and the flash's tint, and
 * UpdateReveal lets them die away.
 */
#include <fmt/format.h>
#include <cmath>

#include "collection/gacha/gacha_manager.h"
#include "collection/ui_kit.h"
#include "core/gm.h"
#include "engine/assets.h"
#include "engine/log.h"
#include "engine/shapes.h"
#include "engine/tween.h"

namespace cardfort {
namespace {

using engine::Vec2;
namespace palette = widgets::palette;

constexpr int kGearStones = 20;
constexpr int kSingleSlots = 10;  // a single pull lands on one of the first ten
constexpr Vec2 kLake{270, 560};   // the lake's centre on the stage
constexpr Vec2 kLakeSize{400, 150};
constexpr Vec2 kParked{500, 2400};  // below the stage on any shape of screen
// Frames each piece of the lake's show lasts.
constexpr int kOpeningFrames = 24;
constexpr int kBounceFrames = 12;
constexpr int kSplashFrames = 18;
constexpr int kAttackFrames = 8;  // the bullet leaves on the attack's fourth picture
constexpr int kBalletFrames = 7;
constexpr int kSparks = 24;
// The rarity whose colour each lake colour shows: plain, Rare, Epic, Legend, O-parts or God.
constexpr int kLakeRarity[] = {1, 2, 3, 4, 6};
// Indexed by the rarity that StoneAnim clamps to 0–6, so it needs all seven entries in rarity
// order.
const char* const kRarityEffects[] = {"StoneEF_Normal", "StoneEF_Good",    "StoneEF_Rare", "StoneEF_Epic",
                                      "StoneEF_Legend", "StoneEF_O-parts", "StoneEF_God"};

engine::Image& Disc(engine::Engine& e, engine::Node& parent, engine::Color colour, Vec2 size,
                    const char* name) {
  // The disc itself is white, so the tint alone decides what is seen. That lets GachaMonStart
  // recolour the target and UpdateReveal make the stars twinkle without a new picture.
  auto& image = parent.Add<engine::Image>(
      engine::MakeDisc(e.GetRenderer(), engine::Color{1, 1, 1, 1}, engine::Color{1, 1, 1, 1}, 32, 0), name);
  image.size = size;
  image.tint = colour;
  return image;
}

// Where gear stone i stands: two arcs of ten over the lake.
Vec2 GearStonePlace(int i) {
  int row = i / 10, col = i % 10;
  // t runs from -1 at the left end of a row to 1 at the right, and 1 - t² lifts the middle by up
  // to 40. Stone 0 stands at (50, 250), stone 4 at about (246, 210), and stone 10 starts the
  // second row at (50, 342).
  float t = (col - 4.5f) / 4.5f;
  return {270 + t * 220, 250 + row * 92 - 40 * (1 - t * t)};
}

}  // namespace

// GachaInit and the show's coroutines use the pointers stored here without testing them, so this
// has to run first. It is meant for one call: the stars, stones, glows and sparks are appended to
// their vectors, and a second call would add another set behind the first.
void GachaManager::BuildReveal() {
  gachaWindow_ = &Add<engine::Blocker>(engine::Color::Hex(0x141026), "gachaWindow");
  gachaWindow_->anchor = {0, 0};
  gachaWindow_->pivot = {0, 0};
  gachaWindow_->size = engine_.CanvasSize();
  gachaWindow_->order = 300;
  // The show is laid out on a stage of the canvas's own 540 × 960, centred: the painted shore, the water
  // that fills it and every figure over it keep their places together on any shape of screen, and what a
  // screen shows beyond the stage is the night of the window.
  engine::Node& w = gachaWindow_->Add<engine::Node>("Stage");
  w.size = {540, 960};
  stage_ = &w;
  if (engine_.GetAssets().HasPicture("bg/gacha-lake")) {
    auto& bg = w.Add<engine::Image>(engine_.GetAssets(), "bg/gacha-lake");
    bg.size = w.size;
    bg.anchor = {0, 0};
    bg.pivot = {0, 0};
  } else {
    // A night over the lake: a violet glow low on the horizon and a field of stars.
    auto& glow = Disc(engine_, w, engine::Color::Hex(0x6b4fb0, 0.45f), {900, 520}, "Horizon");
    glow.anchor = {0, 0};
    glow.position = {270, 600};
    auto& ground = w.Add<engine::Fill>(engine::Color::Hex(0x1d3a2e), "Shore");
    ground.anchor = {0, 0};
    ground.pivot = {0, 0};
    ground.position = {0, 600};
    ground.size = {540, 360};
    for (int i = 0; i < 40; ++i) {
      auto& star = Disc(engine_, w, engine::Color{1, 1, 0.9f, 0.8f}, Vec2{3, 3} * (1.0f + (i % 3)), "Star");
      star.anchor = {0, 0};
      // Multiplying by 137 and 71 and taking the remainder scatters the stars the same way each
      // time, with x in 0–539 and y in 40–459. Star 4, for example, has x = 548 % 540 = 8.
      star.position = {static_cast<float>((i * 137) % 540), static_cast<float>(40 + (i * 71) % 420)};
      stars_.push_back(&star);
    }
  }
  lake_ = &w.Add<engine::Node>("Lake");
  lake_->anchor = {0, 0};
  lake_->position = kLake;
  // The painted water covers the whole screen with the lake where the painted shore leaves it: pinned
  // at the lake's centre, it swells and takes its colour there.
  water_ = &lake_->Add<engine::Image>(engine_.GetAssets(), "bg/gacha-water", "Water");
  water_->size = w.size;
  // The pivot is the lake's centre as a fraction of the stage, about (0.5, 0.583). With the node
  // placed at kLake, the picture lines up with the stage at scale 1 and grows outwards from the
  // lake.
  water_->pivot = {kLake.x / 540, kLake.y / 960};
  water_->tint = Water(0);
  waterShine_ = &Disc(engine_, *lake_, engine::Color{1, 1, 1, 0.18f},
                      {kLakeSize.x * 0.55f, kLakeSize.y * 0.3f}, "Shine");
  waterShine_->position = {-40, -24};
  target_ = &Disc(engine_, *lake_, engine::Color{1, 1, 1, 0.9f}, {46, 22}, "Target");
  for (int i = 0; i < 3; ++i) {
    ripples_[i] = &lake_->Add<engine::Image>(engine_.GetAssets(), "fx/lake-ripple", "Ripple");
    ripples_[i]->size = {60, 36};
    ripples_[i]->tint = {1, 1, 1, 0};
  }
  // The columns of light that rise from the lake with each change of its colour.
  for (int i = 0; i < 2; ++i) {
    auto& column = w.Add<engine::Image>(engine_.GetAssets(), "fx/light-column", i == 0 ? "Light1" : "Light2");
    column.anchor = {0, 0};
    // Pivoted at the bottom centre, the column stands on the lake, and the flicker of its width in
    // UpdateReveal spreads evenly to both sides.
    column.pivot = {0.5f, 1};
    column.position = kLake + Vec2{0, 20};
    column.size = {150.0f + 60 * i, 620};
    // Only a first tint: WaterChangeColor sets the real one each time before it turns a column on.
    column.tint = widgets::RarityColor(2 + i).WithAlpha(0.85f);
    lights_[i] = &column;
  }
  for (int i = 0; i < 2; ++i) {
    // The holder carries the monster's place and the image hangs inside it. MonsterAttack moves
    // the holder while UpdateReveal bobs the image, so the two movements add up instead of
    // overwriting each other, and the shadow stays on the ground during the bob.
    auto& holder = w.Add<engine::Node>(fmt::format("Monster{}", i));
    holder.anchor = {0, 0};
    holder.position = kParked;
    monsters_[i] = &holder;
    auto& shadow = Disc(engine_, holder, engine::Color{0, 0, 0, 0.35f}, {70, 18}, "Shadow");
    shadow.position = {0, 42};
    auto& image =
        holder.Add<engine::Image>(engine_.GetAssets(), fmt::format("monster/{:02}-0", i == 0 ? 0 : 2));
    image.size = {96, 96};
    image.preserveAspect = true;
    monsterImages_[i] = &image;
    ballets_[i] = &w.Add<engine::Image>(engine_.GetAssets(), "fx/shot-orb", "Ballet");
    ballets_[i]->size = {30, 30};
    ballets_[i]->anchor = {0, 0};
    ballets_[i]->SetActive(false);
  }
  for (int i = 0; i < kGearStones; ++i) {
    auto& glow = w.Add<engine::Image>(engine_.GetAssets(), "fx/stone-glow-0", "Glow");
    glow.size = {110, 110};
    glow.anchor = {0, 0};
    glow.position = GearStonePlace(i);
    gearGlows_.push_back(&glow);
    auto& stone = w.Add<engine::Image>(engine_.GetAssets(), "stone/rarity-0", fmt::format("GearStone:{}", i));
    stone.size = {64, 64};
    stone.preserveAspect = true;
    stone.anchor = {0, 0};
    stone.position = GearStonePlace(i);
    gearStones_.push_back(&stone);
  }
  for (int i = 0; i < kSparks; ++i) {
    auto& spark = w.Add<engine::Image>(engine_.GetAssets(), "fx/sparkle", "Spark");
    spark.size = {34, 34};
    spark.anchor = {0, 0};
    spark.SetActive(false);
    sparks_.push_back(&spark);
  }
  auto& flash = w.Add<engine::Image>(engine_.GetAssets(), "fx/flash", "Flash");
  flash.anchor = {0, 0};
  flash.position = kLake;
  flash.size = {1300, 1300};
  lights_[2] = nullptr;
  flash_ = &flash;
  startButton_ = &ui::AddButton(engine_, w, "G_StartButton", T(CollectionText::RevealStart),
                                widgets::ButtonKind::Gold, {240, 72}, {270, 800}, {0, 0}, 30);
  startButton_->onClick = [this] { G_StartButton(); };
  // Above the home's tab bar, which stays over the show.
  skipButton_ = &ui::AddButton(engine_, w, "G_SkipButton", T(CollectionText::RevealSkip),
                               widgets::ButtonKind::Grey, {140, 50}, {440, 830}, {0, 0}, 20);
  skipButton_->onClick = [this] { G_SkipButton(); };
  gachaWindow_->SetActive(false);
}

// The flash goes out in either case; the columns go out only with all set. WaterChangeColor passes
// false so that a column keeps shining after its flash, until GachaAnim clears everything.
void GachaManager::LightsOff(bool all) {
  if (all) {
    lights_[0]->SetActive(false);
    lights_[1]->SetActive(false);
  }
  flash_->SetActive(false);
}

// UpdateReveal fades and enlarges the flash while it is active, so both alpha and scale must be
// set back here or a second flash would begin where the last one ended.
void GachaManager::FlashOn() {
  flash_->SetActive(true);
  flash_->tint = {1, 1, 1, 1};
  flash_->scale = {0.6f, 0.6f};
}

void GachaManager::GearStoneInit() {
  for (int i = 0; i < kGearStones; ++i) {
    gearStones_[i]->SetActive(false);
    gearGlows_[i]->SetActive(false);
  }
}

// Undoes whatever an earlier show left behind, including one cut short by the skip button: tints,
// sparks, bullets, shake and lift. The skip button stays hidden until GachaAnim has played its
// opening ripple.
void GachaManager::GachaInit() {
  stage_->SetActive(true);
  startButton_->SetActive(true);
  skipButton_->SetActive(false);
  gachaFinishBool = false;
  water_->tint = Water(0);
  LightsOff(true);
  GearStoneInit();
  ResultInit();
  for (auto* m : monsters_) m->position = kParked;
  for (auto* b : ballets_) b->SetActive(false);
  for (auto* r : ripples_) r->tint.a = 0;
  for (auto* spark : sparks_) spark->SetActive(false);
  shake_ = 0;
  target_->tint = {1, 1, 1, 0.9f};
  for (auto* b : gachaButtonBOX_) b->SetActive(false);
  chanceInfoWindow_->SetActive(false);
  chanceInfoNum = gachaLevelCalculationINT();
  lakeLift_ = 0;
}

// Reads results.g_RareInfo, so GachaCalculation must have run, and it must finish before
// G_StartButton because GachaRoot reads the plan and the start frames. A plan without monsters
// returns early; GachaRoot then starts no attack and leaves the frames unread.
void GachaManager::GachaStartSet() {
  plan = gacha::PlanOf(results.g_RareInfo);
  engine::LogInfo("レア度 = {} 魔物数 = {} 跳ね返り回数 = {}", plan.lakeColor, plan.monsters, plan.bounces);
  for (int k = 0; k < plan.monsters; ++k) GachaMonsterOn(k);
  if (plan.monsters == 0) return;
  // Monster 0 makes the first bounce and monster 1 the second. A hit has a fixed start frame, 27
  // or 59, to keep step with the lake's animation, while a miss starts at a random one. With two
  // monsters and one bounce, the second misses from a frame in 50–57, well after the first.
  balletHitBoolBOX[0] = plan.bounces >= 1;
  balletStartFrameBOX[0] = balletHitBoolBOX[0] ? 27 : gm_.random.Between(20, 25);
  balletHitBoolBOX[1] = plan.bounces >= 2;
  if (balletHitBoolBOX[1])
    balletStartFrameBOX[1] = 59;
  else if (plan.monsters == 2)
    balletStartFrameBOX[1] = plan.bounces == 1 ? gm_.random.Between(50, 57) : gm_.random.Between(20, 25);
}

// Places monster k and gives it and its bullet one colour. The plan must be set already, since k <
// plan.bounces decides whether the hit or the miss odds pick the tint.
void GachaManager::GachaMonsterOn(int k) {
  int x = 0, y = 0;
  // Draws again while the point falls in the box straight above the lake, x within ±59 and y in
  // 120–239. Points below the lake have a negative y and always pass. An accepted (100, 200)
  // becomes (370, 450) on the stage, as y is turned over and flattened by 0.55.
  do {
    x = gm_.random.Between(-170, 170);
    y = gm_.random.Between(0, 1) == 1 ? gm_.random.Between(120, 309) : gm_.random.Between(-215, -201);
  } while (x >= -59 && x <= 59 && y >= 120 && y <= 239);
  // The rule's y points up from the lake's centre; the canvas's points down.
  monsters_[k]->position = kLake + Vec2{static_cast<float>(x), -static_cast<float>(y) * 0.55f};
  int v = gm_.random.Between(0, 100);
  int index = gacha::MonsterTintIndex(k < plan.bounces, v);
  monsterColours_[k] = config_.g_MonColorBOX[index];
  monsterImages_[k]->tint = monsterColours_[k];
  ballets_[k]->tint = monsterColours_[k];
  monsterImages_[k]->flipX = x > 0;
  engine::LogInfo("position = ({}, {})", x, y);
}

void GachaManager::G_StartButton() {
  links_.Action(ActionSound::GachaStart);
  startButton_->SetActive(false);
  // The handle is kept so that G_SkipButton can stop the root.
  gachaCoroutine_ = engine_.Steps().Start(*this, GachaRoot());
}

void GachaManager::G_SkipButton() {
  skipButton_->SetActive(false);
  Sound(UiSound::Open);
  // The root is stopped before GachaFinish runs, so that it cannot go on to drop stones or reach
  // its own call of GachaFinish.
  gachaCoroutine_.Stop();
  Run(GachaFinish());
}

// Conducts the whole show: the attacks run on their own against debugFrame, while the lake's
// animation is awaited because the stones may fall only once it is over.
engine::Step GachaManager::GachaRoot() {
  // The start frames count from this zero, so it must be set before the attacks start waiting.
  debugFrame = 0;
  if (plan.monsters >= 1)
    monCoroutines_[0] = engine_.Steps().Start(*this, GachaMonStart(0, balletStartFrameBOX[0]));
  if (plan.monsters >= 2)
    monCoroutines_[1] = engine_.Steps().Start(*this, GachaMonStart(1, balletStartFrameBOX[1]));
  engine::Step lake = GachaAnim();
  co_await lake;
  co_await engine::Frames(5);
  int slots = static_cast<int>(gearStones_.size());
  if (results.count == 1) {
    // The slot is drawn from 0–9, so a lone stone always lands in the upper arc.
    int slot = gm_.random.Between(0, std::min(slots, kSingleSlots) - 1);
    Run(StoneAnim(slot, results.stone_RareBOX[0]));
  } else {
    // With more results than stones on the stage, only the first ones are shown: a pull of 30 on
    // 20 stones drops results 0–19.
    int n = std::min(results.count, slots);
    if (slots < results.count)
      engine::LogWarning("gearStoneObjBOX が不足しています。pullCount={} gearStoneObjBOX={}", results.count,
                         slots);
    // A shuffle of 0 to n - 1, so no two results share a slot. A pull of ten fills just the upper
    // arc, in random order, with result i going to slot order[i].
    std::vector<int> order = gacha::CreateRandomArray(n, gm_.random);
    for (int i = 0; i < n; ++i) {
      Run(StoneAnim(order[i], results.stone_RareBOX[i]));
      co_await engine::Frames(2);
    }
  }
  // Each stone needs about 41 frames (10 to fall, 30 of rest, 1 for its glow), so this wait lets
  // the last one finish before the ending.
  co_await engine::Frames(60);
  if (!gachaFinishBool) {
    engine::Step finish = GachaFinish();
    co_await finish;
  }
}

// Widens one ring while it fades and swells the lake node along with it. It must be given at least
// one frame, since frames is a divisor, and it shows frames + 1 steps because f runs from 0 to
// frames inclusive.
engine::Step GachaManager::Ripple(int which, int frames) {
  engine::Image* ripple = ripples_[which];
  for (int f = 0; f <= frames; ++f) {
    float t = static_cast<float>(f) / static_cast<float>(frames);
    float grow = which == 2 ? 1.4f : 1.0f;
    // The ring grows from 60 × 36 to 400 × 206; ring 2, the final splash, grows 1.4 times as much
    // and ends at 536 × 274.
    ripple->size = Vec2{60 + 340 * t * grow, 36 + 170 * t * grow};
    ripple->tint.a = 0.85f * (1 - t);
    // Half a sine wave, so the lake is back at its own size on the last step. UpdateReveal scales
    // the water inside this node, and the two scales multiply.
    lake_->scale = Vec2{1, 1} * (1 + 0.04f * std::sin(t * 3.14159f) * grow);
    co_await engine::NextFrame();
  }
  ripple->tint.a = 0;
}

// Callers start this with Run and do not await it, so the delay places the sound inside a ripple
// without holding the ripple up.
engine::Step GachaManager::SoundPlayAfterFrame(int number, int frames) {
  int set = debugFrame;
  if (frames > 0) co_await engine::Frames(frames);
  engine::LogInfo("SoundPlay soundNum = {} setFrame = {} nowFrame = {}", number, set, debugFrame);
  links_.Action(number);
}

engine::Step GachaManager::LakeUp() {
  // The lake swells and brightens as its colour rises.
  lakeLift_ = 1;
  co_await engine::NextFrame();
}

// The order is opening, bounces, splash, colour change, final flash. Each part is awaited before
// the next, which keeps the timing in step with the attack frames chosen in GachaStartSet.
engine::Step GachaManager::GachaAnim() {
  water_->tint = Water(0);
  LightsOff(true);
  engine::LogInfo("GachaAnim開始 フレーム数:{}", debugFrame);
  // Each light plays the next sound up from here. Colour 0 hears only the first, at the final
  // flash; colours 1 and 2 reach the second there, and colours 3 and 4 the third.
  lightSoundNum = ActionSound::GachaLight;
  engine::Step opening = Ripple(0, kOpeningFrames);
  co_await opening;
  skipButton_->SetActive(true);
  co_await engine::Frames(20);
  for (int bounce = 1; bounce <= 2; ++bounce) {
    // Tier 7 (one bounce, colour 2) passes for the first bounce only; tier 13 (two bounces, colour
    // 3) passes for both.
    if (plan.bounces >= bounce && plan.lakeColor >= bounce + 1) {
      Run(SoundPlayAfterFrame(ActionSound::GachaBounce, 3));
      engine::Step ripple = Ripple(1, kBounceFrames);
      co_await ripple;
      co_await engine::Frames(15);
    }
  }
  Run(SoundPlayAfterFrame(ActionSound::GachaSplash, 6));
  engine::Step splash = Ripple(2, kSplashFrames);
  co_await splash;
  engine::Step change = WaterChangeColor();
  co_await change;
  FlashOn();
  shake_ = 0.6f;
  SparkBurst(kLake, widgets::RarityColor(kLakeRarity[plan.lakeColor]), 12, 220);
  links_.Action(lightSoundNum++);
  co_await engine::Frames(20);
  LightsOff(true);
  co_await engine::Frames(10);
  engine::Step up = LakeUp();
  co_await up;
}

// Raises the colour in stages: colour 0 only waits, 1 and 2 change once, and 3 and 4 stop at 2
// before their final colour. The first stage alone therefore does not give away a high result.
engine::Step GachaManager::WaterChangeColor() {
  if (plan.lakeColor == 0) {
    co_await engine::Frames(40);
    co_return;
  }
  co_await engine::Frames(30);
  lights_[0]->tint = widgets::RarityColor(kLakeRarity[plan.lakeColor == 1 ? 1 : 2]).WithAlpha(0.85f);
  lights_[0]->SetActive(true);
  links_.Action(lightSoundNum++);
  co_await engine::Frames(30);
  FlashOn();
  shake_ = 1;
  // The flash is given three frames to cover the screen, so the water changes its tint behind it
  // rather than in plain view.
  co_await engine::Frames(3);
  lakeLift_ = 1;
  water_->tint = Water(plan.lakeColor == 1 ? 1 : 2);
  SparkBurst(kLake, widgets::RarityColor(kLakeRarity[plan.lakeColor == 1 ? 1 : 2]), 16, 260);
  LightsOff(false);
  co_await engine::Frames(42);
  // For colours 3 and 4 the second column lights up beside the first, which is still on because
  // LightsOff(false) spares the columns.
  if (plan.lakeColor <= 2) co_return;
  lights_[1]->tint = widgets::RarityColor(kLakeRarity[plan.lakeColor]).WithAlpha(0.9f);
  lights_[1]->SetActive(true);
  links_.Action(lightSoundNum++);
  co_await engine::Frames(30);
  FlashOn();
  shake_ = 1.6f;
  co_await engine::Frames(3);
  lakeLift_ = 1;
  water_->tint = Water(plan.lakeColor);
  SparkBurst(kLake, widgets::RarityColor(kLakeRarity[plan.lakeColor]), 24, 320);
  LightsOff(false);
  co_await engine::Frames(50);
}

engine::Step GachaManager::StoneAnim(int slot, int rarity) {
  if (slot < 0 || slot >= static_cast<int>(gearStones_.size())) co_return;
  engine::Image& stone = *gearStones_[slot];
  // The clamped value names the pictures and indexes kRarityEffects, so it has to stay within 0–6.
  int r = std::clamp(rarity, 0, 6);
  stone.SetPicture(engine_.GetAssets(), fmt::format("stone/rarity-{}", r));
  stone.SetActive(true);
  // It falls into its place from above, spinning to rest.
  Vec2 place = GearStonePlace(slot);
  stone.position = place - Vec2{0, 90};
  stone.scale = {0.3f, 0.3f};
  stone.rotation = -90;
  stone.tint = {1, 1, 1, 0.4f};
  Run(engine::MoveTo(&stone, place, 0.3f, engine::Ease::OutBack));
  Run(engine::ScaleTo(&stone, {1, 1}, 0.3f, engine::Ease::OutBack));
  Run(engine::FadeTo(&stone, 1, 0.2f, engine::Ease::OutCubic));
  for (int f = 0; f < 10; ++f) {
    // The turn goes from -90 through -81 after the first step to exactly 0 on the tenth.
    stone.rotation = -90 * (1 - static_cast<float>(f + 1) / 10);
    co_await engine::NextFrame();
  }
  links_.Action(ActionSound::StoneSet);
  co_await engine::Frames(30);
  // The rarity's light around the stone; from Legend on it bursts.
  engine::Image& glow = *gearGlows_[slot];
  glow.SetName(kRarityEffects[r]);
  glow.SetPicture(engine_.GetAssets(), fmt::format("fx/stone-glow-{}", r));
  glow.tint = {1, 1, 1, 0.55f + 0.07f * r};
  // Light and size grow with rarity: rarity 0 has alpha 0.55 and size 90, rarity 6 has alpha 0.97
  // and size 144.
  glow.size = Vec2{90, 90} * (1.0f + 0.1f * r);
  glow.scale = {0.2f, 0.2f};
  glow.SetActive(true);
  Run(engine::ScaleTo(&glow, {1, 1}, 0.25f, engine::Ease::OutBack));
  stone.scale = {1.3f, 1.3f};
  Run(engine::ScaleTo(&stone, {1, 1}, 0.25f, engine::Ease::OutCubic));
  if (r >= Rarity::Legend) SparkBurst(place, widgets::RarityColor(r), 4 + 2 * (r - Rarity::Legend), 90);
  co_await engine::NextFrame();
}

// Throws count sparks outwards from one point. They come from a fixed ring of kSparks, so a burst
// of 24 uses them all and bursts close together take sparks back from earlier ones.
void GachaManager::SparkBurst(Vec2 at, engine::Color colour, int count, float reach) {
  for (int i = 0; i < count; ++i) {
    engine::Image* spark = sparks_[nextSpark_];
    nextSpark_ = (nextSpark_ + 1) % static_cast<int>(sparks_.size());
    // Odd sparks are pushed half a step further round, and the reach cycles through 70, 85 and 100
    // percent, which breaks up the even circle. With a count of 12, spark 1 flies at 1.5 / 12 of a
    // turn.
    float angle = 6.2832f * (static_cast<float>(i) + 0.5f * (i % 2)) / static_cast<float>(count);
    float far = reach * (0.7f + 0.3f * static_cast<float>(i % 3) / 2);
    spark->SetActive(true);
    spark->position = at;
    spark->scale = Vec2{1, 1} * (0.6f + 0.2f * (i % 3));
    // Setting the tint also replaces the alpha that an earlier burst had faded to 0; without it a
    // reused spark would stay invisible.
    spark->tint = i % 3 == 0 ? engine::Color{1, 1, 1, 1} : colour;
    Run(engine::MoveTo(spark, at + Vec2{std::cos(angle), std::sin(angle) * 0.7f} * far, 0.6f,
                       engine::Ease::OutCubic));
    Run(engine::FadeTo(spark, 0, 0.75f, engine::Ease::InCubic));
  }
}

// Holds monster k back until debugFrame reaches its start frame. The target takes the monster's
// colour only for a hit, so the colour announces that the shot will land.
engine::Step GachaManager::GachaMonStart(int k, int frame) {
  while (debugFrame != frame) co_await engine::NextFrame();
  engine::LogInfo("GachaMonStart条件達成アタック起動 = {}", frame);
  if (balletHitBoolBOX[k]) target_->tint = monsterColours_[k];
  engine::Step attack = MonsterAttack(k);
  co_await attack;
}

engine::Step GachaManager::MonsterAttack(int k) {
  engine::LogInfo("モンスターAttack開始 フレーム数:{}", debugFrame);
  engine::Node& monster = *monsters_[k];
  Vec2 home = monster.position;
  Vec2 away = kLake - home;
  float distance = std::hypot(away.x, away.y);
  // The way to the lake is cut to a length of 14; the test keeps a monster standing on the centre
  // from dividing by zero.
  Vec2 lean = distance > 0.00001f ? away / distance * 14.0f : Vec2{0, 0};
  for (int f = 0; f < kAttackFrames; ++f) {
    float t = static_cast<float>(f + 1) / kAttackFrames;
    monster.position = home + lean * std::sin(t * 3.14159f);
    monster.scale = {1 + 0.12f * std::sin(t * 3.14159f), 1 - 0.08f * std::sin(t * 3.14159f)};
    // Here t is 4 / 8, the top of the sine, so the monster is at its full lean when it fires.
    if (f == 3) {
      engine::LogInfo("モンスターバレット発射 フレーム数:{}", debugFrame);
      Run(BalletFlight(k, balletHitBoolBOX[k]));
    }
    co_await engine::NextFrame();
  }
  // Puts back the exact starting place and size, as the sine of the rounded pi is not quite zero.
  monster.position = home;
  monster.scale = {1, 1};
  co_await engine::NextFrame();
}

// Flies the bullet to the lake's centre in seven equal steps. A hit ends there in a ripple; a miss
// takes seven more steps of the same length. From (370, 430) the shot is turned by about 128
// degrees, reaches (270, 560), and on a miss vanishes at (170, 690).
engine::Step GachaManager::BalletFlight(int k, bool hit) {
  engine::Image& ballet = *ballets_[k];
  Vec2 start = monsters_[k]->position + Vec2{0, -20};
  Vec2 end = kLake;
  ballet.position = start;
  // The shot's picture points to the right: turn it along its flight.
  Vec2 way = end - start;
  ballet.rotation = std::atan2(way.y, way.x) * 57.2958f;
  ballet.SetActive(true);
  for (int i = 1; i <= kBalletFrames; ++i) {
    ballet.position = start + (end - start) * (static_cast<float>(i) / kBalletFrames);
    co_await engine::NextFrame();
  }
  if (hit) {
    engine::LogInfo("モンスターバレット衝突 フレーム数:{}", debugFrame);
    ballet.SetActive(false);
    engine::Step ripple = Ripple(1, kBounceFrames);
    co_await ripple;
    co_return;
  }
  // A miss flies on past the lake by as far again.
  Vec2 step = (end - start) / static_cast<float>(kBalletFrames);
  for (int i = 0; i < kBalletFrames; ++i) {
    ballet.position += step;
    co_await engine::NextFrame();
  }
  ballet.SetActive(false);
}

// Drives everything that moves without a coroutine. It does nothing before BuildReveal or while
// the window is hidden, so the fading values simply hold still then.
void GachaManager::UpdateReveal(float dt) {
  if (gachaWindow_ == nullptr || !gachaWindow_->ActiveSelf()) return;
  for (size_t i = 0; i < stars_.size(); ++i)
    stars_[i]->tint.a = 0.45f + 0.4f * std::sin(time_ * 2 + i * 1.7f);
  waterShine_->position.x = -40 + 30 * std::sin(time_ * 0.9f);
  // Falls in a straight line and stops at 0, so a lift of 1 is gone once dt adds up to two thirds.
  lakeLift_ = std::max(0.0f, lakeLift_ - dt * 1.5f);
  // The water breathes, and swells when its colour rises.
  water_->scale = Vec2{1, 1} * (1 + 0.012f * std::sin(time_ * 2.2f) + 0.06f * lakeLift_);
  for (int i = 0; i < 2; ++i) {
    monsterImages_[i]->position.y = -4 * std::abs(std::sin(time_ * 3 + i * 1.3f));
    if (lights_[i]->ActiveSelf()) lights_[i]->scale = {1 + 0.12f * std::sin(time_ * 9 + i), 1};
  }
  if (flash_->ActiveSelf()) {
    flash_->tint.a = std::max(0.0f, flash_->tint.a - dt * 2.4f);
    flash_->scale += Vec2{dt, dt} * 1.6f;
  }
  // A short shake that dies away after each colour change.
  shake_ = std::max(0.0f, shake_ - dt * 3);
  // Shifts the whole window, by up to 9 × 6 for a shake of 1 and 14.4 × 9.6 for the 1.6 of the
  // last colour. At zero the place is set to exactly (0, 0), so no offset remains.
  gachaWindow_->position =
      shake_ > 0 ? Vec2{std::sin(time_ * 71) * 9 * shake_, std::cos(time_ * 57) * 6 * shake_} : Vec2{0, 0};
  for (size_t i = 0; i < gearGlows_.size(); ++i) {
    if (gearGlows_[i]->ActiveSelf()) gearGlows_[i]->rotation = time_ * 40 + i * 17;
  }
  // A stone floats only once its glow is on as well. Until then StoneAnim is still moving it into
  // place, and writing its y here would fight that movement.
  for (size_t i = 0; i < gearStones_.size(); ++i) {
    if (gearStones_[i]->ActiveSelf() && gearGlows_[i]->ActiveSelf())
      gearStones_[i]->position.y = GearStonePlace(static_cast<int>(i)).y - 3 * std::sin(time_ * 2.5f + i);
  }
}

}  // namespace cardfort
