// Frame buffer values.
#include "gpu/frame_buffer.hpp"

namespace gpu {

static_assert(sizeof(Quad) == 20 * sizeof(float), "a quad is uploaded as 20 packed floats");

FrameBuffer newFrameBuffer(const Rgba& clear) { return FrameBuffer{clear, {}}; }

}  // namespace gpu
