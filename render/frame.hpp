// Frame composition: one moment of the demo clock and the loaded scenes make one frame.
#pragma once

#include <vector>

#include "core/scene.hpp"
#include "gpu/frame_buffer.hpp"

namespace render {

// Fixed windows of demo time, in ms, lower bound inclusive, upper exclusive.
inline constexpr float nickBegins = 68000.0f;
inline constexpr float nickEnds = 76000.0f;
inline constexpr float staticsBegins = 39500.0f;
inline constexpr float staticsEnds = 48000.0f;

// The frame for the demo time; the window size is not used, the frame fits any viewport.
gpu::FrameBuffer renderFrame(const core::Size& size, float time, const std::vector<core::Scene>& scenes);

// The frame buffer with the scene painted over it, or unchanged outside its window.
gpu::FrameBuffer drawScene(gpu::FrameBuffer frame, const core::Scene& scene, float time);

// The frame buffer with the overlay painted over it inside its window.
gpu::FrameBuffer drawStatics(gpu::FrameBuffer frame, float time);

}  // namespace render
