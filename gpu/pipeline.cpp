// Quads, placement and paintings.
#include "gpu/pipeline.hpp"

#include <utility>

namespace gpu {

// Builds a textured quad around the origin, pairs it with a placement matrix and a fragment
// function, and appends the resulting painting to a frame. Nothing is drawn here; the order of the
// list records what lies on top.
Quad quad(float w, float h) {
  const float hw = w / 2.0f;
  const float hh = h / 2.0f;
  return Quad{Vertex{-hw, -hh, 0.0f, 0.0f, 1.0f}, Vertex{-hw, hh, 0.0f, 0.0f, 0.0f},
              Vertex{hw, -hh, 0.0f, 1.0f, 1.0f}, Vertex{hw, hh, 0.0f, 1.0f, 0.0f}};
}

// Width and height 2 make the x and y scale 1, so centres are in clip units.
Mat4 putOnScreen(const Vec2& centre) {
  return orthographic(-10.0f, 10.0f, 2.0f, 2.0f) * translation(Vec3{centre.x, centre.y, 0.0f});
}

Painting renderFullscreen(const Vec2& centre, const QuadSize& size, FragmentFunction f) {
  return Painting{putOnScreen(centre), quad(size.width, size.height), std::move(f)};
}

FrameBuffer paintTransparent(Painting painting, FrameBuffer frame) {
  frame.paintings.push_back(std::move(painting));
  return frame;
}

}  // namespace gpu
