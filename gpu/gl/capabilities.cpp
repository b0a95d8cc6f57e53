// Reading a context's version strings.
#include "gpu/gl/capabilities.hpp"

#include <epoxy/gl.h>

#include <algorithm>
#include <cctype>
#include <string_view>

namespace gpu::gl {
namespace {

struct Version {
  int major;
  int minor;
};

// "major.minor" at the start of a version string, the minor in hundredths as GLSL writes
// it, so that GL's "2.1" and GLSL's "1.20" read alike (10 and 20).
std::optional<Version> leadingVersion(const char* text) {
  if (text == nullptr) return std::nullopt;
  auto digits = [&text](int& value) {
    if (!std::isdigit(static_cast<unsigned char>(*text))) return 0;
    int count = 0;
    value = 0;
    for (; std::isdigit(static_cast<unsigned char>(*text)) && count < 4; ++text, ++count) value = value * 10 + (*text - '0');
    return count;
  };
  Version v{0, 0};
  if (digits(v.major) == 0 || *text++ != '.') return std::nullopt;
  const int minorDigits = digits(v.minor);
  if (minorDigits == 0) return std::nullopt;
  if (minorDigits == 1) v.minor *= 10;
  return v;
}

bool atLeast(std::optional<Version> v, int major, int minor) {
  return v && (v->major > major || (v->major == major && v->minor >= minor));
}

const char* text(const GLubyte* s) { return reinterpret_cast<const char*>(s); }

// For a texture of width x height in a context whose GL_MAX_TEXTURE_SIZE is limit: nothing
// when it fits both ways, else the one-line reason.
std::optional<std::string> textureShortfall(int width, int height, int limit) {
  if (width <= limit && height <= limit) return std::nullopt;
  return "a texture of " + std::to_string(width) + "x" + std::to_string(height) +
         " pixels is too large; this context allows " + std::to_string(limit) + " pixels a side";
}

}  // namespace

std::optional<std::string> contextShortfall(const char* glVersion, const char* glslVersion) {
  const bool glEnough = atLeast(leadingVersion(glVersion), 2, 10);
  if (glEnough && atLeast(leadingVersion(glslVersion), 1, 20)) return std::nullopt;
  std::string reason = "OpenGL 2.1 with GLSL 1.20 is needed; this context offers ";
  const std::string_view named = glVersion != nullptr ? glVersion : "";
  // A desktop GL version string starts with its number; an OpenGL ES one names itself.
  if (named.rfind("OpenGL", 0) != 0) reason += "OpenGL ";
  reason += named.empty() ? "of no known version" : named;
  if (glEnough) {
    reason += glslVersion != nullptr && *glslVersion != '\0' ? std::string(" with GLSL ") + glslVersion : " without GLSL";
  }
  return reason;
}

std::optional<std::string> frameShortfall(int width, int height, FrameLimit limit) {
  if (width <= limit.width && height <= limit.height) return std::nullopt;
  return "a frame of " + std::to_string(width) + "x" + std::to_string(height) +
         " pixels is too large; this context draws at most " + std::to_string(limit.width) + "x" +
         std::to_string(limit.height) + " pixels";
}

ContextLimits requireContext(std::span<const gpu::Texture> textures) {
  const char* gl = text(glGetString(GL_VERSION));
  // The GLSL version is asked only where GL suffices: below 2.0 the query is an error,
  // and Mesa reports a GLSL override it has no name for on standard error.
  const char* glsl = atLeast(leadingVersion(gl), 2, 10) ? text(glGetString(GL_SHADING_LANGUAGE_VERSION)) : nullptr;
  if (const auto shortfall = contextShortfall(gl, glsl)) throw UnsupportedContext(*shortfall);
  // A texture past the limit is refused by glTexImage2D and would sample as black.
  GLint limit = 0;
  glGetIntegerv(GL_MAX_TEXTURE_SIZE, &limit);
  for (const gpu::Texture& t : textures) {
    if (const auto shortfall = textureShortfall(t.width(), t.height(), limit)) throw UnsupportedContext(*shortfall);
  }
  GLint viewport[2] = {0, 0};
  glGetIntegerv(GL_MAX_VIEWPORT_DIMS, viewport);
  GLint renderbuffer = 0;
  glGetIntegerv(GL_MAX_RENDERBUFFER_SIZE, &renderbuffer);
  return ContextLimits{{viewport[0], viewport[1]},
                       {std::min(viewport[0], renderbuffer), std::min(viewport[1], renderbuffer)}};
}

}  // namespace gpu::gl
