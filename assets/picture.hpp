// Picture loading: a file read whole and decoded with stb_image into a texture or its size.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "assets/load_error.hpp"
#include "core/scene.hpp"
#include "gpu/texture.hpp"

namespace assets {

// What the decoder returned; the pixels are freed with the record.
struct DecodedPicture {
  struct Free {
    void operator()(std::uint8_t* pixels) const;
  };
  // The same release as a plain function, for a texture that takes the pixels over.
  static void release(std::uint8_t* pixels);
  int width;
  int height;
  int components;  // per pixel, as the pixels hold them
  std::unique_ptr<std::uint8_t, Free> pixels;

  std::span<const std::uint8_t> bytes() const;
};

// The kind word of an errno value that reading a file failed with.
std::string ioKindWord(int error);

// All bytes of a file; LoadError "IO error: <kind>" when it cannot be read.
std::vector<std::uint8_t> readPictureFile(const std::string& file);

// stb_image on the bytes with `components` asked for (0: as stored); LoadError with the
// decoder's reason when it fails.
DecodedPicture decodePicture(std::span<const std::uint8_t> bytes, int components);

gpu::Texture loadTexture_(const std::string& file);

core::Size texture2DSizeFromImage(const DecodedPicture& picture);

// Reads and decodes the file as stored, hands the picture to f once and frees it after.
template <class F>
auto getTexture2DSize_(F&& f, const std::string& file) {
  const DecodedPicture picture = decodePicture(readPictureFile(file), 0);
  return f(picture);
}

core::Size getTexture2DSize(const std::string& file);

}  // namespace assets
