// Frame buffer values.
#include "gpu/frame_buffer.hpp"

namespace gpu {

FrameBuffer newFrameBuffer(const Rgba& clear) { return FrameBuffer{clear, {}}; }

}  // namespace gpu
