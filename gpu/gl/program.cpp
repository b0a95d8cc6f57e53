// Shader compilation and program linking.
#include "gpu/gl/program.hpp"

#include <vector>

#include "gpu/fragment.hpp"

namespace gpu::gl {
namespace {

// Compiles the two GLSL texts, links them and returns the program, or throws BuildError carrying
// GL's log. Shaders and program sit in owners from their creation, so a throw at a later step
// deletes what was made so far. infoLog serves both kinds of object, taking the matching pair of
// GL getters.
template <class GetLength, class GetLog>
std::string infoLog(GLuint id, GetLength getLength, GetLog getLog) {
  GLint length = 0;
  getLength(id, GL_INFO_LOG_LENGTH, &length);
  if (length <= 0) return {};
  std::vector<char> text(static_cast<std::size_t>(length));
  GLsizei written = 0;
  getLog(id, length, &written, text.data());
  // GL's length counts the closing null, written does not: for "bad" and a line break they are 5
  // and 4, and trimming leaves 3 characters.
  std::string log(text.data(), static_cast<std::size_t>(written));
  // The log's own last line break would leave an empty line in the message.
  while (!log.empty() && (log.back() == '\n' || log.back() == '\r')) log.pop_back();
  return log;
}

Shader compile(GLenum type, std::string_view source) {
  Shader shader(glCreateShader(type));
  const GLchar* text = source.data();
  const GLint length = static_cast<GLint>(source.size());
  // The length is passed because a string_view need not end in a null.
  glShaderSource(shader.id(), 1, &text, &length);
  glCompileShader(shader.id());
  GLint ok = GL_FALSE;
  glGetShaderiv(shader.id(), GL_COMPILE_STATUS, &ok);
  if (ok != GL_TRUE) {
    throw BuildError(compileFailureMessage(infoLog(shader.id(), glGetShaderiv, glGetShaderInfoLog), source));
  }
  return shader;
}

}  // namespace

std::string compileFailureMessage(std::string_view infoLog, std::string_view source) {
  std::string message(infoLog);
  message += "\nSource:\n\n";
  message += source;
  return message;
}

Program buildProgram(std::string_view vertexSource, std::string_view fragmentSource) {
  const Shader vertex = compile(GL_VERTEX_SHADER, vertexSource);
  const Shader fragment = compile(GL_FRAGMENT_SHADER, fragmentSource);
  Program program(glCreateProgram());
  glAttachShader(program.id(), vertex.id());
  glAttachShader(program.id(), fragment.id());
  // Attribute locations take effect at linking, so they are bound before it.
  glBindAttribLocation(program.id(), positionLocation, positionAttribute);
  glBindAttribLocation(program.id(), uvLocation, uvAttribute);
  glLinkProgram(program.id());
  GLint ok = GL_FALSE;
  glGetProgramiv(program.id(), GL_LINK_STATUS, &ok);
  if (ok != GL_TRUE) throw BuildError(infoLog(program.id(), glGetProgramiv, glGetProgramInfoLog));
  // A deleted shader lives on while attached; detaching lets the owners free both on return.
  glDetachShader(program.id(), vertex.id());
  glDetachShader(program.id(), fragment.id());
  return program;
}

}  // namespace gpu::gl
