// Frame cost: composing and executing one frame of the loaded timeline headless, against
// as many trivial textured quads; and composing alone, without GL.
#include <epoxy/gl.h>

#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "bench/offscreen.hpp"
#include "bench/ratios.hpp"
#include "gpu/gl/executor.hpp"
#include "render/frame.hpp"

namespace {

// The moments: wall and closing picture; greeting picture, overlay and marquees; nicknames.
const std::vector<int> times = {62000, 39700, 44000, 72000};
// These sizes set the target and viewport; compose lays the frame out for 1280 x 720 at both.
const std::vector<std::pair<int, int>> sizes = {{1280, 720}, {1920, 1080}};

struct World {
  bench::Setting setting;
  gpu::gl::Executor executor;
  bench::Baseline baseline;
  // By demo time; made before the first frame, while the textures still hold their texels.
  std::map<int, bench::Quads> quads;
};
// The benchmark functions receive only a State, so they reach the shared objects through this
// pointer; main owns the World and sets the pointer before any benchmark runs.
World* world = nullptr;

gpu::FrameBuffer compose(float time) {
  return render::renderFrame(core::Size{1280, 720}, time, world->setting.scenes);
}

void BM_Frame(benchmark::State& state) {
  const float time = static_cast<float>(state.range(0));
  const int width = static_cast<int>(state.range(1));
  const int height = static_cast<int>(state.range(2));
  const bench::Target target(width, height);
  // The first frame uploads textures and builds programs; the demo pays that once.
  world->executor.execute(compose(time), width, height);
  // Waits until the GPU has finished the warm-up frame, so that none of its work falls into the
  // first timed iteration.
  glFinish();
  for (auto _ : state) {
    world->executor.execute(compose(time), width, height);
    // GL calls may return before the drawing is done; finishing inside the loop makes the time
    // cover the drawing itself.
    glFinish();
  }
  state.counters["paintings"] = static_cast<double>(compose(time).paintings.size());
}

void BM_Baseline(benchmark::State& state) {
  const float time = static_cast<float>(state.range(0));
  const int width = static_cast<int>(state.range(1));
  const int height = static_cast<int>(state.range(2));
  const bench::Target target(width, height);
  // Composed once, outside the timed loop, just to learn how many quads match this moment's
  // paintings.
  const std::size_t quads = compose(time).paintings.size();
  world->baseline.paint(quads, width, height);
  glFinish();
  for (auto _ : state) {
    world->baseline.paint(quads, width, height);
    glFinish();
  }
  state.counters["paintings"] = static_cast<double>(quads);
}

// A stricter baseline: the frame's own quads where the frame puts them, each with the
// texture the frame samples there, but every one with the trivial shader. What the frame
// costs beyond it is its effects' shaders.
void BM_SameQuads(benchmark::State& state) {
  const int width = static_cast<int>(state.range(1));
  const int height = static_cast<int>(state.range(2));
  const bench::Target target(width, height);
  const bench::Quads& quads = world->quads.at(static_cast<int>(state.range(0)));
  world->baseline.paint(quads, width, height);
  glFinish();
  for (auto _ : state) {
    world->baseline.paint(quads, width, height);
    glFinish();
  }
}

void BM_RenderFrame(benchmark::State& state) {
  const float time = static_cast<float>(state.range(0));
  for (auto _ : state) benchmark::DoNotOptimize(compose(time));
}

// Rebuilds the name the library gives a run: the arguments joined by slashes, then the suffix that
// UseRealTime adds, as in "BM_Frame/62000/1280/720/real_time". A name that differs finds no
// result, and its ratio is left out.
std::string named(const char* name, int time, int width, int height) {
  char text[96];
  std::snprintf(text, sizeof text, "%s/%d/%d/%d/real_time", name, time, width, height);
  return text;
}

}  // namespace

int main(int argc, char** argv) {
  auto owned = std::make_unique<World>();
  world = owned.get();
  for (int time : times) world->quads.emplace(time, bench::Quads(compose(static_cast<float>(time))));
  std::printf("GL: %s, %s\n", reinterpret_cast<const char*>(glGetString(GL_RENDERER)),
              reinterpret_cast<const char*>(glGetString(GL_VERSION)));
  std::vector<bench::Ratio> ratios;
  std::vector<bench::Limit> limits;
  for (const auto& [width, height] : sizes) {
    for (int time : times) {
      benchmark::RegisterBenchmark("BM_Frame", BM_Frame)->Args({time, width, height})->UseRealTime()->Unit(benchmark::kMillisecond);
      benchmark::RegisterBenchmark("BM_Baseline", BM_Baseline)->Args({time, width, height})->UseRealTime()->Unit(benchmark::kMillisecond);
      benchmark::RegisterBenchmark("BM_SameQuads", BM_SameQuads)->Args({time, width, height})->UseRealTime()->Unit(benchmark::kMillisecond);
      ratios.push_back({named("BM_Frame", time, width, height), named("BM_Baseline", time, width, height), 1.3});
      ratios.push_back({named("BM_Frame", time, width, height), named("BM_SameQuads", time, width, height), 1.3});
    }
  }
  for (int time : times) {
    benchmark::RegisterBenchmark("BM_RenderFrame", BM_RenderFrame)->Arg(time)->Unit(benchmark::kMicrosecond);
    limits.push_back({"BM_RenderFrame/" + std::to_string(time), 20e-6});
  }
  const int missed = bench::runWithRatios(argc, argv, ratios, limits);
  owned.reset();
  return missed;
}
