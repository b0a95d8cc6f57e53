// vorlenta-frame: loads the whole timeline as the demo does, renders the frame of one
// demo time headless and writes it as an RGBA PNG. Usage: TIME_MS OUT.png [WIDTHxHEIGHT]
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>
#include <vector>

#include "assets/load.hpp"
#include "core/fail.hpp"
#include "gpu/gl/headless.hpp"
#include "render/frame.hpp"
#include "script/rawscenes.hpp"

#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STBI_WRITE_NO_STDIO_FOPEN_S
#include <stb_image_write.h>

namespace {

const char* argv0 = "vorlenta-frame";

[[noreturn]] void usage() {
  core::dieWith(argv0, "usage: vorlenta-frame TIME_MS OUT.png [WIDTHxHEIGHT]");
}

float parseTime(const char* text) {
  char* end = nullptr;
  errno = 0;
  const float t = std::strtof(text, &end);
  if (end == text || *end != '\0' || errno != 0) usage();
  return t;
}

core::Size parseSize(const std::string& text) {
  int width = 0;
  int height = 0;
  char rest = 0;
  if (std::sscanf(text.c_str(), "%dx%d%c", &width, &height, &rest) != 2) usage();
  // Beyond this the RGBA8 target would not fit the renderbuffers llvmpipe allows.
  if (width < 1 || height < 1 || width > 16384 || height > 16384) usage();
  return core::Size{width, height};
}

}  // namespace

int main(int argc, char** argv) {
  if (argc > 0 && argv[0] != nullptr) argv0 = argv[0];
  if (argc != 3 && argc != 4) usage();
  const float time = parseTime(argv[1]);
  const std::string out = argv[2];
  const core::Size size = argc == 4 ? parseSize(argv[3]) : core::Size{1280, 720};
  try {
    const std::vector<core::Scene> scenes = assets::loadAll(script::rawscenes());
    gpu::gl::Headless context;
    const std::vector<std::uint8_t> pixels =
        context.render(render::renderFrame(size, time, scenes), size.width, size.height);
    if (stbi_write_png(out.c_str(), size.width, size.height, 4, pixels.data(), size.width * 4) == 0) {
      core::dieWith(argv0, "cannot write " + out);
    }
  } catch (const assets::LoadError& e) {
    core::dieWith(argv0, "user error (" + e.reason() + ")");
  } catch (const std::exception& e) {
    core::dieWith(argv0, e.what());
  }
  return 0;
}
