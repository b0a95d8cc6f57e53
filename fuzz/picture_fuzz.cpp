// libFuzzer target over the picture path: any bytes either decode into a texture with
// its size, or fail with a load error that gives a reason; nothing else may happen.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <span>
#include <string>

#include "assets/picture.hpp"
#include "gpu/texture.hpp"

namespace {

[[noreturn]] void broken(const char* what, const std::string& detail) {
  std::fprintf(stderr, "picture_fuzz: %s: %s\n", what, detail.c_str());
  std::abort();
}

// The decode with `components` asked for, or nothing after checking the error's reason.
std::optional<assets::DecodedPicture> decode(std::span<const std::uint8_t> bytes, int components) {
  try {
    return assets::decodePicture(bytes, components);
  } catch (const assets::LoadError& e) {
    if (e.reason().empty() || e.reason() == "(null)") broken("load error without a reason", e.reason());
    return std::nullopt;
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::span<const std::uint8_t> bytes(data, size);
  const std::optional<assets::DecodedPicture> rgba = decode(bytes, 4);
  const std::optional<assets::DecodedPicture> stored = decode(bytes, 0);
  if (rgba) {
    // A picture 0 pixels wide or high is a picture stb_image may give (a PNM header says so).
    if (rgba->width < 0 || rgba->height < 0 || rgba->components != 4) {
      broken("odd decode", std::to_string(rgba->width) + "x" + std::to_string(rgba->height));
    }
    // Throws when the pixels do not fill the size: a finding like any crash.
    const gpu::Texture texture(rgba->width, rgba->height, rgba->bytes());
    if (texture.width() != rgba->width || texture.height() != rgba->height) broken("texture size", "");
  }
  if (rgba && stored && (rgba->width != stored->width || rgba->height != stored->height)) {
    broken("the two decodes disagree on the size", std::to_string(rgba->width) + "x" + std::to_string(rgba->height) +
                                                       " vs " + std::to_string(stored->width) + "x" +
                                                       std::to_string(stored->height));
  }
  if (stored && (stored->components < 1 || stored->components > 4)) {
    broken("stored components", std::to_string(stored->components));
  }
  return 0;
}
