#pragma once

#include <functional>

namespace cardfort {

// The action-sound pool's choice of source. `playing(i)` tells whether source i sounds now.
class SoundPool {
 public:
  explicit SoundPool(int size) : size_(size) {}

  int nowSE2Num = 0;
  int nowSE2Num_Super = 0;

  // The droppable play: the index stays on a free source, moves one step when its source is busy and
  // jumps back to the first from the last (the last is only the overflow of the one before it).
  // The source to play on, or -1 when the sound is dropped.
  int PickDroppable(const std::function<bool(int)>& playing);
  // The always-play round robin: the next source in turn, cutting whatever it played.
  int PickAlways();

 private:
  int size_;
};

}  // namespace cardfort
