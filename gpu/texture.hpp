// The GPU layer's 2-D RGBA8 texture handle. It can be made before any GL context
// exists: the pixels wait inside the handle until an executor first samples it in
// its context, uploads them once and drops the CPU copy.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>

namespace gpu {

class Texture {
 public:
  // Frees a pixel buffer that a texture took over.
  using Release = void (*)(std::uint8_t*);
  using Pixels = std::unique_ptr<std::uint8_t, Release>;

  // Copies width x height RGBA8 texels, rows top first, tightly packed.
  Texture(int width, int height, std::span<const std::uint8_t> rgba);

  // Takes over such a buffer instead: a decoded picture then needs no second copy.
  Texture(int width, int height, Pixels rgba);

  int width() const { return data_->width; }
  int height() const { return data_->height; }

  // The texels still waiting for their upload; empty once uploaded.
  std::span<const std::uint8_t> pendingPixels() const;

  // For the executor: hands over the texels for the upload, leaving none behind.
  // Throws std::logic_error when they were handed over before.
  Pixels takePixels() const;

  // Identity of the texture, the same for every copy of the handle.
  const void* identity() const { return data_.get(); }

 private:
  struct Data {
    int width;
    int height;
    Pixels pixels;
    bool taken;
  };
  std::shared_ptr<Data> data_;
};

}  // namespace gpu
