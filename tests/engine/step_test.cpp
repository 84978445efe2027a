/*
 * Checks how coroutine steps wait, nest, fail and end, on an engine driven frame by frame over an
 * off-screen picture. Most steps write to a shared Trace, whose entries join a label to a frame
 * number, so one list tells both what ran and when. Run sets that number before each frame, and a
 * step started between frames marks the last number set. Where call order or lifetime matters
 * instead, the tests use a log vector or shared flags.
 */
#include "engine/step.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/node.h"
#include "support/headless_engine.h"

namespace cardfort::engine {
namespace {

struct Trace {
  std::vector<std::string> events;
  std::int64_t frame = 0;
  void Mark(const std::string& what) { events.push_back(what + "@" + std::to_string(frame)); }
};

Step WaitThenMark(Trace* trace, Wait wait, std::string label) {
  trace->Mark(label + ":begin");
  co_await wait;
  trace->Mark(label + ":end");
}

Step Child(Trace* trace) {
  trace->Mark("child");
  co_await NextFrame();
  trace->Mark("child:done");
}

Step Parent(Trace* trace) {
  co_await Child(trace);
  trace->Mark("parent:after");
}

class Steps : public ::testing::Test {
 protected:
  void Run(int frames) {
    for (int i = 0; i < frames; ++i) {
      // Steps resume inside the frame, so the number is set one ahead: after frame 5, a step
      // resumed by the next frame marks 6.
      trace.frame = headless.engine.Time().frame + 1;
      headless.Frames(1);
    }
  }
  HeadlessEngine headless;
  // Declared after the engine, so destroyed before it: a step still waiting at teardown must not
  // write here as it ends.
  Trace trace;
};

struct WaitCase {
  const char* name;
  double timeScale;
  Wait wait;
  int framesUntilEnd;  // -1: never within the run
};

TEST_F(Steps, WaitsTakeTheRightNumberOfFrames) {
  const double frame = Engine::kFrameSeconds;
  // Scaled waits count frame time multiplied by the time scale: four frames' worth at scale 2 ends
  // after two frames, and 1.5 frames' worth at scale 1 also needs two. At scale 0 no scaled time
  // passes, so even a wait of zero never ends, while real and frame waits go on.
  const WaitCase cases[] = {
      {"zero seconds", 1, Seconds(0), 1},
      {"one frame's time", 1, Seconds(frame), 1},
      {"a little more than a frame", 1, Seconds(frame * 1.5), 2},
      {"three frames", 1, Frames(3), 3},
      {"scaled at time scale 0", 0, Seconds(0), -1},
      {"real at time scale 0", 0, RealSeconds(frame * 2), 2},
      {"frames at time scale 0", 0, Frames(2), 2},
      {"scaled at double speed", 2, Seconds(frame * 4), 2},
  };
  for (const WaitCase& c : cases) {
    SCOPED_TRACE(c.name);
    Node& owner = headless.scene().Add<Node>();
    headless.engine.SetTimeScale(c.timeScale);
    trace.events.clear();
    trace.frame = headless.engine.Time().frame;
    std::int64_t started = trace.frame;
    owner.Run(WaitThenMark(&trace, c.wait, "w"));
    ASSERT_EQ(trace.events.size(), 1u) << "a step runs at once up to its first wait";
    // Six frames outlast the longest finite wait, three, so a step still silent afterwards counts
    // as never resuming.
    Run(6);
    if (c.framesUntilEnd < 0) {
      EXPECT_EQ(trace.events.size(), 1u);
    } else {
      ASSERT_EQ(trace.events.size(), 2u);
      EXPECT_EQ(trace.events[1], "w:end@" + std::to_string(started + c.framesUntilEnd));
    }
    // The scaled wait at time scale 0 is still pending here, so its owner goes before the scale
    // returns to 1.
    owner.Destroy();
    headless.engine.SetTimeScale(1);
    Run(1);
  }
}

TEST_F(Steps, AwaitedStepRunsInsideItsParent) {
  Node& owner = headless.scene().Add<Node>();
  trace.frame = headless.engine.Time().frame;
  owner.Run(Parent(&trace));
  Run(2);
  // Two frames have passed, so this is the frame the step started in. The child begins there at
  // once, and the parent goes on in the same frame in which the child finishes, f + 1, not one
  // later.
  std::int64_t f = headless.engine.Time().frame - 2;
  EXPECT_EQ(trace.events,
            (std::vector<std::string>{"child@" + std::to_string(f), "child:done@" + std::to_string(f + 1),
                                      "parent:after@" + std::to_string(f + 1)}));
}

TEST_F(Steps, EndWithTheirOwnerButDelayedCallsOutliveAStoppedStep) {
  Node& owner = headless.scene().Add<Node>();
  owner.Run(WaitThenMark(&trace, Frames(2), "a"));
  int calls = 0;
  headless.engine.Steps().Invoke(owner, 0, Clock::Frames, [&] { ++calls; });
  // Ends the waiting step but not the call queued just above, which still runs, once, in the
  // frames that follow.
  headless.engine.Steps().StopOwnedBy(owner);
  Run(3);
  EXPECT_EQ(trace.events.size(), 1u);
  EXPECT_EQ(calls, 1);

  Node& other = headless.scene().Add<Node>();
  other.Run(WaitThenMark(&trace, Frames(2), "b"));
  other.SetActive(false);
  // Three frames hidden and three shown again each exceed the two-frame wait, so a step that was
  // merely paused would have ended by now.
  Run(3);
  other.SetActive(true);
  Run(3);
  EXPECT_EQ(trace.events.back().rfind("b:begin", 0), 0u) << "a deactivated owner's step never resumes";
}

TEST_F(Steps, EndAsTheirOwnerIsHiddenEvenWhenShownAgainInTheSameFrame) {
  Node& panel = headless.scene().Add<Node>();
  Node& button = panel.Add<Node>();
  button.Run(WaitThenMark(&trace, Frames(1), "old"));
  // Hiding and showing a panel at once restarts what runs on it: only the new step goes on.
  panel.SetActive(false);
  panel.SetActive(true);
  button.Run(WaitThenMark(&trace, Frames(1), "new"));
  Run(2);
  // The three are old:begin, new:begin and new:end. Had the old step survived its parent panel
  // being hidden, old:end would make four.
  EXPECT_EQ(trace.events.size(), 3u);
  EXPECT_EQ(trace.events.back().rfind("new:end", 0), 0u);
}

Step FailAfterAFrame() {
  // Waiting first makes the exception leave from a frame, not from the Run call that starts the
  // step.
  co_await NextFrame();
  throw std::runtime_error("missing picture bg/title.png");
}

Step AwaitFailure(Trace* trace) {
  co_await FailAfterAFrame();
  trace->Mark("went on");
}

TEST_F(Steps, AFailureStopsTheAwaitingStepAndLeavesTheFrameWithItsReason) {
  Node& owner = headless.scene().Add<Node>();
  owner.Run(AwaitFailure(&trace));
  try {
    headless.Frames(1);
    ADD_FAILURE() << "the frame went on";
  } catch (const std::runtime_error& failure) {
    EXPECT_STREQ(failure.what(), "missing picture bg/title.png");
  }
  EXPECT_TRUE(trace.events.empty());
  // A further frame must pass without throwing again, and the failed steps must no longer count as
  // running.
  headless.Frames(1);
  EXPECT_EQ(headless.engine.Steps().RunningCount(), 0u);
}

// Nodes sharing one log show the order of calls between them. The log is not owned and must
// outlive every frame in which the node is active.
class Counter : public Node {
 public:
  explicit Counter(std::vector<std::string>* log, std::string name) : Node(name), log_(log) {}
  void Start() override { log_->push_back(Name() + ":start"); }
  void Update(float) override { log_->push_back(Name() + ":update"); }

 private:
  std::vector<std::string>* log_;
};

TEST_F(Steps, StartRunsOnceBeforeTheFirstUpdateAndNeverWhileInactive) {
  std::vector<std::string> log;
  Counter& late = headless.scene().Add<Counter>(&log, "late");
  late.SetActive(false);
  Counter& early = headless.scene().Add<Counter>(&log, "early");
  // The late node was added first, so its place after early in the second frame's updates comes
  // from this order. Its start still precedes both updates.
  early.updateOrder = -1;
  headless.Frames(1);
  EXPECT_EQ(log, (std::vector<std::string>{"early:start", "early:update"}));
  late.SetActive(true);
  headless.Frames(1);
  EXPECT_EQ(log, (std::vector<std::string>{"early:start", "early:update", "late:start", "early:update",
                                           "late:update"}));
}

// A node that says when it is gone, and a step whose local looks at it as the step ends.
struct Mortal : Node {
  explicit Mortal(std::shared_ptr<bool> gone) : gone_(std::move(gone)) {}
  ~Mortal() override { *gone_ = true; }
  std::shared_ptr<bool> gone_;
};
// Copies the owner's flag as it is destroyed. Both flags are shared, so the test can read them
// after node and step are gone.
struct LooksAtOwner {
  std::shared_ptr<bool> ownerGone, ownerGoneAtEnd;
  ~LooksAtOwner() { *ownerGoneAtEnd = *ownerGone; }
};
Step HoldsALocal(std::shared_ptr<bool> ownerGone, std::shared_ptr<bool> ownerGoneAtEnd) {
  LooksAtOwner local{std::move(ownerGone), std::move(ownerGoneAtEnd)};
  co_await Frames(1000);
}

// A step cut short ends while its owner still stands, so its locals may reach the owner: when the
// owner's scene is replaced, and when the engine itself ends with the step under way.
TEST_F(Steps, EndBeforeTheirOwnerIsFreed) {
  // The second flag starts true, so finding it false proves both that the local's destructor ran
  // and that the owner was still there.
  auto gone = std::make_shared<bool>(false), goneAtEnd = std::make_shared<bool>(true);
  headless.scene().Add<Mortal>(gone).Run(HoldsALocal(gone, goneAtEnd));
  Run(2);
  headless.engine.Scenes().Load("Test");
  Run(1);
  ASSERT_TRUE(*gone);
  EXPECT_FALSE(*goneAtEnd) << "a scene load";

  auto other = std::make_unique<HeadlessEngine>();
  *gone = false, *goneAtEnd = true;
  other->scene().Add<Mortal>(gone).Run(HoldsALocal(gone, goneAtEnd));
  other->Frames(2);
  other.reset();
  EXPECT_FALSE(*goneAtEnd) << "the engine's end";
}

TEST_F(Steps, TimeScaleSurvivesASceneLoad) {
  headless.engine.SetTimeScale(0);
  headless.engine.Scenes().Load("Test");
  // The load is given a frame to take effect before the scale is read.
  headless.Frames(1);
  EXPECT_EQ(headless.engine.TimeScale(), 0);
  EXPECT_EQ(headless.engine.Time().scaledDt, 0);
}

}  // namespace
}  // namespace cardfort::engine
