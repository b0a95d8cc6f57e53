// The executor on llvmpipe through the headless context: coverage, orientation,
// blending, paint state, sampling, program and texture reuse, shader build failures.
#include <epoxy/gl.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "gpu/gl/capabilities.hpp"
#include "gpu/gl/executor.hpp"
#include "gpu/gl/headless.hpp"
#include "gpu/gl/program.hpp"
#include "gpu/gl/tests/image.hpp"
#include "gpu/gl/tests/limits.hpp"
#include "gpu/pipeline.hpp"

namespace {

using gpu::gl::testing::Image;
using gpu::gl::testing::near;

// Renders paintings into a headless GL context and compares the pixels read back with values
// worked out by hand or by a CPU model of the filter. Small stage snippets become fragment
// functions, frameOf stacks their quads on a transparent black frame, and the fixture's render
// turns that frame into an Image. Other tests read the executor's counters to prove reuse, or
// catch the errors raised by bad shaders and by a texture whose texels went to another context. GL
// calls made directly by a test need makeCurrent first.
constexpr int W = 1280;
constexpr int H = 720;

// Each snippet is only the body of a stage: uv, color, alpha and stripRGB are not declared here
// and must come from the generated shader around it. The last number equals the count of declared
// uniforms.
constexpr gpu::StageCode sampled{"  stripRGB(texture2D(picture, uv), color, alpha);\n",
                                 {gpu::UniformDecl{"sampler2D", "picture"}}, 1};
constexpr gpu::StageCode painted{"  color = rgb;\n  alpha = a;\n",
                                 {gpu::UniformDecl{"vec3", "rgb"}, gpu::UniformDecl{"float", "a"}}, 2};
constexpr gpu::StageCode uvAsColour{"  color = vec3(uv, 0.0);\n  alpha = 1.0;\n", {}, 0};
// Fails at compile time because of the undeclared name, which the build failure test then looks
// for in the error text.
constexpr gpu::StageCode broken{"  color = notDeclaredAnywhere;\n", {}, 0};

// The values must stand in the order of the stage's uniform declarations, here rgb and then a.
gpu::FragmentFunction paint(gpu::Vec3 rgb, float a) { return gpu::fragmentFunction(gpu::Stage{&painted, {rgb, a}}); }

gpu::FragmentFunction sample(const gpu::Texture& t) {
  return gpu::fragmentFunction(gpu::Stage{&sampled, {gpu::Sampler{&t}}});
}

// List order is painting order, so a later quad blends over an earlier one. Elements of an
// initializer list are const, so each painting is copied, while the frame itself is moved along.
gpu::FrameBuffer frameOf(std::initializer_list<gpu::Painting> paintings) {
  gpu::FrameBuffer frame = gpu::newFrameBuffer({0.0f, 0.0f, 0.0f, 0.0f});
  for (const gpu::Painting& p : paintings) frame = gpu::paintTransparent(p, std::move(frame));
  return frame;
}

// GoogleTest builds a new fixture for each test, so each gets its own context: counters and GL
// state altered by one test don't reach the next.
class Executor : public ::testing::Test {
 protected:
  Image render(const gpu::FrameBuffer& frame, int w = W, int h = H) { return Image{ctx.render(frame, w, h), w, h}; }
  gpu::gl::Headless ctx;
};

TEST_F(Executor, UnitQuadCoversTheMiddleHalfExactly) {
  const Image image = render(frameOf({gpu::renderFullscreen({0, 0}, {1, 1}, paint({1, 1, 1}, 1))}));
  int wrong = 0;
  for (int y = 0; y < H; ++y) {
    for (int x = 0; x < W; ++x) {
      // A 1 x 1 quad at the origin spans -0.5 to 0.5 in clip space. Across, (-0.5 + 1) / 2 * 1280
      // = 320 and (0.5 + 1) / 2 * 1280 = 960; down, the edges are 180 and 540. A pixel is covered
      // when its centre lies inside, so the last ones are 959 and 539.
      const bool inside = x >= 320 && x <= 959 && y >= 180 && y <= 539;
      const int expected = inside ? 255 : 0;
      const auto p = image.at(x, y);
      // Opaque white on transparent black makes all four channels equal, so one expected value
      // serves for each of them.
      if (p[0] != expected || p[1] != expected || p[2] != expected || p[3] != expected) ++wrong;
    }
  }
  EXPECT_EQ(wrong, 0);
}

TEST_F(Executor, QuadFarOutsideChangesNothing) {
  // The quad spans 99.5 to 100.5 on both axes, far beyond the clip range of -1 to 1, so the
  // cleared zeros must survive in every byte, alpha included.
  const Image image = render(frameOf({gpu::renderFullscreen({100, 100}, {1, 1}, paint({1, 1, 1}, 1))}));
  EXPECT_EQ(std::count(image.rgba.begin(), image.rgba.end(), 0), static_cast<long>(image.rgba.size()));
}

// uv written as red and green shows where (0, 0) and (1, 1) land; a negative width mirrors u.
struct UvCase {
  // Becomes the suffix of the test name, so it must be unique in the suite and hold only letters,
  // digits and underscores.
  const char* name;
  gpu::QuadSize size;
  int x, y;
  float u, v;
};

class UvCorners : public Executor, public ::testing::WithParamInterface<UvCase> {};

// A pixel centre lies half a pixel inside the corner: u at x = 0 is 0.5 / 1280, about 0.1 of an
// 8-bit step, which the tolerance of 1 absorbs.
TEST_P(UvCorners, Land) {
  const UvCase& c = GetParam();
  const Image image = render(frameOf({gpu::renderFullscreen({0, 0}, c.size, gpu::fragmentFunction({&uvAsColour, {}}))}));
  EXPECT_TRUE(near(image, c.x, c.y, {c.u, c.v, 0, 1}, 1));
}

// With width -2 the vertices carrying u = 0 move to the right edge, so the top left pixel reads u
// = 1. Mirroring also reverses the winding, so this case would vanish if back faces were culled.
INSTANTIATE_TEST_SUITE_P(Fullscreen, UvCorners,
                         ::testing::Values(UvCase{"top_left", {2, 2}, 0, 0, 0, 0},
                                           UvCase{"bottom_right", {2, 2}, W - 1, H - 1, 1, 1},
                                           UvCase{"mirrored_top_left", {-2, 2}, 0, 0, 1, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Executor, TextureStandsUpright) {
  // Two texels in one column, top row first: red, then blue.
  const std::uint8_t redOverBlue[] = {255, 0, 0, 255, 0, 0, 255, 255};
  const gpu::Texture texture(1, 2, redOverBlue);
  const Image image = render(frameOf({gpu::renderFullscreen({0, 0}, {2, 2}, sample(texture))}));
  // Rows 180 and 540 sample the two texels at their centres.
  EXPECT_TRUE(near(image, 640, 180, {1, 0, 0, 1}, 2));
  // Here v = 540.5 / 720, which is 0.0014 of a texel past the blue centre. The trace of red that
  // wraps in is under half a step, within the tolerance of 2.
  EXPECT_TRUE(near(image, 640, 540, {0, 0, 1, 1}, 2));
  // Rendering has taken the texels out of the handle, so no CPU copy waits any longer.
  EXPECT_TRUE(texture.pendingPixels().empty());
}

// A 4 x 2 texture of distinct opaque texels magnified onto a 68 x 66 target, 17 x 33
// pixels a texel, so some pixel centres fall on texel centres.
constexpr int texW = 4;
constexpr int texH = 2;
constexpr int magW = 68;
constexpr int magH = 66;
constexpr std::uint8_t distinct[texW * texH * 4] = {
    255, 0,   0,   255, 0,   255, 0,   255, 0,   0,   255, 255, 255, 255, 255, 255,  // red green blue white
    0,   0,   0,   255, 255, 255, 0,   255, 0,   255, 255, 255, 255, 0,   255, 255,  // black yellow cyan magenta
};

// Bilinear filtering of level 0 with repeat wrap, at the uv of the pixel centre (x, y).
std::array<float, 4> bilinearRepeat(int x, int y) {
  // Texel centres sit at half-integers, hence the final - 0.5. For x = 25, 25.5 / 68 * 4 - 0.5 =
  // 1, exactly the second column; for x = 0 the result is -0.47.
  const float s = (static_cast<float>(x) + 0.5f) / magW * texW - 0.5f;
  const float t = (static_cast<float>(y) + 0.5f) / magH * texH - 0.5f;
  // floor rather than a plain cast, which rounds toward zero: -0.47 must give column -1 with
  // weight 0.53 for column 0, not column 0 with a negative weight.
  const int i = static_cast<int>(std::floor(s));
  const int j = static_cast<int>(std::floor(t));
  const float a = s - static_cast<float>(i);
  const float b = t - static_cast<float>(j);
  const auto texel = [](int ti, int tj, std::size_t c) {
    // In C++ the remainder of a negative number is negative, so the size is added before the
    // second remainder: -1 becomes 3 and 4 becomes 0.
    const int wi = (ti % texW + texW) % texW;
    const int wj = (tj % texH + texH) % texH;
    return static_cast<float>(distinct[(wj * texW + wi) * 4 + static_cast<int>(c)]) / 255.0f;
  };
  std::array<float, 4> out{};
  for (std::size_t c = 0; c < 4; ++c) {
    // The four weights add up to 1. At (0, 16), b is 0 and a is 0.53, so white from column 3 and
    // red from column 0 give (1, 0.47, 0.47, 1).
    out[c] = (1 - a) * (1 - b) * texel(i, j, c) + a * (1 - b) * texel(i + 1, j, c) + (1 - a) * b * texel(i, j + 1, c) +
             a * b * texel(i + 1, j + 1, c);
  }
  return out;
}

struct SampleCase {
  const char* name;
  int x, y;
};

class Magnified : public Executor, public ::testing::WithParamInterface<SampleCase> {};

// Within two 8-bit steps: llvmpipe filters 8-bit texels with 8-bit weights.
TEST_P(Magnified, FiltersBilinearlyAndWrapsToTheOppositeEdge) {
  const SampleCase& c = GetParam();
  const gpu::Texture texture(texW, texH, distinct);
  const Image image = render(frameOf({gpu::renderFullscreen({0, 0}, {2, 2}, sample(texture))}), magW, magH);
  EXPECT_TRUE(near(image, c.x, c.y, bilinearRepeat(c.x, c.y), 2));
}

// The first four cases hit texel centres, where one texel has the whole weight and a shift by a
// pixel shows. The edge cases need the wrap: at (0, 0) both coordinates are negative, so the last
// column and the bottom row take part.
INSTANTIATE_TEST_SUITE_P(
    Sampling, Magnified,
    ::testing::Values(SampleCase{"centre_of_top_left_texel", 8, 16}, SampleCase{"centre_of_top_row_second", 25, 16},
                      SampleCase{"centre_of_bottom_row_third", 42, 49},
                      SampleCase{"centre_of_bottom_right_texel", 59, 49},
                      SampleCase{"between_neighbours_across_and_down", 12, 30},
                      SampleCase{"left_edge_blends_right_column", 0, 16},
                      SampleCase{"right_edge_blends_left_column", magW - 1, 49},
                      SampleCase{"top_edge_blends_bottom_row", 25, 0},
                      SampleCase{"bottom_edge_blends_top_row", 42, magH - 1},
                      SampleCase{"corner_blends_all_four_corners", 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// The executor sets every paint state itself, so a context left in a hostile state
// blends just like a fresh one.
class Blending : public Executor, public ::testing::WithParamInterface<bool> {};

// Blending by source alpha over zero gives colour 1 * 0.5 = 0.5 and, since alpha is weighted by
// itself too, 0.5 * 0.5 = 0.25.
TEST_P(Blending, HalfWhiteOverClearedGivesHalfColourQuarterAlpha) {
  if (GetParam()) {
    // The GL calls below act on the current context, so it must be this fixture's one.
    ctx.makeCurrent();
    // Several of these settings would each spoil the picture alone: culling both faces drops the
    // quads, the colour mask stops writes, and an enabled logic op replaces blending and writes
    // zeros.
    glEnable(GL_CULL_FACE);
    glCullFace(GL_FRONT_AND_BACK);
    glFrontFace(GL_CW);
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    glDisable(GL_BLEND);
    glBlendEquation(GL_FUNC_REVERSE_SUBTRACT);
    glBlendFunc(GL_ONE, GL_ZERO);
    glEnable(GL_COLOR_LOGIC_OP);
    glLogicOp(GL_CLEAR);
  }
  // Pixel (10, 10) lies outside the two smaller quads and shows just the first painting; the
  // centre pixel gets all three in order.
  const Image image = render(frameOf({gpu::renderFullscreen({0, 0}, {2, 2}, paint({1, 1, 1}, 0.5f)),
                                      gpu::renderFullscreen({0, 0}, {1, 1}, paint({1, 0, 0}, 1.0f)),
                                      gpu::renderFullscreen({0, 0}, {1, 1}, paint({0, 1, 0}, 0.0f))}));
  EXPECT_TRUE(near(image, 10, 10, {0.5f, 0.5f, 0.5f, 0.25f}, 1));
  // Alpha 1 replaces the pixel, alpha 0 leaves it.
  EXPECT_TRUE(near(image, 640, 360, {1, 0, 0, 1}, 0));
}

INSTANTIATE_TEST_SUITE_P(State, Blending, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "hostile_state" : "fresh_state"; });

// Three quads a frame use two kinds of stage and one texture. Positions and paint values change
// from frame to frame, so a program cache that depended on values would build far more than two
// programs.
TEST_F(Executor, BuildsEachEffectOnceAndHoldsNoMoreObjectsOverFrames) {
  const std::uint8_t white[] = {255, 255, 255, 255};
  const gpu::Texture texture(1, 1, white);
  std::size_t liveAfterFirst = 0;
  for (int i = 0; i < 50; ++i) {
    const float f = static_cast<float>(i) / 50.0f;
    render(frameOf({gpu::renderFullscreen({f, 0}, {1, 1}, sample(texture)),
                    gpu::renderFullscreen({0, f}, {1, 1}, paint({f, 0, 0}, f)),
                    gpu::renderFullscreen({-f, 0}, {0.5f, 1}, sample(texture))}),
           64, 36);
    // The baseline is taken after the first frame because that frame creates the programs and
    // uploads the texture. The texture outlives the loop, so the count has no reason to move
    // afterwards.
    if (i == 0) liveAfterFirst = ctx.counters().liveObjects;
  }
  const gpu::gl::ExecutorCounters counters = ctx.counters();
  EXPECT_EQ(counters.programsBuilt, 2u);
  EXPECT_EQ(counters.texturesResident, 1u);
  EXPECT_EQ(counters.liveObjects, liveAfterFirst);
}

TEST_F(Executor, BrokenShaderEndsWithItsLogAndSource) {
  const gpu::FragmentFunction f = gpu::fragmentFunction({&broken, {}});
  // Generated from the same function that is rendered, so it can be compared with the source
  // quoted in the error.
  const std::string source = gpu::fragmentShaderSource(gpu::programKey(f));
  try {
    render(frameOf({gpu::renderFullscreen({0, 0}, {2, 2}, f)}), 8, 8);
    FAIL() << "no build error";
  } catch (const gpu::gl::BuildError& e) {
    const std::string message = e.what();
    const std::string tail = "\nSource:\n\n" + source;
    // Must hold before the subtractions below: the sizes are unsigned, so a shorter message would
    // wrap around. Being strictly longer also proves that some log precedes the source.
    ASSERT_GT(message.size(), tail.size());
    EXPECT_EQ(message.substr(message.size() - tail.size()), tail);
    EXPECT_NE(message.find("notDeclaredAnywhere"), std::string::npos) << message;
    // The tail begins with a line break, so its word \"Source:\" stands one character after the
    // start of the tail.
    EXPECT_EQ(message.find("Source:"), message.size() - tail.size() + 1) << "the log comes first";
    EXPECT_NE(message[message.size() - tail.size() - 1], '\n') << "an empty line after the log: " << message;
  }
}

TEST_F(Executor, ProgramThatDoesNotLinkEndsWithItsLogAlone) {
  ctx.makeCurrent();
  try {
    // A vertex shader without main can still compile; the gap shows only when the program is
    // linked. The error then belongs to no single shader, so no source is expected in it.
    gpu::gl::buildProgram("#version 120\nvoid notMain() {}\n", "#version 120\nvoid main() { gl_FragColor = vec4(1.0); }\n");
    FAIL() << "no build error";
  } catch (const gpu::gl::BuildError& e) {
    const std::string message = e.what();
    EXPECT_NE(message.find("main"), std::string::npos) << message;
    EXPECT_EQ(message.find("Source:"), std::string::npos) << message;
    // back() is undefined on an empty string, so the test has to stop here in that case.
    ASSERT_FALSE(message.empty());
    EXPECT_NE(message.back(), '\n') << "the log's own line break would end the error with an empty line";
  }
}

// The first render empties the texture handle. The second context has no upload of its own and
// finds no texels left, which must raise an error rather than draw nothing.
TEST(Headless, TextureUploadedInAnotherContextIsAnErrorNotABlank) {
  const std::uint8_t white[] = {255, 255, 255, 255};
  const gpu::Texture texture(1, 1, white);
  const gpu::FrameBuffer frame = frameOf({gpu::renderFullscreen({0, 0}, {2, 2}, sample(texture))});
  gpu::gl::Headless first;
  first.render(frame, 4, 4);
  gpu::gl::Headless second;
  EXPECT_THROW(second.render(frame, 4, 4), std::logic_error);
}

// Every texture the executor is given is checked at its first frame, also one that frame
// never samples; one past the limit either way ends it, one at the limit draws.
TEST(Headless, FirstFrameChecksEveryTextureAgainstTheContextsLimit) {
  GLint limit = 0;
  {
    gpu::gl::Headless probe;
    probe.makeCurrent();
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &limit);
  }
  ASSERT_GT(limit, 0);
  const auto texture = [](int width, int height) {
    return gpu::Texture(width, height, std::vector<std::uint8_t>(static_cast<std::size_t>(width) * height * 4, 255));
  };
  const gpu::Texture small = texture(1, 1);
  const std::string allows = " pixels is too large; this context allows " + std::to_string(limit) + " pixels a side";
  struct Case {
    const char* name;
    int width;
    int height;
  };
  for (const Case& c : {Case{"wider", limit + 1, 1}, Case{"taller", 1, limit + 1}}) {
    gpu::gl::Headless ctx({small, texture(c.width, c.height)});
    try {
      ctx.render(frameOf({gpu::renderFullscreen({0, 0}, {2, 2}, sample(small))}), 4, 4);
      ADD_FAILURE() << c.name << ": no error";
    } catch (const gpu::gl::UnsupportedContext& e) {
      EXPECT_EQ(e.what(), "a texture of " + std::to_string(c.width) + "x" + std::to_string(c.height) + allows) << c.name;
    }
  }
  const gpu::Texture atLimit = texture(limit, 1);
  gpu::gl::Headless ctx({small, atLimit});
  const Image image{ctx.render(frameOf({gpu::renderFullscreen({0, 0}, {2, 2}, sample(atLimit))}), 4, 4), 4, 4};
  EXPECT_TRUE(near(image, 2, 2, {1, 1, 1, 1}, 0));
}

// Every frame is held to the limits read at the first one: the viewport's for the context's
// own frame buffer, within the renderbuffer size besides offscreen. One past either way ends
// it with the sizes, one at the limit draws to its last pixel.
TEST(Headless, EveryFrameIsHeldToTheContextsFrameLimit) {
  gpu::gl::Headless ctx;
  ctx.makeCurrent();
  const gpu::gl::testing::QueriedLimits limits = gpu::gl::testing::queryLimits();
  const int viewport[2] = {limits.viewportWidth, limits.viewportHeight};
  ASSERT_GT(viewport[0], 0);
  ASSERT_GT(viewport[1], 0);
  const int offscreenW = limits.offscreenWidth;
  const int offscreenH = limits.offscreenHeight;
  const gpu::FrameBuffer frame = frameOf({gpu::renderFullscreen({0, 0}, {2, 2}, paint({1, 1, 1}, 1))});
  // The surfaceless context's own frame buffer takes no pixels, so execute only shows where
  // it stops.
  gpu::gl::Executor own;
  const auto line = [](int width, int height, int limitW, int limitH) {
    return "a frame of " + std::to_string(width) + "x" + std::to_string(height) +
           " pixels is too large; this context draws at most " + std::to_string(limitW) + "x" +
           std::to_string(limitH) + " pixels";
  };
  struct Case {
    const char* name;
    int width;
    int height;
  };
  ctx.render(frame, 4, 4);
  own.execute(frame, 4, 4);
  for (const Case& c : {Case{"wider", offscreenW + 1, 1}, Case{"taller", 1, offscreenH + 1}}) {
    try {
      ctx.render(frame, c.width, c.height);
      ADD_FAILURE() << c.name << " offscreen: no error";
    } catch (const gpu::gl::UnsupportedContext& e) {
      EXPECT_EQ(e.what(), line(c.width, c.height, offscreenW, offscreenH)) << c.name;
    }
  }
  for (const Case& c : {Case{"wider", viewport[0] + 1, 1}, Case{"taller", 1, viewport[1] + 1}}) {
    try {
      own.execute(frame, c.width, c.height);
      ADD_FAILURE() << c.name << " in the context's own frame buffer: no error";
    } catch (const gpu::gl::UnsupportedContext& e) {
      EXPECT_EQ(e.what(), line(c.width, c.height, viewport[0], viewport[1])) << c.name;
    }
  }
  own.execute(frame, viewport[0], viewport[1]);
  const Image wide{ctx.render(frame, offscreenW, 1), offscreenW, 1};
  EXPECT_TRUE(near(wide, offscreenW - 1, 0, {1, 1, 1, 1}, 0));
  const Image tall{ctx.render(frame, 1, offscreenH), 1, offscreenH};
  EXPECT_TRUE(near(tall, 0, offscreenH - 1, {1, 1, 1, 1}, 0));
}

}  // namespace
