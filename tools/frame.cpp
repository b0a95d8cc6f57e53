// vorlenta-frame: loads the whole timeline as the demo does, renders the frame of one
// demo time headless and writes it as an RGBA PNG. Usage: TIME_MS OUT.png [WIDTHxHEIGHT]
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <memory>
#include <string>
#include <vector>

#include "assets/load.hpp"
#include "core/fail.hpp"
#include "gpu/gl/headless.hpp"
#include "render/frame.hpp"
#include "script/rawscenes.hpp"

#define STB_IMAGE_WRITE_IMPLEMENTATION
// The tool writes the file itself: stb's writer reports no failure of a write or a close.
#define STBI_WRITE_NO_STDIO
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
  if (end == text || *end != '\0' || errno != 0 || !std::isfinite(t)) usage();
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

[[noreturn]] void cannotWrite(const std::string& path, int error) {
  core::dieWith(argv0, "cannot write " + path + ": " + std::strerror(error));
}

// The whole PNG, or the line that says why not: a full disk shows only at a write or at
// the close, and a truncated file must not pass for a frame.
void writePng(const std::string& path, const core::Size& size, const std::vector<std::uint8_t>& pixels) {
  int length = 0;
  const std::unique_ptr<unsigned char, void (*)(void*)> png(
      stbi_write_png_to_mem(pixels.data(), size.width * 4, size.width, size.height, 4, &length), std::free);
  if (!png) core::dieWith(argv0, "cannot encode the frame of " + path + " as PNG");
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (file == nullptr) cannotWrite(path, errno);
  const auto bytes = static_cast<std::size_t>(length);
  const bool written = std::fwrite(png.get(), 1, bytes, file) == bytes;
  const int writeError = errno;
  if (std::fclose(file) != 0 && written) cannotWrite(path, errno);
  if (!written) cannotWrite(path, writeError);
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
    gpu::gl::Headless context(core::sceneTextures(scenes));
    const std::vector<std::uint8_t> pixels =
        context.render(render::renderFrame(size, time, scenes), size.width, size.height);
    writePng(out, size, pixels);
  } catch (const assets::LoadError& e) {
    core::dieWith(argv0, "user error (" + e.reason() + ")");
  } catch (const std::exception& e) {
    core::dieWith(argv0, e.what());
  }
  return 0;
}
