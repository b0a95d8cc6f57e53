// Runs a frame buffer value in the current GL context. The only code that touches GL
// state; it sets every state a painting relies on, so it serves any context alike.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "gpu/frame_buffer.hpp"
#include "gpu/texture.hpp"

namespace gpu::gl {

// What the executor holds in its context, for tests and benchmarks.
struct ExecutorCounters {
  std::size_t programsBuilt;     // shader programs built (each is kept for the run)
  std::size_t texturesResident;  // GL textures uploaded and kept
  std::size_t liveObjects;       // every GL object held: programs, textures, buffers, render target
};

class Executor {
 public:
  // Makes no GL call: GL objects are created at first use, in the context current then.
  // The textures are all those its frames may sample; the first frame checks that the
  // context can hold each of them.
  explicit Executor(std::vector<gpu::Texture> textures = {});
  // Deletes the GL objects; their context must be current.
  ~Executor();
  Executor(const Executor&) = delete;
  Executor& operator=(const Executor&) = delete;

  // Shows the frame buffer over the viewport (0, 0, width, height) of the context's own
  // frame buffer: clears it to the frame's colour, then performs the paintings in order.
  // Throws UnsupportedContext (gpu/gl/capabilities.hpp) at the first frame of a context
  // without OpenGL 2.1 and GLSL 1.20 or too small for one of the textures, and at any
  // frame larger than the context's viewport limit; BuildError (gpu/gl/program.hpp) when
  // an effect's program cannot be built.
  void execute(const FrameBuffer& frame, int width, int height);

  // The same into an offscreen RGBA8 target of width x height, read back as RGBA8
  // bytes, top row first. The size is held to the renderbuffer limit besides.
  std::vector<std::uint8_t> executeToPixels(const FrameBuffer& frame, int width, int height);

  ExecutorCounters counters() const;

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace gpu::gl
