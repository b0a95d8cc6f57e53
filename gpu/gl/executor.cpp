// The frame buffer executor: paint settings, programs built at first use, textures
// uploaded at first use, one streamed vertex buffer, and an optional offscreen target.
#include "gpu/gl/executor.hpp"

#include <epoxy/gl.h>

#include <algorithm>
#include <array>
#include <optional>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <utility>

#include "gpu/gl/capabilities.hpp"
#include "gpu/gl/objects.hpp"
#include "gpu/gl/program.hpp"

namespace gpu::gl {
namespace {

// Turns a frame value into GL calls. Both entry points check the context, then let show clear and
// paint in order; executeToPixels binds an offscreen target before that and reads it back
// afterwards. Each painting finds or builds the program for its stage chain, sets the uniforms,
// uploads textures met for the first time and streams its quad through one shared vertex buffer.
// Programs and textures stay cached in State until the executor is destroyed, so a repeated chain
// or texture costs only a lookup.
struct BuiltProgram {
  ProgramKey key;
  Program program;
  GLint placement;
  std::array<std::array<GLint, maxStageUniforms>, maxStages> uniforms;
};

// The handle is kept beside its GL texture so the identity can never be reused by
// another texture while the entry exists.
struct ResidentTexture {
  gpu::Texture handle;
  Texture texture;
};

struct Target {
  Framebuffer framebuffer;
  Renderbuffer colour;
  int width = 0;
  int height = 0;
};

// A frame past the limit would be clamped to it and fill only part of its target.
void requireFits(int width, int height, FrameLimit limit) {
  if (const auto shortfall = frameShortfall(width, height, limit)) throw UnsupportedContext(*shortfall);
}

}  // namespace

struct Executor::State {
  // Until the first frame has checked the context.
  std::optional<std::vector<gpu::Texture>> unchecked;
  // Read at that check; a window can grow after its first frame, so every frame is compared.
  ContextLimits limits{};
  std::vector<BuiltProgram> programs;
  std::unordered_map<const void*, ResidentTexture> textures;
  Buffer vertices;
  Target target;

  const BuiltProgram& program(const FragmentFunction& f) {
    const ProgramKey key = programKey(f);
    for (const BuiltProgram& built : programs) {
      // programKey leaves unused slots null, so comparing the whole arrays works for short chains
      // too. Uniform values are not in the key: the same stages with another colour reuse the
      // program.
      if (built.key == key) return built;
    }
    BuiltProgram built{key, buildProgram(vertexShaderSource(), fragmentShaderSource(key)), -1, {}};
    built.placement = glGetUniformLocation(built.program.id(), placementUniform);
    for (std::size_t i = 0; i < key.count; ++i) {
      for (std::size_t u = 0; u < key.codes[i]->uniformCount; ++u) {
        const std::string name = uniformName(i, key.codes[i]->uniforms[u].name);
        // GL gives -1 for a uniform the linker dropped as unused, and glUniform* ignores that
        // location, so such a uniform needs no special case.
        built.uniforms[i][u] = glGetUniformLocation(built.program.id(), name.c_str());
      }
    }
    programs.push_back(std::move(built));
    // The reference holds only until a later push_back moves the elements; paint is done with it
    // before another program is built.
    return programs.back();
  }

  // Binds the texture to the active unit, uploading it first if this context lacks it.
  void bindTexture(const gpu::Texture& handle) {
    const auto found = textures.find(handle.identity());
    if (found != textures.end()) {
      glBindTexture(GL_TEXTURE_2D, found->second.texture.id());
      return;
    }
    const gpu::Texture::Pixels pixels = handle.takePixels();
    Texture texture = makeTexture();
    glBindTexture(GL_TEXTURE_2D, texture.id());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_R, GL_REPEAT);
    // A single level with the level range 0..0 keeps the mipmapping filter complete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_BASE_LEVEL, 0);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);
    // The pixels are read as tightly packed rows whatever alignment the context had: at 8, a row 3
    // pixels wide, 12 bytes, would be taken as 16.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, handle.width(), handle.height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 pixels.get());
    textures.emplace(handle.identity(), ResidentTexture{handle, std::move(texture)});
  }

  void setUniforms(const BuiltProgram& built, const FragmentFunction& f) {
    // Samplers take texture units in chain order, so two of them get units 0 and 1. The program
    // must already be in use, because glUniform* writes to the current one, and each unit is made
    // active before bindTexture, which binds to whichever is active.
    GLint unit = 0;
    for (std::size_t i = 0; i < f.count; ++i) {
      const Stage& stage = f.stages[i];
      for (std::size_t u = 0; u < stage.code->uniformCount; ++u) {
        const GLint location = built.uniforms[i][u];
        std::visit(
            [&](const auto& value) {
              using T = std::decay_t<decltype(value)>;
              if constexpr (std::is_same_v<T, float>) {
                glUniform1f(location, value);
              } else if constexpr (std::is_same_v<T, Vec3>) {
                glUniform3f(location, value.x, value.y, value.z);
              } else {
                glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(unit));
                bindTexture(*value.texture);
                glUniform1i(location, unit);
                ++unit;
              }
            },
            stage.values[u]);
      }
    }
  }

  void paint(const Painting& painting) {
    glEnable(GL_BLEND);
    glDisable(GL_COLOR_LOGIC_OP);
    glBlendEquationSeparate(GL_FUNC_ADD, GL_FUNC_ADD);
    // Alpha is blended with the same factors as colour: source alpha 0.5 over a stored 1.0 leaves
    // 0.5 * 0.5 + 1.0 * 0.5 = 0.75.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_STENCIL_TEST);

    const BuiltProgram& built = program(painting.fragment);
    glUseProgram(built.program.id());
    // Rows are stored first, so GL transposes them into its column order.
    glUniformMatrix4fv(built.placement, 1, GL_TRUE, painting.placement.m.data());
    setUniforms(built, painting.fragment);

    glDisable(GL_CULL_FACE);
    if (!vertices) vertices = makeBuffer();
    glBindBuffer(GL_ARRAY_BUFFER, vertices.id());
    // Each painting replaces the buffer's whole storage, 80 bytes, so draws already issued keep
    // the vertices they were given.
    glBufferData(GL_ARRAY_BUFFER, sizeof(Quad), painting.vertices.data(), GL_STREAM_DRAW);
    glEnableVertexAttribArray(positionLocation);
    glEnableVertexAttribArray(uvLocation);
    // The attribute pointers refer to the buffer bound at this moment, hence the bind above. A
    // vertex spans 20 bytes, with uv starting at byte 12.
    glVertexAttribPointer(positionLocation, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          reinterpret_cast<const void*>(offsetof(Vertex, x)));
    glVertexAttribPointer(uvLocation, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          reinterpret_cast<const void*>(offsetof(Vertex, u)));
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
  }

  // Below GL 2.1 the first shader or frame buffer call would abort inside the GL loader.
  const ContextLimits& checkContext() {
    if (unchecked) {
      limits = requireContext(*unchecked);
      unchecked.reset();
    }
    return limits;
  }

  void show(const FrameBuffer& frame, int width, int height) {
    glViewport(0, 0, width, height);
    glFrontFace(GL_CCW);
    glClearColor(frame.clear.r, frame.clear.g, frame.clear.b, frame.clear.a);
    // glClear obeys the colour mask, so a mask left by other code could keep channels from being
    // cleared.
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT);
    for (const Painting& painting : frame.paintings) paint(painting);
  }

  void bindTarget(int width, int height) {
    if (!target.framebuffer || target.width != width || target.height != height) {
      // Deletes the old objects and sets the size back to 0. The new size is stored only after the
      // completeness check, so if that throws, the next call sees a mismatch and starts over.
      target = Target{};
      target.colour = makeRenderbuffer();
      glBindRenderbuffer(GL_RENDERBUFFER, target.colour.id());
      glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
      target.framebuffer = makeFramebuffer();
      glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer.id());
      glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, target.colour.id());
      if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        throw std::runtime_error("offscreen frame buffer is incomplete");
      }
      target.width = width;
      target.height = height;
    }
    glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer.id());
  }
};

Executor::Executor(std::vector<gpu::Texture> textures) : state_(std::make_unique<State>()) {
  state_->unchecked = std::move(textures);
}

Executor::~Executor() = default;

void Executor::execute(const FrameBuffer& frame, int width, int height) {
  requireFits(width, height, state_->checkContext().viewport);
  // Only an executor that drew offscreen has moved the binding away from the context's own.
  if (state_->target.framebuffer) glBindFramebuffer(GL_FRAMEBUFFER, 0);
  state_->show(frame, width, height);
}

std::vector<std::uint8_t> Executor::executeToPixels(const FrameBuffer& frame, int width, int height) {
  if (width <= 0 || height <= 0) throw std::invalid_argument("offscreen target needs a positive size");
  requireFits(width, height, state_->checkContext().offscreen);
  state_->bindTarget(width, height);
  state_->show(frame, width, height);
  const std::size_t row = static_cast<std::size_t>(width) * 4;
  std::vector<std::uint8_t> bottomFirst(row * static_cast<std::size_t>(height));
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, bottomFirst.data());
  std::vector<std::uint8_t> topFirst(bottomFirst.size());
  for (std::size_t y = 0; y < static_cast<std::size_t>(height); ++y) {
    const auto source = bottomFirst.begin() + static_cast<std::ptrdiff_t>((static_cast<std::size_t>(height) - 1 - y) * row);
    std::copy(source, source + static_cast<std::ptrdiff_t>(row), topFirst.begin() + static_cast<std::ptrdiff_t>(y * row));
  }
  return topFirst;
}

ExecutorCounters Executor::counters() const {
  const State& s = *state_;
  // An offscreen target counts as two objects: with two programs, one texture and the vertex
  // buffer, liveObjects is 6.
  const std::size_t target = (s.target.framebuffer ? 1 : 0) + (s.target.colour ? 1 : 0);
  return ExecutorCounters{s.programs.size(), s.textures.size(),
                          s.programs.size() + s.textures.size() + (s.vertices ? 1 : 0) + target};
}

}  // namespace gpu::gl
