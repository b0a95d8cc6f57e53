// The frame buffer value: a clear colour and the paintings of one frame, in order.
// Building it touches no GL; an executor of gpu/gl runs it.
#pragma once

#include <array>
#include <vector>

#include "gpu/fragment.hpp"
#include "gpu/math.hpp"

namespace gpu {

struct Rgba {
  float r;
  float g;
  float b;
  float a;
};

// Position in screen units, then uv (v downward).
struct Vertex {
  float x;
  float y;
  float z;
  float u;
  float v;
};

// Four vertices drawn as one triangle strip: 20 floats.
using Quad = std::array<Vertex, 4>;

// One screen quad to blend in: where it goes, its vertices and what colours its fragments.
struct Painting {
  Mat4 placement;
  Quad vertices;
  FragmentFunction fragment;
};

struct FrameBuffer {
  Rgba clear;
  std::vector<Painting> paintings;
};

FrameBuffer newFrameBuffer(const Rgba& clear);

}  // namespace gpu
