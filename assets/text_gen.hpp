// The caller's side of the C text rasteriser: its bitmap record and the call into it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

namespace assets {

// The record that create_text_image allocates: an ARGB32 bitmap (B, G, R, A bytes on
// little-endian), rows top first, `stride` bytes apart.
struct Image {
  std::uint8_t* idata;
  int width;
  int height;
  int stride;
};

static_assert(sizeof(Image) == 24 && alignof(Image) == 8);
static_assert(offsetof(Image, idata) == 0 && offsetof(Image, width) == 8 && offsetof(Image, height) == 12 &&
              offsetof(Image, stride) == 16);

// Frees the bitmap and its record through destroy_text_image.
struct ImageFree {
  void operator()(Image* image) const;
};
using ImagePtr = std::unique_ptr<Image, ImageFree>;

// The text (UTF-8) and the font description as NUL-terminated bytes; null when memory ran out.
Image* createTextImage(const char* text, const char* font);

}  // namespace assets
