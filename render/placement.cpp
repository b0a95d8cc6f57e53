// Marquee motion and quad sizes.
#include "render/placement.hpp"

namespace render {

core::Point marqueeScenePos(float time, const core::Path& path) {
  // Segments are half open, so a shared milestone belongs to the later segment and no time falls
  // in two. A segment whose two times are equal holds no time, which keeps calcRatio from dividing
  // by zero here.
  const auto within = [time](const core::TP& from, const core::TP& to) {
    return time >= from.millis && time < to.millis;
  };
  const auto along = [time](const core::TP& from, const core::TP& to) {
    return calcPos(time, from.millis, to.millis, from.coord, to.coord);
  };
  if (within(path.begin, path.stable)) return along(path.begin, path.stable);
  if (within(path.stable, path.fadeout)) return along(path.stable, path.fadeout);
  if (within(path.fadeout, path.end)) return along(path.fadeout, path.end);
  return core::pnt(100.0f, 100.0f);
}

core::Point calcPos(float t, float t0, float t1, const core::Point& p0, const core::Point& p1) {
  const float r = calcRatio(t, t0, t1);
  return core::pnt(p0.x + (p1.x - p0.x) * r, p0.y + (p1.y - p0.y) * r);
}

float calcRatio(float t, float t0, float t1) {
  // The two times must differ, since the span is the divisor. The result leaves 0 to 1 when t lies
  // outside them.
  const float gone = t - t0;
  const float span = t1 - t0;
  return gone / span;
}

gpu::QuadSize calcMarqueeSize(const core::Size& size, float scale) {
  // The casts come before the division because 100 / 400 in integers would be 0 instead of 0.25.
  const float aspect = static_cast<float>(size.height) / static_cast<float>(size.width);
  return gpu::QuadSize{scale, aspect * scale};
}

gpu::QuadSize fitToScale(const core::Size& size, float scale) {
  const float q = scale / static_cast<float>(size.width);
  return gpu::QuadSize{q * static_cast<float>(size.width), (q * static_cast<float>(size.height)) * 1.77f};
}

}  // namespace render
