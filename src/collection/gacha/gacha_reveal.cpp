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
constexpr Vec2 kLake{270, 560};   // canvas point of the lake's centre
constexpr Vec2 kLakeSize{400, 150};
constexpr Vec2 kParked{500, 1000};
// Frames each piece of the lake's show lasts.
constexpr int kOpeningFrames = 24;
constexpr int kBounceFrames = 12;
constexpr int kSplashFrames = 18;
constexpr int kAttackFrames = 8;  // the bullet leaves on the attack's fourth picture
constexpr int kBalletFrames = 7;
const char* const kRarityEffects[] = {"StoneEF_Normal", "StoneEF_Good",    "StoneEF_Rare", "StoneEF_Epic",
                                      "StoneEF_Legend", "StoneEF_O-parts", "StoneEF_God"};

engine::Image& Disc(engine::Engine& e, engine::Node& parent, engine::Color colour, Vec2 size,
                    const char* name) {
  auto& image = parent.Add<engine::Image>(
      engine::MakeDisc(e.GetRenderer(), engine::Color{1, 1, 1, 1}, engine::Color{1, 1, 1, 1}, 32, 0), name);
  image.size = size;
  image.tint = colour;
  return image;
}

// Where gear stone i stands: two arcs of ten over the lake.
Vec2 GearStonePlace(int i) {
  int row = i / 10, col = i % 10;
  float t = (col - 4.5f) / 4.5f;
  return {270 + t * 220, 250 + row * 92 - 40 * (1 - t * t)};
}

}  // namespace

void GachaManager::BuildReveal() {
  gachaWindow_ = &Add<engine::Blocker>(engine::Color::Hex(0x141026), "gachaWindow");
  gachaWindow_->anchor = {0, 0};
  gachaWindow_->pivot = {0, 0};
  gachaWindow_->size = engine_.CanvasSize();
  gachaWindow_->order = 300;
  engine::Node& w = *gachaWindow_;
  if (engine_.GetAssets().HasPicture("bg/gacha-lake")) {
    auto& bg = w.Add<engine::Image>(engine_.GetAssets(), "bg/gacha-lake");
    bg.size = engine_.CanvasSize();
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
      star.position = {static_cast<float>((i * 137) % 540), static_cast<float>(40 + (i * 71) % 420)};
      stars_.push_back(&star);
    }
  }
  lake_ = &w.Add<engine::Node>("Lake");
  lake_->anchor = {0, 0};
  lake_->position = kLake;
  Disc(engine_, *lake_, engine::Color::Hex(0x2a1b3d), kLakeSize + Vec2{24, 18}, "Rim");
  water_ = &Disc(engine_, *lake_, Water(0), kLakeSize, "Water");
  waterShine_ = &Disc(engine_, *lake_, engine::Color{1, 1, 1, 0.25f},
                      {kLakeSize.x * 0.6f, kLakeSize.y * 0.35f}, "Shine");
  waterShine_->position = {-40, -24};
  target_ = &Disc(engine_, *lake_, engine::Color{1, 1, 1, 0.9f}, {46, 22}, "Target");
  for (int i = 0; i < 3; ++i) {
    ripples_[i] = &Disc(engine_, *lake_, engine::Color{1, 1, 1, 0}, {40, 16}, "Ripple");
  }
  for (int i = 0; i < 2; ++i) {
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
    ballets_[i] = &Disc(engine_, w, engine::Color{1, 1, 1, 1}, {22, 22}, "Ballet");
    ballets_[i]->anchor = {0, 0};
    ballets_[i]->SetActive(false);
  }
  for (int i = 0; i < kGearStones; ++i) {
    auto& glow = Disc(engine_, w, engine::Color{1, 1, 1, 0}, {96, 96}, "Glow");
    glow.anchor = {0, 0};
    glow.position = GearStonePlace(i);
    gearGlows_.push_back(&glow);
    auto& tile = w.Add<widgets::StoneTile>(engine_, fmt::format("GearStone:{}", i), Vec2{62, 62});
    tile.interactable = false;
    tile.anchor = {0, 0};
    tile.position = GearStonePlace(i);
    gearStones_.push_back(&tile);
  }
  lights_[0] = &Disc(engine_, w, engine::Color::Hex(0xfff3a0, 0.9f), {120, 120}, "Light1");
  lights_[1] = &Disc(engine_, w, engine::Color::Hex(0xffd0f0, 0.9f), {150, 150}, "Light2");
  for (int i = 0; i < 2; ++i) {
    lights_[i]->anchor = {0, 0};
    lights_[i]->position = kLake - Vec2{0, 90 + 30 * i};
  }
  auto& flash = w.Add<engine::Fill>(engine::Color{1, 1, 1, 0.75f}, "Flash");
  flash.anchor = {0, 0};
  flash.pivot = {0, 0};
  flash.size = engine_.CanvasSize();
  lights_[2] = nullptr;
  flash_ = &flash;
  startButton_ = &ui::AddButton(engine_, w, "G_StartButton", T(CollectionText::RevealStart),
                                widgets::ButtonKind::Gold, {240, 72}, {270, 800}, {0, 0}, 30);
  startButton_->onClick = [this] { G_StartButton(); };
  skipButton_ = &ui::AddButton(engine_, w, "G_SkipButton", T(CollectionText::RevealSkip),
                               widgets::ButtonKind::Grey, {140, 50}, {440, 900}, {0, 0}, 20);
  skipButton_->onClick = [this] { G_SkipButton(); };
  gachaWindow_->SetActive(false);
}

void GachaManager::LightsOff(bool all) {
  if (all) {
    lights_[0]->SetActive(false);
    lights_[1]->SetActive(false);
  }
  flash_->SetActive(false);
}

void GachaManager::GearStoneInit() {
  for (int i = 0; i < kGearStones; ++i) {
    gearStones_[i]->SetActive(false);
    gearGlows_[i]->SetActive(false);
  }
}

void GachaManager::GachaInit() {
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
  target_->tint = {1, 1, 1, 0.9f};
  for (auto* b : gachaButtonBOX_) b->SetActive(false);
  chanceInfoWindow_->SetActive(false);
  chanceInfoNum = gachaLevelCalculationINT();
  lakeLift_ = 0;
}

void GachaManager::GachaStartSet() {
  plan = gacha::PlanOf(results.g_RareInfo);
  engine::LogInfo("レア度 = {} 魔物数 = {} 跳ね返り回数 = {}", plan.lakeColor, plan.monsters, plan.bounces);
  for (int k = 0; k < plan.monsters; ++k) GachaMonsterOn(k);
  if (plan.monsters == 0) return;
  balletHitBoolBOX[0] = plan.bounces >= 1;
  balletStartFrameBOX[0] = balletHitBoolBOX[0] ? 27 : gm_.random.Between(20, 25);
  balletHitBoolBOX[1] = plan.bounces >= 2;
  if (balletHitBoolBOX[1])
    balletStartFrameBOX[1] = 59;
  else if (plan.monsters == 2)
    balletStartFrameBOX[1] = plan.bounces == 1 ? gm_.random.Between(50, 57) : gm_.random.Between(20, 25);
}

void GachaManager::GachaMonsterOn(int k) {
  int x = 0, y = 0;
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
  gachaCoroutine_ = engine_.Steps().Start(*this, GachaRoot());
}

void GachaManager::G_SkipButton() {
  skipButton_->SetActive(false);
  Sound(UiSound::Open);
  gachaCoroutine_.Stop();
  Run(GachaFinish());
}

engine::Step GachaManager::GachaRoot() {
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
    int slot = gm_.random.Between(0, std::min(slots, kSingleSlots) - 1);
    Run(StoneAnim(slot, results.stone_RareBOX[0]));
  } else {
    int n = std::min(results.count, slots);
    if (slots < results.count)
      engine::LogWarning("gearStoneObjBOX が不足しています。pullCount={} gearStoneObjBOX={}", results.count,
                         slots);
    std::vector<int> order = gacha::CreateRandomArray(n, gm_.random);
    for (int i = 0; i < n; ++i) {
      Run(StoneAnim(order[i], results.stone_RareBOX[i]));
      co_await engine::Frames(2);
    }
  }
  co_await engine::Frames(60);
  if (!gachaFinishBool) {
    engine::Step finish = GachaFinish();
    co_await finish;
  }
}

engine::Step GachaManager::Ripple(int which, int frames) {
  engine::Image* ripple = ripples_[which];
  for (int f = 0; f <= frames; ++f) {
    float t = static_cast<float>(f) / static_cast<float>(frames);
    float grow = which == 2 ? 1.4f : 1.0f;
    ripple->size = Vec2{60 + 320 * t * grow, 24 + 120 * t * grow};
    ripple->tint.a = 0.85f * (1 - t);
    lake_->scale = Vec2{1, 1} * (1 + 0.04f * std::sin(t * 3.14159f) * grow);
    co_await engine::NextFrame();
  }
  ripple->tint.a = 0;
}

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

engine::Step GachaManager::GachaAnim() {
  water_->tint = Water(0);
  LightsOff(true);
  engine::LogInfo("GachaAnim開始 フレーム数:{}", debugFrame);
  lightSoundNum = ActionSound::GachaLight;
  engine::Step opening = Ripple(0, kOpeningFrames);
  co_await opening;
  skipButton_->SetActive(true);
  co_await engine::Frames(20);
  for (int bounce = 1; bounce <= 2; ++bounce) {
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
  flash_->SetActive(true);
  links_.Action(lightSoundNum++);
  co_await engine::Frames(20);
  LightsOff(true);
  co_await engine::Frames(10);
  engine::Step up = LakeUp();
  co_await up;
}

engine::Step GachaManager::WaterChangeColor() {
  if (plan.lakeColor == 0) {
    co_await engine::Frames(40);
    co_return;
  }
  co_await engine::Frames(30);
  lights_[0]->SetActive(true);
  links_.Action(lightSoundNum++);
  co_await engine::Frames(30);
  flash_->SetActive(true);
  co_await engine::Frames(3);
  lakeLift_ = 1;
  water_->tint = Water(plan.lakeColor == 1 ? 1 : 2);
  LightsOff(false);
  co_await engine::Frames(42);
  if (plan.lakeColor <= 2) co_return;
  lights_[1]->SetActive(true);
  links_.Action(lightSoundNum++);
  co_await engine::Frames(30);
  flash_->SetActive(true);
  co_await engine::Frames(3);
  lakeLift_ = 1;
  water_->tint = Water(plan.lakeColor);
  LightsOff(false);
  co_await engine::Frames(50);
}

engine::Step GachaManager::StoneAnim(int slot, int rarity) {
  if (slot < 0 || slot >= static_cast<int>(gearStones_.size())) co_return;
  widgets::StoneTile& tile = *gearStones_[slot];
  widgets::StoneTileLook look;
  look.rarity = std::clamp(rarity, 0, 6);
  look.part = slot % 6;
  tile.Show(look);
  tile.SetActive(true);
  tile.scale = {0.2f, 0.2f};
  Run(engine::ScaleTo(&tile, {1, 1}, 0.3f, engine::Ease::OutBack));
  co_await engine::Frames(10);
  links_.Action(ActionSound::StoneSet);
  co_await engine::Frames(30);
  // The rarity's light around the stone.
  engine::Image& glow = *gearGlows_[slot];
  glow.SetName(kRarityEffects[look.rarity]);
  glow.tint = widgets::RarityColor(look.rarity).WithAlpha(0.2f + 0.1f * look.rarity);
  glow.size = Vec2{70, 70} * (1.0f + 0.12f * look.rarity);
  glow.SetActive(true);
  tile.Flash();
  co_await engine::NextFrame();
}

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
  Vec2 lean = distance > 0.00001f ? away / distance * 14.0f : Vec2{0, 0};
  for (int f = 0; f < kAttackFrames; ++f) {
    float t = static_cast<float>(f + 1) / kAttackFrames;
    monster.position = home + lean * std::sin(t * 3.14159f);
    monster.scale = {1 + 0.12f * std::sin(t * 3.14159f), 1 - 0.08f * std::sin(t * 3.14159f)};
    if (f == 3) {
      engine::LogInfo("モンスターバレット発射 フレーム数:{}", debugFrame);
      Run(BalletFlight(k, balletHitBoolBOX[k]));
    }
    co_await engine::NextFrame();
  }
  monster.position = home;
  monster.scale = {1, 1};
  co_await engine::NextFrame();
}

engine::Step GachaManager::BalletFlight(int k, bool hit) {
  engine::Image& ballet = *ballets_[k];
  Vec2 start = monsters_[k]->position + Vec2{0, -20};
  Vec2 end = kLake;
  ballet.position = start;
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

void GachaManager::UpdateReveal(float dt) {
  if (gachaWindow_ == nullptr || !gachaWindow_->ActiveSelf()) return;
  for (size_t i = 0; i < stars_.size(); ++i)
    stars_[i]->tint.a = 0.45f + 0.4f * std::sin(time_ * 2 + i * 1.7f);
  waterShine_->position.x = -40 + 30 * std::sin(time_ * 0.9f);
  lakeLift_ = std::max(0.0f, lakeLift_ - dt * 1.5f);
  water_->size = kLakeSize * (1 + 0.08f * lakeLift_);
  for (int i = 0; i < 2; ++i) {
    monsterImages_[i]->position.y = -4 * std::abs(std::sin(time_ * 3 + i * 1.3f));
    if (lights_[i]->ActiveSelf()) lights_[i]->position.y = kLake.y - 90 - 30 * i - 10 * std::sin(time_ * 4);
  }
  for (size_t i = 0; i < gearGlows_.size(); ++i) {
    if (gearGlows_[i]->ActiveSelf())
      gearGlows_[i]->scale = Vec2{1, 1} * (1 + 0.08f * std::sin(time_ * 5 + i));
  }
}

}  // namespace cardfort
