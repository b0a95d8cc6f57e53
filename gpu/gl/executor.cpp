// The frame buffer executor.
#include "gpu/gl/executor.hpp"

#include <epoxy/gl.h>

namespace gpu::gl {

void Executor::execute(const FrameBuffer& frame, int width, int height) {
  glViewport(0, 0, width, height);
  glFrontFace(GL_CCW);
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  glClearColor(frame.clear.r, frame.clear.g, frame.clear.b, frame.clear.a);
  glClear(GL_COLOR_BUFFER_BIT);
}

}  // namespace gpu::gl
