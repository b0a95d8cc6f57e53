// The text rasteriser: white coverage on transparent black, one line high, UTF-8 letters.
#include <algorithm>
#include <cstring>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <pango/pangocairo.h>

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

// Pango's own measurement of a layout like the rasteriser's, in whole pixels.
struct Extents {
  PangoRectangle ink;
  PangoRectangle logical;
};

Extents pangoExtents(const std::string& text) {
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 0, 0);
  cairo_t* context = cairo_create(surface);
  PangoLayout* layout = pango_cairo_create_layout(context);
  pango_layout_set_text(layout, text.c_str(), -1);
  PangoFontDescription* description = pango_font_description_from_string(font.c_str());
  pango_layout_set_font_description(layout, description);
  pango_font_description_free(description);
  Extents extents{};
  pango_layout_get_pixel_extents(layout, &extents.ink, &extents.logical);
  g_object_unref(layout);
  cairo_destroy(context);
  cairo_surface_destroy(surface);
  return extents;
}

int coverage(const assets::Image& image, int x, int y) {
  return image.idata[static_cast<std::size_t>(y * image.stride + x * 4 + 3)];
}

// First and last rows and columns holding any coverage, inclusive.
struct InkBox {
  int top, bottom, left, right;
};

InkBox inkOf(const assets::Image& image) {
  InkBox box{image.height, -1, image.width, -1};
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) {
      if (coverage(image, x, y) == 0) continue;
      box = {std::min(box.top, y), std::max(box.bottom, y), std::min(box.left, x), std::max(box.right, x)};
    }
  }
  return box;
}

struct Glyphs {
  const char* name;
  const char* text;
  friend void PrintTo(const Glyphs& g, std::ostream* os) { *os << g.name; }
};

class TextInk : public testing::TestWithParam<Glyphs> {};

TEST_P(TextInk, EdgesHoldPartialCoverage) {
  const assets::ImagePtr image = assets::generateText(GetParam().text, font);
  const InkBox box = inkOf(*image);
  ASSERT_LE(box.top, box.bottom) << "no ink";
  int partial = 0;
  for (int y = 0; y < image->height; ++y) {
    for (int x = 0; x < image->width; ++x) {
      const int c = coverage(*image, x, y);
      partial += c > 0 && c < 255;
    }
  }
  // Grey antialiasing shades the curved outline on every row it crosses; two-level
  // rendering leaves none.
  EXPECT_GE(partial, box.bottom - box.top + 1);
}

// The layout's top-left corner is the bitmap's: ink starts and ends where pango measures it.
// Pango rounds its ink rectangle outwards, so an edge row or column of faint coverage may
// round to nothing. Where pango's ink passes the bitmap's edge the cut hides where the
// remaining ink starts (a ring above the line leaves a gap), so that edge tells nothing.
TEST_P(TextInk, SitsWherePangoMeasuresIt) {
  const assets::ImagePtr image = assets::generateText(GetParam().text, font);
  const Extents pango = pangoExtents(GetParam().text);
  EXPECT_EQ(image->width, pango.logical.width);
  EXPECT_EQ(image->height, pango.logical.height);
  const InkBox box = inkOf(*image);
  ASSERT_LE(box.top, box.bottom) << "no ink";
  const int top = pango.ink.y;
  const int bottom = pango.ink.y + pango.ink.height - 1;
  const int left = pango.ink.x;
  const int right = pango.ink.x + pango.ink.width - 1;
  if (top >= 0) {
    EXPECT_NEAR(box.top, top, 1);
  }
  if (bottom < image->height) {
    EXPECT_NEAR(box.bottom, bottom, 1);
  }
  if (left >= 0) {
    EXPECT_NEAR(box.left, left, 1);
  }
  if (right < image->width) {
    EXPECT_NEAR(box.right, right, 1);
  }
}

// "Åg" reaches from near the line's top (the ring) to near its bottom (the descender);
// "O" sits inside the line, away from every edge.
INSTANTIATE_TEST_SUITE_P(Texts, TextInk,
                         testing::Values(Glyphs{"RingAndDescender", "Åg"}, Glyphs{"Round", "O"}),
                         [](const testing::TestParamInfo<Glyphs>& info) { return info.param.name; });

}  // namespace
