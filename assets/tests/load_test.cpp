// Scene loading: each raw variant to its loaded one, fields carried bit for bit, no sharing.
#include <bit>
#include <cstdint>
#include <limits>
#include <vector>

#include <gtest/gtest.h>

#include "assets/load.hpp"
#include "assets/util.hpp"
#include "fixtures.hpp"

namespace {

using Bytes = std::vector<std::uint8_t>;

// Floats are compared by their bit patterns because == would reject a NaN that was carried over
// correctly and would accept 0.0 in place of -0.0.
std::uint32_t bits(float f) { return std::bit_cast<std::uint32_t>(f); }

void expectSame(const core::Point& a, const core::Point& b) {
  EXPECT_EQ(bits(a.x), bits(b.x));
  EXPECT_EQ(bits(a.y), bits(b.y));
}

void expectSame(const core::Path& a, const core::Path& b) {
  // The list holds pointers to members, so one loop body checks the position and the time of all
  // four points of the path.
  for (auto tp : {&core::Path::begin, &core::Path::stable, &core::Path::fadeout, &core::Path::end}) {
    expectSame((a.*tp).coord, (b.*tp).coord);
    EXPECT_EQ(bits((a.*tp).millis), bits((b.*tp).millis));
  }
}

// The dimensions are held twice, in the scene's size record and in the texture itself, and both
// must agree with the picture.
void expectSizeOf(const gpu::Texture& texture, const core::Size& size, int width, int height) {
  EXPECT_EQ(size.width, width);
  EXPECT_EQ(size.height, height);
  EXPECT_EQ(texture.width(), width);
  EXPECT_EQ(texture.height(), height);
}

Bytes texels(const gpu::Texture& t) { return {t.pendingPixels().begin(), t.pendingPixels().end()}; }

class Loading : public testing::Test {
 protected:
  // The picture is 5 x 3, not square, so that swapped dimensions show. The red value climbs from 0
  // to 140 in steps of 10, which makes each of the 15 pixels different.
  void SetUp() override {
    Bytes rgb;
    for (int i = 0; i < 5 * 3; ++i) rgb.insert(rgb.end(), {std::uint8_t(i * 10), 7, 9});
    fixtures::writePng(picture, 5, 3, 3, rgb);
  }
  // Members are initialised in the order of declaration, so the directory must stay above the path
  // that is built from it.
  fixtures::TempDir dir;
  const std::string picture = dir.path("pic.png");
  // Values whose bits a conversion or rounding would change.
  const float nan = std::bit_cast<float>(0x7fc01234u);
  // The smallest subnormal becomes zero under any flush of subnormals.
  const float tiny = std::numeric_limits<float>::denorm_min();
  // Equal to 0.0f under ==, so only the comparison of bits can tell whether the sign was lost.
  const float negZero = -0.0f;
};

TEST_F(Loading, EachVariantBecomesItsOwnWithItsFieldsUnchanged) {
  const core::Path path{{{-3, 0.1f}, 11800}, {{tiny, 0.1f}, 12100}, {{negZero, nan}, 15200}, {{3, 0.1f}, 15500}};
  const std::vector<core::RawScene> raws = {
      core::LoadNick{"kuuraparta", 0.3f, {0.25f, nan}, 12.5f},
      core::LoadPicture{picture, 1.7f, 49500, 57000, {negZero, -0.4f}},
      core::LoadMarquee{"Jyväskylä", tiny, path},
      core::LoadSinBrickwall{picture, negZero, 67000},
  };
  std::vector<core::Scene> scenes;
  for (const core::RawScene& raw : raws) scenes.push_back(assets::load(raw));
  ASSERT_EQ(scenes.size(), 4u);

  // std::get throws when the scene holds another alternative, so each of these lines also checks
  // which kind the raw record was turned into.
  const auto& nick = std::get<core::Nick>(scenes[0]);
  EXPECT_EQ(nick.nick, "kuuraparta");
  EXPECT_EQ(bits(nick.scale), bits(0.3f));
  expectSame(nick.pos, {0.25f, nan});
  EXPECT_EQ(bits(nick.blinkTime), bits(12.5f));

  // The raw record holds the position after the two times, the loaded one before them.
  const auto& pic = std::get<core::Picture>(scenes[1]);
  EXPECT_EQ(bits(pic.scale), bits(1.7f));
  expectSame(pic.pos, {negZero, -0.4f});
  // 49500 and 57000 are whole numbers that a float holds exactly, so comparing bits is fair here.
  EXPECT_EQ(bits(pic.begins), bits(49500.0f));
  EXPECT_EQ(bits(pic.ends), bits(57000.0f));
  expectSizeOf(pic.texture, pic.size, 5, 3);

  const auto& marquee = std::get<core::Marquee>(scenes[2]);
  EXPECT_EQ(marquee.text, "Jyväskylä");
  EXPECT_EQ(bits(marquee.scale), bits(tiny));
  expectSame(marquee.path, path);
  // The size of rendered text depends on the fonts installed, so the expectation is rendered here
  // with the same text and font instead of being written down as numbers. A different font for
  // marquees would break these checks.
  const core::SizedTexture rendered = assets::toTexture("Jyväskylä", "Monospace 66");
  expectSizeOf(marquee.texture, marquee.size, rendered.size.width, rendered.size.height);
  EXPECT_EQ(texels(marquee.texture), texels(rendered.texture));

  const auto& wall = std::get<core::SinBrickwall>(scenes[3]);
  EXPECT_EQ(bits(wall.begins), bits(negZero));
  EXPECT_EQ(bits(wall.ends), bits(67000.0f));
  expectSizeOf(wall.texture, wall.size, 5, 3);
}

TEST_F(Loading, NothingIsShared) {
  // Both scenes load the same file, so equal texels with different identities show that each scene
  // got a texture of its own and not a cached one.
  const core::Scene a = assets::load(core::LoadPicture{picture, 1, 0, 1, {0, 0}});
  const core::Scene b = assets::load(core::LoadSinBrickwall{picture, 0, 1});
  const gpu::Texture& ta = std::get<core::Picture>(a).texture;
  const gpu::Texture& tb = std::get<core::SinBrickwall>(b).texture;
  EXPECT_NE(ta.identity(), tb.identity());
  EXPECT_EQ(texels(ta), texels(tb));

  const core::Scene m = assets::load(core::LoadMarquee{"2010", 1, core::stationaryPath(0, 0, 0, 1)});
  // The same text as a nick and as a marquee has to come out with the same pixels and size, which
  // also ties both kinds to one font.
  const core::Scene n = assets::load(core::LoadNick{"2010", 1, {0, 0}, 0});
  const auto& marquee = std::get<core::Marquee>(m);
  const auto& nick = std::get<core::Nick>(n);
  EXPECT_NE(marquee.texture.identity(), nick.texture.identity());
  EXPECT_EQ(texels(marquee.texture), texels(nick.texture));
  EXPECT_EQ(marquee.size.width, nick.size.width);
  EXPECT_EQ(marquee.size.height, nick.size.height);
}

TEST_F(Loading, AMissingPictureEndsTheListWhereItStands) {
  const std::vector<core::RawScene> raws = {
      core::LoadPicture{picture, 1, 0, 1, {0, 0}},
      core::LoadNick{"a", 1, {0, 0}, 0},
      core::LoadPicture{dir.path("absent.png"), 1, 0, 1, {0, 0}},
      core::LoadSinBrickwall{picture, 0, 1},
  };
  // Declared outside the try block so that the scenes loaded before the exception can still be
  // counted after it.
  std::vector<core::Scene> scenes;
  std::string reason;
  try {
    for (const core::RawScene& raw : raws) scenes.push_back(assets::load(raw));
  } catch (const assets::LoadError& e) {
    reason = e.reason();
  }
  // The first two records load, the third throws, and the good fourth one is never reached.
  EXPECT_EQ(scenes.size(), 2u);
  EXPECT_EQ(reason, "IO error: does not exist");
}

}  // namespace
