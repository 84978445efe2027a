/*
 * Picks source indexes and starts no sound itself; the two picks keep separate positions over the
 * same sources.
 */
#include "core/sound_pool.h"

namespace cardfort {

int SoundPool::PickDroppable(const std::function<bool(int)>& playing) {
  if (size_ <= 0) return -1;
  if (nowSE2Num < size_ - 1) {
    // One step at most per call: with sources 3 and 4 both busy, the index moves from 3 to 4 and
    // the sound is dropped.
    if (playing(nowSE2Num)) ++nowSE2Num;
  } else {
    nowSE2Num = 0;
  }
  return playing(nowSE2Num) ? -1 : nowSE2Num;
}

int SoundPool::PickAlways() {
  if (size_ <= 0) return -1;
  nowSE2Num_Super = nowSE2Num_Super < size_ - 1 ? nowSE2Num_Super + 1 : 0;
  return nowSE2Num_Super;
}

}  // namespace cardfort
