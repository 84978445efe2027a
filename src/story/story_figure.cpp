/*
 * Moves a bust portrait by easing the shown pose towards a target pose. The clips registered with
 * the animator write whole poses into pose_, and Update carries current_ part of the way there
 * before copying it to the body and halo nodes. The constructor has to build those nodes and the
 * animator before it registers the states, and it leaves the figure inactive. OnEnable restarts
 * the short fade-in that Update then advances.
 */
#include <cmath>

#include "engine/assets.h"
#include "engine/log.h"
#include "engine/shapes.h"
#include "engine/tween.h"
#include "story/story_piece.h"

namespace cardfort {
namespace {

using engine::Clip;
using engine::Vec2;

constexpr float kPi = 3.14159265f;
// How quickly a bust follows its pose: about a sixth of a second to close most of a gap.
constexpr float kFollowRate = 22;
constexpr float kAppearSeconds = 0.2f;
constexpr float kAppearScale = 0.94f;
constexpr engine::Color kHaloColour = engine::Color::Hex(0xffc94d);

// A sine that starts and ends at 0 over one period; with a period of 2.4, t = 0.6 gives 1. Loops
// as long as their period therefore repeat without a step.
float Wave(float t, float period) { return std::sin(2 * kPi * t / period); }
float Progress(float t, float duration) { return engine::Eased(engine::Ease::OutCubic, t / duration); }

Clip Loop(float duration, std::function<void(float)> pose) {
  Clip clip;
  clip.duration = duration;
  clip.loop = true;
  clip.pose = std::move(pose);
  return clip;
}

// A motion that plays once and then goes on to `next` ("*": back to what the bools want).
Clip Once(float duration, std::string next, std::function<void(float)> pose) {
  Clip clip;
  clip.duration = duration;
  clip.loop = false;
  clip.next = std::move(next);
  clip.pose = std::move(pose);
  return clip;
}

}  // namespace

// Keeps the stage position as given beside the converted one, so that it can be read back
// unchanged. (2, 1) on the stage becomes (220, -50) on the canvas.
void StoryPiece::PlaceAt(Vec2 stagePosition) {
  stagePosition_ = stagePosition;
  position = StageToCanvas(stagePosition);
}

StoryFigure::StoryFigure(engine::Engine& engine, std::string name, const CharacterData& data)
    : StoryPiece(std::move(name)) {
  size = {kBustSize, kBustSize};
  halo_ = &Add<engine::Image>(
      engine::MakeDisc(engine.GetRenderer(), kHaloColour, kHaloColour.WithAlpha(0), 64, 0), "Halo");
  halo_->size = {kBustSize * 1.1f, kBustSize * 1.1f};
  halo_->tint.a = 0;
  body_ = &Add<engine::Node>("Body");
  body_->size = size;
  // Without a picture the figure still gets its animator and states; only sprite stays null and
  // the body empty.
  if (engine.GetAssets().HasPicture(data.sprite.name)) {
    AddBust(engine.GetAssets().Picture(data.sprite.name));
  } else {
    engine::LogError("[Event] {}: no picture {}", Name(), data.sprite.name);
  }
  anim_ = &Add<engine::Animator>();
  AddStates();
  SetActive(false);
}

// A bust is cut off below the chest; its picture fades out towards that edge by itself, so that a bust
// standing high on the stage does not end in a hard line.
void StoryFigure::AddBust(std::shared_ptr<engine::Texture> picture) {
  sprite = &body_->Add<engine::Image>(std::move(picture), "Sprite");
  sprite->size = {kBustSize, kBustSize};
}

void StoryFigure::AddStates() {
  // The clips keep this raw pointer, so the figure must stay at its address for as long as they
  // can run.
  FigurePose* p = &pose_;
  engine::Animator& a = *anim_;
  // Each pose sets offset, scale, rotation and glow together, so nothing is left over from the
  // state before. A negative y offset lifts the bust.
  a.AddState("idle", Loop(2.4f, [p](float t) {
               float s = Wave(t, 2.4f);
               *p = {{0, -2.5f * s}, {1, 1 + 0.014f * s}, 0, 0};
             }));
  a.AddState("walk", Loop(0.5f, [p](float t) {
               // The absolute value gives two hops per loop, while the tilt keeps its sign and
               // leans to the other side on each hop.
               float s = Wave(t, 0.5f);
               *p = {{0, -8 * std::abs(s)}, {1, 1}, 3 * s, 0};
             }));
  a.WhileBool("move", "walk");

  // The old king's spell: he rises and glows, and holds it until he lets go.
  a.AddState("magic", Once(0.6f, "casting", [p](float t) {
               float k = Progress(t, 0.6f);
               *p = {{0, -14 * k}, {1 + 0.06f * k, 1 + 0.06f * k}, 0, k};
             }));
  // Takes over where "magic" ends, at offset -14 and scale 1.06. Glow drops from 1 to 0.8, which
  // the easing in Update smooths, and then swings between 0.6 and 1.
  a.AddState("casting", Loop(0.8f, [p](float t) {
               float s = Wave(t, 0.8f);
               *p = {{0, -14 + 2 * s}, {1.06f + 0.01f * s, 1.06f + 0.01f * s}, 0, 0.8f + 0.2f * s};
             }));
  a.AddState("laugh", Once(2.0f, "*", [p](float t) {
               // Full strength until 1.6 s, then down to 0 at 2.0 s, so the laugh ends in the
               // neutral pose; at 1.8 s it is 0.5.
               float fade = 1 - std::max(0.0f, (t - 1.6f) / 0.4f);
               float bounce = std::abs(Wave(t, 0.4f));
               *p = {{0, -6 * bounce * fade}, {1, 1 + 0.03f * bounce * fade}, -5 * fade, 0};
             }));
  a.AddState("open", Once(0.4f, "open_hold", [p](float t) {
               float k = Progress(t, 0.4f);
               *p = {{0, -6 * k}, {1 + 0.08f * k, 1 + 0.03f * k}, 0, 0};
             }));
  a.AddState("open_hold", Loop(2.4f, [p](float t) {
               float s = Wave(t, 2.4f);
               *p = {{0, -6 - 2 * s}, {1.08f, 1.03f + 0.01f * s}, 0, 0};
             }));
  a.OnTrigger("magic", "magic");
  a.OnTrigger("laugh", "laugh");
  a.OnTrigger("open", "open");
  // "casting" and "open_hold" loop without a next state, so this trigger is what brings them back
  // to idle.
  a.OnTrigger("return", "idle");

  // The prince: he takes his father's power, starts back, stamps his feet and stands up.
  a.AddState("rcv", Once(0.5f, "glowing", [p](float t) {
               *p = {{0, -16 * std::sin(kPi * t / 0.5f)}, {1, 1}, 0, 0.6f * t / 0.5f};
             }));
  a.AddState("glowing", Loop(1.6f, [p](float t) {
               float s = Wave(t, 1.6f);
               *p = {{0, -2 * s}, {1, 1 + 0.01f * s}, 0, 0.45f + 0.15f * s};
             }));
  a.AddState("hop", Once(0.7f, "*", [p](float t) {
               float arc = std::sin(kPi * t / 0.7f);
               *p = {{-18 * arc, -20 * arc}, {1, 1}, -6 * arc, 0};
             }));
  a.AddState("updown", Once(6.0f, "*", [p](float t) {
               // Restarts every 0.4 s, which makes fifteen stamps in the 6 seconds.
               float phase = std::fmod(t, 0.4f) / 0.4f;
               // Stays at 1 until 5.2 s and reaches 0 at 6.0 s, so the last stamps die away.
               float taper = std::min(1.0f, (6.0f - t) / 0.8f);
               float lift = std::sin(kPi * phase);
               // Largest when the lift is 0, so the bust is widest and shortest as it lands.
               float squash = (1 - lift) * taper;
               *p = {{0, -22 * lift * taper}, {1 + 0.04f * squash, 1 - 0.05f * squash}, 0, 0};
             }));
  a.AddState("up", Once(0.5f, "proud", [p](float t) {
               float k = Progress(t, 0.5f);
               *p = {{0, -10 * k}, {1 + 0.06f * k, 1 + 0.06f * k}, 0, 0};
             }));
  a.AddState("proud", Loop(2.4f, [p](float t) {
               float s = Wave(t, 2.4f);
               *p = {{0, -10 - 2 * s}, {1.06f, 1.06f + 0.01f * s}, 0, 0};
             }));
  a.OnTrigger("rcv", "rcv");
  a.OnTrigger("move", "hop");
  a.OnTrigger("updown", "updown");
  a.OnTrigger("up", "up");

  // The hero winds up, then lunges.
  a.AddState("attack", Once(0.8f, "*", [p](float t) {
               if (t < 0.35f) {
                 float k = Progress(t, 0.35f);
                 *p = {{0, -6 * k}, {1 - 0.03f * k, 1 - 0.03f * k}, 8 * k, 0};
               } else {
                 // Time is counted from the end of the wind-up, so k starts at 0 again. The target
                 // steps back to neutral there, and the easing in Update hides the step.
                 float k = Progress(t - 0.35f, 0.45f);
                 *p = {{0, 10 * k}, {1 + 0.12f * k, 1 + 0.12f * k}, -10 * k, 0};
               }
             }));
  a.OnTrigger("attack", "attack");
  a.SetDefault("idle");
}

// Freezing affects only the animator; Update goes on easing the bust towards the last pose.
void StoryFigure::SetAnimatorOn(bool on) {
  anim_->frozen = !on;
  if (on) anim_->Play("idle");
}

void StoryFigure::OnEnable() {
  // A figure that comes on stage settles into view rather than appearing at once.
  appear_ = 0;
  // Only the scale is pulled back, to 94 percent of its target; the other values carry on from
  // where they were.
  current_.scale = pose_.scale * kAppearScale;
}

void StoryFigure::Update(float dt) {
  appear_ = std::min(1.0f, appear_ + dt / kAppearSeconds);
  // The share closed depends on elapsed time, not on the number of frames: about 0.31 at 1/60 s,
  // and two such frames close as much as one of 1/30 s. It stays below 1, so the pose cannot
  // overshoot.
  float k = 1 - std::exp(-kFollowRate * dt);
  current_.offset += (pose_.offset - current_.offset) * k;
  current_.scale += (pose_.scale - current_.scale) * k;
  current_.rotation += (pose_.rotation - current_.rotation) * k;
  current_.glow += (pose_.glow - current_.glow) * k;

  body_->position = current_.offset;
  body_->scale = current_.scale;
  body_->rotation = current_.rotation;
  // Glow takes a little green and more blue away, which warms the picture. The fade-in goes on the
  // body's alpha, leaving the figure's own alpha to the scripts.
  body_->tint = {1, 1 - 0.06f * current_.glow, 1 - 0.25f * current_.glow, appear_};
  halo_->tint.a = 0.55f * current_.glow * appear_;
  float haloScale = 0.9f + 0.15f * current_.glow;
  halo_->scale = {haloScale, haloScale};
  // The halo is a sibling of the body, not its child, so it has to be moved along.
  halo_->position = current_.offset;
}

}  // namespace cardfort
