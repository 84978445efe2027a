/*
 * Runs the animator and the tweens on a headless engine whose frames the test steps by hand. The
 * animator test drives one set of states by a bool and a trigger; the tween test runs two tweens
 * side by side on one node. Both then set the time scale to 0 to tell motion on the game's clock
 * from motion in real time.
 */
#include "engine/animator.h"
#include "engine/tween.h"

#include <gtest/gtest.h>

#include "support/headless_engine.h"

namespace cardfort::engine {
namespace {

TEST(Animator, TriggersBoolsAndEventsDriveTheStates) {
  HeadlessEngine headless;
  auto& animator = headless.scene().Add<Animator>();
  std::vector<std::string> events;
  float lastPose = -1;
  animator.onEvent = [&](const std::string& e) { events.push_back(e); };
  animator.AddState("Idle", {1, true, [&](float t) { lastPose = t; }, {}, ""});
  animator.AddState("Run", {0.5f, true, nullptr, {}, ""});
  // A one-shot of 0.2 seconds with an event at 0.1. It is the only state here that does not loop,
  // so it can end by itself and hand control back.
  animator.AddState("attack", {0.2f, false, nullptr, {{0.1f, "hit"}}, "*"});
  animator.WhileBool("Run", "Run");
  animator.OnTrigger("attack", "attack");

  headless.Frames(3);
  EXPECT_EQ(animator.State(), "Idle");
  EXPECT_GT(lastPose, 0);
  animator.SetBool("Run", true);
  EXPECT_EQ(animator.State(), "Run");
  animator.SetTrigger("attack");
  // The bool is dropped while the attack is still running, so when it ends there is no reason to
  // run and the animator falls back to Idle. Eight frames are enough to cover the 0.2 seconds, and
  // the event must have fired exactly once.
  animator.SetBool("Run", false);
  EXPECT_EQ(animator.State(), "attack") << "a one-shot motion finishes before the bools take over";
  headless.Frames(8);
  EXPECT_EQ(events, std::vector<std::string>{"hit"});
  EXPECT_EQ(animator.State(), "Idle");

  headless.engine.SetTimeScale(0);
  animator.SetTrigger("attack");
  headless.Frames(10);
  EXPECT_EQ(animator.State(), "attack") << "game-time motion stops at time scale 0";
  // Only the clock is switched; the attack in progress carries on and ends although the time scale
  // is still 0.
  animator.realTime = true;
  headless.Frames(10);
  EXPECT_EQ(animator.State(), "Idle");
}

}  // namespace
}  // namespace cardfort::engine

namespace cardfort::engine {
namespace {

TEST(Tweens, EndExactlyOnTheirTargetOnTheirOwnClock) {
  HeadlessEngine headless;
  auto& node = headless.scene().Add<Node>();
  headless.engine.SetTimeScale(0);
  node.Run(FadeTo(&node, 0.25f, 0.2f, Ease::OutCubic));
  node.Run(ScaleTo(&node, Vec2(2, 2), 0.2f, Ease::Linear, /*real=*/false));
  headless.Frames(7);
  // The comparison is exact on purpose: a finished tween must write its target value itself, not
  // the last eased step near it.
  EXPECT_EQ(node.tint.a, 0.25f) << "real-time tweens run while the game is paused";
  EXPECT_EQ(node.scale, Vec2(1, 1)) << "game-time tweens wait for the game";
  headless.engine.SetTimeScale(1);
  headless.Frames(7);
  EXPECT_EQ(node.scale, Vec2(2, 2));
}

}  // namespace
}  // namespace cardfort::engine
