// Texture effects and the blink factor.
#include "render/effects.hpp"

#include <algorithm>
#include <cmath>

namespace render {

// Turns textures and numbers into fragment functions by pairing the stage code with its uniform
// values in declared order, and computes the blink strength on the CPU.
gpu::FragmentFunction drawTexture(const gpu::Texture& texture) {
  return gpu::fragmentFunction(gpu::Stage{&textureSample, {gpu::Sampler{&texture}}});
}

gpu::FragmentFunction drawTextureWithSin(const gpu::Texture& texture, float time) {
  return gpu::fragmentFunction(gpu::Stage{&sinEffect, {gpu::Sampler{&texture}, time}});
}

gpu::Stage transparentize(float k) { return gpu::Stage{&alphaFactor, {k}}; }

float flash(float a, float b) {
  // A distance up to 0.2 gives 1, 0.7 gives 0.5, and 1.2 or more gives 0.
  const float e = std::fabs(a - b);
  float r = 1.2f - e;
  r = std::min(1.0f, r);
  return std::max(0.0f, r);
}

}  // namespace render
