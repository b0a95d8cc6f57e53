// Start-up loading: `load` over the whole timeline, its pictures and its texts, each
// against the bare stb_image and pango/cairo work that it cannot avoid.
#include <unistd.h>

#include <cstdio>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

#include "assets/load.hpp"
#include "bench/floors.hpp"
#include "bench/ratios.hpp"
#include "script/rawscenes.hpp"

namespace {

// Compares assets::load over the script's scenes with the bare decodes and text drawings of the
// same files and words. timeline() splits the scenes into pictures and texts and pulls out their
// file names and strings; the BM_Load functions take the scenes, the BM_Floor functions the
// strings. main enters the picture directory before anything is loaded, then lets runWithRatios
// pair the results by name.
const char* const font = "Monospace 66";

struct Timeline {
  std::vector<core::RawScene> all;
  std::vector<core::RawScene> pictures;
  std::vector<core::RawScene> texts;
  std::vector<std::string> files;  // one per picture scene, in order
  std::vector<std::string> words;  // one per text scene, in order
};

// Built on the first call and kept; main's printf makes that call, so the sorting never falls into
// a timed loop.
const Timeline& timeline() {
  static const Timeline t = [] {
    Timeline t;
    t.all = script::rawscenes();
    for (const core::RawScene& raw : t.all) {
      std::visit(
          [&](const auto& s) {
            using S = std::decay_t<decltype(s)>;
            // The visitor is compiled for every scene type, and `if constexpr` drops the lines
            // that name a field the type lacks.
            if constexpr (std::is_same_v<S, core::LoadPicture>) t.files.push_back(s.picTexturefile);
            if constexpr (std::is_same_v<S, core::LoadSinBrickwall>) t.files.push_back(s.sinTexturefile);
            if constexpr (std::is_same_v<S, core::LoadMarquee>) t.words.push_back(s.text_);
            if constexpr (std::is_same_v<S, core::LoadNick>) t.words.push_back(s.nick_);
            constexpr bool picture = std::is_same_v<S, core::LoadPicture> || std::is_same_v<S, core::LoadSinBrickwall>;
            (picture ? t.pictures : t.texts).push_back(raw);
          },
          raw);
    }
    return t;
  }();
  return t;
}

void loadEach(benchmark::State& state, const std::vector<core::RawScene>& raws) {
  for (auto _ : state) {
    // The loaded scene is a temporary, so the time includes destroying it.
    for (const core::RawScene& raw : raws) benchmark::DoNotOptimize(assets::load(raw));
  }
}

void floorPictures() {
  for (const std::string& file : timeline().files) {
    // Each file is read and decoded twice, first forced to four channels, then with 0, which keeps
    // the file's own channel count.
    benchmark::DoNotOptimize(bench::floorDecode(file.c_str(), 4));
    benchmark::DoNotOptimize(bench::floorDecode(file.c_str(), 0));
  }
}

void floorTexts() {
  for (const std::string& word : timeline().words) benchmark::DoNotOptimize(bench_floor_text(word.c_str(), font));
}

void BM_LoadAll(benchmark::State& state) { loadEach(state, timeline().all); }
void BM_LoadPictures(benchmark::State& state) { loadEach(state, timeline().pictures); }
void BM_LoadTexts(benchmark::State& state) { loadEach(state, timeline().texts); }

void BM_FloorAll(benchmark::State& state) {
  for (auto _ : state) {
    floorPictures();
    floorTexts();
  }
}
void BM_FloorPictures(benchmark::State& state) {
  for (auto _ : state) floorPictures();
}
void BM_FloorTexts(benchmark::State& state) {
  for (auto _ : state) floorTexts();
}

// No UseRealTime here, so the run names are the bare function names that main passes to
// runWithRatios.
BENCHMARK(BM_LoadAll)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FloorAll)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadPictures)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FloorPictures)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadTexts)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FloorTexts)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  // The pictures are found by their bare names, as the demo finds them.
  if (::chdir(VORLENTA_PICTURE_DIR) != 0) {
    std::perror(VORLENTA_PICTURE_DIR);
    // Differs from the 1 that a missed goal returns.
    return 2;
  }
  std::printf("timeline: %zu scenes, %zu pictures, %zu texts\n", timeline().all.size(), timeline().files.size(),
              timeline().words.size());
  // With a goal of 1.2, a floor of 100 ms allows the loader 120 ms.
  return bench::runWithRatios(argc, argv,
                              {{"BM_LoadAll", "BM_FloorAll", 1.2},
                               {"BM_LoadPictures", "BM_FloorPictures", 1.2},
                               {"BM_LoadTexts", "BM_FloorTexts", 1.2}});
}
