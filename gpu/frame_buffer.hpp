// The frame buffer value: a clear colour and the paintings of one frame, in order.
// Building it touches no GL; an executor of gpu/gl runs it.
#pragma once

#include <vector>

namespace gpu {

struct Rgba {
  float r;
  float g;
  float b;
  float a;
};

struct Painting {};

struct FrameBuffer {
  Rgba clear;
  std::vector<Painting> paintings;
};

FrameBuffer newFrameBuffer(const Rgba& clear);

}  // namespace gpu
