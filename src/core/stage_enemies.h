#pragma once

#include "content/asset_refs.h"

namespace cardfort {

class GM;

// The chosen stage's enemies and bosses scaled by its hit-point and power factors.
void EnemyCalculation(GM& gm);

// The enemy template for one enemy of a wave, drawn by the wave's shares.
const ObjectTemplate& EnemyChoice(GM& gm, int wave);

}  // namespace cardfort
