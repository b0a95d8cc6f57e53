// Frame composition: one moment of the demo clock and the loaded scenes make one frame.
#pragma once

#include <vector>

#include "core/scene.hpp"
#include "gpu/frame_buffer.hpp"

namespace render {

// The frame for the demo time; the window size is not used, the frame fits any viewport.
gpu::FrameBuffer renderFrame(const core::Size& size, float time, const std::vector<core::Scene>& scenes);

}  // namespace render
