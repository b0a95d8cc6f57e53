// Frame composition without GL: which scenes are painted at a time, in which order,
// where, how large, and with which effect and uniform values.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "render/effects.hpp"
#include "render/frame.hpp"
#include "gpu/pipeline.hpp"
#include "render/overlay.hpp"

namespace {

using core::pnt;

// Four bytes per pixel, all 255, so each texture is opaque white. The tests tell textures apart by
// identity, not by content.
gpu::Texture texture(int w, int h) {
  return gpu::Texture(w, h, std::vector<std::uint8_t>(static_cast<std::size_t>(w * h * 4), 255));
}

// The centre is the translation held in the fourth column of the placement matrix.
gpu::Vec2 centre(const gpu::Painting& p) { return {p.placement.at(0, 3), p.placement.at(1, 3)}; }
// Vertex 3 is taken as the corner with positive x and y of a quad centred on its own origin, so
// doubling its coordinates gives the full width and height.
gpu::QuadSize quadSize(const gpu::Painting& p) { return {p.vertices[3].x * 2, p.vertices[3].y * 2}; }
// Needs a painting whose first stage takes a sampler as its first value. The overlay's first value
// is a colour, for which std::get would throw, so callers test isOverlay first.
const void* textureOf(const gpu::Painting& p) {
  return std::get<gpu::Sampler>(p.fragment.stages[0].values[0]).texture->identity();
}
// Stages are recognised by the address of their code. This works across source files because the
// inline constants have one address in the whole program.
bool isOverlay(const gpu::Painting& p) { return p.fragment.stages[0].code == &render::constantColor; }

// A marquee, a picture and the wall share the window [1000, 2000); a nickname follows.
class Composition : public testing::Test {
 protected:
  // The order of insertion is the paint order that the tests expect. The marquee's path runs from
  // 900 to 2100, wider than the shared window, so it is still moving at both edges of it.
  Composition() {
    scenes.push_back(core::Marquee{"text", marquee, 0.7f, {400, 100},
                                   core::Path{{pnt(-3, 0), 900}, {pnt(-1, 0), 1100}, {pnt(1, 0), 1900}, {pnt(3, 0), 2100}}});
    scenes.push_back(core::Picture{picture, 1.0f, {1024, 512}, pnt(0.25f, -0.5f), 1000, 2000});
    scenes.push_back(core::SinBrickwall{wall, {64, 64}, 1000, 2000});
    // The last value, 10, puts the blink one second into the nickname window, at 69000.
    scenes.push_back(core::Nick{"nick", nick, 0.5f, {200, 100}, pnt(-0.5f, 0.5f), 10});
  }

  gpu::FrameBuffer at(float time) const { return render::renderFrame({1280, 720}, time, scenes); }

  // The textures in paint order, with a null pointer standing for the overlay, which has no
  // texture.
  std::vector<const void*> painted(float time) const {
    std::vector<const void*> out;
    for (const gpu::Painting& p : at(time).paintings) out.push_back(isOverlay(p) ? nullptr : textureOf(p));
    return out;
  }

  gpu::Texture marquee = texture(4, 1);
  gpu::Texture picture = texture(2, 1);
  gpu::Texture wall = texture(1, 1);
  gpu::Texture nick = texture(2, 1);
  std::vector<core::Scene> scenes;
};

// Checks both edges of the half-open window. The marquee has no window of its own: at time 0,
// before its path begins, it is still in the list and merely placed far away.
TEST_F(Composition, ScenesInListOrderInsideTheirWindows) {
  const std::vector<const void*> all{marquee.identity(), picture.identity(), wall.identity()};
  const std::vector<const void*> marqueeOnly{marquee.identity()};
  EXPECT_EQ(painted(999.99f), marqueeOnly);
  EXPECT_EQ(painted(1000), all) << "painted at begins";
  EXPECT_EQ(painted(1999.9f), all);
  EXPECT_EQ(painted(2000), marqueeOnly) << "not at ends";
  EXPECT_EQ(painted(0), marqueeOnly) << "marquees are painted in every frame, off screen or not";
}

TEST_F(Composition, PlacesAndSizesEachVariant) {
  const gpu::FrameBuffer frame = at(1500);
  ASSERT_EQ(frame.paintings.size(), 3u);
  EXPECT_EQ(frame.clear.r + frame.clear.g + frame.clear.b + frame.clear.a, 0.0f);

  const gpu::Painting& m = frame.paintings[0];
  // Time 1500 lies in the segment from 1100 to 1900, so the ratio is 400 / 800 = 0.5 and x is -1 +
  // 2 * 0.5 = 0.
  EXPECT_EQ(centre(m).x, 0.0f);  // half way from (-1, 0) to (1, 0)
  EXPECT_EQ(quadSize(m).width, 0.7f);
  EXPECT_EQ(quadSize(m).height, 0.25f * 0.7f);
  EXPECT_EQ(m.fragment.stages[0].code, &render::textureSample);

  const gpu::Painting& p = frame.paintings[1];
  EXPECT_EQ(centre(p).x, 0.25f);
  EXPECT_EQ(centre(p).y, -0.5f);
  // The texture is 1024 by 512, so at scale 1 the height is 0.5 before the 1.77 correction.
  EXPECT_EQ(quadSize(p).height, 0.5f * 1.77f);

  const gpu::Painting& w = frame.paintings[2];
  // The wall's centre moves on a circle of radius 1/3, with the time in seconds as the angle in
  // radians. The expected values are computed in double, hence the small tolerance.
  EXPECT_NEAR(centre(w).x, std::sin(1.5) / 3, 1e-6);
  EXPECT_NEAR(centre(w).y, std::cos(1.5) / 3, 1e-6);
  EXPECT_EQ(quadSize(w).width, 5.0f);
  EXPECT_EQ(quadSize(w).height, 3.0f);
  EXPECT_EQ(w.fragment.stages[0].code, &render::sinEffect);
  // The effect's uniform gets the time in milliseconds, not the seconds used for the wall's
  // centre.
  EXPECT_EQ(std::get<float>(w.fragment.stages[0].values[1]), 1500.0f);
}

// 2100 is the end of the path and is exclusive, so no segment holds it and the fallback position
// applies.
TEST_F(Composition, MarqueeOutsideItsPathStandsFarOffScreen) {
  const gpu::Painting m = at(2100).paintings.at(0);
  EXPECT_EQ(centre(m).x, 100.0f);
  EXPECT_EQ(centre(m).y, 100.0f);
}

// At time 0 the sine is 0 and the cosine 1, which puts the centre at (0, 1/3). At 60000 the angle
// is 60 radians, nine full turns and about 3.45 more, so both coordinates are negative.
TEST(WallCentre, CirclesClockwiseFromStraightAbove) {
  const std::vector<core::Scene> scenes{core::SinBrickwall{texture(1, 1), {1, 1}, -1, 70000}};
  const gpu::Vec2 atZero = centre(render::renderFrame({1, 1}, 0, scenes).paintings.at(0));
  EXPECT_EQ(atZero.x, 0.0f);
  EXPECT_EQ(atZero.y, 1.0f / 3.0f);
  const gpu::Vec2 atSixty = centre(render::renderFrame({1, 1}, 60000, scenes).paintings.at(0));
  EXPECT_NEAR(atSixty.x, -0.1015f, 5e-4);
  EXPECT_NEAR(atSixty.y, -0.3175f, 5e-4);
}

// The expected factor k is read only when the nickname is painted, so the rows outside the window
// carry 0 as a filler.
struct NickCase {
  const char* name;
  float time;
  bool painted;
  float k;
};

class NickWindow : public Composition, public testing::WithParamInterface<NickCase> {};

TEST_P(NickWindow, BlinkFactor) {
  const NickCase& c = GetParam();
  const gpu::FrameBuffer frame = at(c.time);
  // The order of these tests matters: back() needs a painting, and textureOf needs one that is not
  // the overlay. Outside the nickname window the marquee is last, so the identity must be compared
  // too.
  const bool last = !frame.paintings.empty() && !isOverlay(frame.paintings.back()) &&
                    textureOf(frame.paintings.back()) == nick.identity();
  ASSERT_EQ(last, c.painted);
  // Without a nickname the last painting is the marquee, and the checks below do not apply to it.
  if (!c.painted) return;
  const gpu::Painting& p = frame.paintings.back();
  EXPECT_EQ(centre(p).x, -0.5f);
  EXPECT_EQ(quadSize(p).height, 0.5f * 0.5f);
  ASSERT_EQ(p.fragment.count, 2u);
  EXPECT_EQ(p.fragment.stages[0].code, &render::textureSample);
  EXPECT_EQ(p.fragment.stages[1].code, &render::alphaFactor);
  EXPECT_EQ(std::get<float>(p.fragment.stages[1].values[0]), c.k);
}

// With the blink at 69000 the factor is 1.2 less the distance in seconds. It is 0.2 when the
// window opens, 1 from 68800 to 69200 and 0 from 70200. A nickname faded to 0 is still painted
// until the window closes.
INSTANTIATE_TEST_SUITE_P(Nicks, NickWindow,
                         testing::Values(NickCase{"before_window", 67999.99f, false, 0},
                                         NickCase{"window_opens", 68000, true, 1.2f - 1.0f},
                                         NickCase{"plateau_starts", 68800, true, 1},
                                         NickCase{"plateau_ends", 69200, true, 1},
                                         NickCase{"faded_out", 70200, true, 0},
                                         NickCase{"last_moment", 75999.99f, true, 0},
                                         NickCase{"window_closed", 76000, false, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

struct OverlayCase {
  const char* name;
  float time;
  bool painted;
};

class OverlayWindow : public Composition, public testing::WithParamInterface<OverlayCase> {};

TEST_P(OverlayWindow, OnTopOfEverySceneInsideItsWindow) {
  const OverlayCase& c = GetParam();
  // The overlay depends on the time alone, so it must also appear when there are no scenes.
  for (const bool empty : {false, true}) {
    const gpu::FrameBuffer frame = render::renderFrame({1280, 720}, c.time, empty ? std::vector<core::Scene>{} : scenes);
    const bool onTop = !frame.paintings.empty() && isOverlay(frame.paintings.back());
    ASSERT_EQ(onTop, c.painted) << (empty ? "no scenes" : "with scenes");
    // At the times tested only the marquee is left of the four scenes, because the other windows
    // are closed. The overlay adds one more.
    ASSERT_EQ(frame.paintings.size(), (empty ? 0u : 1u) + (c.painted ? 1u : 0u));
    if (!c.painted) continue;
    const gpu::Painting& o = frame.paintings.back();
    EXPECT_EQ(centre(o).x, 0.0f);
    EXPECT_EQ(centre(o).y, 0.0f);
    EXPECT_EQ(quadSize(o).width, 2.0f);
    EXPECT_EQ(quadSize(o).height, 2.0f);
    ASSERT_EQ(o.fragment.count, 3u);
    const gpu::Vec3 colour = std::get<gpu::Vec3>(o.fragment.stages[0].values[0]);
    EXPECT_EQ((std::array<float, 4>{colour.x, colour.y, colour.z, std::get<float>(o.fragment.stages[0].values[1])}),
              (std::array<float, 4>{0.6f, 0.1f, 0.1f, 0.8f}));
    EXPECT_EQ(o.fragment.stages[1].code, &render::alphaCircleStage);
    EXPECT_EQ(std::get<float>(o.fragment.stages[1].values[0]), c.time);
    EXPECT_EQ(o.fragment.stages[2].code, &render::dropUv);
  }
}

INSTANTIATE_TEST_SUITE_P(Statics, OverlayWindow,
                         testing::Values(OverlayCase{"before", 39499.99f, false}, OverlayCase{"opens", 39500, true},
                                         OverlayCase{"inside", 44000, true}, OverlayCase{"last_moment", 47999.99f, true},
                                         OverlayCase{"closed", 48000, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// No time can be both at least 2000 and below 1000. The probes cover a time before both bounds,
// each bound itself and a time between them.
TEST(Windows, InvertedPictureWindowIsNeverPainted) {
  const std::vector<core::Scene> scenes{core::Picture{texture(1, 1), 1, {1, 1}, pnt(0, 0), 2000, 1000}};
  for (const float time : {999.0f, 1000.0f, 1500.0f, 2000.0f}) {
    EXPECT_TRUE(render::renderFrame({1, 1}, time, scenes).paintings.empty()) << time;
  }
}

TEST_F(Composition, WindowSizeDoesNotMatter) {
  const gpu::FrameBuffer small = render::renderFrame({64, 64}, 1500, scenes);
  const gpu::FrameBuffer large = render::renderFrame({1920, 1080}, 1500, scenes);
  // This stops the test on a mismatch, so the loop can index both lists with one counter.
  ASSERT_EQ(small.paintings.size(), large.paintings.size());
  for (std::size_t i = 0; i < small.paintings.size(); ++i) {
    EXPECT_EQ(small.paintings[i].placement.m, large.paintings[i].placement.m);
    EXPECT_EQ(quadSize(small.paintings[i]).width, quadSize(large.paintings[i]).width);
    EXPECT_EQ(quadSize(small.paintings[i]).height, quadSize(large.paintings[i]).height);
  }
}

}  // namespace
