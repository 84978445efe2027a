#pragma once

#include <algorithm>
#include <cstdint>

namespace cardfort {

// The timing of one unit's attacks on the battle's scaled clock. A unit hears that its attack lock has
// run out only at its next update, a frame after the lock's delayed call, and every wait is rounded up to
// whole frames. At speed step 1 that costs a few hundredths of a second an attack, but a frame of speed
// step 5 is a fifth of a second, and a monster that attacks every 1.5 s would lose a fifth of its attacks
// to it. So an attack that begins at the first update after the lock ran out counts from the moment the
// lock was due, taking back at most `slack` seconds (its recovery), and speed only makes time pass faster.
class AttackCycle {
 public:
  // Begins an attack in engine frame `frame` at scaled time `now`; returns the seconds taken back.
  double Begin(std::int64_t frame, double now, double slack) {
    double back = 0;
    if (freedAt_ >= 0 && frame == heardInFrame_ + 1)
      back = std::clamp(now - freedAt_, 0.0, std::max(slack, 0.0));
    freedAt_ = -1;
    start_ = now - back;
    return back;
  }
  // The battle time the current attack counts from.
  double Start() const { return start_; }
  // The lock that was due at `due` has been heard to run out.
  void Released(std::int64_t frame, double due) {
    freedAt_ = due;
    heardInFrame_ = frame;
  }

 private:
  double start_ = 0;
  double freedAt_ = -1;
  std::int64_t heardInFrame_ = -1;
};

}  // namespace cardfort
