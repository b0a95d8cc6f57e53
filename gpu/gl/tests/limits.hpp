// The frame limits of the current GL context, read straight from GL for the tests, apart
// from the executor's own reading of them.
#pragma once

#include <epoxy/gl.h>

#include <algorithm>

namespace gpu::gl::testing {

struct QueriedLimits {
  int viewportWidth;
  int viewportHeight;
  int offscreenWidth;   // also within the renderbuffer size
  int offscreenHeight;
};

inline QueriedLimits queryLimits() {
  GLint viewport[2] = {0, 0};
  GLint renderbuffer = 0;
  glGetIntegerv(GL_MAX_VIEWPORT_DIMS, viewport);
  glGetIntegerv(GL_MAX_RENDERBUFFER_SIZE, &renderbuffer);
  return {viewport[0], viewport[1], std::min(viewport[0], renderbuffer), std::min(viewport[1], renderbuffer)};
}

}  // namespace gpu::gl::testing
