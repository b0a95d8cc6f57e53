// Building a shader program from its two GLSL texts. A shader that does not compile or a
// program that does not link throws BuildError with the message the program ends with.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "gpu/gl/objects.hpp"

namespace gpu::gl {

class BuildError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// For a shader: its info log, "\nSource:\n\n" and its full source.
std::string compileFailureMessage(std::string_view infoLog, std::string_view source);

// Compiles both shaders, binds the vertex attributes to fixed locations, links, and
// deletes the shader objects again.
Program buildProgram(std::string_view vertexSource, std::string_view fragmentSource);

inline constexpr GLuint positionLocation = 0;
inline constexpr GLuint uvLocation = 1;

}  // namespace gpu::gl
