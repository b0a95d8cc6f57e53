// Texture effects: fragment functions that colour a quad from a texture, the alpha
// factor stage, and the blink factor computed on the CPU.
#pragma once

#include "gpu/fragment.hpp"
#include "gpu/texture.hpp"

namespace render {

// uv -> the texel at uv, split into (colour, alpha).
inline constexpr gpu::StageCode textureSample{
    R"(  stripRGB(texture2D(picture, uv), color, alpha);
)",
    {gpu::UniformDecl{"sampler2D", "picture"}},
    1};

// uv -> the texel's colour inside a band of half-width 0.2 around a moving sine curve,
// black outside it, with the texel's alpha everywhere. time is in ms.
inline constexpr gpu::StageCode sinEffect{
    R"(  vec3 rgb;
  float a;
  stripRGB(texture2D(picture, uv), rgb, a);
  float p = (uv.x * 10.0) + (time / 1000.0);
  float s = (sin(p) * 0.5) + 0.5;
  float d = abs(uv.y - s);
  float m = 1.0 - step(0.2, d);
  color = rgb * vec3(m, m, m);
  alpha = a;
)",
    {gpu::UniformDecl{"sampler2D", "picture"}, gpu::UniformDecl{"float", "time"}},
    2};

// (colour, alpha) -> (colour, alpha * factor).
inline constexpr gpu::StageCode alphaFactor{
    R"(  alpha = alpha * factor;
)",
    {gpu::UniformDecl{"float", "factor"}},
    1};

gpu::FragmentFunction drawTexture(const gpu::Texture& texture);

gpu::FragmentFunction drawTextureWithSin(const gpu::Texture& texture, float time);

// The stage to append after another fragment function.
gpu::Stage transparentize(float k);

// min(1, max(0, 1.2 - |a - b|)).
float flash(float a, float b);

}  // namespace render
