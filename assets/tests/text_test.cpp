// The text rasteriser: white coverage on transparent black, one line high, UTF-8 letters.
#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "assets/util.hpp"

namespace {

const std::string font = "Monospace 66";

using Bytes = std::vector<std::uint8_t>;

Bytes bitmapOf(const assets::Image& image) {
  return Bytes(image.idata, image.idata + static_cast<std::size_t>(image.stride) * image.height);
}

TEST(TextBitmap, IsCoverageInAllFourBytesAndEmptyBetweenGlyphs) {
  // Monospace cells: the middle of the two blanks is untouched by either glyph.
  const assets::ImagePtr image = assets::generateText("l  l", font);
  ASSERT_GT(image->width, 0);
  ASSERT_GT(image->height, 0);
  // The C record read at its byte offsets agrees with our copy of its layout.
  int fields[3];
  std::memcpy(fields, reinterpret_cast<const char*>(image.get()) + 8, sizeof fields);
  EXPECT_EQ(fields[0], image->width);
  EXPECT_EQ(fields[1], image->height);
  EXPECT_EQ(fields[2], image->stride);
  EXPECT_EQ(image->stride, 4 * image->width);

  const Bytes pixels = bitmapOf(*image);
  int full = 0;
  for (std::size_t i = 0; i < pixels.size(); i += 4) {
    ASSERT_TRUE(pixels[i] == pixels[i + 3] && pixels[i + 1] == pixels[i + 3] && pixels[i + 2] == pixels[i + 3])
        << "pixel " << i / 4;
    full += pixels[i + 3] == 255;
  }
  EXPECT_GT(full, 0);
  const int middle = image->width / 2;
  for (int y = 0; y < image->height; ++y) {
    ASSERT_EQ(pixels[static_cast<std::size_t>(y * image->stride + middle * 4 + 3)], 0) << "row " << y;
  }
}

TEST(TextBitmap, LowerCaseAndCapitalsAreOneLineHigh) {
  const assets::ImagePtr lower = assets::generateText("acemnorsuvwxz", font);
  const assets::ImagePtr upper = assets::generateText("JQ", font);
  EXPECT_GT(lower->height, 0);
  EXPECT_EQ(lower->height, upper->height);
}

TEST(TextBitmap, DrawsLettersBeyondAscii) {
  const assets::ImagePtr accented = assets::generateText("vikkelähkö musiikki", font);
  const assets::ImagePtr plain = assets::generateText("vikkelahko musiikki", font);
  // Nineteen characters either way, so the same cells; only the two accented letters differ.
  ASSERT_EQ(accented->width, plain->width);
  ASSERT_EQ(accented->height, plain->height);
  const Bytes a = bitmapOf(*accented);
  const Bytes p = bitmapOf(*plain);
  EXPECT_NE(a, p);
  // Columns right of "vikkelähkö" are the same.
  const int cell = accented->width / 19;
  for (int y = 0; y < accented->height; ++y) {
    const std::size_t from = static_cast<std::size_t>(y * accented->stride + (10 * cell + 2) * 4);
    const std::size_t to = static_cast<std::size_t>((y + 1) * accented->stride);
    ASSERT_TRUE(std::equal(a.begin() + from, a.begin() + to, p.begin() + from)) << "row " << y;
  }
}

TEST(TextTexture, HoldsTheBitmapBytesAndItsSize) {
  const assets::ImagePtr image = assets::generateText("Jyväskylä", font);
  const core::SizedTexture text = assets::toTexture("Jyväskylä", font);
  EXPECT_EQ(text.size.width, image->width);
  EXPECT_EQ(text.size.height, image->height);
  EXPECT_EQ(text.texture.width(), image->width);
  EXPECT_EQ(text.texture.height(), image->height);
  const auto texels = text.texture.pendingPixels();
  EXPECT_EQ(Bytes(texels.begin(), texels.end()), bitmapOf(*image));
}

TEST(TextTexture, TextsCairoCannotHoldGiveAnEmptyTexture) {
  for (const std::string& text : {std::string(), std::string(800, 'W')}) {
    const core::SizedTexture t = assets::toTexture(text, font);
    EXPECT_EQ(t.size.width, 0) << text.size() << " characters";
    EXPECT_EQ(t.size.height, 0);
    EXPECT_TRUE(t.texture.pendingPixels().empty());
  }
}

}  // namespace
