// Read-back pixels for the GL tests: RGBA8, rows top first, compared within a tolerance.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

namespace gpu::gl::testing {

// Holds a rendered picture as bytes and checks single pixels against colours given as fractions of
// 1. A test wraps the read-back bytes with their size, then near fetches a pixel through at and
// returns a GoogleTest result that explains a mismatch. Coordinates are not checked, so they must
// lie inside the image.
struct Image {
  std::vector<std::uint8_t> rgba;
  int width;
  int height;

  std::array<int, 4> at(int x, int y) const {
    const std::size_t i = (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 4;
    return {rgba[i], rgba[i + 1], rgba[i + 2], rgba[i + 3]};
  }
};

// Every channel within `tolerance` steps of 255 * expected.
inline ::testing::AssertionResult near(const Image& image, int x, int y, std::array<float, 4> expected,
                                       int tolerance) {
  const std::array<int, 4> got = image.at(x, y);
  for (std::size_t c = 0; c < 4; ++c) {
    // An expected 0.5 means 127.5, so tolerance 1 accepts both 127 and 128, while tolerance 0
    // demands the exact value. The first channel that is off ends the check, but the message shows
    // all four.
    if (std::fabs(static_cast<float>(got[c]) - expected[c] * 255.0f) > static_cast<float>(tolerance)) {
      return ::testing::AssertionFailure()
             << "pixel (" << x << ", " << y << ") is (" << got[0] << ", " << got[1] << ", " << got[2] << ", "
             << got[3] << "), expected 255 * (" << expected[0] << ", " << expected[1] << ", " << expected[2]
             << ", " << expected[3] << ") within " << tolerance;
    }
  }
  return ::testing::AssertionSuccess();
}

}  // namespace gpu::gl::testing
