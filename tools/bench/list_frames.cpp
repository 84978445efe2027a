/*
 * Times the frames of two long lists by playing the game through a driver's text commands. Setup
 * commands go through a wrapper that throws when one fails, so no figures come from the wrong
 * screen. Once a list is up, it is sampled standing and then dragged, and each frame is timed on
 * two clocks side by side before the samples are reduced to a median and a worst.
 */
#include "bench/list_frames.h"

#include <algorithm>
#include <chrono>
#include <ctime>
#include <stdexcept>

#include "engine/engine.h"
#include "engine/node.h"
#include "engine/ui/scroll_view.h"
#include "playtest/driver.h"
#include "playtest/monkey/records.h"

namespace cardfort::bench {
namespace {

using Clock = std::chrono::steady_clock;

// Counts only the calling thread, so work the game hands to other threads is missing here and
// shows only as waiting on the clock. Only the difference of two readings means anything.
double ThreadMs() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) * 1e-6;
}

// Processor and clock time of each frame of a run.
struct Samples {
  std::vector<double> processor, clock;
};

// Takes its own copy because it sorts. With an even count the upper of the two middle samples is
// the median: of 90, index 45. No samples give zeros.
FrameTimes Summary(std::vector<double> samples) {
  if (samples.empty()) return {};
  std::sort(samples.begin(), samples.end());
  return {samples[samples.size() / 2], samples.back()};
}

class ListPlayer {
 public:
  explicit ListPlayer(playtest::Driver& driver) : driver_(driver) {}

  // An answer without an "ok" field counts as a failure too.
  void Do(const std::string& command) {
    auto answer = driver_.Execute(command);
    if (!answer.value("ok", false)) throw std::runtime_error(command + ": " + answer.dump());
  }

  Samples Standing(int frames) {
    Samples samples;
    for (int i = 0; i < frames; ++i) TimedFrame(samples);
    return samples;
  }

  // Drags the list that holds the control from its bottom to its top and back.
  Samples Scrolling(const std::string& control) {
    engine::Engine& e = driver_.game().Engine();
    e.DrawFrame();
    engine::ScrollView* list = nullptr;
    // The search climbs from each node of that name to its nearest ScrollView; the first one found
    // is kept.
    for (engine::Node* node : e.DrawOrder())
      if (node->Name() == control)
        for (engine::Node* up = node->Parent(); up != nullptr && list == nullptr; up = up->Parent())
          list = dynamic_cast<engine::ScrollView*>(up);
    if (list == nullptr) throw std::runtime_error(control + " stands in no list");
    const engine::Rect box = list->CanvasRect();
    // Both ends lie 10 inside the box, so a list 600 high is dragged over 580, or 29 a frame.
    const float x = box.x + box.w / 2, low = box.y + box.h - 10, high = box.y + 10;
    Samples samples;
    for (int sweep = 0; sweep < 6; ++sweep) {
      const float from = sweep % 2 == 0 ? low : high, to = sweep % 2 == 0 ? high : low;
      e.Press({x, from});
      TimedFrame(samples);
      for (int step = 1; step <= 20; ++step) {
        e.Move({x, from + (to - from) * static_cast<float>(step) / 20.0f});
        TimedFrame(samples);
      }
      e.Release({x, to});
      // The frames after the release are sampled as well, so a sweep gives 1 + 20 + 10 = 31
      // samples and the six give 186.
      for (int rest = 0; rest < 10; ++rest) TimedFrame(samples);
    }
    return samples;
  }

  FrameFigures Measure(const std::string& control) {
    FrameFigures figures;
    const Samples standing = Standing(90);
    figures.standing = Summary(standing.processor);
    figures.standingClock = Summary(standing.clock);
    const Samples scrolling = Scrolling(control);
    figures.scrolling = Summary(scrolling.processor);
    figures.scrollingClock = Summary(scrolling.clock);
    return figures;
  }

 private:
  void TimedFrame(Samples& samples) {
    const double before = ThreadMs();
    const auto start = Clock::now();
    driver_.Frame();
    samples.processor.push_back(ThreadMs() - before);
    samples.clock.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
  }

  playtest::Driver& driver_;
};

}  // namespace

ListFigures MeasureLongLists(const std::filesystem::path& assetRoot, const std::filesystem::path& scratch) {
  GameOptions options;
  options.dataDir = scratch / "long-lists";
  options.assetRoot = assetRoot;
  options.headless = true;
  options.seed = 1;
  options.locale = "ja";
  options.time = "2026-08-05T12:00:00Z";
  // The record has to be in place before the driver starts the game on these options.
  monkey::MakeRecord(options, monkey::RecordAge::Late);

  playtest::Driver driver(options);
  ListPlayer player(driver);
  player.Do("until TapStartButton 1800");
  player.Do("tap TapStartButton");
  // The home greets a returning player with windows of its own; close them until the home shows.
  for (int tries = 0; tries < 20; ++tries) {
    // Execute is called directly because failure is expected here: it means the home is not
    // showing yet. If 20 tries do not bring it up, the Do after the loop throws.
    if (driver.Execute("until Button_BattleStart 200").value("ok", false)) break;
    driver.Execute("tap Close");
  }
  player.Do("until Button_BattleStart 10");

  ListFigures figures;
  player.Do("tap Home_HomeCanvasChange:1");
  player.Do("wait 30");
  figures.stoneList = player.Measure("StoneList_Select:0");

  player.Do("tap Home_HomeCanvasChange:0");
  player.Do("wait 15");
  player.Do("tap G_HundredPullButton");
  player.Do("wait 15");
  player.Do("tap G_PullYesButton");
  player.Do("until G_StartButton 120");
  player.Do("tap G_StartButton");
  // The tiles come one a frame, and the pull-again button after the last.
  player.Do("until G_HundredPullButton 1500");
  figures.hundredPull = player.Measure("G_StoneDetailOpenButton:0");
  driver.Finish();
  return figures;
}

}  // namespace cardfort::bench
