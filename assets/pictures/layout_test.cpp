// The greeting and credits pictures' layout: each text's ink box holds all the text paints and
// keeps inside the frame, no star comes near a text, each leader runs clear of its word and name.
#include <cmath>
#include <cstdint>
#include <ostream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "picture_layout.h"

namespace {

// A transparent picture to draw into.
struct Canvas {
  cairo_surface_t* surface;
  // Must stay declared after surface: members initialise in declaration order, and cr is created
  // from surface.
  cairo_t* cr;
  Canvas(int w, int h) : surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h)), cr(cairo_create(surface)) {}
  ~Canvas() {
    cairo_destroy(cr);
    cairo_surface_destroy(surface);
  }
  // A copy would hold the same two handles, and both destructors would then release them.
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;
};

struct Picture {
  const char* name;
  Layout (*layout)(cairo_t*, int, int);
  int width;
  int height;
  // GoogleTest finds this friend by argument lookup and prints a failing parameter by its name.
  friend void PrintTo(const Picture& p, std::ostream* os) { *os << p.name; }
};

const Picture pictures[] = {{"Greeting", greeting_layout, GREETING_WIDTH, GREETING_HEIGHT},
                            {"Credits", credits_layout, CREDITS_WIDTH, CREDITS_HEIGHT}};

Layout layoutOf(const Picture& picture) {
  // The canvas serves only for measuring; the Layout comes back by value and outlives it.
  const Canvas canvas(picture.width, picture.height);
  return picture.layout(canvas.cr, picture.width, picture.height);
}

std::string show(Box b) {
  std::ostringstream out;
  out << "(" << b.x0 << ", " << b.y0 << ")-(" << b.x1 << ", " << b.y1 << ")";
  return out.str();
}

bool holds(Box outer, Box inner) {
  // Shared edges count as held, so a box holds itself.
  return inner.x0 >= outer.x0 && inner.y0 >= outer.y0 && inner.x1 <= outer.x1 && inner.y1 <= outer.y1;
}

// Whether the boxes come closer than `gap` to each other.
bool near(Box a, Box b, double gap) {
  // The comparisons are strict, so boxes exactly `gap` apart are not near: with gap 2, one ending
  // at x 10 and one starting at 12 fail 12 < 12.
  return a.x0 < b.x1 + gap && b.x0 < a.x1 + gap && a.y0 < b.y1 + gap && b.y0 < a.y1 + gap;
}

// The pixels that drawing the text alone paints, as a box of whole pixels (empty when none).
Box paintedBox(const Picture& picture, const Text& text) {
  const Canvas canvas(picture.width, picture.height);
  draw_text(canvas.cr, text);
  // Cairo requires a flush before its pixels are read directly.
  cairo_surface_flush(canvas.surface);
  const unsigned char* data = cairo_image_surface_get_data(canvas.surface);
  const int stride = cairo_image_surface_get_stride(canvas.surface);
  // Starts inside out, so the first painted pixel sets all four edges. If nothing is painted it
  // stays that way, with x0 above x1.
  Box painted = {1e9, 1e9, -1e9, -1e9};
  for (int y = 0; y < picture.height; ++y) {
    // Rows lie `stride` bytes apart, which may be more than four times the width. An ARGB32 pixel
    // is a native 32-bit word with alpha in its top byte, so the shift by 24 below works on either
    // byte order.
    const auto* row = reinterpret_cast<const std::uint32_t*>(data + y * stride);
    for (int x = 0; x < picture.width; ++x) {
      if ((row[x] >> 24) == 0) continue;
      // A pixel covers the unit square from its index to the next, hence the + 1.0: a lone pixel
      // at column 5 gives x0 5 and x1 6.
      painted = {std::fmin(painted.x0, x), std::fmin(painted.y0, y), std::fmax(painted.x1, x + 1.0),
                 std::fmax(painted.y1, y + 1.0)};
    }
  }
  return painted;
}

class PictureLayout : public testing::TestWithParam<Picture> {};

TEST_P(PictureLayout, EachTextsInkBoxHoldsAllItPaints) {
  const Layout layout = layoutOf(GetParam());
  for (int i = 0; i < layout.text_count; ++i) {
    const Text& text = layout.texts[i];
    const Box painted = paintedBox(GetParam(), text);
    // Without this check a text that paints nothing would pass, since its inside-out box satisfies
    // every comparison in holds().
    ASSERT_LT(painted.x0, painted.x1) << text.text << " paints nothing";
    // Antialiasing may tint a pixel the ink box only partly covers.
    const Box whole = {std::floor(text.ink.x0), std::floor(text.ink.y0), std::ceil(text.ink.x1),
                       std::ceil(text.ink.y1)};
    EXPECT_TRUE(holds(whole, painted))
        << text.text << " paints " << show(painted) << ", past its ink box " << show(text.ink);
  }
}

TEST_P(PictureLayout, EachTextKeepsClearInsideTheFrameLine) {
  const Layout layout = layoutOf(GetParam());
  // Less than the 9 that greeting_layout leaves under its last line, so small changes there do not
  // fail the test.
  const double margin = 4;
  const Box inside = frame_inside(layout.frame);
  for (int i = 0; i < layout.text_count; ++i) {
    const Box ink = layout.texts[i].ink;
    EXPECT_TRUE(holds({inside.x0 + margin, inside.y0 + margin, inside.x1 - margin, inside.y1 - margin}, ink))
        << layout.texts[i].text << " has its ink at " << show(ink) << ", the frame holds " << show(inside);
  }
}

INSTANTIATE_TEST_SUITE_P(Pictures, PictureLayout, testing::ValuesIn(pictures),
                         [](const testing::TestParamInfo<Picture>& info) { return info.param.name; });

TEST(GreetingLayout, AllItsStarsShineAndNoneComesNearAText) {
  const Layout layout = layoutOf(pictures[0]);
  // greeting_layout stops after 1000 tries, so a lower count means the texts left too little room.
  EXPECT_EQ(layout.star_count, 70);
  for (int s = 0; s < layout.star_count; ++s) {
    for (int t = 0; t < layout.text_count; ++t) {
      // The layout keeps 4 clear and the test asks for 2, so a star that fails has really slipped
      // past the layout's own check.
      EXPECT_FALSE(near(star_box(layout.stars[s]), layout.texts[t].ink, 2))
          << "the star at " << show(star_box(layout.stars[s])) << " is on " << layout.texts[t].text << " at "
          << show(layout.texts[t].ink);
    }
  }
}

TEST(CreditsLayout, EachLeaderRunsClearBetweenItsWordAndItsName) {
  const Layout layout = layoutOf(pictures[1]);
  // Looser than the 8 that credits_layout leaves between ink and dot edge.
  const double gap = 6;
  ASSERT_EQ(layout.leader_count, 4);
  for (int i = 0; i < layout.leader_count; ++i) {
    const Leader& leader = layout.leaders[i];
    const Text& word = layout.texts[leader.word];
    const Text& name = layout.texts[leader.name];
    // first and last are dot centres, so the radius is taken off here and added below to compare
    // the dots' outer edges.
    EXPECT_GE(leader.first - leader.radius, word.ink.x1 + gap)
        << "the leader after " << word.text << " starts at " << leader.first << ", its ink ends at " << word.ink.x1;
    EXPECT_LE(leader.last + leader.radius, name.ink.x0 - gap)
        << "the leader before " << name.text << " ends at " << leader.last << ", its ink starts at " << name.ink.x0;
    // Equal ends are fine: they mean a single dot. With first past last the drawing loop would
    // paint none.
    EXPECT_LE(leader.first, leader.last) << "no dots after " << word.text;
    EXPECT_TRUE(leader.y > word.ink.y0 && leader.y < word.ink.y1)
        << "the dots after " << word.text << " are off its line";
  }
}

}  // namespace
