// Texture handles: copied or taken-over texels, handed to one upload only.
#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>
#include <vector>

#include "gpu/texture.hpp"

namespace {

// Checks who owns a texture's texels by counting calls of the release function, and checks that
// copied spans match the texture's size. The counter is global because the release function is a
// plain function pointer and can't carry state, so a test resets it first.
int releases = 0;
void countRelease(std::uint8_t* pixels) {
  ++releases;
  delete[] pixels;
}

TEST(Texture, TakesOverABufferWithoutCopyingAndReleasesItOnce) {
  releases = 0;
  auto* buffer = new std::uint8_t[2 * 1 * 4]{1, 2, 3, 4, 5, 6, 7, 8};
  {
    const gpu::Texture texture(2, 1, gpu::Texture::Pixels(buffer, countRelease));
    // Copies of a handle share one state, so taking the pixels through this one empties the other
    // as well.
    const gpu::Texture copy = texture;
    EXPECT_EQ(texture.pendingPixels().data(), buffer);
    EXPECT_EQ(texture.pendingPixels().size(), 8u);
    {
      const gpu::Texture::Pixels taken = copy.takePixels();
      EXPECT_EQ(taken.get(), buffer);
      EXPECT_TRUE(texture.pendingPixels().empty());
      EXPECT_THROW(texture.takePixels(), std::logic_error);
    }
    // The taken buffer was freed at the end of the inner scope. The handles now hold a null
    // pointer, for which no release runs, so the count stays at 1 below.
    EXPECT_EQ(releases, 1);
  }
  EXPECT_EQ(releases, 1);
}

TEST(Texture, CopiesSpansAndChecksTheirSize) {
  const std::vector<std::uint8_t> texels{9, 8, 7, 6};
  const gpu::Texture texture(1, 1, texels);
  EXPECT_NE(texture.pendingPixels().data(), texels.data());
  EXPECT_EQ(std::vector<std::uint8_t>(texture.pendingPixels().begin(), texture.pendingPixels().end()), texels);
  // Two texels need 8 bytes and the vector has 4.
  EXPECT_THROW(gpu::Texture(2, 1, texels), std::invalid_argument);
  EXPECT_THROW(gpu::Texture(-1, 1, texels), std::invalid_argument);
  // A texture without texels is valid, and taking its empty buffer is no error.
  const gpu::Texture empty(0, 0, std::vector<std::uint8_t>{});
  EXPECT_TRUE(empty.pendingPixels().empty());
  EXPECT_NO_THROW(empty.takePixels());
}

}  // namespace
