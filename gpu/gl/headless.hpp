// A headless GL context (EGL, Mesa's surfaceless platform, no X server) with its own
// executor, which renders frame buffers offscreen and reads the pixels back.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "gpu/frame_buffer.hpp"
#include "gpu/gl/executor.hpp"

namespace gpu::gl {

class Headless {
 public:
  // Creates the context and makes it current; throws std::runtime_error without EGL.
  // The textures are those its frames may sample (see Executor).
  explicit Headless(std::vector<gpu::Texture> textures = {});
  ~Headless();
  Headless(const Headless&) = delete;
  Headless& operator=(const Headless&) = delete;

  // The frame rendered into an RGBA8 target of width x height: 4 bytes per pixel,
  // rows top first. Makes this context current first.
  std::vector<std::uint8_t> render(const FrameBuffer& frame, int width, int height);

  ExecutorCounters counters() const { return executor_.counters(); }

  // For code that needs GL in this context itself.
  void makeCurrent();

 private:
  struct Context;
  std::unique_ptr<Context> context_;
  Executor executor_;
};

}  // namespace gpu::gl
