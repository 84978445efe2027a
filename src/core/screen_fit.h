#pragma once

namespace cardfort {

// A decaying noise shake: the offset of one axis at time t of a shake. noise01 is the noise sampled
// at (strength × t + offset, 0), in 0 to 1.
float ShakeOffset(float noise01, float strength, float vibrato, float t, float duration);

// The slide-up effect: the height reached after `elapsed` seconds (20 units over one second).
float SlideUpOffset(float elapsed);

}  // namespace cardfort
