// What the frame benchmarks share: a headless GL context, the loaded timeline, an RGBA8
// target of their own, and a trivial textured program that is the baseline's painting.
#pragma once

#include <cstddef>
#include <vector>

#include "core/scene.hpp"
#include "gpu/frame_buffer.hpp"
#include "gpu/gl/headless.hpp"
#include "gpu/gl/objects.hpp"

namespace bench {

// The context current, with the whole timeline loaded from the picture directory.
struct Setting {
  gpu::gl::Headless context;
  std::vector<core::Scene> scenes;
  Setting();
};

// An RGBA8 colour target of its own, bound while it exists (no depth or stencil).
class Target {
 public:
  Target(int width, int height);
  Target(const Target&) = delete;
  Target& operator=(const Target&) = delete;

 private:
  gpu::gl::Renderbuffer colour_;
  gpu::gl::Framebuffer framebuffer_;
};

// The vertices and placements of a frame's paintings, uploaded once, and a copy of the
// texture each painting samples first (0 for a painting that samples none). The copies
// are made from the textures' pending texels, so before an executor has taken them.
class Quads {
 public:
  explicit Quads(const gpu::FrameBuffer& frame);
  std::size_t count() const { return placements_.size(); }
  const gpu::Mat4& placement(std::size_t i) const { return placements_[i]; }
  unsigned texture(std::size_t i) const { return textureOf_[i]; }
  unsigned buffer() const { return vertices_.id(); }

 private:
  std::vector<gpu::Mat4> placements_;
  std::vector<unsigned> textureOf_;
  std::vector<gpu::gl::Texture> textures_;
  gpu::gl::Buffer vertices_;
};

// Paints `quads` screen-covering quads, blended, with one textured shader and one texture,
// after clearing the bound target: the least that a frame of as many paintings does.
class Baseline {
 public:
  Baseline();
  void paint(std::size_t quads, int width, int height) const;
  // The same shader over the given quads instead, each with its own texture, or with the
  // baseline's where it has none.
  void paint(const Quads& quads, int width, int height) const;

 private:
  gpu::gl::Program program_;
  gpu::gl::Buffer vertices_;
  gpu::gl::Texture texture_;
  int placement_ = -1;
  void begin(unsigned buffer, int width, int height) const;
};

// Resident set size of this process in KiB, from /proc/self/status.
long residentKiB();

}  // namespace bench
