/*
 * Builds a figure from up to three pictures and moves it with five clips written in code. The
 * constructor adds the pieces, then the animator, then the clips, which need both. Each clip turns
 * its time in seconds into five numbers for Pose, which places all the pieces together, so they
 * stay aligned whatever plays.
 */
#include "engine/rig/humanoid_rig.h"

#include <cmath>

#include "engine/assets.h"
#include "engine/ui/image.h"

namespace cardfort::engine {

namespace {

constexpr float kTau = 6.2831853f;

// A picture piece sized to the figure's height with its own proportions; a missing piece draws nothing.
Image& Piece(Node& parent, Assets& assets, const std::string& name, float height, const std::string& label) {
  auto& image = parent.Add<Image>();
  image.SetName(label);
  if (assets.HasPicture(name)) {
    image.SetPicture(assets, name);
    // The width follows from the height: a picture of size 100 by 200 at height 80 becomes 40 by
    // 80. One without height falls back to a square.
    Vec2 own = image.GetTexture()->Size();
    image.size = {own.y > 0 ? height * own.x / own.y : height, height};
  } else {
    image.SetActive(false);
  }
  return image;
}

}  // namespace

HumanoidRig::HumanoidRig(Assets& assets, const std::string& picture, float height)
    : Node("Rig"), height_(height) {
  bool pieces = assets.HasPicture(picture + ".body");
  body_ = &Piece(*this, assets, pieces ? picture + ".body" : picture, height, "Body");
  headgear_ = &Piece(*this, assets, picture + ".headgear", height, "Headgear");
  weapon_ = &Piece(*this, assets, picture + ".weapon", height, "Weapon");
  // With no separate body the plain picture shows the whole figure, so the other two are switched
  // off even if their pictures exist.
  if (!pieces) {
    headgear_->SetActive(false);
    weapon_->SetActive(false);
  }
  animator_ = &Add<Animator>();
  BuildClips();
}

// Bow wins over magic, and sword is what remains when neither is set; the "sword" flag itself is
// not read.
const char* HumanoidRig::Style() const {
  if (animator_->GetBool("bow")) return "bow";
  if (animator_->GetBool("magic")) return "magic";
  return "sword";
}

// Every pose is a small change of the three pieces about the figure's feet: a lean, a hop, a turn of
// the weapon about its grip, a squash and a fall.
void HumanoidRig::Pose(float lean, float lift, float weaponTurn, float squash, float fall) {
  float base = -height_ * 0.5f;  // the pieces are centred; turn them about the feet
  float angle = lean + fall;
  float r = angle * kTau / 360.0f;
  // Moves the centre on a circle about the feet. At height 100, angle 0 leaves it at (0, 0), and
  // 90 degrees puts it at (-50, -50), level with the feet.
  Vec2 centre{-std::sin(r) * -base, base + std::cos(r) * -base};
  Vec2 at{centre.x, centre.y + lift};
  // A squash of 0.1 makes the pieces 1.1 times as wide and 0.9 times as high.
  Vec2 stretch{1 + squash, 1 - squash};
  for (Image* piece : {body_, headgear_}) {
    piece->position = at;
    piece->rotation = angle;
    piece->scale = stretch;
  }
  weapon_->position = at;
  weapon_->rotation = angle + weaponTurn;
  weapon_->scale = stretch;
}

void HumanoidRig::BuildClips() {
  // One whole sine wave per loop, so the end meets the start without a jump.
  Clip idle{1.6f, true, [this](float t) { Pose(0, 0.03f * height_ * std::sin(t / 1.6f * kTau), 0, 0, 0); }};
  Clip run{0.5f, true, [this](float t) {
             // The absolute sine gives two hops per loop while the weapon swings once each way.
             float phase = t / 0.5f * kTau;
             Pose(-6, 0.06f * height_ * std::fabs(std::sin(phase)), 8 * std::sin(phase), 0, 0);
           }};
  Clip attack{0.55f,
              false,
              [this](float t) {
                // Timed around kStrikeMoment, 0.25 s: the bow is fully drawn at 0.45 * 0.55 =
                // 0.2475 s, and the sword starts forward from -50 degrees at 0.22 s, reaching 70
                // at u = 0.65.
                float u = t / 0.55f;
                std::string style = Style();
                if (style == "bow") {
                  // Draws back, then lets go.
                  float pull = u < 0.45f ? u / 0.45f : 1 - (u - 0.45f) / 0.55f;
                  Pose(4 * pull, 0, -10 * pull, -0.04f * pull, 0);
                } else if (style == "magic") {
                  float raise = std::sin(std::fmin(u, 1.0f) * kTau / 2);
                  Pose(-4 * raise, 0.08f * height_ * raise, 35 * raise, 0.05f * raise, 0);
                } else {
                  // Winds back, then swings through.
                  float swing = u < 0.4f ? -50 * (u / 0.4f) : -50 + 120 * std::fmin((u - 0.4f) / 0.25f, 1.0f);
                  float lean = u < 0.4f ? 6 * u / 0.4f : -10 * std::sin(std::fmin(u, 1.0f) * kTau / 2);
                  Pose(lean, 0, swing * (1 - std::fmax(0.0f, (u - 0.8f) / 0.2f)), 0, 0);
                }
              },
              {},
              "*"};
  Clip skill{1.0f,
             false,
             [this](float t) {
               float u = t / 1.0f;
               float hop = std::sin(u * kTau / 2);
               Pose(0, 0.25f * height_ * hop, -70 * hop, -0.08f * hop, 0);
             },
             {},
             "*"};
  Clip die{0.8f, false, [this](float t) {
             // The fall ends after 0.5 s and the last pose holds. Squaring u makes it speed up: 20
             // degrees at half time, 80 at the end.
             float u = std::fmin(t / 0.5f, 1.0f);
             Pose(0, 0.1f * height_ * std::sin(u * kTau / 2), -20 * u, 0.1f * u, 80 * u * u);
           }};
  animator_->AddState("idle", idle);
  animator_->AddState("run", run);
  animator_->AddState("attack", attack);
  animator_->AddState("skill", skill);
  animator_->AddState("die", die);
  animator_->SetDefault("idle");
  animator_->WhileBool("Run", "run");
  animator_->OnTrigger("attack", "attack");
  animator_->OnTrigger("skill", "skill");
  animator_->OnTrigger("Die", "die");
}

}  // namespace cardfort::engine
