// Frames composed from hand-made scenes, rendered on llvmpipe at 1280 x 720 and read
// back. Colours are compared within one 8-bit step unless a case says otherwise.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "gpu/gl/headless.hpp"
#include "gpu/gl/tests/image.hpp"
#include "gpu/pipeline.hpp"
#include "render/effects.hpp"
#include "render/frame.hpp"

namespace {

using core::pnt;
using gpu::gl::testing::Image;
using gpu::gl::testing::near;

constexpr int W = 1280;
constexpr int H = 720;

gpu::Texture solid(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a) {
  return gpu::Texture(1, 1, std::vector<std::uint8_t>{r, g, b, a});
}

// A 1 x 1 picture of scale 2 covers the whole screen (its height is 2 * 1.77).
core::Scene fullScreenPicture(const gpu::Texture& t, float begins, float ends) {
  return core::Picture{t, 2.0f, {1, 1}, pnt(0, 0), begins, ends};
}

class Frames : public testing::Test {
 protected:
  Image render(const gpu::FrameBuffer& frame) { return Image{ctx.render(frame, W, H), W, H}; }
  Image render(float time, const std::vector<core::Scene>& scenes) {
    return render(render::renderFrame({W, H}, time, scenes));
  }
  gpu::gl::Headless ctx;
};

// Column 0 has u near 0; rows 360, 540, 200 and 420 have v near 0.5, 0.75, 0.28 and 0.58.
struct BandCase {
  const char* name;
  float time;
  int row;
  bool inBand;
};

class SineBand : public Frames, public testing::WithParamInterface<BandCase> {};

TEST_P(SineBand, ColourOnlyInsideAlphaEverywhere) {
  const BandCase& c = GetParam();
  const gpu::Texture white = solid(255, 255, 255, 255);
  const gpu::FrameBuffer frame = gpu::paintTransparent(
      gpu::renderFullscreen({0, 0}, {2, 2}, render::drawTextureWithSin(white, c.time)), gpu::newFrameBuffer({0, 0, 0, 0}));
  const float v = c.inBand ? 1.0f : 0.0f;
  EXPECT_TRUE(near(render(frame), 0, c.row, {v, v, v, 1}, 1));
}

INSTANTIATE_TEST_SUITE_P(Band, SineBand,
                         testing::Values(BandCase{"t0_centre_kept", 0, 360, true},
                                         BandCase{"t0_quarter_below_black", 0, 540, false},
                                         BandCase{"t60000_above_centre_kept", 60000, 200, true},
                                         BandCase{"t60000_centre_below_band_black", 60000, 420, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// Columns across the quad: the band's centre s = 0.5 + 0.5 sin(10u + T / 1000) is
// computed here at the column's pixel centre, and each band edge is probed 0.01 in v
// (about 7 rows) inside and outside it, against sine and interpolation errors of
// about 1e-5 and the half-row rounding to a pixel centre. Probes off the quad are skipped.
struct BandAcrossCase {
  const char* name;
  float u;
  float time;
};

class SineBandAcrossU : public Frames, public testing::WithParamInterface<BandAcrossCase> {};

TEST_P(SineBandAcrossU, EdgesFollowTheCurve) {
  const BandAcrossCase& c = GetParam();
  const gpu::Texture white = solid(255, 255, 255, 255);
  const Image image = render(gpu::paintTransparent(
      gpu::renderFullscreen({0, 0}, {2, 2}, render::drawTextureWithSin(white, c.time)), gpu::newFrameBuffer({0, 0, 0, 0})));
  // A 2 x 2 quad at the origin fills the target: pixel centres have u = (x + 0.5) / W, v = (y + 0.5) / H.
  const int column = static_cast<int>(std::floor(c.u * W));
  const float u = (static_cast<float>(column) + 0.5f) / W;
  const float s = 0.5f + 0.5f * std::sin(u * 10.0f + c.time / 1000.0f);
  constexpr float margin = 0.01f;
  const struct {
    const char* probe;
    float v;
    bool inBand;
  } probes[] = {{"top edge, inside", s - 0.2f + margin, true},
                {"top edge, outside", s - 0.2f - margin, false},
                {"bottom edge, inside", s + 0.2f - margin, true},
                {"bottom edge, outside", s + 0.2f + margin, false}};
  int probed = 0;
  for (const auto& p : probes) {
    if (p.v < 0.0f || p.v >= 1.0f) continue;
    const int row = static_cast<int>(std::floor(p.v * H));
    const float k = p.inBand ? 1.0f : 0.0f;
    EXPECT_TRUE(near(image, column, row, {k, k, k, 1}, 1)) << p.probe << " at v " << p.v << ", band centre " << s;
    ++probed;
  }
  EXPECT_GT(probed, 0) << "the case probes nothing on the quad";
}

INSTANTIATE_TEST_SUITE_P(Band, SineBandAcrossU,
                         testing::Values(BandAcrossCase{"u015_t2000", 0.15f, 2000},
                                         BandAcrossCase{"u030_t0", 0.30f, 0},
                                         BandAcrossCase{"u055_t0_low_band", 0.55f, 0},
                                         BandAcrossCase{"u080_t0_high_band", 0.80f, 0},
                                         BandAcrossCase{"u095_t60000", 0.95f, 60000}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Frames, OverlayAlphaAtTopLeftFollowsTime) {
  // At uv (0, 0) the stripes' sum is sin(T / 1000): alpha 0.2 at 44000, 0 at 40000.
  EXPECT_TRUE(near(render(44000, {}), 0, 0, {0.6f * 0.2f, 0.1f * 0.2f, 0.1f * 0.2f, 0.2f * 0.2f}, 1));
  EXPECT_TRUE(near(render(40000, {}), 0, 0, {0, 0, 0, 0}, 0));
}

TEST_F(Frames, OverlayLiesOverTheScenes) {
  const std::vector<core::Scene> scenes{fullScreenPicture(solid(255, 0, 0, 255), 0, 50000)};
  EXPECT_TRUE(near(render(44000, scenes), 0, 0, {0.8f + 0.12f, 0.02f, 0.02f, 0.8f + 0.04f}, 1));
}

struct BlinkCase {
  const char* name;
  float time;
  float k;
};

class Blink : public Frames, public testing::WithParamInterface<BlinkCase> {};

TEST_P(Blink, NicknameAlphaFollowsItsFactor) {
  const BlinkCase& c = GetParam();
  // Blink moment 1 s into the window; a 1 x 1 text of scale 2 fills the screen.
  const std::vector<core::Scene> scenes{core::Nick{"nick", solid(255, 255, 255, 255), 2.0f, {1, 1}, pnt(0, 0), 10}};
  EXPECT_TRUE(near(render(c.time, scenes), 640, 360, {c.k, c.k, c.k, c.k * c.k}, 1));
}

INSTANTIATE_TEST_SUITE_P(Nicks, Blink,
                         testing::Values(BlinkCase{"half_faded", 68300, 0.5f}, BlinkCase{"at_blink", 69000, 1},
                                         BlinkCase{"gone", 70500, 0}, BlinkCase{"window_closed", 76000, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Frames, LaterSceneIsBlendedOverEarlier) {
  const std::vector<core::Scene> scenes{fullScreenPicture(solid(255, 0, 0, 255), 0, 100),
                                        fullScreenPicture(solid(0, 0, 255, 128), 0, 100)};
  const float a = 128.0f / 255.0f;
  EXPECT_TRUE(near(render(50, scenes), 640, 360, {1 - a, 0, a, a * a + (1 - a)}, 1));
}

TEST_F(Frames, PictureShowsFromBeginsUntilBeforeEnds) {
  const std::vector<core::Scene> scenes{fullScreenPicture(solid(0, 255, 0, 255), 1000, 2000)};
  EXPECT_TRUE(near(render(1000, scenes), 640, 360, {0, 1, 0, 1}, 0));
  EXPECT_TRUE(near(render(2000, scenes), 640, 360, {0, 0, 0, 0}, 0));
}

TEST_F(Frames, ComposedSceneList) {
  // A green picture on the left half, a white text resting in the upper right, the
  // wall and a nickname outside their windows.
  const std::vector<core::Scene> scenes{
      core::Picture{solid(0, 255, 0, 255), 1.0f, {1, 1}, pnt(-0.5f, 0), 0, 10000},
      core::Marquee{"text", gpu::Texture(4, 1, std::vector<std::uint8_t>(16, 255)), 1.0f, {4, 1},
                    core::stationaryPath(0.5f, 0.5f, 5000, 9000)},
      core::SinBrickwall{solid(255, 0, 0, 255), {1, 1}, 9000, 10000},
      core::Nick{"nick", solid(255, 0, 0, 255), 2.0f, {1, 1}, pnt(0, 0), 0}};
  const Image image = render(8000, scenes);
  EXPECT_TRUE(near(image, 320, 360, {0, 1, 0, 1}, 0)) << "picture";
  EXPECT_TRUE(near(image, 960, 180, {1, 1, 1, 1}, 0)) << "text";
  EXPECT_TRUE(near(image, 960, 500, {0, 0, 0, 0}, 0)) << "nothing below the text";
  EXPECT_TRUE(near(image, 320, 10, {0, 0, 0, 0}, 0)) << "above the picture";
  EXPECT_EQ(ctx.counters().programsBuilt, 1u);
  EXPECT_EQ(ctx.counters().texturesResident, 2u);
}

TEST_F(Frames, EffectsBuiltOnceOverManyFrames) {
  const std::vector<core::Scene> scenes{
      core::SinBrickwall{solid(255, 0, 0, 255), {1, 1}, 40000, 70000},
      core::Nick{"nick", solid(255, 255, 255, 255), 0.5f, {2, 1}, pnt(0, 0), 5},
      core::Marquee{"text", solid(255, 255, 255, 255), 0.5f, {1, 1}, core::stationaryPath(0, 0, 0, 100000)}};
  for (float time = 39000; time < 80000; time += 500) ctx.render(render::renderFrame({W, H}, time, scenes), 32, 18);
  // drawTexture, drawTexture then transparentize, drawTextureWithSin, and the overlay.
  EXPECT_EQ(ctx.counters().programsBuilt, 4u);
  EXPECT_EQ(ctx.counters().texturesResident, 3u);
}

}  // namespace
