// Runs a frame buffer value in the current GL context. The only code that touches GL
// state; it sets every state a painting relies on, so it serves any context alike.
#pragma once

#include "gpu/frame_buffer.hpp"

namespace gpu::gl {

class Executor {
 public:
  Executor() = default;
  Executor(const Executor&) = delete;
  Executor& operator=(const Executor&) = delete;

  // Shows the frame buffer over the viewport (0, 0, width, height) of the current
  // context: clears it to the frame's colour, then performs the paintings in order.
  void execute(const FrameBuffer& frame, int width, int height);
};

}  // namespace gpu::gl
