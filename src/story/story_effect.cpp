/*
 * Shows an effect mark that pops in, moves in its own rhythm and may fade away after a set
 * lifetime. Update derives the whole look from age_, which OnEnable sets to 0, so a mark switched
 * off and on again plays from the start. The movement is applied to the inner Mark node, which
 * leaves the piece's own place to PlaceAt.
 */
#include <algorithm>
#include <cmath>

#include "engine/assets.h"
#include "engine/log.h"
#include "engine/tween.h"
#include "story/story_piece.h"

namespace cardfort {
namespace {

constexpr float kPi = 3.14159265f;
constexpr float kPopSeconds = 0.3f;
constexpr float kPopFrom = 0.5f;
constexpr float kFadeAwaySeconds = 0.6f;

float Wave(float t, float period) { return std::sin(2 * kPi * t / period); }

}  // namespace

StoryEffect::StoryEffect(engine::Engine& engine, std::string name, const EventObjData& data)
    : StoryPiece(std::move(name)), motion_(EffectMotionFromName(data.motion)), lifetime_(data.lifetime) {
  size = {kMarkSize, kMarkSize};
  mark_ = &Add<engine::Node>("Mark");
  mark_->size = size;
  if (engine.GetAssets().HasPicture(data.sprite.name)) {
    sprite = &mark_->Add<engine::Image>(engine.GetAssets(), data.sprite.name, "Sprite");
    sprite->size = size;
    sprite->preserveAspect = true;
  } else {
    engine::LogError("[Event] {}: no picture {}", Name(), data.sprite.name);
  }
  float x = !data.position.empty() ? data.position[0] : 0;
  float y = data.position.size() > 1 ? data.position[1] : 0;
  PlaceAt({x, y});
  SetActive(false);
}

void StoryEffect::OnEnable() { age_ = 0; }

void StoryEffect::Update(float dt) {
  age_ += dt;
  // Grows from half size, and OutBack overshoots full size before it settles.
  float pop = kPopFrom + (1 - kPopFrom) * engine::Eased(engine::Ease::OutBack, age_ / kPopSeconds);
  engine::Vec2 offset{0, 0};
  float grow = 1, turn = 0;
  switch (motion_) {
    case EffectMotion::Twinkle:
      grow = 1 + 0.12f * Wave(age_, 0.9f);
      turn = 8 * Wave(age_, 1.8f);
      break;
    case EffectMotion::Drip:
      offset.y = 5 * Wave(age_, 1.2f);
      grow = 1 + 0.04f * Wave(age_, 0.6f);
      break;
    case EffectMotion::Pulse:
      grow = 1 + 0.08f * Wave(age_, 0.8f);
      break;
    case EffectMotion::Tremble:
      offset.x = 2 * Wave(age_, 0.12f);
      break;
    case EffectMotion::Throb:
      // The wave's negative half is cut off, so the mark swells for 0.3 seconds and rests for 0.3.
      grow = 1 + 0.15f * std::max(0.0f, Wave(age_, 0.6f));
      break;
  }
  mark_->position = offset;
  mark_->scale = {pop * grow, pop * grow};
  mark_->rotation = turn;

  if (lifetime_ > 0 && age_ > lifetime_) {
    // With a lifetime of 2, left is 0.5 at age 2.3 and reaches 0 at 2.6. A lifetime of 0 or less
    // never gets here.
    float left = 1 - (age_ - lifetime_) / kFadeAwaySeconds;
    mark_->tint.a = std::clamp(left, 0.0f, 1.0f);
    if (left <= 0) {
      mark_->tint.a = 1;
      SetActive(false);
    }
  } else {
    mark_->tint.a = 1;
  }
}

}  // namespace cardfort
