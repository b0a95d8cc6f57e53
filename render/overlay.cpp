// The overlay's chain and quad.
#include "render/overlay.hpp"

#include "gpu/pipeline.hpp"

namespace render {

gpu::Stage addColor(const gpu::Vec3& colour, float alpha) { return gpu::Stage{&constantColor, {colour, alpha}}; }

gpu::Stage alphaCircle(float time) { return gpu::Stage{&alphaCircleStage, {time}}; }

gpu::Stage stripUV() { return gpu::Stage{&dropUv, {}}; }

gpu::Painting renderPacman(float time, const core::Point& centre) {
  // The stages run in the order they are joined. The colour stage sets alpha to 0.8, then the
  // circle stage overwrites it with 0.2 or 0, so changing 0.8 here has no effect on the picture.
  const gpu::FragmentFunction chain =
      gpu::then(gpu::then(gpu::fragmentFunction(addColor(gpu::Vec3{0.6f, 0.1f, 0.1f}, 0.8f)), alphaCircle(time)),
                stripUV());
  return gpu::renderFullscreen(gpu::Vec2{centre.x, centre.y}, gpu::QuadSize{2.0f, 2.0f}, chain);
}

}  // namespace render
