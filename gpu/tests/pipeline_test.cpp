// Quads, placement matrices, fragment chains and their shader text, without GL.
#include <gtest/gtest.h>

#include <string>

#include "gpu/pipeline.hpp"

namespace {

// Checks the CPU side of the pipeline without a GL context: matrices, quad corners, painting
// order, program keys and generated shader text. Floats are compared exactly, since the inputs are
// chosen so that the results come out the same as the literals. The fragment chain tests build
// functions from two tiny stages and compare only their keys and texts, so most can leave the
// uniform values out.
void expectRows(const gpu::Mat4& m, const std::array<float, 16>& rows) {
  for (int r = 0; r < 4; ++r) {
    for (int c = 0; c < 4; ++c) EXPECT_EQ(m.at(r, c), rows[static_cast<std::size_t>(r * 4 + c)]) << r << "," << c;
  }
}

TEST(Placement, OrthographicZRowIsPositive) {
  expectRows(gpu::orthographic(-10, 10, 2, 2), {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0.1f, 0, 0, 0, 0, 1});
}

TEST(Placement, MatrixForCentreIsOrthographicTimesTranslation) {
  const gpu::Mat4 m = gpu::putOnScreen({0.25f, -0.5f});
  expectRows(m, {1, 0, 0, 0.25f, 0, 1, 0, -0.5f, 0, 0, 0.1f, 0, 0, 0, 0, 1});
  // Checks the multiplication order on a point: x is -0.5 + 0.25 = -0.25 and y is 0.75 - 0.5 =
  // 0.25.
  const gpu::Vec4 clip = m * gpu::Vec4{-0.5f, 0.75f, 0, 1};
  EXPECT_EQ(clip.x, -0.25f);
  EXPECT_EQ(clip.y, 0.25f);
  EXPECT_EQ(clip.z, 0.0f);
  EXPECT_EQ(clip.w, 1.0f);
}

TEST(Quad, CornersInStripOrderWithUvDownward) {
  // The negative height gives a half height of -0.5, so the vertices named bottom land at y = 0.5
  // and the picture is flipped, while the uv pairs stay with their vertices.
  const gpu::Quad q = gpu::quad(3, -1);
  const float expected[4][5] = {{-1.5f, 0.5f, 0, 0, 1}, {-1.5f, -0.5f, 0, 0, 0}, {1.5f, 0.5f, 0, 1, 1}, {1.5f, -0.5f, 0, 1, 0}};
  for (std::size_t i = 0; i < 4; ++i) {
    const gpu::Vertex& v = q[i];
    EXPECT_EQ((std::array<float, 5>{v.x, v.y, v.z, v.u, v.v}),
              (std::array<float, 5>{expected[i][0], expected[i][1], expected[i][2], expected[i][3], expected[i][4]}))
        << "vertex " << i;
  }
}

TEST(Paintings, KeepTheirOrder) {
  constexpr gpu::StageCode none{"", {}, 0};
  const gpu::FragmentFunction f = gpu::fragmentFunction({&none, {}});
  gpu::FrameBuffer frame = gpu::newFrameBuffer({0.1f, 0.2f, 0.3f, 0.4f});
  frame = gpu::paintTransparent(gpu::renderFullscreen({1, 0}, {2, 2}, f), std::move(frame));
  frame = gpu::paintTransparent(gpu::renderFullscreen({2, 0}, {1, 4}, f), std::move(frame));
  ASSERT_EQ(frame.paintings.size(), 2u);
  // Entry (0, 3) of a placement is the x of the centre, which tells the two paintings apart.
  EXPECT_EQ(frame.paintings[0].placement.at(0, 3), 1.0f);
  EXPECT_EQ(frame.paintings[1].placement.at(0, 3), 2.0f);
  // Vertex 1 is the top left one, at half the height of 4.
  EXPECT_EQ(frame.paintings[1].vertices[1].y, 2.0f);
  EXPECT_EQ(frame.clear.a, 0.4f);
}

constexpr gpu::StageCode first{"  color = rgb;\n", {gpu::UniformDecl{"vec3", "rgb"}}, 1};
constexpr gpu::StageCode second{"  alpha = alpha * k;\n", {gpu::UniformDecl{"float", "k"}}, 1};

TEST(FragmentChains, ValuesDoNotChangeTheProgramButStagesDo) {
  // k feeds a uniform in both stages, so two chains with different k differ in values alone.
  const auto chain = [](float k) { return gpu::then(gpu::fragmentFunction({&first, {gpu::Vec3{k, 0, 0}}}), {&second, {k}}); };
  EXPECT_EQ(gpu::programKey(chain(0.1f)), gpu::programKey(chain(0.9f)));
  EXPECT_FALSE(gpu::programKey(chain(0.1f)) == gpu::programKey(gpu::fragmentFunction({&first, {}})));
  // The same two stages in the other order: the key must depend on order, not just on which stages
  // occur.
  const gpu::ProgramKey reversed = gpu::programKey(gpu::then(gpu::fragmentFunction({&second, {}}), {&first, {}}));
  EXPECT_FALSE(gpu::programKey(chain(0.1f)) == reversed);
}

TEST(FragmentChains, ShaderTextsAreGlsl120AndCallTheStagesInOrder) {
  const gpu::ProgramKey key = gpu::programKey(gpu::then(gpu::then(gpu::fragmentFunction({&first, {}}), {&second, {}}), {&second, {}}));
  const std::string fragment = gpu::fragmentShaderSource(key);
  // rfind with position 0 can match only at the start, so this is a prefix test. GLSL wants the
  // version directive before any other code.
  EXPECT_EQ(fragment.rfind("#version 120\n", 0), 0u);
  EXPECT_EQ(std::string(gpu::vertexShaderSource()).rfind("#version 120\n", 0), 0u);
  // The same kind twice gets two uniforms of its own.
  EXPECT_NE(fragment.find("uniform float " + gpu::uniformName(1, "k") + ";"), std::string::npos);
  // The stage's index is part of the uniform's name; without it, the two uses of k would clash or
  // share one value.
  EXPECT_NE(fragment.find("uniform float " + gpu::uniformName(2, "k") + ";"), std::string::npos);
  // A missing call yields npos, the largest value, and each call stands once on the left of a
  // less-than check, so its absence fails the test.
  const auto call = [&](int i) { return fragment.find("  stage" + std::to_string(i) + "(color, alpha, uv"); };
  EXPECT_LT(call(0), call(1));
  EXPECT_LT(call(1), call(2));
  EXPECT_LT(call(2), fragment.find("gl_FragColor = outputColor(color, alpha);"));
}

TEST(FragmentChains, HoldAtMostFourStages) {
  gpu::FragmentFunction f = gpu::fragmentFunction({&first, {}});
  // One stage plus three more reaches the limit of four without an error; the fifth must throw.
  for (int i = 0; i < 3; ++i) f = gpu::then(f, {&second, {}});
  EXPECT_THROW(gpu::then(f, {&second, {}}), std::length_error);
}

}  // namespace
