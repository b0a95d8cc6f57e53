// Texts into textures.
#include "assets/util.hpp"

#include <cstddef>
#include <new>
#include <span>

namespace assets {

ImagePtr generateText(const std::string& text, const std::string& font) {
  ImagePtr image(createTextImage(text.c_str(), font.c_str()));
  if (image == nullptr) throw std::bad_alloc();
  return image;
}

int mkInt(int value) { return value; }

core::SizedTexture toTexture(const std::string& text, const std::string& font) {
  const ImagePtr image = generateText(text, font);
  const core::Size size{mkInt(image->width), mkInt(image->height)};
  // The rows lie tightly packed (stride is 4 x width for ARGB32), and B = G = R = A makes
  // cairo's byte order irrelevant: the bytes go in as R, G, B, A unchanged.
  const std::span<const std::uint8_t> pixels(
      image->idata, static_cast<std::size_t>(image->width) * static_cast<std::size_t>(image->height) * 4);
  return core::SizedTexture{gpu::Texture(image->width, image->height, pixels), size};
}

}  // namespace assets
