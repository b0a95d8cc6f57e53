// Our one build of stb_image, with its long user-facing failure messages and a zeroing allocator.
#include <climits>
#include <cstdlib>
#include <cstring>

#include "assets/picture.hpp"

namespace {

// stb_image hands out buffers it has not filled for some truncated files (an 18-byte
// TGA header decodes as an image), so every block it gets is zeroed, grown parts too.
// A header in front of each block remembers its size for the growing.
constexpr std::size_t header = alignof(std::max_align_t) > sizeof(std::size_t) ? alignof(std::max_align_t)
                                                                                : sizeof(std::size_t);

void* zeroedMalloc(std::size_t size) {
  if (size > SIZE_MAX - header) return nullptr;
  auto* block = static_cast<unsigned char*>(std::calloc(1, header + size));
  if (block == nullptr) return nullptr;
  std::memcpy(block, &size, sizeof size);
  return block + header;
}

void zeroedFree(void* p) {
  if (p != nullptr) std::free(static_cast<unsigned char*>(p) - header);
}

void* zeroedRealloc(void* p, std::size_t size) {
  if (p == nullptr) return zeroedMalloc(size);
  if (size > SIZE_MAX - header) return nullptr;
  auto* block = static_cast<unsigned char*>(p) - header;
  std::size_t old = 0;
  std::memcpy(&old, block, sizeof old);
  auto* grown = static_cast<unsigned char*>(std::realloc(block, header + size));
  if (grown == nullptr) return nullptr;
  if (size > old) std::memset(grown + header + old, 0, size - old);
  std::memcpy(grown, &size, sizeof size);
  return grown + header;
}

}  // namespace

#define STBI_MALLOC(size) zeroedMalloc(size)
#define STBI_REALLOC(p, size) zeroedRealloc(p, size)
#define STBI_FREE(p) zeroedFree(p)
#define STBI_FAILURE_USERMSG
#define STB_IMAGE_IMPLEMENTATION
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-but-set-variable"
#pragma GCC diagnostic ignored "-Wunused-function"
#include <stb_image.h>
#pragma GCC diagnostic pop

namespace assets {

// Some failures set no reason (a PNG whose IDAT claims 2^31 bytes or more); this one stands in.
constexpr const char* unexplainedFailure = "Image not decodable";

void DecodedPicture::Free::operator()(std::uint8_t* pixels) const { stbi_image_free(pixels); }

void DecodedPicture::release(std::uint8_t* pixels) { stbi_image_free(pixels); }

std::span<const std::uint8_t> DecodedPicture::bytes() const {
  return {pixels.get(), static_cast<std::size_t>(width) * static_cast<std::size_t>(height) *
                            static_cast<std::size_t>(components)};
}

DecodedPicture decodePicture(std::span<const std::uint8_t> bytes, int components) {
  // The decoder takes an int count; larger files cannot be handed over whole.
  if (bytes.size() > static_cast<std::size_t>(INT_MAX)) throw LoadError("IO error: resource exhausted");
  static const stbi_uc none = 0;
  // A successful decode leaves the previous failure's reason in place.
  stbi__g_failure_reason = nullptr;
  int width = 0;
  int height = 0;
  int stored = 0;
  stbi_uc* pixels = stbi_load_from_memory(bytes.empty() ? &none : bytes.data(), static_cast<int>(bytes.size()),
                                          &width, &height, &stored, components);
  if (pixels == nullptr) {
    const char* reason = stbi_failure_reason();
    throw LoadError(reason != nullptr ? reason : unexplainedFailure);
  }
  return DecodedPicture{width, height, components != 0 ? components : stored,
                        std::unique_ptr<std::uint8_t, DecodedPicture::Free>(pixels)};
}

}  // namespace assets
