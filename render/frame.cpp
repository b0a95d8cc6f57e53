// Frame composition.
#include "render/frame.hpp"

#include <cmath>
#include <utility>

#include "gpu/pipeline.hpp"
#include "render/effects.hpp"
#include "render/overlay.hpp"
#include "render/placement.hpp"

namespace render {
namespace {

// Composes a frame for one moment by painting each active scene in list order and the overlay
// last, so later ones cover earlier ones. Each scene type has its own overload in SceneDrawer,
// chosen by std::visit, and the frame is moved from step to step instead of copied. Time ranges
// include their start and exclude their end, so adjoining scenes don't overlap.
bool within(float time, float begins, float ends) { return time >= begins && time < ends; }

gpu::Vec2 centreOf(const core::Point& p) { return gpu::Vec2{p.x, p.y}; }

gpu::FrameBuffer paint(gpu::FrameBuffer frame, const gpu::Vec2& centre, const gpu::QuadSize& size,
                       gpu::FragmentFunction f) {
  return gpu::paintTransparent(gpu::renderFullscreen(centre, size, std::move(f)), std::move(frame));
}

// Refers to the caller's frame, which each overload moves out and assigns back. An overload that
// returns early leaves it untouched.
struct SceneDrawer {
  gpu::FrameBuffer& frame;
  float time;

  // Painted in every frame: outside its path the marquee stands off screen.
  void operator()(const core::Marquee& m) const {
    frame = paint(std::move(frame), centreOf(marqueeScenePos(time, m.path)), calcMarqueeSize(m.size, m.scale),
                  drawTexture(m.texture));
  }

  void operator()(const core::Picture& p) const {
    if (!within(time, p.begins, p.ends)) return;
    frame = paint(std::move(frame), centreOf(p.pos), fitToScale(p.size, p.scale), drawTexture(p.texture));
  }

  void operator()(const core::SinBrickwall& w) const {
    if (!within(time, w.begins, w.ends)) return;
    const float s = time / 1000.0f;
    // The centre circles at radius 1/3, once in about 6.28 seconds. The 5 x 3 quad still covers
    // the screen at the extremes: 1.5 - 1/3 = 1.17 is beyond the edge at 1.
    const gpu::Vec2 centre{std::sin(s) / 3.0f, std::cos(s) / 3.0f};
    frame = paint(std::move(frame), centre, gpu::QuadSize{5.0f, 3.0f}, drawTextureWithSin(w.texture, time));
  }

  void operator()(const core::Nick& n) const {
    if (!within(time, nickBegins, nickEnds)) return;
    // Both arguments are in seconds, with blinkTime in tenths. A blinkTime of 20 peaks 2 s after
    // the start: full strength from 1.8 to 2.2 s, nothing before 0.8 or after 3.2.
    const float k = flash((time - nickBegins) / 1000.0f, n.blinkTime / 10.0f);
    frame = paint(std::move(frame), centreOf(n.pos), calcMarqueeSize(n.size, n.scale),
                  gpu::then(drawTexture(n.texture), transparentize(k)));
  }
};

}  // namespace

gpu::FrameBuffer renderFrame(const core::Size& /*size*/, float time, const std::vector<core::Scene>& scenes) {
  gpu::FrameBuffer frame = gpu::newFrameBuffer({0.0f, 0.0f, 0.0f, 0.0f});
  // One painting per scene at most, and the overlay.
  frame.paintings.reserve(scenes.size() + 1);
  for (const core::Scene& scene : scenes) frame = drawScene(std::move(frame), scene, time);
  return drawStatics(std::move(frame), time);
}

gpu::FrameBuffer drawScene(gpu::FrameBuffer frame, const core::Scene& scene, float time) {
  // The drawer works on this function's own parameter, so the frame returned below already holds
  // the painting.
  std::visit(SceneDrawer{frame, time}, scene);
  return frame;
}

gpu::FrameBuffer drawStatics(gpu::FrameBuffer frame, float time) {
  if (!within(time, staticsBegins, staticsEnds)) return frame;
  return gpu::paintTransparent(renderPacman(time, core::pnt(0.0f, 0.0f)), std::move(frame));
}

}  // namespace render
