// The striped overlay: a full-screen quad of constant dark red whose alpha makes
// animated interference stripes from uv and the demo time.
#pragma once

#include <string_view>

#include "core/scene.hpp"
#include "gpu/fragment.hpp"
#include "gpu/frame_buffer.hpp"

namespace render {

// (colour, alpha, uv) -> the same with the alpha decided by uv and the time in ms;
// the incoming alpha is not read.
inline constexpr std::string_view alphaFunc = R"(  float t = time / 1000.0;
  float a = sin(((uv.x * 20.0) + (uv.y * 20.0)) + t);
  float b = sin((uv.y * 10.0) * sin(t + uv.x));
  float s = a + b;
  alpha = step(s, 0.2) * 0.2;
)";

inline constexpr gpu::StageCode constantColor{
    R"(  color = rgb;
  alpha = a;
)",
    {gpu::UniformDecl{"vec3", "rgb"}, gpu::UniformDecl{"float", "a"}},
    2};

inline constexpr gpu::StageCode alphaCircleStage{alphaFunc, {gpu::UniformDecl{"float", "time"}}, 1};

// The uv is not read after this stage; it writes nothing.
inline constexpr gpu::StageCode dropUv{"", {}, 0};

gpu::Stage addColor(const gpu::Vec3& colour, float alpha);
gpu::Stage alphaCircle(float time);
gpu::Stage stripUV();

// The 2 x 2 overlay quad at the centre for the time.
gpu::Painting renderPacman(float time, const core::Point& centre);

}  // namespace render
