// The GPU layer's 2-D RGBA8 texture handle. It can be made before any GL context
// exists: the pixels wait inside the handle until an executor first samples it in
// its context, uploads them once and drops the CPU copy.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace gpu {

class Texture {
 public:
  // Copies width x height RGBA8 texels, rows top first, tightly packed.
  Texture(int width, int height, std::span<const std::uint8_t> rgba);

  int width() const { return data_->width; }
  int height() const { return data_->height; }

  // The texels still waiting for their upload; empty once uploaded.
  std::span<const std::uint8_t> pendingPixels() const { return data_->pixels; }

  // For the executor: hands over the texels for the upload, leaving none behind.
  std::vector<std::uint8_t> takePixels() const;

  // Identity of the texture, the same for every copy of the handle.
  const void* identity() const { return data_.get(); }

 private:
  struct Data {
    int width;
    int height;
    std::vector<std::uint8_t> pixels;
  };
  std::shared_ptr<Data> data_;
};

}  // namespace gpu
