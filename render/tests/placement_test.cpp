// Marquee motion along a path, interpolation and quad sizes, in 32-bit floats.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "render/placement.hpp"

namespace {

using core::pnt;

// One row serves both paths: the time, the expected position and how closely it must match.
struct PosCase {
  const char* name;
  float time;
  float x, y;
  float tolerance;  // 0: exact
};

void expectAt(const core::Point& got, const PosCase& c) {
  // Milestones and resting positions are compared exactly, while interpolated values may carry
  // rounding errors and get a tolerance.
  if (c.tolerance == 0.0f) {
    EXPECT_EQ(got.x, c.x);
    EXPECT_EQ(got.y, c.y);
  } else {
    EXPECT_NEAR(got.x, c.x, c.tolerance);
    EXPECT_NEAR(got.y, c.y, c.tolerance);
  }
}

const core::Path slideAcross{{pnt(-3, 0.2f), 6700}, {pnt(-0.2f, 0.2f), 7000}, {pnt(0.2f, 0.2f), 11300}, {pnt(3, 0.2f), 11600}};

class SlideAcross : public testing::TestWithParam<PosCase> {};

TEST_P(SlideAcross, Position) { expectAt(render::marqueeScenePos(GetParam().time, slideAcross), GetParam()); }

// Half way in, the ratio is 150 / 300 = 0.5 and x is -3 + 2.8 * 0.5 = -1.6. At a milestone the
// next segment starts with ratio 0 and returns its first point exactly. One millisecond before the
// end, x is 0.2 + 2.8 * 299 / 300, about 2.99067.
INSTANTIATE_TEST_SUITE_P(Path, SlideAcross,
                         testing::Values(PosCase{"before_begin_off_screen", 6699, 100, 100, 0},
                                         PosCase{"at_begin", 6700, -3, 0.2f, 0},
                                         PosCase{"half_way_in", 6850, -1.6f, 0.2f, 1e-6f},
                                         PosCase{"at_stable", 7000, -0.2f, 0.2f, 0},
                                         PosCase{"at_fadeout", 11300, 0.2f, 0.2f, 0},
                                         PosCase{"just_before_end", 11599, 2.99067f, 0.2f, 1e-4f},
                                         PosCase{"at_end_off_screen", 11600, 100, 100, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

// begin, stable and fadeout share time 0: only the last segment holds any time.
const core::Path standStill{{pnt(0, 0), 0}, {pnt(0, 0), 0}, {pnt(0, 0), 0}, {pnt(0, 0), 7000}};

class StandStill : public testing::TestWithParam<PosCase> {};

// Interpolating over one of the empty segments at time 0 would divide 0 by 0, so the result is
// checked for NaN before its position.
TEST_P(StandStill, Position) {
  const core::Point p = render::marqueeScenePos(GetParam().time, standStill);
  EXPECT_FALSE(std::isnan(p.x) || std::isnan(p.y));
  expectAt(p, GetParam());
}

INSTANTIATE_TEST_SUITE_P(Path, StandStill,
                         testing::Values(PosCase{"before", -1, 100, 100, 0}, PosCase{"at_zero", 0, 0, 0, 0},
                                         PosCase{"inside", 3500, 0, 0, 0}, PosCase{"just_before_end", 6999.5f, 0, 0, 0},
                                         PosCase{"at_end", 7000, 100, 100, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

// Time 2 on a segment from 0 to 1 gives ratio 2, so the point lands twice as far out. A time
// before the start gives a negative ratio.
TEST(CalcPos, ExtrapolatesBeyondTheSegment) {
  const core::Point p = render::calcPos(2, 0, 1, pnt(0, 0), pnt(1, 2));
  EXPECT_EQ(p.x, 2.0f);
  EXPECT_EQ(p.y, 4.0f);
  EXPECT_EQ(render::calcRatio(-1, 0, 4), -0.25f);
}

TEST(Sizes, TextKeepsPixelAspectWithoutCorrection) {
  const gpu::QuadSize s = render::calcMarqueeSize({400, 100}, 0.7f);
  EXPECT_EQ(s.width, 0.7f);
  EXPECT_EQ(s.height, 0.25f * 0.7f);
}

TEST(Sizes, PictureHeightCarriesTheWideScreenFactor) {
  const gpu::QuadSize s = render::fitToScale({1024, 512}, 1.0f);
  EXPECT_EQ(s.width, 1.0f);
  EXPECT_EQ(s.height, 0.5f * 1.77f);
}

// The scale is divided by the width first and the rounded quotient multiplied back. For 41 pixels
// this gives the float just below 1, whereas multiplying first would give exactly 1, so the order
// of operations is fixed here.
TEST(Sizes, PictureWidthRoundsThroughTheQuotient) {
  EXPECT_EQ(render::fitToScale({41, 10}, 1.0f).width, std::nextafter(1.0f, 0.0f));
}

}  // namespace
