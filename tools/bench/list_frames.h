#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace cardfort::bench {

// The frames of one screen, drawing included, in milliseconds: the median and the worst.
struct FrameTimes {
  double medianMs = 0, worstMs = 0;
};
// Each as this thread's processor time, what a frame costs whatever else the machine is doing, and as
// time on the clock, which a busy machine stretches.
struct FrameFigures {
  FrameTimes standing, scrolling;
  FrameTimes standingClock, scrollingClock;
};

struct ListFigures {
  FrameFigures stoneList;    // the equipment tab with every stone of the catalogue owned
  FrameFigures hundredPull;  // the result list of a 100-pull
};

// Plays a late-game player by taps, headless at 540 × 960 on the software renderer: the equipment tab's
// stone list, then a 100-pull to its results. Each list stands for 60 frames, then is dragged from its
// bottom to its top and back six times, a finger's pace a frame.
ListFigures MeasureLongLists(const std::filesystem::path& assetRoot, const std::filesystem::path& scratch);

}  // namespace cardfort::bench
