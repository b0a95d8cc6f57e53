// The frame driver: one clock update per frame, before the frame is composed.
#include <gtest/gtest.h>

#include <cstddef>
#include <vector>

#include "core/driver.hpp"

namespace {

// GLUT's elapsed times of two frames in a row.
const int samples[] = {0, 1500};
std::size_t nextSample = 0;
int sampled() { return samples[nextSample++]; }

// The picture wall hands the frame's demo time to its effect as a uniform.
float timeOfFrame(const gpu::FrameBuffer& frame) {
  return std::get<float>(frame.paintings.at(0).fragment.stages[0].values[1]);
}

TEST(FrameDriver, EachFrameShowsTheTimeSampledForIt) {
  const std::uint8_t texel[] = {255, 255, 255, 255};
  const std::vector<core::Scene> scenes{core::SinBrickwall{gpu::Texture(1, 1, texel), {1, 1}, 0.0f, 1e9f}};
  core::Env env = core::initEnv();
  nextSample = 0;
  EXPECT_EQ(timeOfFrame(core::paskanJohdatin(env, scenes, 1280, 720, sampled)), 60000.0f);
  EXPECT_EQ(timeOfFrame(core::paskanJohdatin(env, scenes, 1280, 720, sampled)), 61500.0f);
  EXPECT_EQ(core::time(env), 61500.0f);
  EXPECT_EQ(nextSample, 2u) << "one sample per frame";
}

}  // namespace
