// Points, paths and the milestone times of the script's marquees.
#include "core/scene.hpp"

namespace core {

Point pnt(float x, float y) { return Point{x, y}; }

float calcBegin(const Span& span) { return span.start - defMarqueeTime; }
float calcStable(const Span& span) { return span.start; }
float calcFadeout(const Span& span) { return span.end - defMarqueeTime; }
float calcEnd(const Span& span) { return span.end; }

std::vector<gpu::Texture> sceneTextures(const std::vector<Scene>& scenes) {
  std::vector<gpu::Texture> textures;
  textures.reserve(scenes.size());
  for (const Scene& scene : scenes) textures.push_back(std::visit([](const auto& s) { return s.texture; }, scene));
  return textures;
}

Path stationaryPath(float x, float y, float t0, float t1) {
  const Point p = pnt(x, y);
  return Path{TP{p, t0}, TP{p, t0}, TP{p, t1}, TP{p, t1}};
}

}  // namespace core
