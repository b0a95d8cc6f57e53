// Texture handles and their pending texels.
#include "gpu/texture.hpp"

#include <stdexcept>
#include <utility>

namespace gpu {

Texture::Texture(int width, int height, std::span<const std::uint8_t> rgba)
    : data_(std::make_shared<Data>(Data{width, height, {rgba.begin(), rgba.end()}})) {
  if (width < 0 || height < 0 ||
      rgba.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4) {
    throw std::invalid_argument("texture pixels do not match its size");
  }
}

std::vector<std::uint8_t> Texture::takePixels() const { return std::exchange(data_->pixels, {}); }

}  // namespace gpu
