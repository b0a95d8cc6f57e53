// Where a quad stands and how large it is, from the demo time, a path or a pixel size.
// All arithmetic in 32-bit floats, in the order written.
#pragma once

#include "core/scene.hpp"
#include "gpu/pipeline.hpp"

namespace render {

// The marquee's centre at the time: linear inside the first segment holding it, else (100, 100).
core::Point marqueeScenePos(float time, const core::Path& path);

// The point at t on the line from p0 (at t0) to p1 (at t1); not clamped.
core::Point calcPos(float t, float t0, float t1, const core::Point& p0, const core::Point& p1);

float calcRatio(float t, float t0, float t1);

// A text's quad: scale wide, keeping the texture's pixel aspect.
gpu::QuadSize calcMarqueeSize(const core::Size& size, float scale);

// A picture's quad: about scale wide, its height corrected by 1.77 for a 16:9 window.
gpu::QuadSize fitToScale(const core::Size& size, float scale);

}  // namespace render
