// Points, paths and the milestone times of the script's marquees.
#include "core/scene.hpp"

namespace core {

Point pnt(float x, float y) { return Point{x, y}; }

float calcBegin(const Span& span) { return span.start - defMarqueeTime; }
float calcStable(const Span& span) { return span.start; }
float calcFadeout(const Span& span) { return span.end - defMarqueeTime; }
float calcEnd(const Span& span) { return span.end; }

Path stationaryPath(float x, float y, float t0, float t1) {
  const Point p = pnt(x, y);
  return Path{TP{p, t0}, TP{p, t0}, TP{p, t1}, TP{p, t1}};
}

}  // namespace core
