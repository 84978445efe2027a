#pragma once

namespace cardfort::engine {

// Smooth two-dimensional gradient noise with values from 0 to 1, for shakes and wobbles.
float GradientNoise(float x, float y);

}  // namespace cardfort::engine
