// The screen-quad pipeline on the CPU: the quad's vertices, its placement matrix, and
// the painting that the executor later blends into the frame buffer.
#pragma once

#include "gpu/fragment.hpp"
#include "gpu/frame_buffer.hpp"
#include "gpu/math.hpp"

namespace gpu {

// Full width and height in screen units.
struct QuadSize {
  float width;
  float height;
};

// A w x h rectangle centred on the origin: bottom left, top left, bottom right, top right.
Quad quad(float w, float h);

// The orthographic matrix (near -10, far 10, width 2, height 2) times the translation
// by the centre.
Mat4 putOnScreen(const Vec2& centre);

// The quad of the given size at the centre whose fragments come from f.
Painting renderFullscreen(const Vec2& centre, const QuadSize& size, FragmentFunction f);

// The frame buffer with the painting blended in over everything painted before.
FrameBuffer paintTransparent(Painting painting, FrameBuffer frame);

}  // namespace gpu
