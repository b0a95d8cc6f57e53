// Frame composition.
#include "render/frame.hpp"

namespace render {

gpu::FrameBuffer renderFrame(const core::Size& /*size*/, float /*time*/,
                             const std::vector<core::Scene>& /*scenes*/) {
  return gpu::newFrameBuffer({0.0f, 0.0f, 0.0f, 0.0f});
}

}  // namespace render
