// Fragment chains and the GLSL 1.20 text generated from them.
#include "gpu/fragment.hpp"

#include <stdexcept>
#include <utility>

namespace gpu {
namespace {

// stripRGB and outputColor convert between an RGBA colour and (colour, alpha);
// inputUv hands on the interpolated uv of the fragment.
constexpr std::string_view fragmentPrelude = R"(#version 120
varying vec2 fragmentUv;
vec2 inputUv() { return fragmentUv; }
void stripRGB(vec4 rgba, out vec3 color, out float alpha) { color = rgba.rgb; alpha = rgba.a; }
vec4 outputColor(vec3 color, float alpha) { return vec4(color, alpha); }
)";

}  // namespace

FragmentFunction fragmentFunction(Stage first) {
  FragmentFunction f{};
  f.stages[0] = std::move(first);
  f.count = 1;
  return f;
}

FragmentFunction then(FragmentFunction f, Stage next) {
  if (f.count == maxStages) throw std::length_error("fragment function has too many stages");
  f.stages[f.count] = std::move(next);
  ++f.count;
  return f;
}

ProgramKey programKey(const FragmentFunction& f) {
  ProgramKey key{};
  for (std::size_t i = 0; i < f.count; ++i) key.codes[i] = f.stages[i].code;
  key.count = f.count;
  return key;
}

std::string_view vertexShaderSource() {
  return R"(#version 120
uniform mat4 placement;
attribute vec3 position;
attribute vec2 texcoord;
varying vec2 fragmentUv;
void main() {
  gl_Position = placement * vec4(position, 1.0);
  fragmentUv = texcoord;
}
)";
}

std::string uniformName(std::size_t index, std::string_view uniform) {
  return "stage" + std::to_string(index) + "_" + std::string(uniform);
}

// Each stage becomes a function taking its uniforms as parameters, so that its body
// uses the plain names and a kind may appear twice in one chain.
std::string fragmentShaderSource(const ProgramKey& key) {
  std::string declarations;
  std::string functions;
  std::string calls;
  for (std::size_t i = 0; i < key.count; ++i) {
    const StageCode& code = *key.codes[i];
    const std::string name = "stage" + std::to_string(i);
    functions += "void " + name + "(inout vec3 color, inout float alpha, inout vec2 uv";
    calls += "  " + name + "(color, alpha, uv";
    for (std::size_t u = 0; u < code.uniformCount; ++u) {
      const UniformDecl& decl = code.uniforms[u];
      const std::string global = uniformName(i, decl.name);
      declarations += "uniform " + std::string(decl.type) + " " + global + ";\n";
      functions += ", " + std::string(decl.type) + " " + std::string(decl.name);
      calls += ", " + global;
    }
    functions += ") {\n" + std::string(code.body) + "}\n";
    calls += ");\n";
  }
  return std::string(fragmentPrelude) + declarations + functions +
         "void main() {\n  vec2 uv = inputUv();\n  vec3 color = vec3(0.0);\n  float alpha = 0.0;\n" + calls +
         "  gl_FragColor = outputColor(color, alpha);\n}\n";
}

}  // namespace gpu
