// Steady state: renders 10,000 frames headless over the timeline and prints the resident
// set size and the executor's live GL objects at the start, every quarter, and at the end.
// Fails (status 1) when the objects grew at all, or the resident set grew in three quarters
// or more (a trend; malloc and llvmpipe grow in single steps of a MiB now and then), or by
// more than 4 MiB in all.
#include <epoxy/gl.h>

#include <cstdio>
#include <cstdlib>

#include "bench/offscreen.hpp"
#include "gpu/gl/executor.hpp"
#include "render/frame.hpp"

namespace {

constexpr int width = 1280;
constexpr int height = 720;
// From the overlay's start to past the nickname window: every scene that can show.
constexpr float first = 39000.0f;
constexpr float last = 79000.0f;

void frames(bench::Setting& setting, gpu::gl::Executor& executor, int count) {
  for (int i = 0; i < count; ++i) {
    const float time = first + (last - first) * static_cast<float>(i) / static_cast<float>(count);
    executor.execute(render::renderFrame(core::Size{width, height}, time, setting.scenes), width, height);
    glFinish();
  }
}

}  // namespace

int main(int argc, char** argv) {
  const int count = argc > 1 ? std::atoi(argv[1]) : 10000;
  constexpr long totalKiB = 4096;
  bench::Setting setting;
  const bench::Target target(width, height);
  int status = 0;
  {
    gpu::gl::Executor executor;
    // One pass first, as fine as the measured ones: every texture is uploaded, every
    // program built and llvmpipe's own caches filled when first drawn.
    frames(setting, executor, count / 4);
    const long rssStart = bench::residentKiB();
    const std::size_t objectsStart = executor.counters().liveObjects;
    std::printf("start: VmRSS %ld KiB, live GL objects %zu\n", rssStart, objectsStart);
    // Four quarters, each over the whole timeline, so a steady growth shows as a trend.
    int growingQuarters = 0;
    long rssBefore = rssStart;
    for (int quarter = 1; quarter <= 4; ++quarter) {
      frames(setting, executor, count / 4);
      const long rss = bench::residentKiB();
      growingQuarters += rss > rssBefore ? 1 : 0;
      rssBefore = rss;
      std::printf("  after %5d frames: VmRSS %ld KiB, live GL objects %zu\n", quarter * (count / 4),
                  bench::residentKiB(), executor.counters().liveObjects);
    }
    const long rssEnd = bench::residentKiB();
    const std::size_t objectsEnd = executor.counters().liveObjects;
    std::printf("end after %d frames: VmRSS %ld KiB (%+ld), live GL objects %zu (%+ld)\n", count, rssEnd,
                rssEnd - rssStart, objectsEnd, static_cast<long>(objectsEnd) - static_cast<long>(objectsStart));
    const bool steady = objectsEnd <= objectsStart && growingQuarters < 3 && rssEnd - rssStart <= totalKiB;
    std::printf("STEADY %s: GL objects %+ld, VmRSS grew in %d of 4 quarters, %+ld KiB in all (allowed %ld)\n",
                steady ? "met" : "MISSED", static_cast<long>(objectsEnd) - static_cast<long>(objectsStart),
                growingQuarters, rssEnd - rssStart, totalKiB);
    status = steady ? 0 : 1;
  }
  return status;
}
