// Fragment functions as values: a short chain of stages, each a piece of static GLSL
// over the fragment's colour, alpha and uv, plus the uniform values of one painting.
// The chain's stage codes are the structure of the shader program; the values are not.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <variant>

#include "gpu/math.hpp"
#include "gpu/texture.hpp"

namespace gpu {

inline constexpr std::size_t maxStages = 4;
inline constexpr std::size_t maxStageUniforms = 2;

// One uniform of a stage: its GLSL type ("float", "vec3", "sampler2D") and its name
// inside the stage's body.
struct UniformDecl {
  std::string_view type;
  std::string_view name;
};

// The GLSL of one kind of stage. The body reads and writes `color` (vec3), `alpha`
// (float) and `uv` (vec2) and sees its uniforms under their declared names. A stage
// code is identified by its address, so each kind is one object with static lifetime.
struct StageCode {
  std::string_view body;
  std::array<UniformDecl, maxStageUniforms> uniforms;
  std::size_t uniformCount;
};

// A texture read through a 2-D sampler. It refers to the texture without owning it, so
// that paintings stay plain values: the texture must outlive the frame's execution
// (scene textures live for the whole run).
struct Sampler {
  const Texture* texture;
};

using UniformValue = std::variant<float, Vec3, Sampler>;

struct Stage {
  const StageCode* code;
  std::array<UniformValue, maxStageUniforms> values;
};

struct FragmentFunction {
  std::array<Stage, maxStages> stages;
  std::size_t count;
};

// The chain made of one stage.
FragmentFunction fragmentFunction(Stage first);

// The chain with one more stage after its last; throws std::length_error beyond maxStages.
FragmentFunction then(FragmentFunction f, Stage next);

// What decides the shader program: the stage codes in order.
struct ProgramKey {
  std::array<const StageCode*, maxStages> codes;
  std::size_t count;

  bool operator==(const ProgramKey&) const = default;
};

ProgramKey programKey(const FragmentFunction& f);

// GLSL names the executor binds and looks up.
inline constexpr const char* positionAttribute = "position";
inline constexpr const char* uvAttribute = "texcoord";
inline constexpr const char* placementUniform = "placement";

// The one vertex shader: the placement matrix times the position, uv passed on.
std::string_view vertexShaderSource();

// The fragment shader of a chain: inputUv, the stages in order, outputColor.
std::string fragmentShaderSource(const ProgramKey& key);

// The name under which stage `index` declares its uniform `uniform` in the program.
std::string uniformName(std::size_t index, std::string_view uniform);

}  // namespace gpu
