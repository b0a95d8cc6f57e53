// Timing helpers and stationary paths.
#include <gtest/gtest.h>

#include "core/scene.hpp"

namespace {

using core::Span;

struct SpanCase {
  const char* name;
  Span span;
  float begin, stable, fadeout, end;
};

class Milestones : public testing::TestWithParam<SpanCase> {};

TEST_P(Milestones, FollowTheSpan) {
  const SpanCase& c = GetParam();
  // Exact comparison works because whole numbers of this size, and their differences, are held in
  // a float without rounding.
  EXPECT_EQ(core::calcBegin(c.span), c.begin);
  EXPECT_EQ(core::calcStable(c.span), c.stable);
  EXPECT_EQ(core::calcFadeout(c.span), c.fadeout);
  EXPECT_EQ(core::calcEnd(c.span), c.end);
}

// The first case works out as 21500 - 300 = 21200 for the begin and 24400 - 300 = 24100 for the
// fade-out.
INSTANTIATE_TEST_SUITE_P(
    Spans, Milestones,
    testing::Values(SpanCase{"programme_pair", {21500, 24400}, 21200, 21500, 24100, 24400},
                    // Nothing clamps: a short span fades out before it is stable.
                    SpanCase{"shorter_than_a_slide", {1000, 1200}, 700, 1000, 900, 1200}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(StationaryPath, RestsAtItsPointFromT0ToT1) {
  const core::Path p = core::stationaryPath(0, 0, 1000, 2000);
  for (const core::TP& tp : {p.begin, p.stable, p.fadeout, p.end}) {
    EXPECT_EQ(tp.coord.x, 0.0f);
    EXPECT_EQ(tp.coord.y, 0.0f);
  }
  // begin and stable share t0, fadeout and end share t1, so both slides take no time.
  EXPECT_EQ(p.begin.millis, 1000.0f);
  EXPECT_EQ(p.stable.millis, 1000.0f);
  EXPECT_EQ(p.fadeout.millis, 2000.0f);
  EXPECT_EQ(p.end.millis, 2000.0f);
}

}  // namespace
