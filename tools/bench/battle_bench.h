#pragma once

#include <filesystem>

namespace cardfort::bench {

// A heavy battle on the real units: five monsters at level 30, two sub-monsters, `enemies` live
// enemies (all made before it starts) and their shots, at speed step 5. `frames` frames run without
// drawing; when `drawn`, as many more are drawn off screen at 540 × 960, in turn with them.
struct BattleFigures {
  double logicMedianMs = 0;  // a frame without its drawing, on the clock
  double logicCpuMedianMs =
      0;                  // the same in processor time, which other programs on the machine do not stretch
  double frameP99Ms = 0;  // a whole frame with its drawing
  int liveEnemies = 0;
  int liveShots = 0;  // in flight on the field as the last frame began
};
BattleFigures RunHeavyBattle(const std::filesystem::path& assetRoot, int enemyCount, int frames, bool drawn);

}  // namespace cardfort::bench
