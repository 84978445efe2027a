/*
 * Draws enemies, monsters, effects and shots by moving, scaling and fading pictures in code. Enemy
 * sprites and monsters are posed by clips: functions of time, given to an animator, that overwrite
 * the picture's rotation, position and scale on each call. Effects and shots work out their look
 * in Update from an age or a countdown, which a call such as FireAt or Land restarts. Where an
 * effect's or shot's picture is missing, a glowing disc replaces it, made once the node has an
 * engine because it needs the renderer.
 */
#include "battle/units/unit_figure.h"

#include <cmath>

#include "engine/animator.h"
#include "engine/assets.h"
#include "engine/engine.h"
#include "engine/rig/humanoid_rig.h"
#include "engine/shapes.h"
#include "engine/ui/image.h"

namespace cardfort {

namespace {

constexpr float kTau = 6.2831853f;

// A soft disc texture for effects and shots whose pictures are not drawn yet.
std::shared_ptr<engine::Texture> Glow(engine::Engine& engine, engine::Color colour) {
  return engine::MakeDisc(
      engine.GetRenderer(), colour,
      colour.WithAlpha(std::fmin(1.0f, colour.a + 0.2f)) * engine::Color{0.6f, 0.6f, 0.6f, 1}, 24, 3);
}

// Keeps the texture's proportions: one of 64 by 128 at height 2 becomes 1 wide. Without a texture
// the size stays as it was, and a texture of no height gives a square.
void Fit(engine::Image& image, float height) {
  if (!image.GetTexture()) return;
  engine::Vec2 own = image.GetTexture()->Size();
  image.size = {own.y > 0 ? height * own.x / own.y : height, height};
}

}  // namespace

EnemyFigure::EnemyFigure(engine::Assets& assets, const std::string& picture, bool sprite, float height)
    : Node("Figure"), height_(height) {
  // A rig is built only when its body picture exists, so a figure asked to be a rig may still
  // become a sprite; IsSprite tells what was built.
  if (sprite || !assets.HasPicture(picture + ".body")) {
    auto& image = Add<engine::Image>();
    if (assets.HasPicture(picture)) image.SetPicture(assets, picture);
    Fit(image, height);
    image.position = {0, height * 0.5f};
    sprite_ = &image;
    pieces_ = {sprite_};
    animator_ = &Add<engine::Animator>();
    BuildSpriteClips();
  } else {
    auto& rig = Add<engine::HumanoidRig>(assets, picture, height);
    rig.position = {0, height * 0.5f};
    rig_ = &rig;
    pieces_ = {&rig.Body(), &rig.Headgear(), &rig.Weapon()};
    animator_ = &rig.Controller();
  }
}

// Does nothing for a rig or an unknown picture, so the old look stays. The new picture is fitted
// to the same height and may change the width.
void EnemyFigure::SetPicture(engine::Assets& assets, const std::string& picture) {
  if (sprite_ == nullptr || !assets.HasPicture(picture)) return;
  sprite_->SetPicture(assets, picture);
  Fit(*sprite_, height_);
}

void EnemyFigure::BuildSpriteClips() {
  engine::Image* image = sprite_;
  float h = height_;
  // Sets the whole transform each time, so no clip inherits a leftover lean or squash from the one
  // before. A squash of 0.1 makes the picture 1.1 wide and 0.9 tall.
  auto pose = [image, h](float lean, float lift, float squash) {
    image->rotation = lean;
    image->position = {0, h * 0.5f + lift};
    image->scale = {1 + squash, 1 - squash};
  };
  animator_->AddState("idle", {1.2f, true, [pose, h](float t) {
                                 pose(0, 0.04f * h * std::fabs(std::sin(t / 1.2f * kTau)), 0);
                               }});
  animator_->AddState("walk", {0.6f, true, [pose, h](float t) {
                                 float p = t / 0.6f * kTau;
                                 pose(6 * std::sin(p), 0.06f * h * std::fabs(std::sin(p)),
                                      0.03f * std::sin(2 * p));
                               }});
  animator_->AddState(
      "charge", {0.5f, true, [pose](float t) { pose(0, 0, 0.08f + 0.03f * std::sin(t / 0.5f * kTau)); }});
  animator_->AddState("attack", {0.45f,
                                 false,
                                 [pose, h](float t) {
                                   float u = t / 0.45f;
                                   // Half a sine wave: the lunge rises from 0 to 1 at 0.225 s and
                                   // is back at 0 by 0.45 s. The cap on u keeps a late call from
                                   // swinging it the other way.
                                   float lunge = std::sin(std::fmin(u, 1.0f) * kTau / 2);
                                   pose(-14 * lunge, -0.12f * h * lunge, -0.08f * lunge);
                                 },
                                 {},
                                 "*"});
  animator_->AddState("death", {0.8f, false, [pose](float t) {
                                  float u = std::fmin(t / 0.6f, 1.0f);
                                  pose(70 * u, 0, 0.2f * u);
                                }});
  animator_->SetDefault("idle");
  animator_->WhileBool("charging", "charge");
  animator_->WhileBool("near", "walk");
  animator_->WhileBool("far", "walk");
  animator_->OnTrigger("attack", "attack");
  animator_->OnTrigger("death", "death");
}

void EnemyFigure::SetBool(const std::string& flag, bool value) { animator_->SetBool(flag, value); }

// A hit is handled here for both kinds of figure and never reaches the animator. For a sprite,
// "charge" becomes a flag that lasts until "finish", which is then still passed on as a trigger. A
// rig gets its other triggers unchanged.
void EnemyFigure::SetTrigger(const std::string& trigger) {
  if (trigger == "hit") {
    squash_ = 0.2f;
    return;
  }
  if (rig_ == nullptr && trigger == "charge") {
    animator_->SetBool("charging", true);
    return;
  }
  if (rig_ == nullptr && trigger == "finish") animator_->SetBool("charging", false);
  animator_->SetTrigger(trigger);
}

void EnemyFigure::ResetTrigger(const std::string& trigger) { animator_->ResetTrigger(trigger); }

// Sets only the animator's flag; the hit squash in Update runs on regardless.
void EnemyFigure::Freeze(bool frozen) { animator_->frozen = frozen; }

void EnemyFigure::Update(float dt) {
  // A hit squashes the whole figure for a moment.
  if (squash_ > 0) squash_ = std::fmax(0.0f, squash_ - dt);
  // Rises and falls over the 0.2 s that SetTrigger starts, with its peak of 0.12 at 0.1 s. It
  // scales the figure itself, not the picture the clips pose, so both squashes combine.
  float k = squash_ > 0 ? 0.12f * std::sin(squash_ / 0.2f * kTau / 2) : 0;
  scale = {1 + k, 1 - k};
}

Effect::Effect(engine::Assets& assets, const std::string& picture, float size)
    : Node("Effect"), assets_(assets), name_(picture), size_(size) {
  auto& image = Add<engine::Image>();
  if (assets.HasPicture(picture)) image.SetPicture(assets, picture);
  image.preserveAspect = true;
  image.size = {size, size};
  picture_ = &image;
  picture_->SetActive(false);
}

void Effect::Start() {
  // Skipped when MakeAura has already supplied a disc; if that was called without an engine, its
  // colour waits in glow_ until now.
  if (!picture_->GetTexture() && GetEngine() != nullptr) picture_->SetTexture(Glow(*GetEngine(), glow_));
}

void Effect::MakeAura(engine::Color colour) {
  glow_ = colour;
  if (GetEngine() != nullptr && !assets_.HasPicture(name_)) picture_->SetTexture(Glow(*GetEngine(), colour));
  holding_ = true;
  picture_->SetActive(true);
  age_ = 0;
}

// Undoes what an earlier use left behind: FireAcross changes the size and sets ring_, and Hold
// sets holding_.
void Effect::FireAt(engine::Vec2 point) {
  position = point;
  SetActive(true);
  holding_ = false;
  ring_ = false;
  age_ = 0;
  picture_->size = {size_, size_};
  picture_->SetActive(true);
  picture_->scale = {0.3f, 0.3f};
}

void Effect::FireAcross(engine::Vec2 point, float reach) {
  FireAt(point);
  ring_ = true;
  // A ring picture draws its edge at thirteen sixteenths of its half-width, its spikes a little beyond.
  const float side = 2 * std::fmax(reach, kLeastReach) / (13.0f / 16.0f);
  // For a reach of 1.3 the side is 3.2: half of that is 1.6, and thirteen sixteenths of it is 1.3
  // again. This holds because the ring's scale in Update ends at exactly 1.
  picture_->size = {side, side};
  // An earlier burst may have left the picture turned, and the ring branch of Update does not
  // touch the rotation.
  picture_->rotation = 0;
}

void Effect::Hold(engine::Vec2 point) {
  position = point;
  SetActive(true);
  holding_ = true;
  age_ = 0;
  picture_->SetActive(true);
}

void Effect::Update(float dt) {
  age_ += dt;
  if (holding_) {
    // A held effect pulses where it stands.
    float pulse = 0.85f + 0.15f * std::sin(age_ * 8);
    picture_->scale = {pulse, pulse};
    picture_->tint.a = 0.9f;
    return;
  }
  if (ring_) {
    // A ring spreads out to its reach, holds there a moment so that the reach can be read, and fades.
    constexpr float kRing = 0.42f;
    if (age_ >= kRing) {
      picture_->SetActive(false);
      return;
    }
    float u = age_ / kRing;
    float spread = std::fmin(u / 0.45f, 1.0f);
    // Fast at first, then easing: halfway through the spread the scale is already 0.825. It
    // reaches 1 at about 0.19 s, and the fade below starts at about 0.25 s.
    float grow = 0.3f + 0.7f * (1 - (1 - spread) * (1 - spread));
    picture_->scale = {grow, grow};
    picture_->tint.a = u < 0.6f ? 1 : 1 - (u - 0.6f) / 0.4f;
    return;
  }
  constexpr float kBurst = 0.35f;
  if (age_ >= kBurst) {
    picture_->SetActive(false);
    return;
  }
  float u = age_ / kBurst;
  float grow = 0.3f + 0.9f * (1 - (1 - u) * (1 - u));
  picture_->scale = {grow, grow};
  picture_->rotation = 40 * u;
  picture_->tint.a = 1 - u * u;
}

ShotPicture::ShotPicture(engine::Assets& assets, const std::string& picture, engine::Vec2 size,
                         engine::Color colour)
    : Node("Picture"), drawn_(assets.HasPicture(picture)), size_(size), colour_(colour) {
  auto& image = Add<engine::Image>();
  if (drawn_) image.SetPicture(assets, picture);
  image.size = size;
  image_ = &image;
}

void ShotPicture::Start() {
  if (!drawn_ && GetEngine() != nullptr) image_->SetTexture(Glow(*GetEngine(), colour_));
}

void ShotPicture::Update(float dt) {
  time_ += dt;
  if (landed_ > 0) landed_ = std::fmax(0.0f, landed_ - dt);
  float wobble = drawn_ ? 0 : 0.08f * std::sin(time_ * 20);
  // Starts near 0.25 after Land and falls evenly to 0 in a quarter of a second, so the picture is
  // at first about 1.25 wide and 0.875 tall, leaving the wobble aside.
  float thud = landed_ > 0 ? 0.25f * landed_ / 0.25f : 0;
  image_->scale = {1 + wobble + thud, 1 - wobble - thud * 0.5f};
}

// The clips keep a bare pointer to the picture, so it must live as long as the animator plays
// them. They also overwrite its position, so any other movement belongs on a parent node.
void BuildMonsterClips(engine::Animator& animator, engine::Node& picture, float height) {
  engine::Node* node = &picture;
  float h = height;
  auto pose = [node, h](float lean, float lift, float squash, float dx) {
    node->rotation = lean;
    node->position = {dx, h * 0.5f + lift};
    node->scale = {1 + squash, 1 - squash};
  };
  animator.AddState("idle", {1.6f, true, [pose, h](float t) {
                               pose(0, 0.03f * h * std::sin(t / 1.6f * kTau),
                                    0.02f * std::sin(t / 0.8f * kTau), 0);
                             }});
  auto lunge = [pose, h](float t) {
    float u = std::fmin(t / 0.4f, 1.0f);
    float k = std::sin(u * kTau / 2);
    pose(-8 * k, 0.15f * h * k, -0.08f * k, 0);
  };
  animator.AddState("attack", {0.4f, false, lunge, {}, "*"});
  animator.AddState(
      "charge", {0.4f, false, [pose](float t) { pose(0, 0, 0.1f * std::fmin(t / 0.2f, 1.0f), 0); }, {}, "*"});
  animator.AddState("avoid", {0.35f,
                              false,
                              [pose](float t) {
                                float k = std::sin(std::fmin(t / 0.35f, 1.0f) * kTau / 2);
                                // The hop aside is half a unit whatever the figure's height,
                                // unlike the lifts, which grow with it.
                                pose(12 * k, 0, 0, 0.5f * k);
                              },
                              {},
                              "*"});
  animator.AddState("hit", {0.25f,
                            false,
                            [pose](float t) {
                              float k = std::sin(std::fmin(t / 0.25f, 1.0f) * kTau / 2);
                              pose(0, 0, 0.15f * k, 0);
                            },
                            {},
                            "*"});
  animator.AddState("down", {0.5f, false, [pose, h](float t) {
                               float u = std::fmin(t / 0.5f, 1.0f);
                               pose(0, -0.1f * h * u, 0.3f * u, 0);
                             }});
  animator.AddState("revive", {0.4f,
                               false,
                               [pose, h](float t) {
                                 float k = std::sin(std::fmin(t / 0.4f, 1.0f) * kTau / 2);
                                 pose(0, 0.3f * h * k, -0.1f * k, 0);
                               },
                               {},
                               "*"});
  animator.AddState("win", {0.6f, true, [pose, h](float t) {
                              float k = std::fabs(std::sin(t / 0.6f * kTau / 2));
                              pose(0, 0.3f * h * k, -0.05f * k, 0);
                            }});
  animator.SetDefault("idle");
  for (const char* trigger : {"ATK_N", "ATK_M", "ATK_F", "attack"}) animator.OnTrigger(trigger, "attack");
  animator.OnTrigger("charge", "charge");
  // Here the charge is a clip of its own and not a flag as for enemy sprites, so "finish" leads
  // straight to idle.
  animator.OnTrigger("finish", "idle");
  animator.OnTrigger("Avoid", "avoid");
  animator.OnTrigger("Hit", "hit");
  animator.OnTrigger("Down", "down");
  animator.OnTrigger("Revive", "revive");
  animator.OnTrigger("Win", "win");
}

}  // namespace cardfort
