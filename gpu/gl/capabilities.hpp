// What the pipeline needs of a GL context, OpenGL 2.1 with GLSL 1.20, room for each of
// its textures and for each frame, and the check that the current context offers it, made
// before anything is drawn in it.
#pragma once

#include <optional>
#include <span>
#include <stdexcept>
#include <string>

#include "gpu/texture.hpp"

namespace gpu::gl {

class UnsupportedContext : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// For a context's GL_VERSION and GL_SHADING_LANGUAGE_VERSION strings (either null or empty
// where the context gives none): nothing when they suffice, else the one-line reason,
// which names the GLSL version only when the GL version suffices.
std::optional<std::string> contextShortfall(const char* glVersion, const char* glslVersion);

// The largest frame a context draws, in pixels either way.
struct FrameLimit {
  int width;
  int height;
};

struct ContextLimits {
  FrameLimit viewport;   // GL_MAX_VIEWPORT_DIMS: the context's own frame buffer
  FrameLimit offscreen;  // also within GL_MAX_RENDERBUFFER_SIZE: an RGBA8 renderbuffer target
};

// For a frame of width x height: nothing when it fits the limit both ways, else the
// one-line reason.
std::optional<std::string> frameShortfall(int width, int height, FrameLimit limit);

// Throws UnsupportedContext when the current context falls short of the version or is too
// small for one of the textures; else its frame limits.
ContextLimits requireContext(std::span<const gpu::Texture> textures);

}  // namespace gpu::gl
