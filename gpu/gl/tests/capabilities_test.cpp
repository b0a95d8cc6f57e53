// What a context's version strings must say for the pipeline to draw in it.
#include <gtest/gtest.h>

#include <string>

#include "gpu/gl/capabilities.hpp"

namespace {

// Feeds pairs of version strings to contextShortfall and compares the reason, which needs no GL
// context. Each table row becomes one test; its shortfall holds just the end of the message, as
// the test itself puts the common beginning in front.
struct ContextCase {
  const char* name;
  const char* gl;
  const char* glsl;
  const char* shortfall;  // null where the context suffices
};

class Context : public testing::TestWithParam<ContextCase> {};

TEST_P(Context, Shortfall) {
  const ContextCase& c = GetParam();
  const auto shortfall = gpu::gl::contextShortfall(c.gl, c.glsl);
  if (c.shortfall == nullptr) {
    // The streamed text is evaluated only when the expectation fails, and then shortfall holds a
    // value to dereference.
    EXPECT_FALSE(shortfall) << *shortfall;
  } else {
    ASSERT_TRUE(shortfall);
    EXPECT_EQ(*shortfall, std::string("OpenGL 2.1 with GLSL 1.20 is needed; this context offers ") + c.shortfall);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Table, Context,
    testing::Values(ContextCase{"exactly_2_1_and_1_20", "2.1 Mesa 22.3.6", "1.20", nullptr},
                    ContextCase{"compatibility_4_5", "4.5 (Compatibility Profile) Mesa 22.3.6", "4.50", nullptr},
                    ContextCase{"release_number", "3.0.1 NVIDIA 1.2", "1.30 NVIDIA via Cg compiler", nullptr},
                    ContextCase{"gl_1_4", "1.4 Mesa 22.3.6", nullptr, "OpenGL 1.4 Mesa 22.3.6"},
                    ContextCase{"gl_2_0", "2.0 Mesa 22.3.6", "1.10", "OpenGL 2.0 Mesa 22.3.6"},
                    ContextCase{"glsl_1_10", "2.1 Mesa 22.3.6", "1.10", "OpenGL 2.1 Mesa 22.3.6 with GLSL 1.10"},
                    ContextCase{"no_glsl", "2.1 Mesa 22.3.6", nullptr, "OpenGL 2.1 Mesa 22.3.6 without GLSL"},
                    ContextCase{"glsl_1_2_one_digit", "2.1", "1.2", nullptr},
                    ContextCase{"gles", "OpenGL ES 3.2 Mesa 22.3.6", "OpenGL ES GLSL ES 3.20",
                                "OpenGL ES 3.2 Mesa 22.3.6"},
                    ContextCase{"no_version", nullptr, nullptr, "OpenGL of no known version"},
                    ContextCase{"empty_version", "", nullptr, "OpenGL of no known version"},
                    ContextCase{"empty_glsl", "2.1 Mesa 22.3.6", "", "OpenGL 2.1 Mesa 22.3.6 without GLSL"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
