// Frame buffer values.
#include "gpu/frame_buffer.hpp"

#include <type_traits>

namespace gpu {

static_assert(sizeof(Quad) == 20 * sizeof(float), "a quad is uploaded as 20 packed floats");
// Frames are composed anew every frame: paintings must copy and die for free.
static_assert(std::is_trivially_copyable_v<Painting> && std::is_trivially_destructible_v<Painting>);

FrameBuffer newFrameBuffer(const Rgba& clear) { return FrameBuffer{clear, {}}; }

}  // namespace gpu
