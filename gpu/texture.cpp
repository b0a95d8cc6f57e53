// Texture handles and their pending texels.
#include "gpu/texture.hpp"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace gpu {
namespace {

// Keeps texels in shared state until one caller takes them. The span constructor copies its input
// and delegates to the constructor that takes ownership; pendingPixels lets callers look at the
// texels, and takePixels moves them out once for all copies of the handle.
std::size_t byteCount(int width, int height) {
  if (width < 0 || height < 0) throw std::invalid_argument("texture size is negative");
  // Widened before multiplying, so the product is not computed in int.
  return static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4;
}

void releaseCopy(std::uint8_t* pixels) { delete[] pixels; }

Texture::Pixels copyOf(int width, int height, std::span<const std::uint8_t> rgba) {
  if (rgba.size() != byteCount(width, height)) throw std::invalid_argument("texture pixels do not match its size");
  Texture::Pixels copy(new std::uint8_t[rgba.size()], releaseCopy);
  std::copy(rgba.begin(), rgba.end(), copy.get());
  return copy;
}

}  // namespace

Texture::Texture(int width, int height, std::span<const std::uint8_t> rgba)
    : Texture(width, height, copyOf(width, height, rgba)) {}

Texture::Texture(int width, int height, Pixels rgba)
    : data_(std::make_shared<Data>(Data{width, height, std::move(rgba), false})) {
  // A null buffer is accepted only when the size is zero.
  if (!data_->pixels && byteCount(width, height) != 0) throw std::invalid_argument("texture has no pixels");
}

std::span<const std::uint8_t> Texture::pendingPixels() const {
  // Checked first because width and height stay set after the take, which would give a span of
  // that length over a null pointer.
  if (data_->taken) return {};
  return {data_->pixels.get(), byteCount(data_->width, data_->height)};
}

Texture::Pixels Texture::takePixels() const {
  if (data_->taken) throw std::logic_error("texture's pixels were already uploaded in another context");
  // Const applies to the handle only; the flag lives in the shared data, so every copy sees it.
  data_->taken = true;
  return std::move(data_->pixels);
}

}  // namespace gpu
